// GameManager: the fight's result, once a side has no fighter left.

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/match/DDAManager.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerController.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "config/tuning/ProgressionTunables.h"
#include "config/tuning/PvpTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/Client.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "state/PvPModificator.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "state/TalismansManager.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;
using N = FightResultNeighbours;
using Track = FightResultNeighbours::Track;

// An absent tutorial reads as finished: a value none of the result's rules
// moves on from.
constexpr int32_t kNoTutorialStep = 1000;

// The hook may be unset, and the fallback then fails the "still below this step" tests, so without
// a tutorial the fight goes straight to its ordinary result.
int32_t TutorialStep(Track track) { return N::TutorialStep ? N::TutorialStep(track) : kNoTutorialStep; }
void SetTutorialStep(Track track, int32_t step) { N::SetTutorialStep.IfPresent(track, step); }

void LoadScene(const std::string& scene) {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(scene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f,
                      0.25f);
}

// With a hold, the result screen's request takes it over: the screen keeps
// the key locked until its entrance is over and then gives it back, so the
// fight's lock never outlives the screen's way out.
void ShowResultPopup(ResultPopupLocation location, bool won, bool showCutscene, Engine::LockToken hold = {}) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Without a popup manager nothing opens, and because the hold is a by-value parameter it is
  // destroyed on this return instead of staying with the caller.
  if (!popups) return;
  const auto open = [&] {
    popups->ShowGameResultsPopup(static_cast<EnumGameResultLocation>(location), won, showCutscene);
  };
  if (hold.IsHeld())
    popups->QueueHolding(std::move(hold), open);
  else
    open();
}

// Takes a bare lock and keeps no token, unlike VARNBackButtonManager::Hold, so leaving scope here
// does not undo it.
void LockBackButton() {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->Lock(true);
}

void DailyQuest(const char* quest, int32_t amount) {
  SharedManagerNeighbours::AdvanceDailyQuest.IfPresent(std::string(quest), amount);
}
void Achievement(const char* achievement, int32_t amount) {
  N::AdvanceAchievement.IfPresent(std::string(achievement), amount);
}

// A missing fighter counts as one with no health, which lets the result rules below skip their own
// null checks.
float HPFraction(const CharacterBase* fighter) { return fighter ? fighter->HPPercent() : 0.0f; }

// Unlocks a talisman still locked: level 0, marked for its reward popup,
// reported and saved.
void UnlockLockedTalisman(TalismansManager& talismans, Talisman& talisman) {
  // This guard makes repeat calls harmless: without it, beating the same boss again would put an
  // upgraded talisman back to level 0 and announce it once more.
  if (!talisman.locked()) return;
  talisman.level = 0;
  talisman.justUnlocked = true;
  SharedManagerNeighbours::ReportNewTalisman.IfPresent(std::string(EnumName(talisman.type)));
  talismans.SaveAllTalismans();
}

}  // namespace

// Moves the bot difficulty modifier by one fight, in units of the streak step s. Taking s = 1, a
// lowering divisor of 2 and a wide range: a win turns -1 into 0.5 and 0 into 1, while a loss turns
// 1 into -2, 3 into 1 and 4 into 2. Both loss thresholds are inclusive, and only values above 3s
// are divided rather than reduced by a fixed amount.
float GameManager::PvPModificatorAfter(float m, bool won) {
  const auto [min, max] = PvPModificator::Range();
  const float s = Tuning::Read(Tuning::Pvp::PVP_MODIFICATOR_PER_WIN_STREAK);
  if (won) {
    m += m < 0 ? 1.5f * s : s;
    if (m >= max) m = max;
  } else {
    if (m <= s)
      m -= 3 * s;
    else if (m <= 3 * s)
      m -= 2 * s;
    else
      m /= Tuning::Read(Tuning::Pvp::PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD);
    if (m <= min) m = min;
  }
  // Each branch above bounds only the side it moves towards, so this catches a value that came in
  // out of range. With a minimum of -3 and s = 1, a win from -10 gives -8.5, which only this clamp
  // lifts to -3.
  return std::clamp(m, min, max);
}

