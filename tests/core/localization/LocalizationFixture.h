#pragma once
// A running core with the real localization service over a test
// "localization" section, on a test host, with a stand-in data service that
// keeps the stored language in memory.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Core.h"
#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/config/ConfigTools.h"
#include "core/localization/LocalizationService.h"
#include "core/reflection/TypeRegistry.h"
#include "data/IDataService.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/DataServiceStub.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace LocaleTests {

// A data service that keeps its properties in memory; a language to find
// stored can be put in before the core starts.
class DataService : public Orvandel::CoreService, public Orvandel::Data::Testing::DataServiceStub {
 public:
  static std::optional<std::string>& Seed() {
    static std::optional<std::string> seed;
    return seed;
  }
  static DataService*& Current() {
    static DataService* current = nullptr;
    return current;
  }
  ~DataService() override {
    if (Current() == this) Current() = nullptr;
  }

 protected:
  void OnInitialize() override {
    Current() = this;
    if (Seed()) GetProperty<std::string>("localeLang", *Seed(), DefaultLocalContainerKey());
  }
  void OnDeinitialize() override {}
};

// Two languages with a few texts, English the default.
inline const char* kTwoLanguages = R"({
  "defaultLanguage": "English",
  "languages": [
    {"name": "English", "translatedName": "English", "cultureInfoName": "en-US"},
    {"name": "Arabic", "translatedName": "Arabic", "cultureInfoName": "ar-SA", "rightToLeft": true},
    {"name": "Polish", "translatedName": "Polski", "cultureInfoName": "pl-PL"}
  ],
  "languageTranslationsCollection": {
    "english": {"ID_HELLO": "Hello", "ID_GET": "Get {0}!", "ID_GET2": "Get {1}!", "ID_SWORD": "Sword",
                "ID_PAIR": "{0} and {1}", "ID_COINS": "{0} coins {{x}}"},
    "arabic": {"ID_HELLO": "\u0645\u0631\u062d\u0628\u0627", "ID_SWORD": "\u0633\u064a\u0641"},
    "polish": {"ID_HELLO": "Cze\u015b\u0107", "ID_GET": "We\u017a {0}!", "ID_SWORD": "Miecz"}
  }
})";

class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    Orvandel::Core::Reset();
    Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
    dataType_ = &Orvandel::TypeRegistry::Register<DataService>("LocaleTests.DataService")
                     .Base<Orvandel::CoreService>()
                     .Implements<Orvandel::Data::IDataService>()
                     .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{})
                     .Info();
    DataService::Seed().reset();
    Engine::Device::SetSystemLanguage("English");
  }
  void TearDown() override {
    Orvandel::Core::Reset();
    host.reset();
    Orvandel::TypeRegistry::Unregister(*dataType_);
    DataService::Seed().reset();
    Engine::Device::SetSystemLanguage(std::nullopt);
    Engine::Resources::SetRoot({});
  }

  // Starts the core with this "localization" section (none when empty), data
  // service and extra sections ("key":{...}); a stored language is put in the
  // test data service first.
  void StartCore(const std::string& section, std::optional<std::string> stored = std::nullopt,
                 const std::string& dataServiceType = "LocaleTests.DataService", const std::string& extra = "") {
    DataService::Seed() = stored;
    std::string document = std::string(R"({"servicesFacade":{"initializeCoreAutomatically":false,)") +
                           R"("remoteConfigHandlerTypeName":"","servicesConfig":{)" +
                           R"("dataServiceType":")" + dataServiceType + R"(",)" +
                           R"("localizationServiceType":"Orvandel.Localization.LocalizationService"}},)" +
                           R"("diagnostics":{"throwExceptions":"true"})";
    if (!section.empty()) document += R"(,"localization":)" + section;
    if (!extra.empty()) document += "," + extra;
    document += "}";
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json") << document;
    Engine::Resources::SetRoot(resources.Path());
    host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{.dataFolder = data.Path()});
    Restart();
    // Fonts are read from the shipped resources.
    Engine::Resources::SetRoot({});
  }

  // Starts the core (again) on the running host.
  void Restart() {
    bool done = false;
    Orvandel::Core::Initialize([&](bool) { done = true; });
    ASSERT_TRUE(host->RunUntil([&] { return done; }, 100));
    ASSERT_TRUE(Orvandel::Core::IsInitialized());
  }
  void Stop() {
    bool stopped = false;
    Orvandel::Core::Deinitialize([&] { stopped = true; });
    ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 100));
  }

  Orvandel::Localization::LocalizationService& Service() {
    auto* service = dynamic_cast<Orvandel::Localization::LocalizationService*>(Orvandel::Core::Localization());
    EXPECT_NE(service, nullptr);
    return *service;
  }
  std::string StoredLanguage() {
    auto* data = DataService::Current();
    if (!data) return "<none>";
    return data->GetProperty<std::string>("localeLang", "<none>", data->DefaultLocalContainerKey())->Value();
  }

  Quenthal::Testing::TempFolder resources;
  Quenthal::Testing::TempFolder data;
  std::unique_ptr<Engine::TestHost> host;
  const Orvandel::TypeInfo* dataType_ = nullptr;
};

}  // namespace LocaleTests
