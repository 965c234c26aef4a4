#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/config/ConfigTools.h"
#include "core/initialization/ServicesFacadeConfig.h"
#include "core/input/InputConfig.h"
#include "core/utility/TypeRegistry.h"
#include "core/logging/LoggerConfiguratorConfigNode.h"
#include "engine/testing/TestHost.h"

namespace {

// Pins what the shipped configuration document says.
TEST(ShippedConfig, SectionsAndServices) {
  Orvandel::RegisterCoreTypes();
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
  // The document the program runs with is the one the build digested.
  auto text = Orvandel::Config::ConfigTools::LoadConfigText();
  ASSERT_TRUE(text);
  EXPECT_TRUE(Orvandel::Config::ConfigTools::IsConfigFileUnchanged());
}

}  // namespace
