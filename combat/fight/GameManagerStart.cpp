// GameManager: the start of a fight — the scene's first frame, the set-up,
// the pre-fight step of each kind of fight, the show-force poses and the
// countdown that hands the fight to the fighters.
//
// Every wait runs on the manager itself, so a fight scene that ends takes
// its pending steps with it: game time for the start delay and the poses,
// real time for the bot's delay and the real-time handshake.

#include <fmt/format.h>

#include <functional>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/holders/AchievementsManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/StartCounterController.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/FightsTunables.h"
#include "config/tuning/PvpTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "combat/realtime/RealTimeInputController.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

using Action = VARNUtils::Action;

// A fight without the tutorial hook reads as one whose entry tutorial is finished, so the pause
// button, the input, the music and the pre-fight step all take their ordinary branches.
int32_t EntryStep() {
  return FightNeighbours::TutorialEntryStep ? FightNeighbours::TutorialEntryStep()
                                            : FightNeighbours::TutorialEntryFinished;
}

// The hook is asked again at each call, so callers that need one consistent answer across several
// decisions keep the result in a local, as Start does.
bool EntryFinished() { return EntryStep() == FightNeighbours::TutorialEntryFinished; }

// A handle that resolves to nothing is skipped, so a scene may leave out any object switched
// through here.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Start and a refused fight lock the fighters with this, and OnCountdownFinished unlocks them. A
// fighter that was never made is skipped, which matters when the fight is refused before Init.
void SetControls(const Engine::Handle<CharacterBase>& fighter, bool available) {
  if (CharacterBase* f = fighter.Get()) f->SetIsControlsAvailable(available);
}

// A quick-match bot that stands in for a live opponent, shown as one.
bool BotPosesAsLiveOpponent() {
  // Both parts must hold: with MATCHMAKING_PVP_VS_BOT_ONLY on, the bot gets neither the waiting
  // panel in Start nor the random delay in startGameWithCounter.
  return GameManager::IsRealTimePvPBot() && !Tuning::Read(Tuning::Pvp::MATCHMAKING_PVP_VS_BOT_ONLY);
}

}  // namespace

// ---- enabling: the taps and the fight timer ----

void GameManager::OnEnable() { BindStartTaps(true); }

void GameManager::OnDisable() { BindStartTaps(false); }

// Runs for both enabling and disabling. The old subscription is removed in either case and added
// back only when binding, so enabling twice still leaves one call per event instead of two.
void GameManager::BindStartTaps(bool bind) {
  const auto timeEnd = Engine::Delegate<void()>::Bind(this, &GameManager::OnTimeEnd);
  const auto pause = Engine::Delegate<void()>::Bind(this, &GameManager::ClickPause);
  if (TimerInGameplay* timer = timerInGameplay.Get()) {
    timer->OnTimeEnd.Remove(timeEnd);
    if (bind) timer->OnTimeEnd.Add(timeEnd);
  }
  if (Engine::UIItem* button = pauseButton.Get()) {
    button->OnClick.Remove(pause);
    if (bind) button->OnClick.Add(pause);
  }
  // The auto-battle buttons follow the same flag, so they are bound and unbound together with the
  // timer and the pause button.
  BindAutoBattleTaps(bind);
}

// ---- the scene's first frame ----