// Rates the whole party's remaining health rather than the last hero's. With three heroes of 100
// HP, one used and left at 40, one used and dead, and one never used, the sums are 140 of 300,
// about 47 percent. A party with no health to measure gets three stars.
int32_t GameManager::StarsFromPartyHealth() const {
  float maxSum = 0;
  float leftSum = 0;
  for (const auto& member : Players) {
    const CharacterBase* hero = member.Get();
    if (!hero) continue;
    const float max = hero->MaxHP();
    maxSum += max;
    // A hero who never entered the fight counts as untouched whatever its HP field holds, and a
    // used one driven below zero must not eat into the others' share.
    leftSum += hero->used ? std::max(hero->HP, 0.0f) : max;
  }
  // Compared in whole percents, so a ratio equal to a threshold is not
  // above it (0.8 against 80 x 0.01 in floats would be).
  if (maxSum <= 0) return 3;
  if (leftSum * 100 > Tuning::Read(Tuning::Progression::HP_PERCENT_FOR_THREE_STARS) * maxSum) return 3;
  if (leftSum * 100 > Tuning::Read(Tuning::Progression::HP_PERCENT_FOR_TWO_STARS) * maxSum) return 2;
  return 1;
}

// Notes which mode was asked for before handing out the rewards. The overload for GameType keeps
// its note in a separate field, so neither request overwrites the other's.
void GameManager::PayRewards(EnumGameplayMode mode) {
  rewardsAskedByMode = mode;
  GiveRewards(mode);
}

void GameManager::PayRewards(GameType type) {
  rewardsAskedByType = type;
  GiveRewards(type);
}

bool GameManager::HealthComparisonWon() const {
  const float hero = HPFraction(Player.Get());
  if (hero <= 0) return false;
  const float opponent = HPFraction(Enemy.Get());
  return opponent <= 0 || opponent < hero;
}

// Looks at the hero alone, so a fight ended with the opponent still standing is a win here while
// HealthComparisonWon could call it lost.
bool GameManager::HeroAlive() const { return HPFraction(Player.Get()) > 0; }

// Reads isWon and, for a story win, justAchivedStars, so callers must settle both before they log.
void GameManager::LogResult() const {
  if (CurrentGameType == GameType::ArenaBattle && isWon)
    Engine::Debug::Log(fmt::format("Fight result: won, {} stars", justAchivedStars));
  else
    Engine::Debug::Log(fmt::format("Fight result: {}", isWon ? "won" : "lost"));
}

// Runs on each request for the result, even one that is then turned away as already taken, so
// whatever is added here must bear being repeated.
void GameManager::ResultCommonStart() {
  SharedManager* state = SharedManager::Instance();
  if (state) state->changeLeague = true;
  N::StartReachabilityCheck.IfPresent();
  IsControlsAvailable = false;
  if (Engine::UIManager* ui = Engine::UIManager::Instance()) ui->SetUseMultiTouch(false);
  if (PlayerController* hero = currentPlayerController.Get()) {
    using Press = Engine::Delegate<void()>;
    // The handlers are taken off by rebuilding delegates from the same hero and method, so this
    // must name the controller that was bound. With no current controller the buttons are left as
    // they are.
    if (Engine::UIItem* button = AttackButton.Get()) {
      button->OnDown.Remove(Press::Bind(hero, &PlayerController::handleButtonA));
      button->OnRelease.Remove(Press::Bind(static_cast<CharacterBase*>(hero), &CharacterBase::ButtonARelease));
    }
    if (Engine::UIItem* button = JumpButton.Get()) button->OnDown.Remove(Press::Bind(hero, &PlayerController::handleButtonB));
  }
  if (state) state->HandlePMState(false);
}

