#pragma once
// The module core: the static locator through which the game and the
// frameworks reach the shared services, and the owner of their start-up and
// shut-down. The first use of Core sets it up and, when the configuration
// asks for it, starts it.

#include <memory>

#include "core/initialization/CoreInitializer.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class Scene;
}

namespace Orvandel {

namespace Config { class Config; }
namespace Data { class IDataService; }
namespace EngineHost { class IEngineHostService; }
namespace States { class IStateService; }
namespace Input { class IInputService; }
namespace Assets { class IAssetsService; }
namespace Advertisements { class IAdvertsService; }
namespace Audio { class IAudioService; }
namespace Localization { class ILocalizationService; }
namespace UI { class IUIService; }
namespace Logging { class ILoggerConfiguratorService; }
class IActivityService;
class IPluginsService;
class IStoreService;

class Core {
 public:
  static Initialization::CoreInitializer& CoreInitializer();

  static bool IsInitialized();
  static bool IsInitializing();
  static bool IsShuttingDown();
  static bool IsDeinitializing();

  static std::shared_ptr<::Orvandel::Config::Config> Config();
  static Data::IDataService* Data();
  static EngineHost::IEngineHostService* EngineHost();
  static IActivityService* Activity();
  static States::IStateService* States();
  static Input::IInputService* Input();
  static Assets::IAssetsService* Assets();
  static Advertisements::IAdvertsService* Adverts();
  static Audio::IAudioService* Audio();
  static Localization::ILocalizationService* Localization();
  static Localization::ILocalizationService* Locale() { return Localization(); }
  static IPluginsService* Plugins();
  static IStoreService* Store();
  static UI::IUIService* UI();
  static Logging::ILoggerConfiguratorService* LoggerConfigurator();
  static Initialization::IRemoteConfigHandler* RemoteConfigHandler();
  // The engine scene "Core" that holds the core's own objects.
  static ::Engine::Scene* Scene();

  static ::Engine::Event<>& WillInitialize();
  static ::Engine::Event<>& InitializationSucceeded();
  static ::Engine::Event<>& InitializationFailed();
  static ::Engine::Event<>& WillDeinitialize();
  static ::Engine::Event<>& Deinitialized();

  // Does nothing, and calls nothing back, while initialized or initializing.
  static void Initialize(std::function<void(bool)> callback = {});
  // An orderly stop that also destroys the core scene's objects.
  static void Deinitialize(std::function<void()> callback = {});
  // A stop without the state service and without touching the core scene.
  static void ShutDown(bool clearServiceInstances, std::function<void()> callback = {});

  template <class T>
  static T* GetService() {
    return CoreInitializer().GetService<T>();
  }
  template <class T>
  static T* GetModule() {
    return GetService<T>();
  }

  static void RequestBack();
  // Loads the local configuration and starts the core when its
  // "servicesFacade" section says initializeCoreAutomatically.
  static void TryInitializeAutomatically();
  // Hooks the first use of Core to the end of the first scene load.
  static void InstallEngineStartHook();

  // Forgets everything: services, configuration, events, the initializer.
  // For a fresh engine runtime (tests, a restart of the whole program).
  static void Reset();
  // A process-wide cache of a layer above is forgotten by Reset too; the
  // same handler added twice runs once.
  static void AddResetHandler(void (*handler)());

 private:
  static void EnsureSetUp();
};

}  // namespace Orvandel