void GameManager::Start() {
  FightNeighbours::ClearJustAddedChestTokens.IfPresent();
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->IsPaused = false;
  // Read once per fight, so a tunable that changes during the fight does not move the threshold.
  amountOfGotHitsThreshold = Tuning::Read(Tuning::Fights::COUNTER_JUMP_HITS_THRESHOLD);
  Zuli2Matchmaking::SetStatus(UserStatus::Playing);
  SharedManagerNeighbours::DisableAllIcons.IfPresent();

  // The state of an earlier fight is cleared before Init makes the fighters and before any wait is
  // scheduled, since the later steps test these flags.
  IsAfterShowForceAnimation = false;
  Enemies.clear();
  IsGameFinished = false;
  isGameStarted = false;
  isGameExit = false;
  if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->SetTargetFrameRate(60);
  // The time scale belongs to the whole engine, not to this scene. The pre-fight waits run on game
  // time, so a scale left at 0 would keep them from ending.
  Engine::Time::SetTimeScale(1);
  isStartCounterStarted = false;

  const bool entryFinished = EntryFinished();
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) {
    // A world boss fight begins in silence; its music is started in StartWithBoosts, once the
    // boosts popup has been asked for.
    if (CurrentGameType == GameType::WorldBoss) {
      audio->StopMusic();
    } else {
      const SharedManager* state = SharedManager::Instance();
      // The hook is tested before it is called; without it the fight does not count as the
      // seventh.
      const bool seventhFight = SharedManagerNeighbours::TutorialFightAndInventoryStep &&
                                SharedManagerNeighbours::TutorialFightAndInventoryStep() ==
                                    FightNeighbours::TutorialFightSeventhFight;
      // The first argument is true when one of three things holds: a boss arena, an unfinished
      // entry tutorial or the seventh tutorial fight.
      audio->PlayRandomGameMusic((state && state->CheckBossArena()) || !entryFinished || seventhFight, false);
    }
  }

  // The pause button: the rules in order, the last that applies wins.
  if (Engine::GameObject* pause = PauseButton.Get()) {
    // For example, a training fight with the entry tutorial unfinished is hidden here and shown
    // again by the last rule. When no rule applies, the button keeps the state the scene gave it.
    if (!entryFinished) pause->SetActive(false);
    if (IsRealTimePvP() || CurrentGameType == GameType::ClanWars) pause->SetActive(false);
    if (SharedManager::IsTraining || IsBigEvent) pause->SetActive(true);
  }
  if (entryFinished) {
    SetActive(InputContainer, true);
  } else {
    // The callback takes a copy of the handle and not the manager, so it depends only on the
    // container, and an already destroyed one is skipped.
    Engine::Handle<Engine::GameObject> input = InputContainer;
    VARNUtils::WaitForSecondsGlobal(this, InputHideDelay, Action([input] { SetActive(input, false); }));
  }
  if (TimerInGameplay* timer = timerInGameplay.Get()) {
    const bool worldBoss = CurrentGameType == GameType::WorldBoss;
    // This only makes the timer visible and enabled for a world boss. Counting begins in
    // OnCountdownFinished, so popups and the countdown take nothing from the fight's time.
    timer->GetGameObject()->SetActive(worldBoss);
    timer->SetActive(worldBoss);
  }

  // A refusal found while the scene was built (the sandbox) leaves no
  // fighters to make; one found while they are made stops after the set-up.
  if (refusal_) return AbandonRefusedFight();
  Init();
  // Leaving here means handleStartGame is not reached, so no pre-fight step, popup or countdown is
  // scheduled for a refused fight.
  if (refusal_) return AbandonRefusedFight();

  // The controls stay off through the popups, the poses and the countdown. This has to follow
  // Init, as the fighters do not exist before it.
  SetControls(Player, false);
  SetControls(Enemy, false);
  if (FightNeighbours::IsCheatImmortal && FightNeighbours::IsCheatImmortal()) {
    if (CharacterBase* p = Player.Get()) p->IsCheatImmortal = true;
    if (CharacterBase* e = Enemy.Get()) e->IsCheatImmortal = true;
  }
  if (BotPosesAsLiveOpponent()) SetActive(realTimePvPWaitingForOpponentContent, true);
  if (CurrentGameMode == GameMode::MultiPlayerRealTime) {
    if (RealTimeInputController* sync = RTInputController.Get()) {
      sync->GetGameObject()->SetActive(true);
      // Setup takes the enemy first and the player second, the reverse of the order used for the
      // controls above.
      sync->Setup(Enemy.Get(), Player.Get());
    }
  }

  // This callback runs right after the pre-fight step has been called, so the flag tells whether
  // that step already began the countdown. If it did, the waiting panel is not shown.
  handleStartGame([this] {
    if (CurrentGameMode != GameMode::MultiPlayerRealTime || isStartCounterStarted) return;
    SetActive(realTimePvPWaitingForOpponentContent, true);
    // An opponent that never sends its start leaves the player a way out.
    VARNUtils::WaitForSecondsGlobalReal(this, RealTimeCancelDelay, Action([this] {
                                          // Tested a second time because the opponent's start may
                                          // have arrived during RealTimeCancelDelay; the cancel
                                          // button must not appear over a running countdown.
                                          if (isStartCounterStarted) return;
                                          if (Engine::UIItem* cancel = realTimePvPCancelButton.Get())
                                            cancel->GetGameObject()->SetActive(true);
                                        }));
  });

  // Progress counts fights begun, not won, and only in the MultiPlayer mode; MultiPlayerRealTime
  // is a separate value and adds nothing. A refused fight has returned by now and is not counted.
  if (CurrentGameMode == GameMode::MultiPlayer) {
    for (Achievement_Type achievement :
         {Achievement_Type::GC_ACHI_Zulivant_Beginning, Achievement_Type::GC_ACHI_Zulivant_Elite,
          Achievement_Type::GC_ACHI_Zulivant_Master, Achievement_Type::GC_ACHI_Zulivant_Imperishable})
      AchievementsManager::Instance().IncreaseProgress(achievement, 1);
  }
  HandleAutoBattleAvailability();
}

