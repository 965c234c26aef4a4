#include <gtest/gtest.h>

#include <algorithm>

#include "core/Core.h"
#include "core/assets/AssetsConfigNode.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/config/ConfigTools.h"
#include "core/initialization/ServicesFacadeConfig.h"
#include "core/input/InputConfig.h"
#include "core/logging/LoggerConfiguratorConfigNode.h"
#include "core/platform/Application.h"
#include "core/reflection/TypeRegistry.h"
#include "data/datapoints/DataPointService.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"

namespace {

// Pins what the shipped configuration document says.
TEST(ShippedConfig, SectionsAndServices) {
  Orvandel::RegisterFrameworkTypes();
  Engine::TestHost host;
  auto config = Orvandel::Config::ConfigTools::LoadConfigFromFile();
  ASSERT_TRUE(config);
  auto facade = config->GetDeserializedPropertyTree<Orvandel::Initialization::ServicesFacadeConfig>("servicesFacade");
  ASSERT_TRUE(facade);
  EXPECT_TRUE(facade->initializeCoreAutomatically);
  EXPECT_FALSE(facade->waitForRemoteConfig);
  EXPECT_EQ(facade->coreInitScenePath, "");
  EXPECT_EQ(facade->servicesConfig.loggerConfiguratorServiceType,
            "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService");
  EXPECT_EQ(config->GetProperty("servicesFacade/servicesConfig/engineHostServiceType")->Value(),
            "Orvandel.Engine.EngineHostService");
  // Every keyed service the program starts is named, and every name is a
  // registered class (the plug-ins bridge is registered by the program).
  const std::pair<const char*, const char*> named[] = {
      {"loggerConfiguratorServiceType", "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService"},
      {"engineHostServiceType", "Orvandel.Engine.EngineHostService"},
      {"dataServiceType", "Orvandel.Data.DataService"},
      {"activityModuleType", "Orvandel.ActivityService"},
      {"localizationServiceType", "Orvandel.Localization.LocalizationService"},
      {"inputServiceType", "Orvandel.Input.InputService"},
      {"pluginsServiceType", "PM.CoreModule.PluginsService"},
  };
  for (const auto& [key, type] : named) {
    SCOPED_TRACE(key);
    auto property = config->GetProperty(std::string("servicesFacade/servicesConfig/") + key);
    ASSERT_TRUE(property);
    EXPECT_EQ(property->Value(), type);
    if (std::string_view(key) != "pluginsServiceType") {
      EXPECT_NE(Orvandel::TypeRegistry::Find(std::string_view(type)), nullptr);
    }
  }
  auto input = config->GetDeserializedPropertyTree<Orvandel::Input::InputConfig>("inputConfig");
  ASSERT_TRUE(input);
  EXPECT_TRUE(input->createEventSystem);
  EXPECT_EQ(config->GetProperty("diagnostics/throwExceptions")->Value(), "true");
  auto logger = config->GetDeserializedPropertyTree<Orvandel::FilteredLoggerConfigurator::LoggerConfiguratorConfigNode>(
      "logger");
  ASSERT_TRUE(logger);
  EXPECT_EQ(logger->TypeFilter(), Orvandel::Severity::All);
  EXPECT_NE(logger->OutputProviderType(), nullptr);
  // The assets service: no resources yet, a server address that says it is
  // a placeholder.
  EXPECT_EQ(config->GetProperty("servicesFacade/servicesConfig/assetsServiceType")->Value(),
            "Orvandel.Assets.AssetsService");
  auto assets = config->GetDeserializedPropertyTree<Orvandel::Assets::AssetsConfigNode>("CoreAssets");
  ASSERT_TRUE(assets);
  EXPECT_EQ(assets->timeout, 60000);
  EXPECT_EQ(assets->temporaryResourcesRetention, 7);
  EXPECT_NE(assets->serverConfig.url.find("placeholder"), std::string::npos);
  // Every bundle listed ships built in: its streaming-assets copy is the
  // version the game needs, so no asset server is asked for it.
  EXPECT_FALSE(assets->resources.empty());
  for (const auto& resource : assets->resources)
    for (const auto& variant : resource.variants) {
      SCOPED_TRACE(resource.identifier);
      EXPECT_EQ(variant.versionInStreamingAssets, variant.requiredVersion);
      EXPECT_FALSE(variant.streamingAssetsPath.empty());
    }
  // The document the program runs with is the one the build digested.
  auto text = Orvandel::Config::ConfigTools::LoadConfigText();
  ASSERT_TRUE(text);
  EXPECT_TRUE(Orvandel::Config::ConfigTools::IsConfigFileUnchanged());
}

// The core started from the shipped document runs the content-bundle
// downloader after the assets service it requires; with no resources
// configured, no bundle is needed and every pass ends at once.
TEST(ShippedConfig, TheContentBundleDownloaderStartsAfterTheAssetsService) {
  Orvandel::RegisterFrameworkTypes();
  Orvandel::Core::Reset();
  Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
  Engine::TestHost host;
  const std::string previousDataPath = Orvandel::Utility::Application::PersistentDataPath();
  Orvandel::Utility::Application::SetPersistentDataPath(host.DataFolder().generic_string());
  // The document asks for an automatic start on first use.
  Orvandel::Core::Initialize();
  ASSERT_TRUE(host.RunUntil([] { return Orvandel::Core::IsInitialized(); }, 100));

  std::vector<std::string> order;
  for (const auto& service : Orvandel::Core::CoreInitializer().Services())
    order.push_back(service->ServiceType() ? service->ServiceType()->FullName() : std::string());
  const auto assets = std::find(order.begin(), order.end(), "Orvandel.Assets.AssetsService");
  const auto downloader = std::find(order.begin(), order.end(), "DownloadAssetsManagerSpace.DownloadAssetsManager");
  ASSERT_NE(assets, order.end());
  ASSERT_NE(downloader, order.end());
  EXPECT_LT(assets, downloader);

  auto* manager = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->variantID, "android");
  EXPECT_TRUE(manager->GetAvailableBundles().empty());
  EXPECT_TRUE(manager->CheckAllAssetsDownloaded());
  EXPECT_TRUE(manager->CheckAllAssetsLoaded());
  bool loaded = false;
  manager->StartLoadingAssets([&] { loaded = true; });
  EXPECT_TRUE(loaded);

  // Player accounts link through the platform game services.
  auto* dataPoints = Orvandel::Core::GetService<Orvandel::DataPoints::DataPointService>();
  ASSERT_NE(dataPoints, nullptr);
  std::shared_ptr<Orvandel::DataPoints::Aliasing::AliasingService> aliasing;
  EXPECT_TRUE(dataPoints->TryGetAliasingService("GameServices", aliasing));

  Orvandel::Core::Reset();
  Orvandel::Utility::Application::SetPersistentDataPath(previousDataPath);
}

}  // namespace