// Picks one result path by testing in order, and the first match wins, so moving a test changes
// which fights it catches. A world boss fought as a big event, for example, leaves through
// EventMapResult and never gets to the world boss case in OtherFightResult.
void GameManager::ShowVicoryDefeatScreen() {
  ResultCommonStart();
  // The colosseum's manager and the death camera may both ask for the same
  // fight's result: every kind of fight takes it once.
  if (resultTaken_) return;
  // Set before any path runs, so a request made while the result is being worked out is turned
  // away as well, and rewards and counters are applied once.
  resultTaken_ = true;

  // Training leaves before isWon is decided, so it logs no result, pays nothing and opens no
  // popup.
  if (SharedManager::IsTraining) {
    LoadScene("Main_Scene");
    return;
  }
  if (IsBigEvent) return EventMapResult();
  if (CurrentGameType == GameType::SurvivalTower || CurrentGameType == GameType::Competitive)
    return RunOrColosseumResult();
  // Only a real-time fight that did not come from matchmaking is friendly; matched ones go on to
  // the later tests.
  if (CurrentGameMode == GameMode::MultiPlayerRealTime && !IsMatchmakingGame) return FriendlyRealTimeResult();
  // This does not return: the report fills in the damage percentage, and the fight then goes on
  // through the tests below, normally to the raid boss case of OtherFightResult, which pays and
  // opens the popup.
  if (CurrentGameType == GameType::RaidBoss) RaidBossReport();

  if (TutorialStep(Track::Entry) < N::EntryFinished) return FirstTutorialFightResult();
  if (TutorialStep(Track::FightAndInventory) < N::FightFinished) return ScriptedTutorialFightResult();
  // Clan fights record the outcome only; no popup is requested and no scene is loaded on this
  // path.
  if (CurrentGameMode == GameMode::ClanFights) {
    IsResultPopupShown = isWhileVictoryDefeatScreen = true;
    isWon = HeroAlive();
    LogResult();
    ExponeaFinishGame(isWon);
    return;
  }
  if (CurrentGameType == GameType::SpecialGameEvent) return SpecialEventResult();
  if (CurrentGameType == GameType::QuickMatch && IsOldQuickFight && !SharedManager::IsOfflineGameMode)
    return OldQuickFightResult();
  if (IsRealTimePvP()) return RealTimeQuickMatchResult();
  OtherFightResult();
}

// A world boss on the event map is judged by damage, not survival: dealing exactly the required
// amount wins, even with the hero down. The outcome is handed over before the Event scene is
// requested, and no result popup is used.
void GameManager::EventMapResult() {
  if (CurrentGameType == GameType::WorldBoss) {
    const float required = N::EventMapRequiredDamage ? N::EventMapRequiredDamage() : 0.0f;
    const float dealt = N::WorldBossDamageDealt ? N::WorldBossDamageDealt() : 0.0f;
    isWon = required <= dealt;
  } else {
    isWon = HealthComparisonWon();
  }
  LogResult();
  ExponeaFinishGame(isWon);
  N::SetEventMapResult.IfPresent(isWon);
  LoadScene("Event");
}

void GameManager::RunOrColosseumResult() {
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  // A colosseum run's result comes inside its last opponent's death, before
  // that one's HP is zeroed (a ring-out kills at any HP): the hero standing
  // is what the comparison would say once it is.
  isWon = CurrentGameType == GameType::Competitive ? HeroAlive() : HealthComparisonWon();
  LogResult();
  if (CurrentGameType == GameType::SurvivalTower) {
    const int32_t beaten = N::SurvivalTowerWins ? N::SurvivalTowerWins() : 0;
    const int32_t best = N::SurvivalTowerFloorBest ? N::SurvivalTowerFloorBest() : 0;
    // Taking the larger value keeps the record from falling: with a best of 12, a run that beats 9
    // leaves it at 12.
    N::SetSurvivalTowerFloorBest.IfPresent(std::max(best, beaten));
    if (isWon) {
      N::SurvivalTowerFloorPass.IfPresent();
    } else if (SharedManager* state = SharedManager::Instance()) {
      // A run that was not passed still earns gold, added on top of the current balance because
      // SetGold is given the new total, not the difference.
      const float gold = N::SurvivalTowerGoldNotPassed ? N::SurvivalTowerGoldNotPassed() : 0.0f;
      state->SetGold(state->Gold() + gold, "SurvivalTowerDaily", true);
    }
    N::ReportSurvivalFloor.IfPresent(N::SurvivalTowerCurrentFloor ? N::SurvivalTowerCurrentFloor() : 0);
    ShowResultPopup(ResultPopupLocation::SurvivalTower, isWon, false);
    return;
  }
  N::CompetitiveReportScore.IfPresent();
  // The colosseum's popup shows a run's end, always as a win.
  ShowResultPopup(ResultPopupLocation::RealTimePvPFriendly, true, false);
  SharedManager::SetupRandomSeed();
}

