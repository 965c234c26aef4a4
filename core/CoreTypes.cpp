/*
 * Registers the service side of the core in the TypeRegistry: the contract interfaces, the keyed
 * service interfaces, the framework's own implementations and the assets types. An interface entry
 * carries a configuration key and the text name of a default implementation, and that name has to
 * match the one under which an implementation is registered. Implementations declare in turn which
 * services they start after, using interface names. The pieces therefore meet through strings in
 * the registry, and the compiler checks none of these matches.
 */
#include "core/CoreTypes.h"

#include "core/ActivityService.h"
#include "core/AsyncCoreService.h"
#include "core/CoreService.h"
#include "core/EngineHostService.h"
#include "core/assets/AssetsConfig.h"
#include "core/assets/AssetsService.h"
#include "core/config/ConfigNode.h"
#include "core/IActivityService.h"
#include "core/ServiceAttributes.h"
#include "core/assets/IAssetsService.h"
#include "core/input/IInputService.h"
#include "core/input/InputService.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/LoggerConfiguratorService.h"
#include "core/reflection/TypeRegistry.h"
#include "core/services/IAdvertsService.h"
#include "core/services/IAudioService.h"
#include "core/services/IDateTimeProviderService.h"
#include "core/services/IPluginsService.h"
#include "core/services/IStateService.h"
#include "core/services/IStoreService.h"
#include "core/services/IUIService.h"
#include "data/IDataService.h"