// The order matters: the mode's own hook comes before the team, and the counters are reset before
// the environment and the characters are built.
void GameManager::Init() {
  if (CurrentGameType == GameType::SurvivalTower) FightNeighbours::SurvivalTowerInit.IfPresent();
  if (CurrentGameType == GameType::Competitive) FightNeighbours::CompetitiveInit.IfPresent();
  handlePlayerTeam();
  auto_battle = false;
  FightNeighbours::StopReachabilityCheck.IfPresent();
  deadPlayersCount = 0;
  deadEnemiesCount = 0;
  currentBoost = 0;
  IsResultPopupShown = false;
  // On failure the counters are already reset, but there is no camera, no fighters and no time
  // settings. Start looks at refusal_ straight after.
  if (!initEnvironment()) return;
  initGameplayCamera();
  initCharacters();
  initSpecialEvents();
  VARNConstants::VARNDefaultTimeScale = 1;
  Engine::Time::SetTimeScale(1);
  // A fixed step of 0.02 s gives 50 physics steps per second at time scale 1, independent of the
  // 60 frames per second asked for in Start.
  Engine::Time::SetFixedDeltaTime(0.02f);
  currentConsumableItemUsed = ConsumableItemType::None;
  if (CurrentGameType == GameType::WorldBoss || CurrentGameType == GameType::SurvivalTower) {
    if (HUDController* hud = HUDEnemyController.Get()) {
      Engine::Transform* t = hud->GetTransform();
      Engine::Vector3 at = t->LocalPosition();
      // The offset is added to the current position, so a second Init on the same HUD would move
      // it twice. The HUD is shifted out of place and its object stays active.
      at.y += HiddenHUDOffset;
      t->SetLocalPosition(at);
    }
  }
}

// ---- a fight that cannot start ----

void GameManager::RefuseFight(FightRefusal refusal) {
  // The first refusal is kept and later ones are dropped, so the reason reported is the one that
  // came up first and not a consequence of it.
  if (refusal_) return;
  refusal_ = std::move(refusal);
}

// Needs refusal_ to be set, since it is dereferenced below. The controls are locked here as well
// because the earlier of Start's two exits comes before its own lock.
void GameManager::AbandonRefusedFight() {
  SetControls(Player, false);
  SetControls(Enemy, false);
  // The last error line of the fight's start is the reason it did not.
  Engine::Debug::LogError(fmt::format("GameManager: the fight cannot start, {}.", Describe(*refusal_)));
  FightNeighbours::FightRefused.IfPresent(*refusal_);
  // No capture of the manager: the hub is loaded after the fight scene is gone.
  auto backToHub = [] {
    if (VARNScenesManager* scenes = VARNScenesManager::Instance())
      scenes->LoadLevel(HubScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                        0.25f, 0.25f);
  };
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // With a popup manager the hub loads from the popup's callback; without one it loads at once, so
  // the player is not left in a scene with no fight.
  if (!popups) return backToHub();
  popups->ShowInformationPopup(VARNPopupManager::Localized(RefusedFightTitleKey),
                               VARNPopupManager::Localized(RefusedFightBodyKey), VARNPopupManager::Localized("ID_OK"),
                               {}, {}, VARNPopupManager::Action(backToHub));
}

// ---- the pre-fight step ----