void GameManager::FriendlyRealTimeResult() {
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HealthComparisonWon();
  LogResult();
  ShowResultPopup(ResultPopupLocation::RealTimePvPFriendly, isWon, false);
  ExponeaFinishGame(isWon);
  // Leaving the room comes before the early return for a loss, so both outcomes leave it.
  LeaveRealTimeRoom();
  if (!isWon) return;
  SharedManager::SetAmountOfWinsRealtimePvP(SharedManager::GetAmountOfWinsRealtimePvP() + 1);
  // A win over a friend is still counted above, but no result message is sent for it.
  if (N::IsVsFriend && N::IsVsFriend()) return;
  // The loser's id and name travel as one text, split by this mark.
  N::SendPvPFightResultMessage.IfPresent(OPLUX::PlayerProfile::myNickname(),
                                          realtimePvPopponentId + RealTimePvPManager::IdAndNameSeparator + opponentName);
}

// Must run before the popup and rewards of the raid boss fight, and before isWon is set, which is
// why it asks HeroAlive directly.
void GameManager::RaidBossReport() {
  DailyQuest("FightWithClanBoss", 1);
  Achievement("FightWithClanBossAchievement", 1);
  const CharacterBase* boss = Enemy.Get();
  const float bossHP = boss ? boss->HP : 0.0f;
  // The damage is measured from bossRaidInitialMaxHP but expressed as a share of bossRaidMaxHP.
  // With 800, 1000 and 500 HP left, that is (800 - 500) / 1000, or 30 percent. The test on the
  // divisor keeps a zero maximum from dividing.
  lastPercentDamageDone = bossRaidMaxHP > 0 ? (bossRaidInitialMaxHP - bossHP) / bossRaidMaxHP * 100 : 0.0f;
  // A kill by a surviving hero is nudged just above the plain figure, so 80 becomes 80.001 and
  // differs from the same damage without the kill. A missing boss reads as 0 HP and counts as
  // killed here.
  if (HeroAlive() && bossHP <= 0) lastPercentDamageDone += 0.001f;
  N::ReportBossFightResult.IfPresent(N::ClanBossType ? N::ClanBossType() : std::string(), lastPercentDamageDone,
                                     IsBossRaidPaidEntry);
  // Cleared only after the report has passed it on, so one paid entry marks one fight.
  IsBossRaidPaidEntry = false;
}

void GameManager::FirstTutorialFightResult() {
  // Starts the fight track at its first step, from which ScriptedTutorialFightResult counts up
  // after each later fight. Together with finishing the entry track below, this sends the next
  // result there instead of back here.
  SetTutorialStep(Track::FightAndInventory, N::FightFirst);
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HeroAlive();
  LogResult();
  if (TutorialStep(Track::Entry) < N::EntryFinished) SetTutorialStep(Track::Entry, N::EntryFinished);
  ExponeaFinishGame(isWon);
  LoadScene("Cutscene_Intro");
}

void GameManager::ScriptedTutorialFightResult() {
  // FlagCutscene only ever raises this flag, so it has to be cleared first or an earlier fight's
  // cutscene would be shown again.
  showCutscene = false;
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HeroAlive();

  // The scripted fights move on whatever the result.
  int32_t step = TutorialStep(Track::FightAndInventory);
  // Outside this range the step stays put, so a track not yet started or already at the
  // congratulations is not pushed forward.
  if (step >= N::FightFirst && step < N::FightCongratulations) {
    ++step;
    SetTutorialStep(Track::FightAndInventory, step);
    // The step has already been advanced, so "second plus one" means the second fight has just
    // ended. The welcome offer below compares without the plus one and therefore comes on reaching
    // the seventh step, before that fight is played.
    if (step == N::FightSecond + 1) SetTutorialStep(Track::NewCharacters, N::NewCharactersSecondChose);
    if (step == N::FightFourth + 1 && TutorialStep(Track::NewCharacters) == N::NewCharactersSecondChoseCompleted)
      SetTutorialStep(Track::NewCharacters, N::NewCharactersThirdChose);
    if (step == N::FightSeventh) N::AddWelcomeOffer.IfPresent();
  }

  SharedManager* state = SharedManager::Instance();
  if (isWon) {
    // Scripted wins get full stars without measuring the party's health, and they must be set
    // before the log and the popup.
    justAchivedStars = 3;
    FightNeighbours::AddTokensFormArena.IfPresent(true);
    FlagCutscene(2);
    if (state) state->SetjustWinBestArena(true);
  }
  LogResult();

  const bool firstChestUnlocks = Tuning::Read(Tuning::Progression::TUTORIAL_FIRST_FIGHT_UNLOCKING_CHEST);
  const bool tutorialRefill = VARNSaveLoadManager::Instance().GetIntFromCore("TutorialRefill", 0) == 1;
  // The first chest's lesson takes the key until its hint; while the refill
  // lesson is due the chest shows no hint and opens on no tap, so nothing
  // would give that lock back: the refill lesson's own hold stands alone.
  if (!tutorialRefill && ((step == 1 && firstChestUnlocks) || (step == 2 && !firstChestUnlocks))) {
    LockBackButton();
    SharedManager::DisableUiInput();
  }
  if (tutorialRefill) HoldForRefillTutorial();

  ShowResultPopup(ResultPopupLocation::Tutorial, isWon, showCutscene);
  ExponeaFinishGame(isWon);
}

