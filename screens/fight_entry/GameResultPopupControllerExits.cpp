// The result screen's ways on: the hub, the next cutscene or the intro;
// Continue into the next level's summary; Play again in the story and in
// PvP; the story-level report; and the entrance's back-key level.

#include <string>
#include <utility>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "core/logging/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/hub/IntroSceneManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
using Location = EnumGameResultLocation;
using FightStep = EnumTutorialFightAndInventoryStep;

constexpr float kToastTime = 2.5f;
constexpr float kReportRetrySeconds = 3;
// The hiding kills the chest-token animation by this id, so it has to match the id given to that
// sequence where it is made.
constexpr const char* kChestTokenSequence = "seqChestTokenAnimation";

// InitiateHidePopup and RestartGame both give up while the key is locked, so an exit that must
// answer during the entrance's hold calls this first.
void ForceUnlockBackKey() {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->ForceUnlock();
}
void ClearChestJustAdded() {
  if (ChestManager* chests = ChestManager::Instance()) chests->ClearJustAddedVariables();
}
void Toast(const char* key) { SharedManager::ShowMessage(VARNPopupManager::Localized(key), kToastTime); }

// Without a tutorial manager the track reads as Finished, so Continue passes over its
// seventh-fight case and EntranceCompleted hands nothing to the tutorial.
FightStep FightsTrack() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<FightStep>(tutorial->currentTutorialFightAndInventoryStep) : FightStep::Finished;
}

// The flag is stored before the hiding starts, because the hiding can reach the scene change
// within this same call. The unlock also comes first, or a held key would leave the flag set and
// the screen still standing. Which scene loads remains NextScene's choice: a pending cutscene goes
// before the hub.
void ReturnToHubOpening(GameResultPopupController& screen, const char* forcedScreenKey) {
  ClearChestJustAdded();
  ForceUnlockBackKey();
  VARNSaveLoadManager::Instance().SetBool(forcedScreenKey, true);
  screen.InitiateHidePopup();
}

}  // namespace

// ---- Leaving ------------------------------------------------------------------------------------

void GameResultPopupController::SetupBack() {
  ::Engine::Handle<GameResultPopupController> self(this);
  // The action holds a handle, not a raw pointer, so a back press arriving after the screen has
  // gone finds no object and does nothing.
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// The test and the hold work as a gate: the first call takes closeLock_, a second press finds the
// key locked and returns, so the hiding cannot start twice. HidePopup gives the hold back.
void GameResultPopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup GameResults: closing", true);
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  ClearChestJustAdded();
  ::Engine::Tweens::Kill(kChestTokenSequence);
  // The hiding ends in HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void GameResultPopupController::HidePopupByClick() {
  ForceUnlockBackKey();
  InitiateHidePopup();
}

void GameResultPopupController::GoToShop() { ReturnToHubOpening(*this, "ForceOpenShop"); }
void GameResultPopupController::GoToPvp() { ReturnToHubOpening(*this, "ForceOpenPvp"); }

// A story result with showCutscene set and cutscene ID 3 gives "Cutscene_3" and sets fromBundle; a
// quick match gives "Main_Scene". The other scenes leave fromBundle false, which is why it is
// cleared before the first return.
std::string GameResultPopupController::NextScene(bool* fromBundle) const {
  if (fromBundle) *fromBundle = false;
  if (currentPopupLocation == Location::ArenaBattle && showCutscene) {
    if (fromBundle) *fromBundle = true;
    const SharedManager* state = SharedManager::Instance();
    return "Cutscene_" + std::to_string(state ? state->GetCurrentCutsceneID() : 0);
  }
  if (currentPopupLocation != Location::Tutorial) return "Main_Scene";
  const TutorialManager* tutorial = TutorialManager::Instance();
  // A missing tutorial manager counts as a finished entry, but the fights track then reads as
  // Finished too, so a tutorial result without a manager still leads to the intro.
  const bool entryFinished =
      !tutorial || tutorial->currentTutorialEntryStep == EnumTutorialEntryStep::Finished;
  if (!entryFinished || FightsTrack() == FightStep::Finished) return "Cutscene_Intro";
  return showCutscene ? "Cutscene_2" : "Main_Scene";
}