namespace Orvandel {
namespace {
// Ends in a slash because Keyed appends the key directly: "dataServiceType" becomes
// "servicesFacade/servicesConfig/dataServiceType".
constexpr const char* kServicesConfig = "servicesFacade/servicesConfig/";

// A keyed service interface with its configuration key, default
// implementation and failure policy.
template <class I>
void Keyed(const char* fullName, const char* key, const char* defaultType, bool failCore) {
  // The word template is required before the chained calls because the type of the expression
  // depends on I; without it the angle bracket would be read as a comparison. The std::string
  // around the prefix is needed too, since two character pointers cannot be added.
  TypeRegistry::Register<I>(fullName)
      .Interface()
      .template Implements<ICoreService>()
      .template Declare<ServiceTypeKeyAttribute>(std::string(kServicesConfig) + key, defaultType)
      .template Declare<ServiceInitializationConfigurationAttribute>(failCore);
}

}  // namespace

namespace CoreTypes {

// Builds the chain from the root down: ICoreServiceBase, then ICoreService, then
// IAsyncCoreService. As the asynchronous interface implements ICoreService, both kinds of service
// can be treated as an ICoreService, which is also the link that Keyed gives to the service
// interfaces. The two base classes are Abstract, so concrete services name one of them as Base.
void RegisterServiceContract() {
  TypeRegistry::Register<ICoreServiceBase>("Orvandel.ICoreServiceBase").Interface();
  TypeRegistry::Register<ICoreService>("Orvandel.ICoreService").Interface().Implements<ICoreServiceBase>();
  TypeRegistry::Register<IAsyncCoreService>("Orvandel.IAsyncCoreService").Interface().Implements<ICoreService>();
  TypeRegistry::Register<CoreService>("Orvandel.CoreService").Abstract().Implements<ICoreService>();
  TypeRegistry::Register<AsyncCoreService>("Orvandel.AsyncCoreService").Abstract().Implements<IAsyncCoreService>();
}

void RegisterServiceInterfaces() {
  // The data service's interface comes first, then the framework's own.
  Keyed<Data::IDataService>("Orvandel.Data.IDataService", "dataServiceType", "Orvandel.Data.DataService", true);
  // The default is a registration name, not a C++ name. This one has to equal the string given to
  // ActivityService in RegisterFrameworkServices; a typo in either place compiles.
  Keyed<IActivityService>("Orvandel.IActivityService", "activityModuleType", "Orvandel.ActivityService", true);
  Keyed<IDateTimeProviderService>("Orvandel.IDateTimeProviderService", "dateTimeServiceType", "", false);
  Keyed<IStoreService>("Orvandel.IStoreService", "storeServiceType", "VelmoStore.StoreService", true);
  Keyed<States::IStateService>("Orvandel.States.IStateService", "stateServiceType", "Orvandel.States.StateService",
                               true);
  // The last argument is false here and for IDateTimeProviderService, so these two are declared as
  // services whose failure does not fail the core. The other interfaces in this function pass
  // true.
  Keyed<IPluginsService>("Orvandel.IPluginsService", "pluginsServiceType", "Orvandel.TestPlugins.TestPluginsService",
                         false);
  Keyed<UI::IUIService>("Orvandel.UI.IUIService", "uiModuleType", "Orvandel.UI.UIService", true);
  Keyed<EngineHost::IEngineHostService>("Orvandel.Engine.IEngineHostService", "engineHostServiceType",
                                        "Orvandel.Engine.EngineHostService", true);
  Keyed<Logging::ILoggerConfiguratorService>("Orvandel.Logging.ILoggerConfiguratorService",
                                             "loggerConfiguratorServiceType",
                                             "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService", true);
  Keyed<Localization::ILocalizationService>("Orvandel.Localization.ILocalizationService", "localizationServiceType",
                                            "Orvandel.Localization.LocalizationService", true);
  Keyed<Input::IInputService>("Orvandel.Input.IInputService", "inputServiceType", "Orvandel.Input.InputService", true);
  Keyed<Audio::IAudioService>("Orvandel.Audio.IAudioService", "audioServiceType", "Orvandel.Audio.AudioService", true);
  Keyed<Assets::IAssetsService>("Orvandel.Assets.IAssetsService", "assetsServiceType", "Orvandel.Assets.AssetsService",
                                true);
  Keyed<Advertisements::IAdvertsService>("Orvandel.Advertisements.IAdvertsService", "advertsServiceType",
                                         "Orvandel.Advertisements.AdvertsService", true);
}

void RegisterFrameworkServices() {
  // Requires no service but declares that it starts after the logger configurator, so that one
  // goes ahead of it although it is registered second. The list names the interface, not the
  // implementation, and so stays valid when the configuration selects another class.
  TypeRegistry::Register<EngineHost::EngineHostService>("Orvandel.Engine.EngineHostService")
      .Base<CoreService>()
      .Implements<EngineHost::IEngineHostService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<InitializeAfterServicesAttribute>(
          std::vector<std::string>{"Orvandel.Logging.ILoggerConfiguratorService"});
  // Declares no predecessors, while the engine host, activity, input and assets services all name
  // its interface as theirs. Making it start after one of them would close a cycle. The two former
  // names keep older spellings tied to this type; dropping one would cut off data that still uses
  // it.
  TypeRegistry::Register<FilteredLoggerConfigurator::LoggerConfiguratorService>(
      "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService")
      .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfigurator")
      .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfiguratorService")
      .Base<AsyncCoreService>()
      .Implements<Logging::ILoggerConfiguratorService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{});
  // Has the longest list of predecessors here: state and UI come before it as well as the logger
  // configurator.
  TypeRegistry::Register<ActivityService>("Orvandel.ActivityService")
      .Base<AsyncCoreService>()
      .Implements<IActivityService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<InitializeAfterServicesAttribute>(std::vector<std::string>{
          "Orvandel.Logging.ILoggerConfiguratorService", "Orvandel.States.IStateService", "Orvandel.UI.IUIService"});
  TypeRegistry::Register<Input::InputService>("Orvandel.Input.InputService")
      .Base<CoreService>()
      .Implements<Input::IInputService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<InitializeAfterServicesAttribute>(
          std::vector<std::string>{"Orvandel.Logging.ILoggerConfiguratorService"});
}


// The data types are registered from the inside out: server, variant, resource, then the node that
// maps the resources. AssetsService refers to CoreService and IAssetsService, and the node refers
// to ConfigNode, all of which are registered by other functions of this group.
void RegisterAssetsTypes() {
  using namespace ::Orvandel::Assets;
  // Marked Obsolete but still an interface of its own on top of IAssetsService. AssetsService
  // implements both, so a request through either one can lead to the same service.
  TypeRegistry::Register<AssetsModule>("Orvandel.Assets.AssetsModule").Interface().Obsolete().Implements<IAssetsService>();
  TypeRegistry::Register<AssetsService>("Orvandel.Assets.AssetsService")
      .Base<CoreService>()
      .Implements<IAssetsService>()
      .Implements<AssetsModule>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<InitializeAfterServicesAttribute>(
          std::vector<std::string>{"Orvandel.Logging.ILoggerConfiguratorService"});
  TypeRegistry::Register<AssetsServerConfig>("Orvandel.Assets.AssetsServerConfig").Field("url", &AssetsServerConfig::url);
  TypeRegistry::Register<AssetsResourceVariant>("Orvandel.Assets.AssetsResourceVariant")
      .Field("identifier", &AssetsResourceVariant::identifier)
      .Field("resourceName", &AssetsResourceVariant::resourceName)
      .Field("requiredVersion", &AssetsResourceVariant::requiredVersion)
      .Field("serverRelativePath", &AssetsResourceVariant::serverRelativePath)
      .Field("customServerConfig", &AssetsResourceVariant::customServerConfig)
      .Field("streamingAssetsPath", &AssetsResourceVariant::streamingAssetsPath)
      .Field("versionInStreamingAssets", &AssetsResourceVariant::versionInStreamingAssets);
  TypeRegistry::Register<AssetsResource>("Orvandel.Assets.AssetsResource")
      .Field("identifier", &AssetsResource::identifier)
      .Field("defaultVariant", &AssetsResource::defaultVariant)
      .Field("variants", &AssetsResource::variants);
  TypeRegistry::Register<AssetsConfigNode>("Orvandel.Assets.AssetsConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("timeout", &AssetsConfigNode::timeout)
      .Field("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention)
      .Field("serverConfig", &AssetsConfigNode::serverConfig)
      .Field("resources", &AssetsConfigNode::resources);
  // Adds no fields to AssetsConfigNode; it keeps a second, obsolete name usable for the same
  // content.
  TypeRegistry::Register<AssetsConfig>("Orvandel.Assets.AssetsConfig").Base<AssetsConfigNode>().Obsolete();
}

}  // namespace CoreTypes

}  // namespace Orvandel