void GameManager::HoldForRefillTutorial() {
  // Dropping earlier tokens first keeps a single pair. The new ones live in this member, so the
  // holds outlast this call and last until the list is cleared or destroyed.
  refillTutorialHold_.clear();
  // Stands in for the result request's own level, as the bare lock did.
  refillTutorialHold_.push_back(VARNBackButtonManager::Hold("fight result: the refill tutorial", true));
  refillTutorialHold_.push_back(SharedManager::HoldUiInputOff("fight result: the refill tutorial"));
}

void GameManager::SpecialEventResult() {
  // A training run of the event earns no quest progress, achievement or points, but ends the same
  // way otherwise. If the hook is unset the fight counts as a real one.
  if (!(N::IsSpecialEventTrainingFight && N::IsSpecialEventTrainingFight())) {
    DailyQuest("PlaySpecialEvent", 1);
    Achievement("PlaySpecialEventAchievement", 1);
    N::AddSpecialEventPoints.IfPresent(CurrentSpecialGameEventScore);
  }
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HeroAlive();
  LogResult();
  VARNSaveLoadManager::Instance().SetBool("ForceOpenEvents", true);
  LoadScene("Main_Scene");
  ExponeaFinishGame(isWon);
}

void GameManager::OldQuickFightResult() {
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HealthComparisonWon();
  LogResult();
  if (isWon) {
    Achievement("WinInPvp", 1);
    PayRewards(EnumGameplayMode::Quickfight);
    // The limit is read before this fight is taken off below, and zero still passes; only a
    // negative value stops the league points.
    if (CharactersManager::GetCurrentGamesLimitInPvP() >= 0)
      if (OPLUX::Client* client = OPLUX::Client::Instance())
        client->requestQueue.Add(OPLUX::OPLUXRequests::AddLeaguePoints({}, 1, opponentID));
    N::MatchWinChampion.IfPresent();
  }
  // Outside the win branch on purpose of the count: a lost fight uses up a game as well.
  CharactersManager::ReduceAmountOfGamesPvP();
  ShowResultPopup(ResultPopupLocation::QuickMatch, isWon, false);
  ExponeaFinishGame(isWon);
}

// Reports the fight by the matchmaking data's room and the opponent's id. Without match data or a
// client it returns quietly and nothing is queued.
void GameManager::QueueHeroesBattleResult(bool won) {
  const auto& match = Zuli2Matchmaking::MatchmakingGameConnectionData;
  if (!match) return;
  OPLUX::Client* client = OPLUX::Client::Instance();
  if (!client) return;
  // Debt: the reply's trophies are handled once the quick match's trophies
  // handling comes; until then the reply is not read.
  client->requestQueue.Add(OPLUX::OPLUXRequests::ReportHeroesBattleResult(
      {}, opponentID, won ? OPLUX::EloWinner::Player : OPLUX::EloWinner::Opponent, match->game_data.room));
}

