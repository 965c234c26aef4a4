/*
 * Describes the game-host client, its two transports and its configuration records to TypeRegistry
 * under fixed text names. Services and configuration are registered by separate calls. The names
 * are plain strings next to the C++ types and members, so renaming a member does not rename its
 * registered field, and the compiler does not check that a service name is spelled correctly.
 */
#include "data/gamehost/GameHostTypes.h"

#include "core/ServiceAttributes.h"
#include "core/config/ConfigNode.h"
#include "core/reflection/TypeRegistry.h"
#include "data/gamehost/GameHostClient.h"
#include "data/gamehost/GameHostCoreWebRequest.h"
#include "data/gamehost/GameHostEngineWebRequest.h"

namespace Orvandel::GameHost {

// IEngineHostService is declared as required, while IPluginsService is named only for the order of
// initialization.
void RegisterGameHostServices() {
  TypeRegistry::Register<GameHostClient>("Orvandel.GameHost.GameHostClient")
      .Implements<IAsyncCoreService>()
      .Factory([] { return std::make_shared<GameHostClient>(); })
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{"Orvandel.Engine.IEngineHostService"})
      .Declare<InitializeAfterServicesAttribute>(std::vector<std::string>{"Orvandel.IPluginsService"});
}

void RegisterGameHostConfiguration() {
  using namespace Configuration;
  // The interface has no factory of its own; the two transports below name it in Implements and
  // bring their factories.
  TypeRegistry::Register<IWebRequest>("Orvandel.GameHost.IWebRequest").Interface();
  TypeRegistry::Register<GameHostEngineWebRequest>("Orvandel.GameHost.GameHostEngineWebRequest")
      .Implements<IWebRequest>()
      .Factory([] { return std::make_shared<GameHostEngineWebRequest>(); });
  // The factory makes the prototype only; the request of each attempt comes from
  // IWebRequest::Create.
  TypeRegistry::Register<GameHostCoreWebRequest>("Orvandel.GameHost.GameHostCoreWebRequest")
      .Implements<IWebRequest>()
      .Factory([] { return std::make_shared<GameHostCoreWebRequest>(); });

  // useCustomConfiguration decides whether the other values count:
  // RequestConfiguration::MergeEndpointConfiguration returns a custom endpoint unchanged, and
  // otherwise keeps just the name and takes the timeout and retry values from the shared settings.
  TypeRegistry::Register<EndpointConfiguration>("Orvandel.GameHost.Configuration.EndpointConfiguration")
      .Field("endpointName", &EndpointConfiguration::endpointName)
      .Field("useCustomConfiguration", &EndpointConfiguration::useCustomConfiguration)
      .Field("timeoutSeconds", &EndpointConfiguration::timeoutSeconds)
      .Field("retryRequestOnFailure", &EndpointConfiguration::retryRequestOnFailure)
      .Field("retryDelaySeconds", &EndpointConfiguration::retryDelaySeconds)
      .Field("retryLimit", &EndpointConfiguration::retryLimit);
  // A default-constructed record holds a timeout of 30 seconds, retries switched on, a delay of 3
  // seconds and a limit of 3.
  TypeRegistry::Register<RequestConfiguration>("Orvandel.GameHost.Configuration.RequestConfiguration")
      .Field("timeoutSeconds", &RequestConfiguration::timeoutSeconds)
      .Field("retryRequestOnFailure", &RequestConfiguration::retryRequestOnFailure)
      .Field("retryDelaySeconds", &RequestConfiguration::retryDelaySeconds)
      .Field("retryLimit", &RequestConfiguration::retryLimit);
  TypeRegistry::Register<RequestParameter>("Orvandel.GameHost.Configuration.RequestParameter")
      .Field("key", &RequestParameter::key)
      .Field("value", &RequestParameter::value);
  // Declares ConfigNode as its base, unlike the three plain records above.
  TypeRegistry::Register<GameHostClientConfigNode>("Orvandel.GameHost.Configuration.GameHostClientConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("webRequestType", &GameHostClientConfigNode::webRequestType)
      .Field("serverEndpointUrlFormat", &GameHostClientConfigNode::serverEndpointUrlFormat)
      .Field("startSessionEndpointConfiguration", &GameHostClientConfigNode::startSessionEndpointConfiguration)
      .Field("validateSessionEndpointConfiguration", &GameHostClientConfigNode::validateSessionEndpointConfiguration)
      .Field("defaultEndpointConfiguration", &GameHostClientConfigNode::defaultEndpointConfiguration)
      .Field("authenticationStringFormat", &GameHostClientConfigNode::authenticationStringFormat)
      .Field("randomStringLength", &GameHostClientConfigNode::randomStringLength)
      .Field("authenticationSecretKey", &GameHostClientConfigNode::authenticationSecretKey)
      .Field("startSessionOnInitialize", &GameHostClientConfigNode::startSessionOnInitialize)
      .Field("customParameters", &GameHostClientConfigNode::customParameters);
}

}  // namespace Orvandel::GameHost
