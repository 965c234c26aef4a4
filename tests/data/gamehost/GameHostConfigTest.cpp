/*
 * These tests check the settings of the game-host client and the data point service without
 * sending a request. They load the configuration file and read its sections as typed nodes, merge
 * endpoint settings with the defaults, bring an older section up to date, and look up error texts.
 * The framework types are registered before the tests that load the file or resolve type names.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkTypes.h"
#include "core/config/ConfigTools.h"
#include "core/reflection/ReflectionUtility.h"
#include "data/datapoints/DataPointConfigNode.h"
#include "data/gamehost/GameHostClientConfigNode.h"
#include "data/gamehost/GameHostRequestError.h"
#include "engine/testing/TestHost.h"

namespace {

using Orvandel::GameHost::Configuration::EndpointConfiguration;
using Orvandel::GameHost::Configuration::GameHostClientConfigNode;
using Orvandel::GameHost::Configuration::RequestConfiguration;

TEST(GameHostConfigTest, ShippedSectionsHoldPlaceholdersAndTheDefaults) {
  Orvandel::RegisterFrameworkTypes();
  Engine::TestHost host;
  auto config = Orvandel::Config::ConfigTools::LoadConfigFromFile();
  ASSERT_TRUE(config);
  auto section = config->GetDeserializedPropertyTree<GameHostClientConfigNode>("gameHostClient");
  ASSERT_TRUE(section);
  EXPECT_EQ(section->webRequestType, "Orvandel.GameHost.GameHostEngineWebRequest");
  EXPECT_EQ(section->serverEndpointUrlFormat.rfind("https://", 0), 0u);
  EXPECT_NE(section->serverEndpointUrlFormat.find("placeholder"), std::string::npos);
  EXPECT_NE(section->serverEndpointUrlFormat.find("/api/{0}"), std::string::npos);
  EXPECT_NE(section->authenticationSecretKey.find("PLACEHOLDER"), std::string::npos);
  // The expected length is 31 characters, so a changed key of another length fails here even if it
  // still contains the word looked for above.
  EXPECT_EQ(section->authenticationSecretKey.size(), 32u - 1);
  EXPECT_NE(section->authenticationStringFormat.find("placeholder"), std::string::npos);
  EXPECT_NE(section->authenticationStringFormat.find("{0}"), std::string::npos);
  EXPECT_NE(section->authenticationStringFormat.find("{1}"), std::string::npos);
  EXPECT_EQ(section->randomStringLength, 16u);
  EXPECT_FALSE(section->startSessionOnInitialize);
  EXPECT_EQ(section->startSessionEndpointConfiguration.endpointName, "StartSession");
  EXPECT_EQ(section->validateSessionEndpointConfiguration.endpointName, "ValidateSession");
  EXPECT_EQ(section->defaultEndpointConfiguration.timeoutSeconds, 30);
  EXPECT_EQ(section->defaultEndpointConfiguration.retryLimit, 3u);
  EXPECT_FLOAT_EQ(section->defaultEndpointConfiguration.retryDelaySeconds, 3.0f);

  auto points = config->GetDeserializedPropertyTree<Orvandel::DataPoints::Configuration::DataPointConfigNode>(
      "dataPointService");
  ASSERT_TRUE(points);
  EXPECT_TRUE(points->dataPointClientConfiguration.compressRequestsPayload);
  EXPECT_TRUE(points->dataPointClientConfiguration.acceptCompressedResponses);
  EXPECT_EQ(points->dataPointClientConfiguration.getDatapointEndpointConfiguration.endpointName, "GetDatapoint");
  EXPECT_FALSE(points->dataPointClientConfiguration.updateDatapointEndpointConfiguration.useCustomConfiguration);
  EXPECT_EQ(points->defaultAliasingServiceKey, "GameServices");
  // The value is compared as text: the property holds the string "false", not a boolean.
  EXPECT_EQ(config->GetProperty("HttpRemoteConfigConfig/allowInsecureHttp")->Value(), "false");
}

// The flag given to an endpoint decides whose numbers win: with false the defaults replace its
// values, with true its own are kept.
TEST(GameHostConfigTest, EndpointSettingsMerge) {
  RequestConfiguration defaults;
  defaults.timeoutSeconds = 12;
  defaults.retryLimit = 5;
  EndpointConfiguration plain("Plain", false);
  // This 99 has to be lost in the merge, because the endpoint does not use custom settings; the
  // result shows the default of 12.
  plain.timeoutSeconds = 99;
  const auto merged = defaults.MergeEndpointConfiguration(plain);
  EXPECT_EQ(merged.endpointName, "Plain");
  // The merged copy is marked as custom although the input was not, so its values now count as its
  // own and merging it again would keep them.
  EXPECT_TRUE(merged.useCustomConfiguration);
  EXPECT_EQ(merged.timeoutSeconds, 12);
  EXPECT_EQ(merged.retryLimit, 5u);
  EndpointConfiguration custom("Own", true);
  custom.timeoutSeconds = 7;
  EXPECT_EQ(defaults.MergeEndpointConfiguration(custom).timeoutSeconds, 7);
  EndpointConfiguration made("Made", true);
  // An endpoint made without a timeout starts at 10 seconds, not at the 30 that the loaded
  // configuration gives its default endpoint.
  EXPECT_EQ(made.timeoutSeconds, 10);
  EXPECT_TRUE(made.retryRequestOnFailure);
  EXPECT_FLOAT_EQ(made.retryDelaySeconds, 3.0f);
  EXPECT_EQ(made.retryLimit, 3u);
}

TEST(GameHostConfigTest, OlderSectionsAreBroughtUpToDate) {
  Orvandel::RegisterFrameworkTypes();
  GameHostClientConfigNode old;
  // Version 0 marks the section as old. The upgrade moves its single timeout of 45 into the
  // default endpoint settings and raises the version to 1.
  old.currentVersion = 0;
  old.requestTimeoutSeconds = 45;
  EXPECT_TRUE(old.UpgradeVersion());
  EXPECT_EQ(old.defaultEndpointConfiguration.timeoutSeconds, 45);
  EXPECT_EQ(old.currentVersion, 1u);
  // A second call finds nothing to do and returns false, so the result tells whether the section
  // was changed.
  EXPECT_FALSE(old.UpgradeVersion());

  // A transport named by a former name is renamed to its current name.
  Orvandel::Utility::ReflectionUtility::AddFormerTypeName("Orvandel.GameHost.GameHostCoreWebRequest",
                                                          "Legacy.GameHost.CoreRequest");
  GameHostClientConfigNode renamed;
  renamed.webRequestType = "Legacy.GameHost.CoreRequest";
  // Validate is what replaces the name, and it can do so only because the former name was
  // registered beforehand.
  renamed.Validate();
  EXPECT_EQ(renamed.webRequestType, "Orvandel.GameHost.GameHostCoreWebRequest");
}

TEST(GameHostConfigTest, ErrorMessages) {
  using Orvandel::GameHost::GameHostRequestError;
  EXPECT_EQ(GameHostRequestError::GetMessage(60), "Session is being established. Cannot send requests.");
  EXPECT_EQ(GameHostRequestError::GetMessage(10500), "Unable to start session");
  // A code without a text gives an empty string rather than a failure.
  EXPECT_EQ(GameHostRequestError::GetMessage(2), "");
}

}  // namespace