void GameManager::RealTimeQuickMatchResult() {
  const bool offline = SharedManager::IsOfflineGameMode;
  const bool vsBot = IsRealTimePvPBot();
  // Only a live fight against another player has this input to unload; offline and bot fights skip
  // it.
  if (!offline && !vsBot) N::UnloadRealTimeInput.IfPresent();
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HealthComparisonWon();
  LogResult();

  SharedManager* state = SharedManager::Instance();
  const EnumClass heroClass = state ? state->currentPvpCharacter() : EnumClass::WeaponShield;
  if (isWon) {
    // Remembered before the win uses up a game. With one game left, the reduction below may leave
    // the hero unable to play, yet this winning fight must still be reported.
    const bool couldPlay = CharactersManager::CheckCharacterCanPlay(heroClass);
    if (!offline) N::MatchWinChampion.IfPresent();
    // The tutorial's quick fight takes a game off the general count but gives no achievement and
    // no rewards.
    if (TutorialStep(Track::QuickFight) == N::QuickFightRunning) {
      CharactersManager::ReduceAmountOfGamesPvP();
    } else {
      Achievement("WinInPvp", 1);
      if (CharactersManager::CheckCharacterCanPlay(heroClass)) {
        // Full real-time rewards need a human opponent and a connection; a bot or an offline fight
        // pays as a quick fight.
        PayRewards(vsBot || offline ? EnumGameplayMode::Quickfight : EnumGameplayMode::RealTimePvP);
        if (!offline) CharactersManager::ReduceAmountOfGamesInCharacter(heroClass);
      }
    }
    if (!offline) SharedManager::SetrealTimePvP_wins(SharedManager::realTimePvP_wins() + 1);
    if (!offline && couldPlay) QueueHeroesBattleResult(true);
  } else if (!offline) {
    SharedManager::SetrealTimePvP_losses(SharedManager::realTimePvP_losses() + 1);
    if (CharactersManager::CheckCharacterCanPlay(heroClass)) {
      // A loss costs the hero a game unless the tunable limits wins only. The report that follows
      // sits inside the check made before this reduction, so losing the last game is still
      // reported.
      if (!Tuning::Read(Tuning::Pvp::PVP_GAMES_LIMIT_ONLY_WINS))
        CharactersManager::ReduceAmountOfGamesInCharacter(heroClass);
      QueueHeroesBattleResult(false);
    }
  }
  ShowResultPopup(ResultPopupLocation::QuickMatch, isWon, false);
  if (!offline) {
    ExponeaFinishGame(isWon);
    LeaveRealTimeRoom();
  }
  // Only bot fights online tune the bot's difficulty; results against people leave it alone.
  if (vsBot && !offline) UpdatePvPModificator(isWon);
}

// Each hero class has its own saved modifier, starting from 0. The first win therefore raises it
// by one step and a first loss lowers it by three, within the range. The new value goes both to
// the shared state and to the save.
void GameManager::UpdatePvPModificator(bool won) {
  SharedManager* state = SharedManager::Instance();
  const EnumClass heroClass = state ? state->currentPvpCharacter() : EnumClass::WeaponShield;
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const std::string key = PvPModificator::Key(heroClass);
  // A damaged save starts the modifier over rather than carry a NaN into the bot.
  const float m = PvPModificatorAfter(save.GetFloat(key, 0.0f, PvPModificator::Range()), won);
  SharedManager::SetPvPLeagueDifficultyModifier(m);
  save.SetFloat(key, m);
}