void GameManager::handleStartGame(std::function<void()> callback) {
  // The flag is used up here: the placeholder enemy is hidden once and the next fight starts with
  // the flag cleared.
  if (noEnemies) {
    if (CharacterBase* enemy = Enemy.Get()) enemy->GetGameObject()->SetActive(false);
    noEnemies = false;
  }
  // The first rule that matches picks the step, and the plain countdown is the default. A
  // single-player story fight with both tutorials finished gets StartWithBoosts; the same fight in
  // MultiPlayer goes straight to the countdown.
  void (GameManager::*step)() = &GameManager::startGameWithCounter;
  if (IsRealTimePvP()) {
    step = &GameManager::startGameWithCounter;
  } else if (CurrentGameType == GameType::QuickMatch && IsOldQuickFight &&
             Tuning::Read(Tuning::Fights::DISABLE_BOOSTS_IN_3V3_PVP)) {
    step = &GameManager::startGameWithCounter;
  } else if (CurrentGameType == GameType::Competitive) {
    step = &GameManager::StartWithPerks;
  } else if (EntryFinished() && TutorialProgress::IsFightAndInventoryFinished() &&
             CurrentGameType != GameType::SpecialGameEvent && CurrentGameMode != GameMode::SurvivalTower) {
    step = CurrentGameMode == GameMode::SinglePlayer ? &GameManager::StartWithBoosts
                                                     : &GameManager::startGameWithCounter;
  }
  // A boss of the story arena shows its damage numbers from its first hit.
  const SharedManager* state = SharedManager::Instance();
  if (CurrentGameType != GameType::Dummy && CurrentGameType != GameType::QuickMatch && state &&
      state->CheckBossArena() && TutorialProgress::IsFightAndInventoryFinished() &&
      CurrentGameMode == GameMode::SinglePlayer) {
    const CharacterBase* enemy = Enemy.Get();
    if (SkeletonController* rig = enemy ? enemy->Skeleton.Get() : nullptr) rig->PreloadDamagesIndicators();
  }
  // The step is chosen now but runs after PreFightDelay, and always before the callback, which
  // relies on seeing whether the step began the countdown.
  VARNUtils::WaitForSecondsGlobal(this, PreFightDelay, Action([this, step, callback = std::move(callback)] {
                                    (this->*step)();
                                    if (callback) callback();
                                  }));
}

void GameManager::StartWithPerks() {
  // The back button is held while the perks popup is open. Each path that goes on to the countdown
  // releases it first, including the one without a popup manager.
  perksBackLock_ = VARNBackButtonManager::Hold("GameManager.StartWithPerks");
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) {
    perksBackLock_.Release();
    startGameWithCounter();
    return;
  }
  // The popup may outlive the fight scene's manager.
  Engine::Handle<GameManager> self(this);
  popups->ShowPerksPopup({}, Action([self] {
                           if (!self) return;
                           self->perksBackLock_.Release();
                           self->startGameWithCounter();
                         }));
}

void GameManager::StartWithBoosts() {
  const bool story = CurrentGameType == GameType::ArenaBattle;
  // The saved switch concerns story fights only and defaults to true, so a player who never
  // touched it still gets the popup.
  if (!TutorialProgress::IsFightAndInventoryFinished() ||
      (story && !VARNSaveLoadManager::Instance().GetBoolFromCore(BoostInGameKey, true))) {
    startGameWithCounter();
    return;
  }
  // With the tunable on, a story player at level 8 or below with no losses skips the popup. At
  // level 8 with one loss, 1 < 1 fails and the popup is shown; at level 9 it is shown whatever the
  // losses.
  if (Tuning::Read(Tuning::Fights::BOOSTS_IN_STORY_WITH_CONDITIONS) && story &&
      StoryManager::LastPassedLevelMain() <= 8 && ExponeaManager::losses_total() < 1) {
    startGameWithCounter();
    return;
  }
  Engine::Handle<GameManager> self(this);
  // Kept as a function because a world boss's arena entrance may run it later, when the manager
  // could be gone; hence the handle and the test at its top.
  std::function<void()> next = [self] {
    if (!self) return;
    if (IsBigEvent) {
      self->startGameWithCounter();
      return;
    }
    VARNPopupManager* popups = VARNPopupManager::Instance();
    if (!popups) {
      self->startGameWithCounter();
      return;
    }
    // The countdown is not started here: the popup's callback goes on through
    // SetBoostFromConsumbleItems. The world boss music and hook below sit outside that callback
    // and do not wait for the player's choice.
    popups->ShowBoostsPopup({}, Action([self] {
                              if (self) self->SetBoostFromConsumbleItems();
                            }));
    if (CurrentGameType == GameType::WorldBoss) {
      if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayRandomGameMusic(false, true);
      const CharacterBase* player = self->Player.Get();
      const SkeletonController* rig = player ? player->Skeleton.Get() : nullptr;
      if (rig) FightNeighbours::StartWorldBossFight.IfPresent(static_cast<int32_t>(rig->Type));
    }
    if (SharedManager* state = SharedManager::Instance()) state->HandlePMState(true);
  };
  // The entrance hook takes over the continuation and decides when it runs. Other fights, or a
  // world boss without the hook, continue at once.
  if (CurrentGameType == GameType::WorldBoss && FightNeighbours::WorldBossEnterArena) {
    FightNeighbours::WorldBossEnterArena(std::move(next));
  } else {
    next();
  }
}