void GameResultPopupController::HidePopup() {
  closeLock_.Release();
  // The chest widget waits hidden under its own object for the next screen.
  if (CurrentFight::CurrentGameType == GameType::ArenaBattle && CurrentFight::CurrentGameMode == GameMode::SinglePlayer)
    if (UIChestProgressMini* chest = UIChestProgressMini::Instance()) chest->PrepareMainModeIndependent();
  // The borrowed icons go back to the pool before the scene loads; left under this screen, they
  // would be destroyed with it.
  ReturnItemIconsToManager();
  bool fromBundle = false;
  // The scene is chosen before the entry step is set to Finished below. Chosen afterwards, an
  // unfinished entry would no longer lead to the intro but to "Cutscene_2" or the hub while the
  // fights track is still running.
  const std::string scene = NextScene(&fromBundle);
  if (scene == "Cutscene_Intro") {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->currentTutorialEntryStep != EnumTutorialEntryStep::Finished)
      tutorial->SetTutorialEntryStep(EnumTutorialEntryStep::Finished);
    ::Engine::Time::SetTimeScale(1);
  }
  ::Orvandel::Log::Info("Result: leaving to " + scene);
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(scene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f,
                      0.25f, {}, fromBundle);
}

// ---- Continue ---------------------------------------------------------------------------------

void GameResultPopupController::ContinueStoryMode() {
  // The summary opens either straight away or through the mentor's boss introduction, which
  // receives OpenNextSummary as its continuation. The daily limit stops just the last case, where
  // the level fought is not the last one passed; the seventh tutorial fight and a newly passed
  // level go on without that test.
  if (VARNBackButtonManager::IsLockedNow() || !storyModeContinueEnabled) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  const int32_t cal = state->CurrentArenaLevel();
  const int32_t lpr = StoryManager::LastPassedLevelMain_ForRewards();
  MentorController* mentor = MentorController::Instance();
  const Action open = Action::Bind(this, &GameResultPopupController::OpenNextSummary);
  if (FightsTrack() == FightStep::SeventhFight) {
    if (mentor) return mentor->ShowBoss(open, cal + 1);
    return OpenNextSummary();
  }
  if (cal == lpr) {
    // Example: with level 12 both current and last passed, no arena entry and a hardcore threshold
    // of 30, the mentor introduces the boss of 13. Above the threshold, or without a mentor, the
    // summary opens directly.
    if (!state->arenaEntry() && cal <= PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() && mentor)
      return mentor->ShowBoss(open, cal + 1);
    return OpenNextSummary();
  }
  if (SharedManager::arenaDailyLimitReached()) return Toast("ID_DAILY_FIGHTS_LIMIT_REACHED");
  OpenNextSummary();
}

// The level is read when the summary opens, not when Continue was pressed, since the mentor may
// stand between the two.
void GameResultPopupController::OpenNextSummary() {
  const SharedManager* state = SharedManager::Instance();
  if (VARNPopupManager* popups = VARNPopupManager::Instance(); popups && state)
    popups->ShowSummaryEnemiesPopup(EnumSummaryEnemiesLocation::GameResult, state->CurrentArenaLevel());
}

// ---- Play again ---------------------------------------------------------------------------------

void GameResultPopupController::RestartGame() {
  // The limit is tested before anything changes, so a refused replay leaves the screen as it was,
  // with the toast as its one effect.
  if (SharedManager::arenaDailyLimitReached()) return Toast("ID_DAILY_FIGHTS_LIMIT_REACHED");
  ClearChestJustAdded();
  // After a win, the replay answers just while Continue is enabled; a defeat is not held to this.
  if (isWon && !storyModeContinueEnabled) return;
  ForceUnlockBackKey();
  // Tested after the forced unlock, so what stops the replay here is a lock that is still in place
  // despite it.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // The level's enemies are loaded before the fight scene is started, which needs them.
  if (SharedManager* state = SharedManager::Instance()) state->LoadEnemiesToStoryLevel();
  ::Orvandel::Log::Info("Result: leaving to FightScene");
  IntroSceneManager::Continue_Static();
}

