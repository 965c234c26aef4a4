// GameManager: auto battle, the game speed, the pause and the fight's
// interruptions (the background, a real-time match that does not start, a
// bot's simulated disconnection).

#include <fmt/format.h>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CentralState.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightPauseBlockers.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerController.h"
#include "combat/realtime/RealTimeInputController.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/CurrentSource.h"
#include "config/PM_RemoteParameters.h"
#include "state/events/Event_Manager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/FightsTunables.h"
#include "config/tuning/PvpTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/ui/UIItem.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

// Runs the auto battle switch and its speed, the pause, and the ways out of a fight. The save
// holds the switch and the speed step: they are written there first, then handleToggleAutoBattle
// reads both back, redraws the buttons and ends in HandleGameTimeScale, which sets the engine's
// time scale. ClickPause opens a pause and EndPause closes it, with isGamePaused pairing the two
// so the time goes into timeInPause once. ExitGame closes the pause itself before it loads another
// scene, and a real-time fight also leaves its room.
constexpr const char* kHubScene = "Main_Scene";
constexpr const char* kEventScene = "Event";

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetActive(const Engine::Handle<Engine::UIItem>& item, bool active) {
  if (Engine::UIItem* i = item.Get()) i->GetGameObject()->SetActive(active);
}

// Scene changes from the fight use the background transitions, 0.25 s each.
void LoadScene(const char* scene) {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(scene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut);
}

void BindTap(const Engine::Handle<Engine::UIItem>& item, const Engine::Delegate<void()>& tap, bool bind) {
  Engine::UIItem* button = item.Get();
  if (!button) return;
  // Removed before it is added, so binding twice still leaves one handler; with bind false the
  // removal is all that happens.
  button->OnClick.Remove(tap);
  if (bind) button->OnClick.Add(tap);
}

// A hero that leaves the fight through the pause no longer hears the attack
// and jump buttons.
void UnbindHeroButtons(GameManager& fight) {
  PlayerController* hero = fight.currentPlayerController.Get();
  if (!hero) return;
  if (Engine::UIItem* attack = fight.AttackButton.Get()) {
    attack->OnDown.Remove(Engine::Delegate<void()>::Bind(hero, &PlayerController::handleButtonA));
    attack->OnRelease.Remove(
        Engine::Delegate<void()>::Bind(static_cast<CharacterBase*>(hero), &CharacterBase::ButtonARelease));
  }
  if (Engine::UIItem* jump = fight.JumpButton.Get())
    jump->OnDown.Remove(Engine::Delegate<void()>::Bind(hero, &PlayerController::handleButtonB));
}

}  // namespace

// ---- the switch ----

void GameManager::ToggleAutoBattle() {
  FightNeighbours::HideMentor.IfPresent();
  SimulateAI = !SimulateAI;
  // Saved before handleToggleAutoBattle, which overwrites SimulateAI with the saved value; the
  // other way round SimulateAI would fall back to the old choice.
  VARNSaveLoadManager::Instance().SetBool(AutoBattleToggledKey, SimulateAI);
  handleToggleAutoBattle();
  Engine::Debug::Log(SimulateAI ? "Auto battle: on" : "Auto battle: off");
}

void GameManager::TurnOnAutoBattle() {
  SimulateAI = true;
  VARNSaveLoadManager::Instance().SetBoolFromCore(AutoBattleToggledKey, true, true);
  handleToggleAutoBattle();
}

void GameManager::TurnOffAutoBattle() {
  SimulateAI = false;
  VARNSaveLoadManager::Instance().SetBool(AutoBattleToggledKey, false);
  handleToggleAutoBattle();
  if (CharacterBase* player = Player.Get()) player->AutoBattleTurnedOff();
}