void GameManager::startGameWithCounter() {
  if (SharedManager* state = SharedManager::Instance()) state->HandlePMState(true);
  Engine::Handle<GameManager> self(this);
  // This first form, straight to the countdown, is kept only for a world boss; for other fights it
  // is replaced below by one that shows the poses first.
  std::function<void()> intro = [self] {
    if (self) self->StartCounterCommonAction();
  };
  if (CurrentGameType != GameType::WorldBoss) {
    intro = [self] {
      if (self) self->showPlayersForceAnimations([self] {
        if (self) self->StartCounterCommonAction();
      });
    };
  }
  // Only two steps lead on from here: a finished entry tutorial and the easy fight. Any other
  // value starts nothing in this method.
  const int32_t entry = EntryStep();
  if (entry == FightNeighbours::TutorialEntryFinished) {
    if (CurrentGameMode != GameMode::MultiPlayerRealTime) {
      if (BotPosesAsLiveOpponent()) {
        // The bot seems to take 1 to 3 seconds to join. Real time is used, so the time scale does
        // not stretch the delay.
        VARNUtils::WaitForSecondsGlobalReal(this, SharedManager::RandomFloat(1, 3), Action(std::move(intro)));
      } else {
        intro();
      }
    } else if (!RealTimePvPManager::IsMasterClient()) {
      // The master answers with the start message to both sides; the poses
      // are not shown in a real-time fight.
      VARNUtils::WaitForSecondsGlobalReal(this, RealTimeReadyDelay, Action([] {
                                            Networking::SendMessage(NetworkTargets::Others,
                                                                    GameMessages::ReadyMessage, std::string());
                                          }));
    }
  } else if (entry == FightNeighbours::TutorialEntryStartEasyFight) {
    // The tutorial flow receives the intro and calls it when it is ready; without the flow the
    // intro runs immediately, so the fight still starts.
    if (FightNeighbours::InitializeInGameTutorialFlow)
      FightNeighbours::InitializeInGameTutorialFlow(std::move(intro));
    else
      intro();
  }
}

// ---- the poses and the countdown ----

void GameManager::showPlayersForceAnimations(std::function<void()> callback) {
  // Every fight that comes here waits ShowForceDelay, even when no pose follows. Training dummies,
  // and ordinary opponents once the entry tutorial is finished, then go directly to the callback.
  VARNUtils::WaitForSecondsGlobal(this, ShowForceDelay, Action([this, callback = std::move(callback)] {
                                    if (CurrentGameType == GameType::Dummy) {
                                      callback();
                                      return;
                                    }
                                    const bool entryFinished = EntryFinished();
                                    if (entryFinished && !OpponentIsBoss()) {
                                      callback();
                                      return;
                                    }
                                    // Reaching this line means either a boss or an unfinished
                                    // entry tutorial, and each has its own pause after the pose. A
                                    // boss met during the entry tutorial gets the tutorial's
                                    // pause.
                                    const float after = entryFinished ? AfterBossShowForce : AfterTutorialShowForce;
                                    // The pose's end is heard on the opponent's rig, which
                                    // may outlive the manager.
                                    Engine::Handle<GameManager> self(this);
                                    // Only the opponent poses. The chain is pose, then the pause,
                                    // then the callback; if the manager is gone when the pose
                                    // ends, the chain stops there.
                                    PlayShowForcePose(Enemy.Get(), [self, after, callback] {
                                      if (self) VARNUtils::WaitForSecondsGlobal(self.Get(), after, Action(callback));
                                    });
                                  }));
}

// Without a fighter or a rig the end is reported at once, because the countdown hangs on this
// callback and would otherwise not come.
void GameManager::PlayShowForcePose(CharacterBase* fighter, std::function<void()> onEnd) {
  SkeletonController* rig = fighter ? fighter->Skeleton.Get() : nullptr;
  if (!rig) {
    onEnd();
    return;
  }
  rig->PlayRandomShowForceAnimation(std::move(onEnd));
}

