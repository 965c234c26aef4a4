/*
 * Keeps one process-wide state object with the services, the core's events and the initializer,
 * and drives start, stop and reset on it. Nearly every accessor goes through EnsureSetUp, so the
 * first one used builds the initializer, reads the local configuration and may start the core.
 * Initialize and Deinitialize then hand the work to the initializer and raise the core's events
 * from its callbacks. Reset empties the state, and the next use sets everything up again.
 */
#include "core/Core.h"

#include <algorithm>
#include <vector>

#include "core/IActivityService.h"
#include "core/IEngineHostService.h"
#include "core/assets/IAssetsService.h"
#include "core/config/Config.h"
#include "core/config/ConfigTools.h"
#include "core/input/IInputService.h"
#include "core/json/InvalidJsonFormatException.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/ILoggerConfiguratorService.h"
#include "core/logging/Log.h"
#include "core/platform/Application.h"
#include "core/services/IAdvertsService.h"
#include "core/services/IAudioService.h"
#include "core/services/IPluginsService.h"
#include "core/services/IStateService.h"
#include "core/services/IStoreService.h"
#include "core/services/IUIService.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Orvandel {
namespace {
struct CoreState {
  // Declared first so they go last: services may unsubscribe as they go.
  ::Engine::Event<> willInitialize, initializationSucceeded, initializationFailed, willDeinitialize, deinitialized;
  std::shared_ptr<::Orvandel::Config::Config> config;
  std::shared_ptr<Data::IDataService> data;
  std::shared_ptr<EngineHost::IEngineHostService> engineHost;
  std::shared_ptr<IActivityService> activity;
  std::shared_ptr<States::IStateService> states;
  std::shared_ptr<Input::IInputService> input;
  std::shared_ptr<Assets::IAssetsService> assets;
  std::shared_ptr<Advertisements::IAdvertsService> adverts;
  std::shared_ptr<Audio::IAudioService> audio;
  std::shared_ptr<Localization::ILocalizationService> localization;
  std::shared_ptr<IPluginsService> plugins;
  std::shared_ptr<IStoreService> store;
  std::shared_ptr<UI::IUIService> ui;
  std::shared_ptr<Logging::ILoggerConfiguratorService> loggerConfigurator;
  std::shared_ptr<Initialization::IRemoteConfigHandler> remoteConfigHandler;
  ::Engine::Scene* scene = nullptr;
  bool isShuttingDown = false;
  bool isDeinitializing = false;
  Initialization::CoreClassDescriptor descriptor;
  std::unique_ptr<Initialization::CoreInitializer> initializer;
  bool settingUp = false;
  // The built-in document could not be read; it won't change in this run.
  bool configUnreadable = false;
};

// Built on the first call. The event accessors and the two stopping flags read it without
// EnsureSetUp, so code can subscribe to the events before anything starts the core.
CoreState& State() {
  static CoreState state;
  return state;
}

// Ties each property name to its slot in the state. Nothing else in this file assigns the service
// pointers, and no other file can name CoreState, so a service missing from this list would leave
// its accessor returning null.
void Describe(CoreState& s) {
  using Initialization::CoreProperty;
  s.descriptor.fullName = "Core";
  s.descriptor.name = "Core";
  s.descriptor.properties = {
      CoreProperty::Of("Config", s.config),
      CoreProperty::Of("Data", s.data),
      CoreProperty::Of("EngineHost", s.engineHost),
      CoreProperty::Of("Activity", s.activity),
      CoreProperty::Of("States", s.states),
      CoreProperty::Of("Input", s.input),
      CoreProperty::Of("Assets", s.assets),
      CoreProperty::Of("Adverts", s.adverts),
      CoreProperty::Of("Audio", s.audio),
      CoreProperty::Of("Localization", s.localization),
      CoreProperty::Of("Plugins", s.plugins),
      CoreProperty::Of("Store", s.store),
      CoreProperty::Of("UI", s.ui),
      CoreProperty::Of("LoggerConfigurator", s.loggerConfigurator),
      CoreProperty::Of("RemoteConfigHandler", s.remoteConfigHandler),
  };
  // Reads the slot when called, not now: the plug-in service is still null while the descriptor is
  // being filled.
  s.descriptor.plugins = [&s] { return s.plugins.get(); };
}
}  // namespace

void Core::EnsureSetUp() {
  CoreState& s = State();
  // settingUp covers the time before the initializer exists. After that the initializer itself
  // stops the recursion: TryInitializeAutomatically may call Initialize, which comes back here
  // through CoreInitializer(). So the initializer must be assigned before that call.
  if (s.initializer || s.settingUp) return;
  s.settingUp = true;
  Describe(s);
  s.initializer = std::make_unique<Initialization::CoreInitializer>(&s.descriptor);
  TryInitializeAutomatically();
  s.settingUp = false;
}