void GameManager::handleToggleAutoBattle() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const bool wasOn = SimulateAI;
  SimulateAI = save.GetBool(AutoBattleToggledKey, false);
  // Raised when auto battle is on, and not lowered again here when it goes off.
  if (SimulateAI) auto_battle = true;
  if (wasOn && !SimulateAI) {
    const CharacterBase* player = Player.Get();
    if (SkeletonController* rig = player ? player->Skeleton.Get() : nullptr) rig->StopRunning();
  }
  SetActive(autoBattleStatusOn, SimulateAI);
  SetActive(autoBattleStatusOff, !SimulateAI);
  if (SimulateAI) {
    // The step is a 1-based index into AutoBattleSpeeds and picks the button as well: step 3 reads
    // AutoBattleSpeeds[2] and shows autoBattleX_1_5 alone. A missing key gives step 1. A step out
    // of range keeps the earlier AutoBattleTimeScaleLevel and hides all five buttons.
    const int32_t step = save.GetInt(AutoBattleSpeedKey, 1);
    const bool known = step >= 1 && step <= static_cast<int32_t>(AutoBattleSpeeds.size());
    if (known) AutoBattleTimeScaleLevel = AutoBattleSpeeds[step - 1];
    const Engine::Handle<Engine::UIItem>* buttons[] = {&autoBattleX_1, &autoBattleX_1_2, &autoBattleX_1_5,
                                                       &autoBattleX_2, &autoBattleX_4};
    for (int32_t i = 0; i < 5; ++i) SetActive(*buttons[i], known && i == step - 1);
  } else {
    // Reset here too, because HandleGameTimeScale returns early before the start, after the end
    // and in a real-time fight, and would leave a faster default in place.
    VARNConstants::VARNDefaultTimeScale = 1;
  }
  HandleGameTimeScale();
}

// ---- the speed ----

void GameManager::StoreAutoBattleSpeed(int32_t step) {
  VARNSaveLoadManager::Instance().SetInt(AutoBattleSpeedKey, step);
  handleToggleAutoBattle();
  Engine::Debug::Log(fmt::format("Auto battle speed: step {}, x{}", step, AutoBattleTimeScaleLevel));
}

// The button on show stands for the current step and its tap stores the following one, so the
// speeds go round: at step 1 autoBattleX_1 is visible, a tap stores 2 and autoBattleX_1_2 takes
// its place.
void GameManager::AutoBattleX1Click() { StoreAutoBattleSpeed(2); }
void GameManager::AutoBattleX1_2Click() { StoreAutoBattleSpeed(3); }
void GameManager::AutoBattleX1_5Click() {
  // Below AutoBattleFasterSpeedsLevel the round is steps 1, 2, 3 and back to 1; from that level on
  // step 4 follows step 3.
  StoreAutoBattleSpeed(StoryManager::LastPassedLevelMain_ForRewards() < AutoBattleFasterSpeedsLevel ? 1 : 4);
}
void GameManager::AutoBattleX2Click() { StoreAutoBattleSpeed(1); }
void GameManager::AutoBattleX4Click() { StoreAutoBattleSpeed(1); }

void GameManager::HandleGameTimeScale() {
  // A real-time fight keeps its time scale, and a fight that has not started or is over is left
  // alone, so callers need no check of their own.
  if (!isGameStarted || IsGameFinished || CurrentGameMode == GameMode::MultiPlayerRealTime) return;
  VARNConstants::VARNDefaultTimeScale = SimulateAI ? AutoBattleTimeScaleLevel : 1.0f;
  Engine::Time::SetTimeScale(VARNConstants::VARNDefaultTimeScale);
}

void GameManager::HandleAutoBattleAvailability() {
  const int32_t rewardsLevel = StoryManager::LastPassedLevelMain_ForRewards();
  bool offered = false;
  if (CurrentGameMode == GameMode::SinglePlayer && CurrentGameType == GameType::ArenaBattle) {
    const ICentralState* state = CurrentSource<ICentralState>::Get();
    const int32_t chosen = state ? state->CurrentArenaLevel() : 0;
    // Levels up to the last one passed are replays: with rewardsLevel 7, level 5 is one and level
    // 8 is not. The second test keeps 0 <= 0 from passing when no level has been passed. A level
    // that is no replay needs the remote switch, and both cases also need the tunable.
    const bool replay = chosen <= rewardsLevel && rewardsLevel >= 1;
    offered = (replay || PMBindings::PM_RemoteParameters::IS_AUTOPLAY_MODE_ENABLED()) &&
              Tuning::Read(Tuning::Fights::IS_AUTOBATTLE_MODE_AVAILABLE);
  }
  SetActive(autoBattleButton, offered);
  // When it is not offered, SimulateAI is cleared without touching the save, so the player's
  // choice returns in the next fight that offers it.
  if (offered)
    handleToggleAutoBattle();
  else
    SimulateAI = false;
  if (rewardsLevel < Tuning::Read(Tuning::Fights::AUTOBATTLE_MULTIPLIERS_LEVEL))
    SetActive(autoBattleMultipliersContainer, false);
}

