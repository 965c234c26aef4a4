/*
 * Registers the data-point services and the configuration types with TypeRegistry, each under a
 * fixed name string. RegisterDataPointServices covers the service, the two container providers
 * and, through RegisterAliasingTypes, the aliasing types; RegisterDataPointConfiguration covers
 * the config node and the structures nested in it. The two functions share no state here and do
 * not call each other, so a program that needs both sets has to call both.
 */
#include "data/datapoints/DataPointTypes.h"

#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "data/datapoints/CachedDataPointDataProvider.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/aliasing/AliasingTypes.h"
#include "data/providers/DictionaryDataProvider.h"

namespace Orvandel::DataPoints {

// The strings are the names the types are registered under, independent of the C++ identifiers:
// renaming a class leaves its registered name as it is, while changing a string changes the name
// the type is known by. The Base calls record the chain from DictionaryDataProvider through
// DataPointDataProvider to CachedDataPointDataProvider.
void RegisterDataPointServices() {
  // Mirrors data containers, so it cannot run without the data service nor
  // without the game-host client that carries its requests.
  TypeRegistry::Register<DataPointService>("Orvandel.DataPoints.DataPointService")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(
          std::vector<std::string>{"Orvandel.GameHost.GameHostClient", "Orvandel.Data.IDataService"});
  // The provider of containers kept on the game-host server.
  TypeRegistry::Register<DataPointDataProvider>("Orvandel.DataPoints.DataPointDataProvider")
      .Base<Data::DictionaryDataProvider>();
  // The provider of cloud containers: a data point with a device cache.
  TypeRegistry::Register<CachedDataPointDataProvider>("Orvandel.DataPoints.CachedDataPointDataProvider")
      .Base<DataPointDataProvider>();
  // The aliasing types keep their own registration function; calling it here means that
  // registering the services brings them along.
  Aliasing::RegisterAliasingTypes();
}

// Each Field call pairs a name with a pointer to a member, so a member added to one of these
// structures is unknown to the registry until it gets a line here. The using-directive reaches no
// further than this function.
void RegisterDataPointConfiguration() {
  using namespace Configuration;
  // This uniqueAppId is a separate member from the one of the same name that DataPointConfigNode
  // registers below.
  TypeRegistry::Register<DataPointClientConfiguration>("Orvandel.DataPoints.Configuration.DataPointClientConfiguration")
      .Field("updateDatapointEndpointConfiguration", &DataPointClientConfiguration::updateDatapointEndpointConfiguration)
      .Field("getDatapointEndpointConfiguration", &DataPointClientConfiguration::getDatapointEndpointConfiguration)
      .Field("getDatapointsInfoEndpointConfiguration", &DataPointClientConfiguration::getDatapointsInfoEndpointConfiguration)
      .Field("getDatapointAccessCodeEndpointConfiguration",
             &DataPointClientConfiguration::getDatapointAccessCodeEndpointConfiguration)
      .Field("manageDatapointAliasEndpointConfiguration",
             &DataPointClientConfiguration::manageDatapointAliasEndpointConfiguration)
      .Field("manageDatapointsAliasesEndpointConfiguration",
             &DataPointClientConfiguration::manageDatapointsAliasesEndpointConfiguration)
      .Field("overrideDatapointAppIdEndpointConfiguration",
             &DataPointClientConfiguration::overrideDatapointAppIdEndpointConfiguration)
      .Field("compressRequestsPayload", &DataPointClientConfiguration::compressRequestsPayload)
      .Field("acceptCompressedResponses", &DataPointClientConfiguration::acceptCompressedResponses)
      .Field("requireUniqueAppId", &DataPointClientConfiguration::requireUniqueAppId)
      .Field("uniqueAppId", &DataPointClientConfiguration::uniqueAppId);
  // Pairs a service key with a service type; the node holds these under aliasingServices, beside
  // the key of the default one.
  TypeRegistry::Register<AliasingServiceDefinition>("Orvandel.DataPoints.Configuration.AliasingServiceDefinition")
      .Field("key", &AliasingServiceDefinition::key)
      .Field("dataPointAliasingServiceType", &AliasingServiceDefinition::dataPointAliasingServiceType);
  // Held by the node as cachedDataPointDataProviderConfiguration.
  TypeRegistry::Register<CachedDataPointDataProviderConfiguration>(
      "Orvandel.DataPoints.Configuration.CachedDataPointDataProviderConfiguration")
      .Field("defaultSaveToServer", &CachedDataPointDataProviderConfiguration::defaultSaveToServer)
      .Field("initializeOnFailedServerConnection",
             &CachedDataPointDataProviderConfiguration::initializeOnFailedServerConnection)
      .Field("forceOfflineInitialization", &CachedDataPointDataProviderConfiguration::forceOfflineInitialization);
  // Joins a data-point id to the unique data id of a container, with a flag of its own for each
  // entry.
  TypeRegistry::Register<ForcedDataPointIdConfiguration>("Orvandel.DataPoints.Configuration.ForcedDataPointIdConfiguration")
      .Field("dataPointId", &ForcedDataPointIdConfiguration::dataPointId)
      .Field("dataContainerUniqueDataId", &ForcedDataPointIdConfiguration::dataContainerUniqueDataId)
      .Field("forceDataPointIdInEditor", &ForcedDataPointIdConfiguration::forceDataPointIdInEditor);
  // The leading :: makes the lookup of Config start at the global namespace, so no nearer name can
  // be picked instead. The members are of the types registered above.
  TypeRegistry::Register<DataPointConfigNode>("Orvandel.DataPoints.Configuration.DataPointConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("dataPointClientConfiguration", &DataPointConfigNode::dataPointClientConfiguration)
      .Field("defaultAliasingServiceKey", &DataPointConfigNode::defaultAliasingServiceKey)
      .Field("aliasingServices", &DataPointConfigNode::aliasingServices)
      .Field("cachedDataPointDataProviderConfiguration", &DataPointConfigNode::cachedDataPointDataProviderConfiguration)
      .Field("editorForcedDataPointIdentifiers", &DataPointConfigNode::editorForcedDataPointIdentifiers)
      .Field("uniqueAppId", &DataPointConfigNode::uniqueAppId);
}

}  // namespace Orvandel::DataPoints