Initialization::CoreInitializer& Core::CoreInitializer() {
  EnsureSetUp();
  return *State().initializer;
}

bool Core::IsInitialized() { return CoreInitializer().IsInitialized(); }
bool Core::IsInitializing() { return CoreInitializer().IsInitializing(); }
bool Core::IsShuttingDown() { return State().isShuttingDown; }
bool Core::IsDeinitializing() { return State().isDeinitializing; }

// Hands out shared ownership, so a caller's configuration outlives Reset. The service accessors
// below return plain pointers that the state owns, so don't keep those across a Reset.
std::shared_ptr<::Orvandel::Config::Config> Core::Config() {
  EnsureSetUp();
  return State().config;
}
Data::IDataService* Core::Data() {
  // Asked on every saved-value read and write: the state held here rather
  // than asked for with a call, and the set-up call only when needed.
  static CoreState& s = State();
  // Reset clears the state in place, so the kept reference stays good and the null initializer it
  // leaves triggers a new set-up here.
  if (!s.initializer && !s.settingUp) EnsureSetUp();
  return s.data.get();
}
EngineHost::IEngineHostService* Core::EngineHost() { EnsureSetUp(); return State().engineHost.get(); }
IActivityService* Core::Activity() { EnsureSetUp(); return State().activity.get(); }
States::IStateService* Core::States() { EnsureSetUp(); return State().states.get(); }
Input::IInputService* Core::Input() { EnsureSetUp(); return State().input.get(); }
Assets::IAssetsService* Core::Assets() { EnsureSetUp(); return State().assets.get(); }
Advertisements::IAdvertsService* Core::Adverts() { EnsureSetUp(); return State().adverts.get(); }
Audio::IAudioService* Core::Audio() { EnsureSetUp(); return State().audio.get(); }
Localization::ILocalizationService* Core::Localization() { EnsureSetUp(); return State().localization.get(); }
IPluginsService* Core::Plugins() { EnsureSetUp(); return State().plugins.get(); }
IStoreService* Core::Store() { EnsureSetUp(); return State().store.get(); }
UI::IUIService* Core::UI() { EnsureSetUp(); return State().ui.get(); }
Logging::ILoggerConfiguratorService* Core::LoggerConfigurator() {
  EnsureSetUp();
  return State().loggerConfigurator.get();
}
Initialization::IRemoteConfigHandler* Core::RemoteConfigHandler() {
  EnsureSetUp();
  return State().remoteConfigHandler.get();
}

::Engine::Scene* Core::Scene() {
  CoreState& s = State();
  if (!::Engine::Runtime::Current()) return nullptr;
  // The cached pointer goes stale when the scene is unloaded, so it is checked on each call. A
  // scene already named "Core" is reused before a new one is created.
  if (!::Engine::SceneManager::IsValid(s.scene)) {
    s.scene = ::Engine::SceneManager::GetSceneByName("Core");
    if (!s.scene) s.scene = ::Engine::SceneManager::CreateScene("Core");
  }
  return s.scene;
}

::Engine::Event<>& Core::WillInitialize() { return State().willInitialize; }
::Engine::Event<>& Core::InitializationSucceeded() { return State().initializationSucceeded; }
::Engine::Event<>& Core::InitializationFailed() { return State().initializationFailed; }
::Engine::Event<>& Core::WillDeinitialize() { return State().willDeinitialize; }
::Engine::Event<>& Core::Deinitialized() { return State().deinitialized; }

namespace {
// A configuration document that can't be read makes the start a failed one;
// its error line has been written where it was found.
bool LoadLocalConfig(Initialization::CoreInitializer& initializer) {
  // Only the invalid-JSON exception becomes a false result; others pass through to the caller.
  // After one such failure later calls return false without parsing again, until Reset clears the
  // flag.
  CoreState& s = State();
  if (s.configUnreadable) return false;
  try {
    initializer.InitializeLocalConfig();
    return true;
  } catch (const Serialization::Json::InvalidJsonFormatException&) {
    s.configUnreadable = true;
    return false;
  }
}
}  // namespace

void Core::Initialize(std::function<void(bool)> callback) {
  // On first use this call runs the set-up, which may start the core by itself. The test below
  // then returns, and this call's callback is dropped.
  auto& initializer = CoreInitializer();
  if (initializer.IsInitialized() || initializer.IsInitializing()) return;
  // The folders are copied once, here on the main thread, so that workers can
  // read them; folders a test or tool chose beforehand are kept.
  if (Utility::Application::PersistentDataPath().empty()) Utility::Application::CacheRuntimeValues();
  State().willInitialize.Raise();
  if (!LoadLocalConfig(initializer)) {
    State().initializationFailed.Raise();
    if (callback) callback(false);
    return;
  }
  auto facade = initializer.GetServicesFacadeConfig();
  const std::string initScene = facade ? facade->coreInitScenePath : std::string();
  if (!initScene.empty()) ::Engine::SceneManager::LoadScene(initScene, ::Engine::LoadSceneMode::Additive);
  // The scene path is captured by value because the callback may run after this function has
  // returned. The scene loaded above is unloaded whether the start succeeded or failed.
  initializer.Initialize([initScene, callback = std::move(callback)](bool result) {
    if (!initScene.empty()) ::Engine::SceneManager::UnloadSceneAsync(initScene);
    CoreState& s = State();
    if (result) {
      // The state service is started before the event is raised, and the caller's callback comes
      // after both.
      if (s.states) s.states->StartUp();
      s.initializationSucceeded.Raise();
    } else {
      s.initializationFailed.Raise();
    }
    if (callback) callback(result);
  });
}

