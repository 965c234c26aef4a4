/*
 * Leads from the splash into the game along one of two roads, chosen by InstantNavigation. The
 * normal road waits for the plug-in manager, the default cloud container and the game state's
 * set-up in turn, then loads the scene through the scenes manager or starts the tutorial. The
 * instant road waits for the plug-in manager and, if asked to, the container, then loads the scene
 * directly through the engine. While waiting for the container, both follow the data service's
 * events and begin that wait again when the core restarts. Two flags keep a repeated event from
 * navigating twice.
 */
#include "screens/hub/SplashController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/save/CloudSaveDamaged.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/SessionFailedIndicatorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using C = SplashController;
using KeyHandler = ::Engine::Delegate<void(const std::string&)>;

const char* Bool(bool value) { return value ? "True" : "False"; }

// The data service of the running core; null before it runs.
Orvandel::Data::IDataService* Data() { return Orvandel::Core::Data(); }

// The container events carry a key, and the handlers act on the default container alone. Without a
// data service no key matches, so the handlers then do nothing.
bool IsDefaultContainer(const std::string& key) {
  auto* data = Data();
  return data && key == data->DefaultCloudContainerKeyRef();
}

// Without a tutorial there is no first fight to send the player into.
bool FirstFightFinished() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->currentTutorialEntryStep == EnumTutorialEntryStep::Finished;
}

}  // namespace

SplashController::SplashController() = default;
SplashController::~SplashController() = default;

void SplashController::Start() {
  if (InstantNavigation) {
    performInstantNavigation();
    return;
  }
  // May still end up null when the object has no Sprite; changeSplashColor checks for that.
  if (SpriteToAnimate) sprite = SpriteToAnimate;
  else sprite = GetGameObject()->GetComponent<::Engine::Sprite>();
  if (PM::PluginManager::IsPluginManagerReady()) {
    StartNavigation();
  } else {
    Orvandel::Log::Info("SplashController - PM not ready setup on PluginManagerIsReadyEvent");
    PM::PluginManager::PluginManagerIsReadyEvent().Add(::Engine::Delegate<void()>::Bind(this, &C::StartNavigation));
  }
}

void SplashController::OnDestroy() {
  Orvandel::Core::InitializationSucceeded().Remove(::Engine::Delegate<void()>::Bind(this, &C::FollowRestartedCore));
  // Only the service subscribed to, while it lives: asking the core here
  // would set up a new one after the game's core has gone.
  if (auto* data = subscribed_.Get()) StopFollowingContainerEvents(*data);
}

// Each road hears the default container's success through its own step.
::Engine::Delegate<void(const std::string&)> SplashController::SuccessHandler() {
  // The same delegate has to come out for adding and for removing, so InstantNavigation must not
  // change while the splash is subscribed; otherwise the old handler would stay on the service.
  return InstantNavigation ? KeyHandler::Bind(this, &C::coreInitializedResultSuccess)
                           : KeyHandler::Bind(this, &C::navigateFurtherParameters);
}

void SplashController::FollowContainerEvents(Orvandel::Data::IDataService& data) {
  // Removed first, so a road that arrives here twice listens once.
  StopFollowingContainerEvents(data);
  data.ContainerInitializationSucceeded().Add(SuccessHandler());
  data.ContainerInitializationFailed().Add(KeyHandler::Bind(this, &C::coreInitializedResultFailed));
  data.DataFormatError().Add(KeyHandler::Bind(this, &C::cloudSaveDamaged));
  // Remembered so that OnDestroy and FollowRestartedCore can unsubscribe from this very service,
  // even when the core already runs another.
  subscribed_ = Orvandel::ServiceLink<Orvandel::Data::IDataService>(&data);
  const auto restarted = ::Engine::Delegate<void()>::Bind(this, &C::FollowRestartedCore);
  Orvandel::Core::InitializationSucceeded().Remove(restarted);
  Orvandel::Core::InitializationSucceeded().Add(restarted);
}

// Leaves the core's restart event alone: a splash that is still waiting needs it, and OnDestroy
// takes it off separately.
void SplashController::StopFollowingContainerEvents(Orvandel::Data::IDataService& data) {
  data.ContainerInitializationSucceeded().Remove(SuccessHandler());
  data.ContainerInitializationFailed().Remove(KeyHandler::Bind(this, &C::coreInitializedResultFailed));
  data.DataFormatError().Remove(KeyHandler::Bind(this, &C::cloudSaveDamaged));
}

