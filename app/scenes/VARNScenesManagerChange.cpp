// The scene change of VARNScenesManager: LoadLevel, its loading routine and
// its final step, the handling before and after a change, the core restart
// and the bundle download. The transitions live in VARNScenesManager.cpp.
//
// Index:
//   [SECTION] LoadLevel and stopping
//   [SECTION] Loading routine
//   [SECTION] Before and after a change
//   [SECTION] Core restart and waits
//   [SECTION] Bundle download

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/scenes/VARNScenesManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/CloudSaveDamaged.h"
#include "balance/constants/VARNConstants.h"
#include "combat/records/CurrentFight.h"
#include "core/logging/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr const char* kHub = "Main_Scene";
constexpr const char* kFight = "FightScene";
constexpr double kMenuWait = 0.25;
constexpr double kFinalWait = 0.5;
constexpr float kWaitWarningSeconds = 10;
constexpr double kFirstCoreRetry = 1;
constexpr double kLongestCoreRetry = 10;

void Step(const std::string& what) { Orvandel::Log::Info("Scene change: " + what); }

bool IsFightScene(const std::string& scene) {
  return scene == kFight || scene == "ClientGameScene" || scene == "HostGameScene";
}

EnumState StateFor(const std::string& scene) {
  if (scene == kFight) return EnumState::Game;
  if (scene == "Event") return EnumState::EventMenu;
  return EnumState::Manu;
}

std::string ActiveSceneName() {
  Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active ? active->Name() : std::string();
}

// A bundle's scene path ("Assets/Scenes/Winter.scene") names the scene
// "Winter".
std::string SceneNameOfPath(const std::string& path) { return std::filesystem::path(path).stem().string(); }

using Action = VARNScenesManager::Action;
using AsyncJob = VARNScenesManager::AsyncJob;

// Both callbacks, `first` first; either may be absent.
Action InTurn(Action first, Action second) {
  if (!first) return second;
  if (!second) return first;
  return Action([first, second] {
    first();
    second();
  });
}

Engine::Routine RunInTurn(AsyncJob first, AsyncJob second) {
  co_await first();
  co_await second();
}

