/*
 * Fills the TypeRegistry with the core's configuration types. Each entry pairs a C++ type with a
 * dotted text name and adds links to its bases and interfaces and text names for its mapped
 * fields. Bases and interfaces are registered ahead of the types that refer to them: ConfigNode
 * precedes the sections built on it, and IRemoteConfigHandler precedes its two handlers. The
 * function keeps no state of its own; its whole result is what the registry holds afterwards.
 */
#include "core/CoreTypes.h"

#include "core/ActivityConfig.h"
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
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::CoreTypes {

// The text names are a contract of their own. The compiler checks a member pointer such as
// &ConfigNode::cachedValue but not the string beside it, so a changed string still builds and
// merely stops matching whatever uses the old one.
void RegisterConfigurationTypes() {
  using namespace ::Orvandel::Config;
  TypeRegistry::Register<IExternalUpdateController>("Orvandel.Config.IExternalUpdateController").Interface();
  TypeRegistry::Register<IExternalUpdateNotifier>("Orvandel.Config.IExternalUpdateNotifier").Interface();
  TypeRegistry::Register<IContainerUpdateWatcher>("Orvandel.Config.IContainerUpdateWatcher").Interface();
  TypeRegistry::Register<IPropertyTreeUpdateWatcher>("Orvandel.Config.IPropertyTreeUpdateWatcher").Interface();
  // The full path is needed: under the using directive above, a bare Config could mean the
  // namespace or the class inside it, and the compiler would reject it as ambiguous.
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
  // Maps only the field it adds. The four fields of ConfigNode stay on that type's own entry,
  // which the Base link points to.
  TypeRegistry::Register<SerializedConfigNode>("Orvandel.Config.SerializedConfigNode")
      .Abstract()
      .Base<ConfigNode>()
      .Implements<IGenericDataProvider>()
      .Field("serializedGenericData", &SerializedConfigNode::serializedGenericData);
  TypeRegistry::Register<ConfigNodeExtension>("Orvandel.Config.ConfigNodeExtension").Abstract();

  using Initialization::ServicesConfig;
  // These field names are also the last step of the keys that Keyed builds in CoreTypes.cpp:
  // storeServiceType here matches servicesFacade/servicesConfig/storeServiceType there. Change
  // both spellings together.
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
  // The servicesConfig field name is the second step of those same keys, so its string is tied to
  // kServicesConfig in CoreTypes.cpp as well.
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
  // Handlers are linked to their interface and not to ConfigNode. The values for this one sit in a
  // section of their own, PluginsRemoteHandlerConfig, which is a ConfigNode.
  TypeRegistry::Register<Initialization::PluginsRemoteConfigHandler>(
      "Orvandel.Initialization.PluginsRemoteConfigHandler")
      .Implements<Initialization::IRemoteConfigHandler>();
  using Initialization::PluginsRemoteHandlerConfig;
  TypeRegistry::Register<PluginsRemoteHandlerConfig>("Orvandel.Initialization.PluginsRemoteHandlerConfig")
      .Base<ConfigNode>()
      .Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
  using HttpRemoteConfig::HttpRemoteConfigHandler;
  // Same split as above: the handler has no mapped fields, and HttpRemoteConfigConfig is the node
  // with the values.
  TypeRegistry::Register<HttpRemoteConfigHandler>("Orvandel.HttpRemoteConfig.HttpRemoteConfigHandler")
      .Implements<Initialization::IRemoteConfigHandler>();
  using HttpRemoteConfig::HttpRemoteConfigConfig;
  TypeRegistry::Register<HttpRemoteConfigConfig>("Orvandel.HttpRemoteConfig.HttpRemoteConfigConfig")
      .Base<ConfigNode>()
      .Field("requestUrl", &HttpRemoteConfigConfig::requestUrl)
      .Field("timeout", &HttpRemoteConfigConfig::timeout)
      .Field("allowInsecureHttp", &HttpRemoteConfigConfig::allowInsecureHttp);
}

}  // namespace Orvandel::CoreTypes