void GameManager::StartCounterCommonAction() {
  // The real-time start message may come twice; one countdown.
  if (isStartCounterStarted) return;
  // Set before anything else happens, so a repeated start message returns above and the delayed
  // cancel button in Start stays hidden.
  isStartCounterStarted = true;
  if (IsRealTimePvP()) SetActive(realTimePvPWaitingForOpponentContent, false);
  SetSkeletonsZPosition();
  IsAfterShowForceAnimation = true;
  ExponeaStartGame();
  // The daily story count goes up when the countdown begins, so leaving during the popups or poses
  // does not use up a fight, while quitting afterwards does.
  if (CurrentGameType == GameType::ArenaBattle)
    SharedManager::SetstoryModeDailyFights(SharedManager::storyModeDailyFights() + 1);

  StartCounterController* counter = StartCounter.Get();
  // The object is activated before Show is called, since the countdown's wait runs on it.
  if (counter) counter->GetGameObject()->SetActive(true);

  GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
  const CameraFollowController* follow = cameras ? cameras->CameraFollowScript.Get() : nullptr;
  Engine::Camera* camera = cameras ? cameras->GetCamera() : nullptr;
  // The zoom is left out for a world boss and when the player has locked the camera; both the
  // follow settings and the camera must exist.
  if (CurrentGameType != GameType::WorldBoss && !SharedManager::cameraLock && follow && camera) {
    // The tween goes on for a second and may outlast the camera, so it holds a handle and does
    // nothing once the camera is gone.
    Engine::Handle<Engine::Camera> target(camera);
    Engine::Tweens::To(std::function<float()>([target] { return target ? target->OrthographicSize() : 0.0f; }),
                       std::function<void(float)>([target](float size) {
                         if (target) target->SetOrthographicSize(size);
                       }),
                       follow->defaultOrtographicSize, 1);
    Engine::Transform* t = camera->GetTransform();
    const Engine::Vector3 at = t->LocalPosition();
    // Only the height changes, to the follow script's top boundary. The move takes 1 second like
    // the zoom, so both end together.
    Engine::Tweens::LocalMove(t, {at.x, follow->TopBoundary, at.z}, 1);
  }

  // A scene without a countdown object begins the fight immediately instead of waiting for an end
  // that would not come.
  if (!counter) {
    OnCountdownFinished();
    return;
  }
  // The countdown's wait runs on the countdown object, not on the manager.
  Engine::Handle<GameManager> self(this);
  counter->Show([self] {
    if (self) self->OnCountdownFinished();
  });
}

void GameManager::OnCountdownFinished() {
  if (StartCounterController* counter = StartCounter.Get()) Engine::Object::Destroy(counter->GetGameObject());
  // The fight's start time is taken after the countdown, so popups, poses and waiting for an
  // opponent are not part of its length.
  startTimeGame = Engine::DateTime::Now();
  GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
  if (CameraFollowController* follow = cameras ? cameras->CameraFollowScript.Get() : nullptr) {
    const CharacterBase* player = Player.Get();
    // The camera is given the player's rig to follow only now; without a rig its current target
    // stays.
    if (const SkeletonController* rig = player ? player->Skeleton.Get() : nullptr)
      follow->ObjectToFollow = rig->GetTransform();
  }
  // Ends the lock made in Start. Both fighters are freed together, so neither side gains a head
  // start.
  SetControls(Player, true);
  SetControls(Enemy, true);
  isGameStarted = true;
  if (CurrentGameType == GameType::SurvivalTower) FightNeighbours::SurvivalTowerStartTimer.IfPresent();
  if (CurrentGameType == GameType::WorldBoss) {
    // The world boss's time begins only here, with the controls already on, and its end comes back
    // through OnTimeEnd.
    if (TimerInGameplay* timer = timerInGameplay.Get()) timer->StartTimer();
  }
  manuallyMovePlayersOutOfScreen();
  HandleDisconnectEnemyBot();
  HandleGameTimeScale();
}

// The countdown's end and a world boss's reached target both end the fight
// here: only the first ends it, and the countdown stops with it.
void GameManager::OnTimeEnd() {
  // A fight that is already decided returns before the camera call, so the closing zoom on the
  // enemy is not started again over it.
  if (IsGameFinished) return;
  if (TimerInGameplay* timer = timerInGameplay.Get()) timer->StopTimer();
  IsGameFinished = true;
  if (GamePlayCameraManager* cameras = GamePlayCameraManager::Instance())
    cameras->ZoomToPlayerWithDieAnimation(Enemy.Get(), true, true);
}

}  // namespace Quenthal