void GameManager::OtherFightResult() {
  showCutscene = false;
  IsResultPopupShown = isWhileVictoryDefeatScreen = true;
  isWon = HeroAlive();
  const bool story = CurrentGameType == GameType::ArenaBattle;
  // The story steps must come before the log and the popup below, since they decide the stars, the
  // cutscene flag and the rewards.
  if (isWon) {
    SharedManager::SetinfoPlayOnAnyLevelActive(false);
    ++deadEnemiesCount;
    if (story) StoryWin();
  } else {
    ++deadPlayersCount;
    if (story) StoryLoss();
  }
  LogResult();
  Engine::LockToken hold = VARNBackButtonManager::Hold("fight result: until the result screen's entrance ends", true);

  switch (CurrentGameType) {
    case GameType::RaidBoss: {
      const int32_t clanXP = Tuning::Read(Tuning::Clans::CLAN_XP_FOR_RAID_BOSS_FIGHT);
      // Clan experience is given for taking part, won or lost; a tunable of zero or less turns off
      // the donation and both progress counts.
      if (clanXP > 0) {
        N::DonateUpgrade.IfPresent(std::string("CLAN_XP"), clanXP);
        Achievement("AddExpInClan", clanXP);
        DailyQuest("UpgradeClan", clanXP);
      }
      PayRewards(GameType::RaidBoss);
      ShowResultPopup(ResultPopupLocation::RaidBoss, isWon, false, std::move(hold));
      break;
    }
    // Here isWon only says whether the hero survived; the damage dealt is reported separately, and
    // rewards are requested either way.
    case GameType::WorldBoss: {
      worldBossDamageDealt = N::WorldBossDamageDealt ? N::WorldBossDamageDealt() : 0.0f;
      const CharacterBase* hero = Player.Get();
      N::ReportWorldBossFight.IfPresent(static_cast<int32_t>(hero ? hero->RigClass() : EnumClass::WeaponShield),
                                        worldBossDamageDealt);
      PayRewards(GameType::WorldBoss);
      ShowResultPopup(ResultPopupLocation::WorldBoss, isWon, false, std::move(hold));
      break;
    }
    case GameType::ClanWars:
      N::ReportFightResultBattleground.IfPresent(isWon ? FightWinner::Player : FightWinner::Opponent,
                                                 N::ClanWarLineId ? N::ClanWarLineId() : 0);
      ShowResultPopup(ResultPopupLocation::ClanWars, isWon, false, std::move(hold));
      break;
    // Story fights end here along with any type not named above. The cutscene flag can only be up
    // after a story boss win, as it was cleared at the start.
    default:
      ShowResultPopup(ResultPopupLocation::ArenaBattle, isWon, showCutscene, std::move(hold));
      break;
  }
  ExponeaFinishGame(isWon);
}

// Shows each cutscene once per save: the key, CS_2 for cutscene 2, is written when the scene is
// requested, not after it has played. A repeat leaves showCutscene untouched, so callers clear it
// beforehand.
void GameManager::FlagCutscene(int32_t cutscene) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const std::string key = fmt::format("CS_{}", cutscene);
  if (save.GetBoolFromCore(key, false)) return;
  save.SetBoolFromCore(key, true);
  showCutscene = true;
}

void GameManager::StoryWin() {
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  const int32_t level = state->CurrentArenaLevel();
  // Read before anything is advanced, because both the feature unlocks and the test for a newly
  // passed level need the old best.
  const int32_t best = StoryManager::LastPassedLevelMain();
  const bool bossArena = state->CheckBossArena();

  if (bossArena) {
    FlagCutscene(state->GetCurrentCutsceneID());
    // Comes before CheckPerfectBoss so that this fight's perfect flag and talisman are already in
    // place when that check runs.
    BossTalismanStep(level);
    if (TalismansManager* talismans = TalismansManager::Instance()) talismans->CheckPerfectBoss();
  }

  justAchivedStars = StarsFromPartyHealth();
  SharedManager::SetStarOnLevel(level, justAchivedStars);
  N::MatchWinChampion.IfPresent();
  DailyQuest("WinInStoryMode", 1);

  // Features unlock by the best level reached before this win.
  if (TutorialStep(Track::QuickFight) == N::QuickFightLocked &&
      best >= Tuning::Read(Tuning::Progression::QUICKFIGHT_UNLOCK_AT_LEVEL))
    SetTutorialStep(Track::QuickFight, N::QuickFightRunning);
  // With a threshold of 10 and a best of 9, winning level 10 leaves the clans locked; the next
  // story win, even a replay, sees a best of 10 and unlocks them.
  if (TutorialStep(Track::Clans) == N::FeatureLocked &&
      best >= Tuning::Read(Tuning::Progression::CLANS_INVITATION_AT_LEVEL))
    SetTutorialStep(Track::Clans, N::FeatureUnlocked);
  if (TutorialStep(Track::SpecialEvents) == N::FeatureLocked &&
      best >= Tuning::Read(Tuning::Progression::SPECIAL_EVENTS_UNLOCK_AT_LEVEL))
    SetTutorialStep(Track::SpecialEvents, N::FeatureUnlocked);

  // Only the level right after the best moves progress on. With a best of 7, winning level 8 makes
  // it 8, while winning level 5 again takes the other branch and earns no boss offers or
  // announcements.
  if (best + 1 == level) {
    StoryManager::SetLastPassedLevelMain(best + 1);
    N::SetAchievementTo.IfPresent(std::string("PassLevelInStoryMode"), best + 1);
    state->SetarenaEntry(false);
    state->SetjustWinBestArena(true);
    if (bossArena) {
      CharactersManager::CheckMaxGameLimitChange();
      N::AddNewLandOffer.IfPresent();
      N::UnlockAvatarsFromBoss.IfPresent();
    }
    // Read after the new best is stored. The tests below use equality rather than "at least", so
    // each announcement belongs to one exact level and is not repeated on later ones.
    const int32_t rewardsLevel = StoryManager::LastPassedLevelMain_ForRewards();
    using U = FightResultNeighbours::Unlocked;
    // The colosseum opens with the potions, whose key it reads.
    if (rewardsLevel == PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_COLOSSEUM())
      N::AnnounceUnlocked.IfPresent(U::Colosseum);
    if (rewardsLevel == Tuning::Read(Tuning::Progression::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS))
      N::AnnounceUnlocked.IfPresent(U::WorldBoss);
    if (rewardsLevel == Tuning::Read(Tuning::Progression::HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS))
      N::AnnounceUnlocked.IfPresent(U::PathOfGods);
    if (rewardsLevel == Tuning::Read(Tuning::Progression::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER))
      N::AnnounceUnlocked.IfPresent(U::TowerOfLegends);
    DDAManager::NotifyGameResult(true);
  } else {
    VARNSaveLoadManager::Instance().SetIntFromCore(SharedManager::InfoPlayOnAnyLevelKey, 2);
    state->SetjustWinBestArena(false);
  }
  PayRewards(EnumGameplayMode::ArenaBattle);
}

