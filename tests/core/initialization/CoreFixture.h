#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/assets/download/DownloadAssetsTypes.h"
#include "core/config/ConfigTools.h"
#include "core/reflection/TypeRegistry.h"
#include "data/consent/PrivacyTypes.h"
#include "data/datapoints/DataPointTypes.h"
#include "data/gamehost/GameHostTypes.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/core/initialization/FakeServices.h"
#include "tests/support/TempFolder.h"

// A fresh core over a test configuration document, on a test host.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    // The stand-ins take the place of the real plain services.
    for (const char* real : {"Orvandel.GameHost.GameHostClient", "Orvandel.DataPoints.DataPointService",
                             "Orvandel.Privacy.ConsentService",
                             "DownloadAssetsManagerSpace.DownloadAssetsManager"})
      if (const auto* type = Orvandel::TypeRegistry::Find(std::string_view(real))) Orvandel::TypeRegistry::Unregister(*type);
    Fakes::RegisterGameServices();
  }
  void TearDown() override {
    // The core lets go of its services while the host still exists, and the fake types are
    // unregistered only after that.
    Orvandel::Core::Reset();
    host.reset();
    Fakes::Unregister();
    // The real services come back for the tests that follow in this program.
    Orvandel::GameHost::RegisterGameHostServices();
    Orvandel::DataPoints::RegisterDataPointServices();
    Orvandel::Privacy::RegisterConsentService();
    DownloadAssetsManagerSpace::RegisterDownloadAssetsTypes();
    // WriteConfig pointed the root at this fixture's own folder, where later tests must not look.
    Engine::Resources::SetRoot({});
  }
  void WriteConfig(const std::string& document) {
    std::filesystem::create_directories(resources.Path() / "Core");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // root is switched to it.
    std::ofstream(resources.Path() / "Core" / "config.json") << document;
    Engine::Resources::SetRoot(resources.Path());
  }
  void StartHost(const std::string& prefsPath = ":memory:") {
    // On a repeated call the new host is built before the assignment destroys the old one.
    host = std::make_unique<Engine::TestHost>(
        Engine::TestHostOptions{.frameTime = 0.1f, .preferencesPath = prefsPath, .dataFolder = data.Path()});
  }

  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::TempFolder data;
  std::unique_ptr<Engine::TestHost> host;
};