void GameResultPopupController::PlayAgainPvP() {
  ClearChestJustAdded();
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // The old 3v3 form starts without the character check; a matchmade fight needs a character that
  // can still play, else the mentor shows that the limit is reached.
  if (CurrentFight::IsOldQuickFight) return state->StartOld3v3PvPGame({});
  if (CharactersManager::CheckCharacterCanPlay(state->currentPvpCharacter()))
    return state->StartMatchmakingPvP(false, false);
  MentorController::ShowPvpLimitReached();
}

// ---- The story report ---------------------------------------------------------------------------

void GameResultPopupController::ReportStoryLevel() {
  // The failure may come after the scene change has ended this screen: its
  // retry needs nothing of it.
  RequestManager::ReportStoryLevel(StoryManager::LastPassedLevelMain(), nullptr,
                                   [](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
                                     RetryStoryLevelReport();
                                   });
}

void GameResultPopupController::RetryStoryLevelReport() {
  // On the game state's object: the retry outlives this screen's scene.
  SharedManager* state = SharedManager::Instance();
  VARNUtils::WaitForSecondsGlobalReal(state, kReportRetrySeconds, Action([] {
                                        // This second report passes no failure handler, so a level
                                        // is reported at most twice per result: once at first and
                                        // once about three seconds after a failure. The level is
                                        // read again at that moment.
                                        RequestManager::ReportStoryLevel(StoryManager::LastPassedLevelMain());
                                      }));
}

// ---- Steps the animation runs ------------------------------------------------------------------

void GameResultPopupController::ShowMenuInterstitialAd() {
  if (currentPopupLocation != Location::ArenaBattle) return;
  if (SharedManager* state = SharedManager::Instance()) state->ShowMenuInterstitialAd();
}

// The tutorial's chest lesson follows the second fight when the tunable puts the chest first, else
// the third. In that fight the locks pass to the tutorial if the chest is full and no refill
// lesson is due; every other path falls through to the releases at the end.
void GameResultPopupController::EntranceCompleted() {
  const FightStep step = FightsTrack();
  const bool chestFirst = Tuning::Read(Tuning::Progression::TUTORIAL_FIRST_FIGHT_UNLOCKING_CHEST);
  if ((step == FightStep::SecondFight && chestFirst) || (step == FightStep::ThirdFight && !chestFirst)) {
    // The full chest's tutorial hint gives the key and the input back, then
    // the tutorial's next step the entry's level. A chest the fight left
    // short of its tokens shows no hint: holding on would leave the player
    // with no button that answers.
    if (!CurrentChestIsFull()) {
      ::Orvandel::Log::Info("Result: the tutorial's chest is not full; the key and the input come back now");
      SharedManager::EnableUiInput();
    } else if (RefillLessonDue()) {
      // The refill lesson comes first, and its diamond button answers only
      // with the key free; the chest opens after it.
      ::Orvandel::Log::Info("Result: the refill lesson is due; the key comes back now");
    } else if (TutorialManager* tutorial = TutorialManager::Instance()) {
      std::vector<::Engine::LockToken> locks;
      // Moving the token leaves this screen with nothing to release, and the return skips the
      // releases below, so the key stays locked until the tutorial's next step.
      locks.push_back(std::move(entranceLock_));
      tutorial->HoldUntilNextStep(std::move(locks), "the result screen");
      return;
    }
  }
  entranceLock_.Release();
  // The fight's own hold, which the screen's request took over, ends with the entrance too.
  if (PopupController* popup = popupController.Get()) popup->ReleaseEntranceLocks();
}

// A key that was never saved reads as 0, so the lesson counts as due at exactly 1 and not before.
bool GameResultPopupController::RefillLessonDue() {
  return VARNSaveLoadManager::Instance().GetIntFromCore(ChestManager::TutorialRefillKey, 0) == 1;
}

// Holding exactly the needed number is enough: 10 of 10 is full, 9 of 10 is not. Without a chest
// manager the answer is no, which makes EntranceCompleted free the key instead of holding it for a
// hint.
bool GameResultPopupController::CurrentChestIsFull() {
  const ChestManager* chests = ChestManager::Instance();
  return chests && chests->currentChestTokens() >= chests->GetNeededTokensForCurrentChest();
}

}  // namespace Quenthal
