#include "core/CoreTypes.h"

#include "core/ActivityConfig.h"
#include "core/ActivityService.h"
#include "core/AsyncCoreService.h"
#include "core/CoreService.h"
#include "core/DataCommands.h"
#include "core/EngineHostService.h"
#include "core/services/IPluginsService.h"
#include "core/SelectorAttributes.h"
#include "core/ServiceAttributes.h"
#include "core/assets/AssetsConfig.h"
#include "core/assets/AssetsService.h"
#include "core/assets/IAssetsService.h"
#include "core/assets/download/DownloadAssetsTypes.h"
#include "core/config/Config.h"
#include "core/config/ConfigNode.h"
#include "core/config/ConfigNodeExtension.h"
#include "core/config/IGenericDataProvider.h"
#include "core/config/SerializedConfigNode.h"
#include "core/initialization/HttpRemoteConfigHandler.h"
#include "core/initialization/IRemoteConfigHandler.h"
#include "core/initialization/PluginsRemoteConfigHandler.h"
#include "core/initialization/ServicesFacadeConfig.h"
#include "core/input/InputConfig.h"
#include "core/input/InputService.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizationCommands.h"
#include "core/localization/LocalizationTypes.h"
#include "core/logging/LoggerConfiguratorConfigNode.h"
#include "core/logging/LoggerConfiguratorOutputLoader.h"
#include "core/logging/LoggerConfiguratorService.h"
#include "core/logging/LoggingTypes.h"
#include "core/IActivityService.h"
#include "core/services/IAdvertsService.h"
#include "core/services/IAudioService.h"
#include "core/services/IDateTimeProviderService.h"
#include "core/input/IInputService.h"
#include "core/services/IStateService.h"
#include "core/services/IStoreService.h"
#include "core/services/IUIService.h"
#include "core/reflection/TypeRegistry.h"
#include "data/IDataService.h"