// Runs, for example, after the overlay's StartNewGame has emptied a damaged save. The plug-in
// manager was ready before the first subscription, so the road resumes at the wait for the save.
void SplashController::FollowRestartedCore() {
  // On the normal road the flag goes up once the save is ready, so a restart during the wait for
  // the set-up is ignored here; the hook on OnSetupComplete still leads on.
  if (isNavigateFurtherPerformed || isNavigationPerformed) return;
  // The old service went with the old core; its events with it.
  if (auto* old = subscribed_.Get()) StopFollowingContainerEvents(*old);
  Orvandel::Log::Info("SplashController: the module core started again");
  if (InstantNavigation) performInstantNavigationHelper();
  else WaitForCloudSave();
}

// Asks for the state instead of waiting for DataFormatError, which may have been raised before
// this splash subscribed. True tells the caller that the player has been told and there is no save
// to wait for.
bool SplashController::ReportDamagedSave(Orvandel::Data::IDataService& data) {
  if (!IsCloudSaveDamaged(data)) return false;
  cloudSaveDamaged(data.DefaultCloudContainerKeyRef());
  return true;
}

// ---- the normal road ----

void SplashController::StartNavigation() {
  if (PM::PluginManager::IsPluginManagerReady()) {
    startNavigationAction();
  } else {
    PM::PluginManager::PluginManagerIsReadyEvent().Add(
        ::Engine::Delegate<void()>::Bind(this, &C::startNavigationAction));
  }
}

void SplashController::startNavigationAction() {
  Orvandel::Log::Info("SplashController: the plug-in manager is ready");
  WaitForCloudSave();
}

void SplashController::WaitForCloudSave() {
  auto* data = Data();
  if (!data) {
    // The core starts its services before the plug-in manager is ready, so
    // this is a core that failed to start: nothing to wait for.
    Orvandel::Log::Error("SplashController: no data service to wait for");
    return;
  }
  FollowContainerEvents(*data);
  // Checked after subscribing: a container that became ready earlier raised its event unheard, so
  // the handler is called by hand with the default key, which passes its own check.
  if (SharedManager::IsSaveReady() && !isNavigationPerformed) {
    navigateFurtherParameters(data->DefaultCloudContainerKey());
  } else if (!ReportDamagedSave(*data)) {
    Orvandel::Log::Info("SplashController: waiting for the cloud save");
  }
}

void SplashController::navigateFurtherParameters(const std::string& containerKey) {
  // The success event can come again, for instance after a new initialisation; only the first one
  // for the default container goes on.
  if (!IsDefaultContainer(containerKey) || isNavigateFurtherPerformed) return;
  isNavigateFurtherPerformed = true;
  Orvandel::Log::Info("SplashController: the cloud save is ready");
  NavigateFurther();
}

void SplashController::NavigateFurther() {
  if (SharedManager::IsSetupComplete) {
    Orvandel::Log::Info("SplashController: the game state is set up");
    navigateFurther();
    return;
  }
  Orvandel::Log::Info("SplashController: waiting for the game state's set-up");
  // The set-up's hook is a list (the game logs its set-up on it too): this
  // splash's road is added once and taken off once it has run.
  const auto hook = ::Engine::Delegate<void()>::Bind(this, &C::navigateFurther);
  SharedManager::OnSetupComplete.Remove(hook);
  SharedManager::OnSetupComplete.Add(hook);
}

void SplashController::navigateFurther() {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayMusic(audio->MusicMenu);
  // False implies that a tutorial manager exists, so the branch below finds one to start the first
  // fight with.
  if (FirstFightFinished()) {
    Orvandel::Log::Info("SplashController: navigating to " + SceneToLoad);
    if (VARNScenesManager* scenes = VARNScenesManager::Instance())
      scenes->LoadLevel(SceneToLoad, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                        0.25f, 0.25f);
  } else if (TutorialManager* tutorial = TutorialManager::Instance()) {
    Orvandel::Log::Info("SplashController: the first fight is not finished; starting it");
    tutorial->InitializeTutorial();
  }
  // Also reached directly from NavigateFurther when the set-up was already complete; there is then
  // no hook to take off.
  SharedManager::OnSetupComplete.Remove(::Engine::Delegate<void()>::Bind(this, &C::navigateFurther));
}