void GameManager::BindAutoBattleTaps(bool bind) {
  using Tap = Engine::Delegate<void()>;
  BindTap(autoBattleButton, Tap::Bind(this, &GameManager::ToggleAutoBattle), bind);
  BindTap(autoBattleX_1, Tap::Bind(this, &GameManager::AutoBattleX1Click), bind);
  BindTap(autoBattleX_1_2, Tap::Bind(this, &GameManager::AutoBattleX1_2Click), bind);
  BindTap(autoBattleX_1_5, Tap::Bind(this, &GameManager::AutoBattleX1_5Click), bind);
  BindTap(autoBattleX_2, Tap::Bind(this, &GameManager::AutoBattleX2Click), bind);
  BindTap(autoBattleX_4, Tap::Bind(this, &GameManager::AutoBattleX4Click), bind);
  BindTap(realTimePvPCancelButton, Tap::Bind(this, &GameManager::CancelRealTimePvPBattle), bind);
}

// ---- the pause ----

void GameManager::ClickPause() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups || popups->IsWhileShowing() || popups->IsWhileHiding || popups->IsPaused) return;
  if (FightNeighbours::TutorialEntryStep &&
      FightNeighbours::TutorialEntryStep() != FightNeighbours::TutorialEntryFinished)
    return;
  // The tutorial's first fight and a shown mentor have no pause.
  if (FightPauseBlockers::AnyBlocks()) return;
  // A real-time fight may open the pause before its start and after its end; the other modes may
  // do so only in between.
  if (CurrentGameMode != GameMode::MultiPlayerRealTime && (!isGameStarted || IsGameFinished)) return;

  // EndPause measures the pause from this wall-clock time; the second stamp uses the unscaled
  // clock, which a faster fight does not stretch.
  startPauseTime = Engine::DateTime::Now();
  pauseStartTime = Engine::Time::UnscaledTime();
  isGamePaused = true;
  // The popup may outlive the fight scene's manager: the actions check it.
  Engine::Handle<GameManager> self(this);
  popups->ShowPause(Engine::Delegate<void()>([self] {
                      if (self) self->RestartGame();
                    }),
                    Engine::Delegate<void()>([self] {
                      if (self) self->ExitGame();
                    }),
                    {}, {},
                    // Played on after the pause: its time is not fight time.
                    Engine::Delegate<void()>([self] {
                      if (self) self->EndPause();
                    }),
                    true);
  Engine::Debug::Log("Fight: paused");
}

void GameManager::EndPause() {
  // Leaving the fight through the pause has ended it already.
  if (!isGamePaused) return;
  isGamePaused = false;
  // Several pauses add up: one from second 100 to 112.5 and one from 200 to 203 bring timeInPause
  // from 0 to 15.5.
  timeInPause += VARNExtensions::TotalSeconds(Engine::DateTime::Now()) - VARNExtensions::TotalSeconds(startPauseTime);
}

void GameManager::RestartGame() { Engine::Debug::LogError("TO DO"); }