void GameManager::BossTalismanStep(int32_t level) {
  TalismansManager* talismans = TalismansManager::Instance();
  SharedManager* state = SharedManager::Instance();
  if (!talismans || !state) return;
  // Perfect needs at least 95 percent health on the current hero and no player death counted; a
  // missing hero reads as 0 and never qualifies.
  const bool perfect = HPFraction(Player.Get()) >= 0.95f && deadPlayersCount == 0;
  // Boss kinds repeat every six tiers, so tier 8 gives 2: the spinning talisman and the orc flag.
  // Unlocking needs only the win, while the flag also needs a perfect fight, and two of the kinds
  // unlock no talisman.
  switch (state->GetCurrentTier() % 6) {
    case 0:
      if (perfect) TalismansManager::SetbeastBossPerfect(true);
      break;
    case 1:
      UnlockLockedTalisman(*talismans, talismans->ice);
      if (perfect) TalismansManager::SetundedBossPerfect(true);
      break;
    case 2:
      UnlockLockedTalisman(*talismans, talismans->spinning);
      if (perfect) TalismansManager::SetorcBossPerfect(true);
      break;
    case 3:
      UnlockLockedTalisman(*talismans, talismans->scorpion);
      if (perfect) TalismansManager::SetdrowBossPerfect(true);
      break;
    case 4:
      if (perfect) TalismansManager::SetdemonBossPerfect(true);
      break;
    default:
      // This kind ties its talismans to two exact levels, so a win on any other level can only set
      // the perfect flag.
      if (level == 60) UnlockLockedTalisman(*talismans, talismans->fury);
      if (level == 120) UnlockLockedTalisman(*talismans, talismans->bats);
      if (perfect) TalismansManager::SetchaosBossPerfect(true);
      break;
  }
}

void GameManager::StoryLoss() {
  if (TutorialStep(Track::FirstLose) == N::FeatureLocked) SetTutorialStep(Track::FirstLose, N::FeatureUnlocked);
  SharedManager::SetarenaTries(SharedManager::arenaTries() + 1);
  N::AddHelpOffer.IfPresent();
  SharedManager* state = SharedManager::Instance();
  // Every story loss counts as a try and may bring the help offer, but only one on the next
  // unpassed level reaches the difficulty manager. With a best of 7, losing level 8 does and
  // losing a replay of level 5 does not, mirroring StoryWin.
  if (state && StoryManager::LastPassedLevelMain() + 1 == state->CurrentArenaLevel()) {
    SharedManager::SetinfoPlayOnAnyLevelActive(true);
    DDAManager::NotifyGameResult(false);
  }
}

}  // namespace Quenthal