// ---- the instant road ----

void SplashController::performInstantNavigation() {
  // Without WaitForSaveDataReady this road follows neither container events nor core restarts: the
  // scene loads as soon as the plug-in manager is ready.
  const auto next = WaitForSaveDataReady ? ::Engine::Delegate<void()>::Bind(this, &C::performInstantNavigationHelper)
                                         : ::Engine::Delegate<void()>::Bind(this, &C::instantNavigation);
  if (PM::PluginManager::IsPluginManagerReady()) next();
  else PM::PluginManager::PluginManagerIsReadyEvent().Add(next);
}

void SplashController::performInstantNavigationHelper() {
  auto* data = Data();
  if (!data) {
    Orvandel::Log::Error("SplashController: no data service to wait for");
    return;
  }
  FollowContainerEvents(*data);
  const std::string& key = data->DefaultCloudContainerKeyRef();
  // The error level is no sign of a failure here: the line is written on each pass that finds a
  // data service.
  Orvandel::Log::Error(std::string("<<< performInstantNavigation - IsContainerInitialized: ") +
                       Bool(data->IsContainerInitialized(key)) +
                       " IsContainerAvailable: " + Bool(data->IsContainerAvailable(key)));
  // If the save is neither ready nor damaged, nothing more happens here, and
  // coreInitializedResultSuccess leads on later.
  if (SharedManager::IsSaveReady() && !isNavigationPerformed) instantNavigation();
  else ReportDamagedSave(*data);
}

void SplashController::coreInitializedResultSuccess(const std::string& containerKey) {
  if (!IsDefaultContainer(containerKey)) return;
  Orvandel::Log::Error("<<< coreInitializedResultSuccess");
  // While this flag is set, the overlay shows neither its session-failure message nor the damaged
  // save. The direct call from performInstantNavigationHelper leaves the flag as it is.
  SharedManager::IsOfflineGameMode = false;
  instantNavigation();
}

void SplashController::instantNavigation() {
  // The ready check and the success event can both lead here; the flag goes up before the load, so
  // the scene is loaded once.
  if (isNavigationPerformed) return;
  Orvandel::Log::Error("<<< instantNavigation");
  isNavigationPerformed = true;
  // The load destroys this splash with its scene: the name goes by copy.
  const std::string scene = SceneToLoad;
  ::Engine::SceneManager::LoadScene(scene);
}

// ---- both roads ----

void SplashController::coreInitializedResultFailed(const std::string& containerKey) {
  // The splash does not give up: its subscriptions stay, and the overlay's own handler of this
  // event asks the service to initialise the container again. A success after that still
  // navigates.
  if (!IsDefaultContainer(containerKey)) return;
  Orvandel::Log::Error("<<< coreInitializedResultFail");
  if (SessionFailedIndicatorController* indicator = noInternetIndicator.Get()) indicator->ShowNoInternetContent();
}

// Can run twice for one save, from the event and from ReportDamagedSave; the overlay leaves an
// open new-game question as it is. No flag is set, so the splash can still follow a restarted
// core.
void SplashController::cloudSaveDamaged(const std::string& containerKey) {
  if (!IsDefaultContainer(containerKey)) return;
  Orvandel::Log::Error("SplashController: the cloud save '" + containerKey +
                       "' is damaged and cannot be loaded; it is kept as it is and nothing is saved over it");
  // Read in full light: the splash's fade-in ends before the overlay stops every tween.
  ::Engine::Tweens::Complete(::Engine::TweenId(GetGameObject()));
  if (SessionFailedIndicatorController* indicator = noInternetIndicator.Get()) indicator->ShowDamagedSaveContent();
}

// Darkens the sprite as value rises: 0 gives white, 0.25 gives 0.75 in each channel and 1 gives
// black, with alpha staying at 1. The value is not clamped here.
void SplashController::changeSplashColor(float value) {
  if (::Engine::Sprite* s = sprite.Get()) s->SetColor(::Engine::Color(1 - value, 1 - value, 1 - value, 1));
}

}  // namespace Quenthal