void GameManager::ExitGame() {
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->IsPaused = false;
  // Closes the pause now, so a resume action that arrives later finds isGamePaused false and does
  // not add the time twice.
  EndPause();
  UnbindHeroButtons(*this);
  ExponeaManager::Setexit_total(ExponeaManager::exit_total() + 1);

  // An event-map fight goes back to the map a little easier, and is not
  // over: the map's fight record decides.
  if (IsBigEvent) {
    // This way out returns early, so the attempt count, the boss report and IsGameFinished below
    // are not touched.
    LoadScene(kEventScene);
    Event_Manager::LowerDifficultyRelief();
    return;
  }
  if (CurrentGameMode == GameMode::SinglePlayer && CurrentGameType == GameType::ArenaBattle)
    ExponeaManager::Setconsecutive_attempts(ExponeaManager::consecutive_attempts() + 1);
  else if (CurrentGameType == GameType::WorldBoss)
    // The boss's own count: the fight's copy is only taken at the result.
    FightNeighbours::ReportWorldBossFightResult.IfPresent(
        FightResultNeighbours::WorldBossDamageDealt ? FightResultNeighbours::WorldBossDamageDealt() : 0.0f);

  // Every fight goes back to the hub; a real-time one also leaves its room.
  const bool realTime = IsRealTimePvP();
  // Set before the scene change and the disconnect, so code that they set off already finds the
  // flag.
  if (realTime) isGameExit = true;
  LoadScene(kHubScene);
  if (realTime) LeaveRealTimeRoom();
  // Must come before IsGameFinished is set, since HandleGameTimeScale returns at once for a
  // finished fight.
  HandleGameTimeScale();
  IsGameFinished = true;
}

// The back key with nothing to go back to pauses the fight.
void VARNBackButtonManager::PauseFight() {
  GameManager* fight = GameManager::Instance();
  if (!fight || fight->IsResultPopupShown) return;
  Engine::GameObject* pause = fight->PauseButton.Get();
  if (pause && pause->ActiveInHierarchy()) fight->ClickPause();
}

// ---- the interruptions ----

// Training pauses whatever it is; a clan war, the offline mode and a
// real-time fight go on.
void GameManager::OnApplicationPause(bool paused) {
  // Coming back to the foreground does nothing here, so an open pause stays open. The clan war
  // test comes first and holds for training too.
  if (!paused || CurrentGameType == GameType::ClanWars) return;
  if (SharedManager::IsTraining || (!SharedManager::IsOfflineGameMode && !IsRealTimePvP())) ClickPause();
}

void GameManager::CancelRealTimePvPBattle() {
  if (!IsRealTimePvP()) return;
  LoadScene(kHubScene);
  LeaveRealTimeRoom();
}

void GameManager::LeaveRealTimeRoom() {
  if (RealTimeInputController* sync = RTInputController.Get()) sync->UnloadEvents();
  RealTimePvPManager::Disconnect();
}

void GameManager::HandleDisconnectEnemyBot() {
  if (!IsRealTimePvPBot() || PMBindings::PM_RemoteParameters::MATCHMAKING_PVP_VS_BOT_ONLY()) return;
  // The roll lies between 0 and 1: with a chance of 0.2, a roll of 0.15 goes on to the
  // disconnection and 0.6 leaves the bot playing.
  if (SharedManager::RandomFloat(0, 1) > Tuning::Read(Tuning::Pvp::MATCHMAKING_BOT_CHANCE_TO_SIMULATE_DC)) return;
  const float delay = SharedManager::RandomFloat(BotDisconnectMinDelay, BotDisconnectMaxDelay);
  // Enemy is read when the delay has passed, so the opponent active at that moment is the one
  // frozen.
  VARNUtils::WaitForSecondsGlobal(this, delay,
                                  VARNUtils::Action([this] { FreezeDisconnectedFighter(Enemy.Get()); }));
}

void GameManager::FreezeDisconnectedFighter(CharacterBase* fighter) {
  if (fighter) {
    fighter->SetIsControlsAvailable(false);
    if (SkeletonController* rig = fighter->Skeleton.Get()) rig->Idle();
    SetActive(fighter->characterLoadingIndicator, true);
  }
  // Shown even without a fighter; this also lets the back key pause, because PauseFight asks for a
  // visible button.
  SetActive(PauseButton, true);
}

}  // namespace Quenthal