namespace Orvandel {
namespace {
constexpr const char* kServicesConfig = "servicesFacade/servicesConfig/";

// A keyed service interface with its configuration key, default
// implementation and failure policy.
template <class I>
void Keyed(const char* fullName, const char* key, const char* defaultType, bool failCore) {
  TypeRegistry::Register<I>(fullName)
      .Interface()
      .template Implements<ICoreService>()
      .template Declare<ServiceTypeKeyAttribute>(std::string(kServicesConfig) + key, defaultType)
      .template Declare<ServiceInitializationConfigurationAttribute>(failCore);
}

}  // namespace

namespace CoreTypes {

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
  Keyed<IActivityService>("Orvandel.IActivityService", "activityModuleType", "Orvandel.ActivityService", true);
  Keyed<IDateTimeProviderService>("Orvandel.IDateTimeProviderService", "dateTimeServiceType", "", false);
  Keyed<IStoreService>("Orvandel.IStoreService", "storeServiceType", "VelmoStore.StoreService", true);
  Keyed<States::IStateService>("Orvandel.States.IStateService", "stateServiceType", "Orvandel.States.StateService",
                               true);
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
  TypeRegistry::Register<EngineHost::EngineHostService>("Orvandel.Engine.EngineHostService")
      .Base<CoreService>()
      .Implements<EngineHost::IEngineHostService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<InitializeAfterServicesAttribute>(
          std::vector<std::string>{"Orvandel.Logging.ILoggerConfiguratorService"});
  TypeRegistry::Register<FilteredLoggerConfigurator::LoggerConfiguratorService>(
      "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService")
      .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfigurator")
      .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfiguratorService")
      .Base<AsyncCoreService>()
      .Implements<Logging::ILoggerConfiguratorService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{});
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

void RegisterAssetsTypes() {
  using namespace ::Orvandel::Assets;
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
  TypeRegistry::Register<AssetsConfig>("Orvandel.Assets.AssetsConfig").Base<AssetsConfigNode>().Obsolete();
}

void RegisterConfigurationTypes() {
  using namespace ::Orvandel::Config;
  TypeRegistry::Register<IExternalUpdateController>("Orvandel.Config.IExternalUpdateController").Interface();
  TypeRegistry::Register<IExternalUpdateNotifier>("Orvandel.Config.IExternalUpdateNotifier").Interface();
  TypeRegistry::Register<IContainerUpdateWatcher>("Orvandel.Config.IContainerUpdateWatcher").Interface();
  TypeRegistry::Register<IPropertyTreeUpdateWatcher>("Orvandel.Config.IPropertyTreeUpdateWatcher").Interface();
  TypeRegistry::Register<::Orvandel::Config::Config>("Orvandel.Config.Config").NoFactory();
  TypeRegistry::Register<ConfigNode>("Orvandel.Config.ConfigNode")
      .Abstract()
      .Implements<IExternalUpdateController>()
      .Implements<IExternalUpdateNotifier>()
      .Field("useThisConfig", &ConfigNode::useThisConfig)
      .Field("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig)
      .Field("cachedValue", &ConfigNode::cachedValue)
      .Field("googleSheetsCache", &ConfigNode::googleSheetsCache);
  TypeRegistry::Register<GoogleSheetsCache>("Orvandel.Config.GoogleSheetsCache")
      .Field("url", &GoogleSheetsCache::url)
      .Field("sheetsNames", &GoogleSheetsCache::sheetsNames)
      .Field("sheetsGuids", &GoogleSheetsCache::sheetsGuids)
      .Field("preferredSheet", &GoogleSheetsCache::preferredSheet);
  TypeRegistry::Register<IGenericDataProvider>("Orvandel.Config.IGenericDataProvider").Interface();
  TypeRegistry::Register<SerializedConfigNode>("Orvandel.Config.SerializedConfigNode")
      .Abstract()
      .Base<ConfigNode>()
      .Implements<IGenericDataProvider>()
      .Field("serializedGenericData", &SerializedConfigNode::serializedGenericData);
  TypeRegistry::Register<ConfigNodeExtension>("Orvandel.Config.ConfigNodeExtension").Abstract();

  using Initialization::ServicesConfig;
  TypeRegistry::Register<ServicesConfig>("Orvandel.Initialization.ServicesConfig")
      .Field("assetsServiceType", &ServicesConfig::assetsServiceType)
      .Field("advertsServiceType", &ServicesConfig::advertsServiceType)
      .Field("audioServiceType", &ServicesConfig::audioServiceType)
      .Field("dataServiceType", &ServicesConfig::dataServiceType)
      .Field("localizationServiceType", &ServicesConfig::localizationServiceType)
      .Field("loggerConfiguratorServiceType", &ServicesConfig::loggerConfiguratorServiceType)
      .Field("pluginsServiceType", &ServicesConfig::pluginsServiceType)
      .Field("stateServiceType", &ServicesConfig::stateServiceType)
      .Field("storeServiceType", &ServicesConfig::storeServiceType)
      .Field("dateTimeServiceType", &ServicesConfig::dateTimeServiceType);
  using Initialization::ServicesFacadeConfig;
  TypeRegistry::Register<ActivityConfig>("Orvandel.ActivityConfig")
      .Base<ConfigNode>()
      .Field("activityStateKey", &ActivityConfig::activityStateKey);
  TypeRegistry::Register<Input::InputConfig>("Orvandel.Input.InputConfig")
      .Base<ConfigNode>()
      .Field("createEventSystem", &Input::InputConfig::createEventSystem);
  TypeRegistry::Register<ServicesFacadeConfig>("Orvandel.Initialization.ServicesFacadeConfig")
      .Base<ConfigNode>()
      .Field("initializeCoreAutomatically", &ServicesFacadeConfig::initializeCoreAutomatically)
      .Field("remoteConfigHandlerTypeName", &ServicesFacadeConfig::remoteConfigHandlerTypeName)
      .Field("waitForRemoteConfig", &ServicesFacadeConfig::waitForRemoteConfig)
      .Field("coreInitScenePath", &ServicesFacadeConfig::coreInitScenePath)
      .Field("servicesConfig", &ServicesFacadeConfig::servicesConfig)
      .Field("ignoredInitializationFailureTypes", &ServicesFacadeConfig::ignoredInitializationFailureTypes);
  using Initialization::DiagnosticsConfig;
  TypeRegistry::Register<DiagnosticsConfig>("Orvandel.Initialization.DiagnosticsConfig")
      .Base<ConfigNode>()
      .Field("throwExceptions", &DiagnosticsConfig::throwExceptions);
  TypeRegistry::Register<Initialization::IRemoteConfigHandler>("Orvandel.Initialization.IRemoteConfigHandler")
      .Interface();
  TypeRegistry::Register<Initialization::PluginsRemoteConfigHandler>(
      "Orvandel.Initialization.PluginsRemoteConfigHandler")
      .Implements<Initialization::IRemoteConfigHandler>();
  using Initialization::PluginsRemoteHandlerConfig;
  TypeRegistry::Register<PluginsRemoteHandlerConfig>("Orvandel.Initialization.PluginsRemoteHandlerConfig")
      .Base<ConfigNode>()
      .Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
  using HttpRemoteConfig::HttpRemoteConfigHandler;
  TypeRegistry::Register<HttpRemoteConfigHandler>("Orvandel.HttpRemoteConfig.HttpRemoteConfigHandler")
      .Implements<Initialization::IRemoteConfigHandler>();
  using HttpRemoteConfig::HttpRemoteConfigConfig;
  TypeRegistry::Register<HttpRemoteConfigConfig>("Orvandel.HttpRemoteConfig.HttpRemoteConfigConfig")
      .Base<ConfigNode>()
      .Field("requestUrl", &HttpRemoteConfigConfig::requestUrl)
      .Field("timeout", &HttpRemoteConfigConfig::timeout)
      .Field("allowInsecureHttp", &HttpRemoteConfigConfig::allowInsecureHttp);
}

void RegisterLogConfiguration() {
  using FilteredLogger::CategoryConfig;
  using namespace FilteredLoggerConfigurator;
  TypeRegistry::Register<CategoryConfig>("Orvandel.FilteredLogger.CategoryConfig")
      .Field("category", &CategoryConfig::category)
      .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
      .Field("minimumPriority", &CategoryConfig::minimumPriority)
      .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory);
  TypeRegistry::Register<BuildFilterSettings>("Orvandel.FilteredLoggerConfigurator.BuildFilterSettings")
      .Field("outputType", &BuildFilterSettings::outputType)
      .Field("typeFilter", &BuildFilterSettings::typeFilter)
      .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
  TypeRegistry::Register<CategoryGroup>("Orvandel.FilteredLoggerConfigurator.CategoryGroup")
      .Field("disableNameChanges", &CategoryGroup::disableNameChanges)
      .Field("disableCategoriesChanges", &CategoryGroup::disableCategoriesChanges)
      .Field("name", &CategoryGroup::name)
      .Field("categories", &CategoryGroup::categories);
  TypeRegistry::Register<LoggerConfiguratorConfigNode>("Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Implements<FilteredLogger::ILoggerOutputConfig>()
      .Field("releaseBuildFilterSettings", &LoggerConfiguratorConfigNode::releaseBuildFilterSettings)
      .Field("devBuildFilterSettings", &LoggerConfiguratorConfigNode::devBuildFilterSettings)
      .Field("editorFilterSettings", &LoggerConfiguratorConfigNode::editorFilterSettings)
      .Field("predefinedCategories", &LoggerConfiguratorConfigNode::predefinedCategories)
      .Field("customCategories", &LoggerConfiguratorConfigNode::customCategories)
      .Field("groupedCategories", &LoggerConfiguratorConfigNode::groupedCategories);
  TypeRegistry::Register<LoggerConfiguratorOutputLoader>(
      "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorOutputLoader")
      .Implements<FilteredLogger::ILoggerOutputConfigLoader>();
}
}  // namespace CoreTypes

}  // namespace Orvandel