void Core::Deinitialize(std::function<void()> callback) {
  CoreState& s = State();
  s.willDeinitialize.Raise();
  s.isDeinitializing = true;
  // Kept as a continuation so that the state service can finish its own shutdown first. Only then
  // are the core scene's root objects destroyed, and the services stopped after them.
  auto stopServices = [callback = std::move(callback)] {
    if (auto* scene = Core::Scene())
      for (auto* root : scene->GetRootGameObjects()) ::Engine::Object::Destroy(root);
    CoreInitializer().Deinitialize(true, [callback] {
      CoreState& st = State();
      // Cleared before the event, so handlers and the callback no longer see the core as
      // deinitializing.
      st.isDeinitializing = false;
      st.deinitialized.Raise();
      if (callback) callback();
    });
  };
  if (s.states) {
    s.states->ShutDown(stopServices);
  } else {
    stopServices();
  }
}

void Core::ShutDown(bool clearServiceInstances, std::function<void()> callback) {
  CoreState& s = State();
  // Set before willDeinitialize is raised, so a handler can tell this stop from Deinitialize,
  // which leaves IsShuttingDown() false.
  s.isShuttingDown = true;
  s.willDeinitialize.Raise();
  s.isDeinitializing = true;
  CoreInitializer().Deinitialize(clearServiceInstances, [callback = std::move(callback)] {
    CoreState& st = State();
    st.isDeinitializing = false;
    st.isShuttingDown = false;
    st.deinitialized.Raise();
    if (callback) callback();
  });
}

void Core::RequestBack() {
  EnsureSetUp();
  CoreState& s = State();
  if (s.ui) {
    // The focused window has first claim, then the state service, and hiding the window is the
    // last resort. For example, with a state service present and a focused window whose
    // HandlesBackRequests() is false, the request goes to the states and the window is not hidden
    // here.
    if (UI::IWindow* window = s.ui->CurrentFocusedWindow(); window && window->HandlesBackRequests()) {
      window->ProcessBackRequest();
    } else if (s.states) {
      s.states->ProcessBackRequest();
    } else {
      s.ui->HideCurrentFocusedWindow();
    }
    return;
  }
  if (s.states) s.states->ProcessBackRequest();
}

void Core::TryInitializeAutomatically() {
  auto& initializer = *State().initializer;
  if (!LoadLocalConfig(initializer)) {
    State().initializationFailed.Raise();
    return;
  }
  auto facade = initializer.GetServicesFacadeConfig();
  // Without a facade section nothing starts by itself, and the core waits for an explicit
  // Initialize.
  if (facade && facade->initializeCoreAutomatically) Initialize();
}

// The handler calls IsInitialized only for its side effect, the set-up, and drops the answer.
void Core::InstallEngineStartHook() {
  // Only the first scene load starts the core.
  ::Engine::SceneManager::SceneLoaded() +=
      ::Engine::Delegate<void(::Engine::Scene*, ::Engine::LoadSceneMode)>(
          [](::Engine::Scene*, ::Engine::LoadSceneMode) { (void)Core::IsInitialized(); })
          .Once();
}

namespace {
// Lives outside CoreState, so handlers stay registered across resets. Being a function-local
// static, the list is also ready for code that registers during static initialization.
std::vector<void (*)()>& ResetHandlers() {
  static std::vector<void (*)()> handlers;
  return handlers;
}
}  // namespace

void Core::AddResetHandler(void (*handler)()) {
  auto& handlers = ResetHandlers();
  if (handler && std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(handler);
}

void Core::Reset() {
  CoreState& s = State();
  // The initializer goes first because it was given the address of the descriptor, which the next
  // assignment overwrites.
  s.initializer.reset();
  s = CoreState{};
  ::Orvandel::Config::ConfigTools::ResetConfigCache();
  // The log outlives every core; it reads the next core's document afresh.
  Log::ReloadOnNextUse();
  // Runs last, in the order of registration, when the state is already empty. A handler that asks
  // Core for a service therefore sets up a new core.
  for (auto* handler : ResetHandlers()) handler();
}

}  // namespace Orvandel