AsyncJob InTurn(AsyncJob first, AsyncJob second) {
  if (!first) return second;
  if (!second) return first;
  return [first, second] { return RunInTurn(first, second); };
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// [SECTION] LoadLevel and stopping -------------------------------------------

void VARNScenesManager::LoadLevel(const std::string& scene, Action onFinished, TransitionType intro,
                                  TransitionType outro, Action synchronousJobWhileLoading, Action onFullyFinished,
                                  bool ignoreBackButtonLock, float transitionIntroTime, float transitionOutroTime,
                                  AsyncJob asynchronousJobWhileLoading, bool useAssetBundle, bool reinitializeCore) {
  SceneChangeNeighbours& n = Neighbours();
  n.PrepareChestWidget();
  if (scene == kFight) n.DisableBackgroundCleaner();

  if (currentSceneName == kFight && scene != kFight && SharedManager::IsOfflineGameMode) {
    // Leaving the offline training fight: the game is set up again from
    // the save, which only a full reload does.
    SharedManager::IsOfflineGameMode = false;
    SharedManager::IsLaunchingOfflineGameMode = false;
    SharedManager::OnSharedManagerLoaded.Clear();
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    if (scene == kHub) {
      // Kept apart, not in the fields: a change still running keeps its own,
      // and the reload's change takes these up beside its own.
      handedOver_ = HandedOver{std::move(onFinished), std::move(onFullyFinished),
                               std::move(synchronousJobWhileLoading), std::move(asynchronousJobWhileLoading)};
      Step("leaving the offline fight; the game reloads");
      n.ReloadGame();
      // A reload that started no change leaves nothing for a later one.
      handedOver_.reset();
      return;
    }
  }

  std::optional<HandedOver> handedOver = std::exchange(handedOver_, std::nullopt);
  if (IsWhileChangingScene || accepting_) return;
  // Completing the running tweens below may call back in here (a hold that
  // skips a cutscene on completion): that second request is dropped too.
  // Lowered however this call ends, or a completion that throws would drop
  // every later change.
  accepting_ = true;
  const Engine::ScopeExit lowerAccepting([this] { accepting_ = false; });
  if (handedOver) {
    onFinished = InTurn(std::move(onFinished), std::move(handedOver->onFinished));
    onFullyFinished = InTurn(std::move(onFullyFinished), std::move(handedOver->onFullyFinished));
    synchronousJobWhileLoading =
        InTurn(std::move(synchronousJobWhileLoading), std::move(handedOver->synchronousJobWhileLoading));
    asynchronousJobWhileLoading =
        InTurn(std::move(asynchronousJobWhileLoading), std::move(handedOver->asynchronousJobWhileLoading));
  }

  Engine::Tweens::CompleteAll();
  Engine::Tweens::KillAll();

  previousScene = ActiveSceneName();
  this->onFinished = std::move(onFinished);
  this->onFullyFinished = std::move(onFullyFinished);
  this->synchronousJobWhileLoading = std::move(synchronousJobWhileLoading);
  this->asynchronousJobWhileLoading = std::move(asynchronousJobWhileLoading);
  this->intro = intro;
  this->outro = outro;
  doReinitializeCore = reinitializeCore;

  if (!ignoreBackButtonLock) n.LockBackButton(false);

  IsWhileChangingScene = true;
  newScene = scene;
  Step("from " + previousScene + " to " + scene);
  StartRoutine(LoadingRoutine(scene, transitionIntroTime, transitionOutroTime, ignoreBackButtonLock, useAssetBundle));
  if (Engine::GameObject* container = LoadingContainer.Get()) container->SetActive(false);
}

void VARNScenesManager::StopChangingScenes() {
  IsWhileChangingScene = false;
  StopAllRoutines();
}

void VARNScenesManager::setLoadingIndicatorOnPlace() {
  Orvandel::Log::Error(" setLoadingIndicatorOnPlace ");
  Engine::GameObject* container = LoadingContainer.Get();
  Engine::GameObject* right = RightAnchor.Get();
  Engine::GameObject* bottom = BottomAnchor.Get();
  if (!container || !right || !bottom) return;
  Orvandel::Log::Error(" setLoadingIndicatorOnPlace ");
  Engine::Transform* t = container->GetTransform();
  t->SetPosition({right->GetTransform()->Position().x, bottom->GetTransform()->Position().y, t->Position().z});
}

void VARNScenesManager::SetNeighbours(std::unique_ptr<SceneChangeNeighbours> neighbours) {
  if (!neighbours) {
    Orvandel::Log::Error("VARNScenesManager.SetNeighbours: no neighbours given; the current ones are kept");
    return;
  }
  neighbours_ = std::move(neighbours);
}

// [SECTION] Loading routine ----------------------------------------------------

Engine::Routine VARNScenesManager::LoadingRoutine(std::string scene, float transitionIntroTime,
                                                  float transitionOutroTime, bool ignoreBackButtonLock,
                                                  bool useAssetBundle) {
  SceneChangeNeighbours& n = Neighbours();
  n.EnableLoading();
  if (IsFightScene(scene)) n.ToggleTopHUD(EnumTopHudState::Hidden);
  StartRoutine(TypeToTransition(intro, transitionIntroTime));
  co_await Engine::NextFrame{};

  n.PreloadTemplates(StateFor(scene));
  Engine::Time::SetTimeScale(1);
  co_await Engine::WaitForSecondsRealtime{kMenuWait};

  ClearManagers();
  n.DisableCurrencyIcons();
  if (synchronousJobWhileLoading) synchronousJobWhileLoading();

  if (doReinitializeCore) {
    Step("restarting the module core");
    co_await RestartCore();
    if (n.IsCoreInitialized())
      SetupSessionFailedIndicator();
  }

  BeforeChange(scene);

  // Said once, at once: a damaged save is no slow one. The failure overlay
  // shows it with the player's ways on, each of which ends this wait. Named,
  // not a temporary of the co_await: the compiler mishandles those.
  std::function<bool()> saveReady = [&n, scene, told = false]() mutable {
    if (n.IsSaveReady()) return true;
    if (!told && IsCloudSaveDamaged()) {
      told = true;
      Orvandel::Log::Error("Scene change: the cloud save is damaged and cannot be loaded; the change to " + scene +
                           " waits for the player's choice on the failure overlay");
    }
    return false;
  };
  co_await WaitReady("the save", std::move(saveReady));
  co_await WaitReady("the content-bundle service", [&n] { return n.IsAssetsReady(); });

  n.LeagueHandOver();

  if (n.HasBundleService()) {
    if (!n.CheckAllAssetsDownloaded()) {
      Step("downloading content bundles");
      DownloadAssets();
      while (!downloadFinish) co_await Engine::NextFrame{};
    }
    if (!n.CheckAllAssetsLoaded()) {
      n.StartLoadingAssets([] {});
      while (!n.CheckAllAssetsLoaded()) co_await Engine::NextFrame{};
    }
  }
  co_await Engine::NextFrame{};

  if (asynchronousJobWhileLoading) {
    // A copy: the job may start another change that replaces the stored one.
    AsyncJob job = asynchronousJobWhileLoading;
    co_await job();
  } else {
    co_await Engine::NextFrame{};
  }

  std::optional<std::string> bundleScene;
  if (useAssetBundle && n.AssetBundleExist(Lower(scene)))
    if (auto path = n.FirstScenePath(Lower(scene))) bundleScene = SceneNameOfPath(*path);
  if (!useAssetBundle || bundleScene) {
    currentSceneName = bundleScene ? *bundleScene : scene;
    Step("loading " + currentSceneName);
    co_await Engine::SceneManager::LoadSceneAsync(currentSceneName);
  } else {
    Step("no loaded bundle holds " + scene + "; going to the hub instead");
    scene = kHub;
    ClearManagers();
    if (synchronousJobWhileLoading) synchronousJobWhileLoading();
    BeforeChange(scene);
    currentSceneName = scene;
    co_await Engine::NextFrame{};
    n.PreloadTemplates(EnumState::Manu);
    co_await Engine::SceneManager::LoadSceneAsync(currentSceneName);
  }

  co_await Engine::NextFrame{};
  n.UnloadUnusedAssets();
  // The old scene's popups are gone by now, and with them all they held.
  n.ReportHeldLocks("after the change to " + currentSceneName);
  co_await Engine::NextFrame{};
  // The platform's collection of short-lived garbage has no counterpart here.
  co_await Engine::NextFrame{};

  n.RefreshTopHUD();
  SharedManager* shared = SharedManager::Instance();
  if (scene == kHub) {
    n.RefreshClanIfAsked();
    Engine::Time::SetTimeScale(1);
    Engine::Time::SetFixedDeltaTime(0.02f);
    // Reopen the screen of the mode the player came from; the key stays
    // locked for that screen: its request takes a level, which its entrance
    // gives back.
    auto reopen = [&n](auto show) {
      n.UnlockBackButton();
      show();
    };
    if (shared && shared->IsEnteringMenuFromPOG) {
      reopen([&n] {
        n.ShowModesMap();
        n.ShowTrophyRoadPopup();
      });
    } else if (shared && shared->IsEnteringMenuFromPVP) {
      reopen([&n] { n.ShowPVPMainViewPopup(); });
    } else if (shared && shared->IsEnteringMenuFromSurvival) {
      reopen([&n] {
        n.ShowModesMap();
        n.ShowSurvivalTowerPopup();
      });
    } else if (shared && shared->IsEnteringMenuFromWorldBoss) {
      reopen([&n] {
        n.ShowModesMap();
        n.ShowWorldBossPopup();
      });
    } else if (shared && shared->IsEnteringMenuFromColosseum) {
      reopen([&n] {
        n.ShowModesMap();
        n.ShowColosseumPopup();
      });
    } else {
      n.TweenHubIn();
    }
  }

  if (!AnyModeFlag() && newScene == kHub) n.ToggleTopHUD(EnumTopHudState::VisibleFull);
  co_await Engine::WaitForSecondsRealtime{kFinalWait};

  FinalStep(transitionOutroTime, ignoreBackButtonLock);
}

void VARNScenesManager::FinalStep(float transitionOutroTime, bool ignoreBackButtonLock) {
  SceneChangeNeighbours& n = Neighbours();
  n.DisableLoading();
  StartRoutine(TypeToTransition(outro, transitionOutroTime));
  n.ClearTopHUD();
  if (onFinished) onFinished();
  n.ReapplySoundLevel();
  if (AnyModeFlag()) ClearModeFlags();
  else if (!ignoreBackButtonLock) n.UnlockBackButton();
  IsWhileChangingScene = false;
  AfterChange();
  Step("done in " + currentSceneName);
  if (onFullyFinished) onFullyFinished();
}

void VARNScenesManager::ClearManagers() {
  SceneChangeNeighbours& n = Neighbours();
  n.ClearBackButtons();
  n.ClearPopups();
  n.ClearEffectMaterials();
}

// [SECTION] Before and after a change ------------------------------------------

bool VARNScenesManager::AnyModeFlag() const {
  const SharedManager* s = SharedManager::Instance();
  return s && (s->IsEnteringMenuFromPOG || s->IsEnteringMenuFromPVP || s->IsEnteringMenuFromSurvival ||
               s->IsEnteringMenuFromWorldBoss || s->IsEnteringMenuFromColosseum);
}

void VARNScenesManager::ClearModeFlags() {
  SharedManager* s = SharedManager::Instance();
  if (!s) return;
  s->IsEnteringMenuFromPOG = false;
  s->IsEnteringMenuFromPVP = false;
  s->IsEnteringMenuFromSurvival = false;
  s->IsEnteringMenuFromWorldBoss = false;
  s->IsEnteringMenuFromColosseum = false;
}

void VARNScenesManager::BeforeChange(const std::string& scene) {
  SceneChangeNeighbours& n = Neighbours();
  SharedManager* shared = SharedManager::Instance();
  if (scene == kHub) {
    if (SharedManager::IsOfflineGameMode || SharedManager::IsTraining || VARNConstants::IsCutscene(currentSceneName) ||
        CurrentFight::IsBigEvent || currentSceneName == "Event") {
      ClearModeFlags();
    } else if (shared) {
      // A change that restarts the core sets the game up afresh: no screen
      // is reopened then.
      const bool flag = !doReinitializeCore;
      switch (CurrentFight::CurrentGameType) {
        case GameType::QuickMatch:
          (CurrentFight::IsOldQuickFight ? shared->IsEnteringMenuFromPVP : shared->IsEnteringMenuFromPOG) = flag;
          break;
        case GameType::WorldBoss: shared->IsEnteringMenuFromWorldBoss = flag; break;
        case GameType::Competitive: shared->IsEnteringMenuFromColosseum = flag; break;
        case GameType::SurvivalTower: shared->IsEnteringMenuFromSurvival = flag; break;
        case GameType::SpecialGameEvent:
          shared->IsEnteringMenuFromSpecialGameEvent = flag;
          CurrentFight::CurrentGameType = GameType::Count;
          break;
        default: break;
      }
    }
    n.EnableTopHudElements();
    n.DisableBackgroundCleaner();
  }
  if (scene != kFight && SharedManager::IsTraining) {
    SharedManager::IsOfflineGameMode = false;
    SharedManager::IsTraining = false;
    ClearModeFlags();
  }
  if (scene != kHub) n.ShowCharacters(false);
  n.ClanHandleChangeScenes(scene);
}

void VARNScenesManager::AfterChange() {
  SceneChangeNeighbours& n = Neighbours();
  if (currentSceneName == kHub) {
    n.HandlePMState(false);
    n.SetUseMultiTouch(false);
    n.ScheduleLocalNotifications();
    n.SetupAliasesEvents();
  } else {
    n.SetUseMultiTouch(true);
  }
  if (currentSceneName == kFight) n.SetupAliasesEvents();
  else n.DestroyPerksPopup();
  n.SavePreferences();
}

// [SECTION] Core restart and waits ---------------------------------------------

Engine::Routine VARNScenesManager::RestartCore() {
  SceneChangeNeighbours& n = Neighbours();
  // Each call answers into its own slot: an answer that comes after the
  // change was stopped lands where nobody reads any more.
  struct Answer {
    bool arrived = false;
    bool succeeded = false;
  };
  auto stopped = std::make_shared<Answer>();
  n.DeinitializeCore([stopped] { stopped->arrived = true; });
  while (!stopped->arrived) co_await Engine::NextFrame{};
  double retry = kFirstCoreRetry;
  for (;;) {
    auto started = std::make_shared<Answer>();
    n.InitializeCore([started](bool succeeded) { *started = {true, succeeded}; });
    while (!started->arrived) co_await Engine::NextFrame{};
    if (started->succeeded) co_return;
    Orvandel::Log::Error("Scene change: the module core failed to start; trying again in " +
                         std::to_string(static_cast<int>(retry)) + " s");
    co_await Engine::WaitForSecondsRealtime{retry};
    retry = std::min(retry * 2, kLongestCoreRetry);
  }
}

Engine::Routine VARNScenesManager::WaitReady(const char* what, std::function<bool()> ready) {
  const float start = Engine::Time::RealtimeSinceStartup();
  bool warned = false;
  do {
    co_await Engine::NextFrame{};
    if (!warned && Engine::Time::RealtimeSinceStartup() - start > kWaitWarningSeconds) {
      warned = true;
      Orvandel::Log::Warning(std::string("Scene change: still waiting for ") + what + " after " +
                             std::to_string(static_cast<int>(kWaitWarningSeconds)) + " s");
    }
  } while (!ready());
}

// [SECTION] Bundle download ----------------------------------------------------

void VARNScenesManager::DownloadAssets() {
  downloadFinish = false;
  // Without the indicator the download still runs; only its progress goes
  // unseen, and the change must not wait for an indicator that never hides.
  ShowDownloadIndicator();
  lastPercent_ = 0;
  lastPercentTime_ = Engine::Time::RealtimeSinceStartup();
  stallReported_ = false;
  Neighbours().StartDownloadingAssets(guard_.Wrap([this] { OnDownloadFinished(); }),
                                      guard_.Wrap([this](float fraction, int32_t ended, int32_t total) {
                                        OnDownloadProgress(fraction, ended, total);
                                      }));
}

void VARNScenesManager::OnDownloadProgress(float fraction, int32_t ended, int32_t total) {
  const int32_t percent = Engine::Mathf::ToInt(fraction * 100.0f);
  const float now = Engine::Time::RealtimeSinceStartup();
  if (percent != lastPercent_) {
    lastPercent_ = percent;
    lastPercentTime_ = now;
    stallReported_ = false;
  }
  if (now - lastPercentTime_ > Neighbours().DownloadTimeout()) {
    if (!stallReported_) Step("the download stalled at " + std::to_string(percent) + "%; cancelling bundles");
    stallReported_ = true;
    Neighbours().CancelAllDownload();
  }
  UpdateDownloadIndicator(fraction, ended, total);
}

void VARNScenesManager::OnDownloadFinished() {
  if (!HideDownloadIndicator(guard_.Wrap([this] { downloadFinish = true; }))) downloadFinish = true;
}

}  // namespace Quenthal
