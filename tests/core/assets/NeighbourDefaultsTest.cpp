#include <gtest/gtest.h>

#include <map>

#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "core/services/IPluginsService.h"
#include "data/IDataService.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/core/assets/DownloadFixture.h"

namespace {

using namespace DownloadTests;

// A plug-in manager whose remote parameters a test sets.
struct ParameterPlugins : Orvandel::IPluginsService, PM::CoreModule::IConfig {
  static constexpr const char* TypeName = "Tests.ParameterPlugins";
  // Static because the core creates the instance from its type name and the test holds no pointer
  // to it. The contents outlive a test, which is why SetUp clears them.
  static inline std::map<std::string, std::string> parameters;
  bool ready = false;
  Engine::Event<> initialized, newConfig;

  bool IsInitialized() const override { return ready; }
  void Initialize() override { ready = true; }
  void Deinitialize() override { ready = false; }
  Engine::Event<>& Initialized() override { return initialized; }
  // The manager is its own configuration module; the other modules are null, as these tests read
  // parameters only.
  PM::CoreModule::IConfig* Config() override { return this; }
  PM::CoreModule::ITracking* Tracking() override { return nullptr; }
  PM::CoreModule::ISystem* System() override { return nullptr; }
  PM::CoreModule::IGameServices* GameServices() override { return nullptr; }
  PM::CoreModule::IAds* Ads() override { return nullptr; }
  PM::CoreModule::ISocial* Social() override { return nullptr; }
  // Values are handed out as the text that was set; turning them into numbers or flags is left to
  // the reader under test.
  std::string GetParameter(const std::string& key, const std::string& defaultValue) override {
    auto it = parameters.find(key);
    return it == parameters.end() ? defaultValue : it->second;
  }
  Engine::Event<>& NewConfigDownloaded() override { return newConfig; }
  bool IsInReview() override { return false; }
};

// The built-in readers over a started core: the plug-in manager's remote
// parameters and the data service's default cloud container.
class NeighbourDefaults : public CoreOnTestHost {
 protected:
  void SetUp() override {
    CoreOnTestHost::SetUp();
    ParameterPlugins::parameters.clear();
    // Registered ahead of Start, because the document built there names this type.
    plugins = &Orvandel::TypeRegistry::Register<ParameterPlugins>(ParameterPlugins::TypeName)
                   .Implements<Orvandel::IPluginsService>()
                   .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{})
                   .Info();
  }
  void TearDown() override {
    CoreOnTestHost::TearDown();
    // After the base tear-down, so the type outlasts the core that was started with it.
    Orvandel::TypeRegistry::Unregister(*plugins);
  }
  void Start(const std::string& dataSection = "{}") {
    std::string document = CoreDocument(std::string(R"("pluginsServiceType":")") + ParameterPlugins::TypeName + "\"",
                                        R"({"resources":[]})");
    // Nine is the length of the text "data":{}. If CoreDocument spelled it differently, find would
    // return npos and replace would throw std::out_of_range.
    document.replace(document.find(R"("data":{})"), 9, std::string(R"("data":)") + dataSection);
    StartCore(document);
  }

  const Orvandel::TypeInfo* plugins = nullptr;
};

TEST_F(NeighbourDefaults, RemoteParametersReadThePluginManagerWithTheirDefaults) {
  // With no parameters set, each reader has to return its own default.
  Start();
  PluginsRemoteParameters remote;
  EXPECT_EQ(remote.GET_REMOTE_PARAMETER_INT("_GAME_NEW_EVENT_LEVEL", 20), 20);
  EXPECT_EQ(remote.HOLIDAYS_TYPE(), HolidaysType::none);
  EXPECT_FALSE(remote.CHRISTMAS_MENU());
  EXPECT_EQ(remote.SPECIAL_OFFER_EVENT_PARAMS(), PluginsRemoteParameters::DefaultSpecialOfferEventParams);

  // Set while the core is running and read through the same remote object, so the reader has to
  // ask the manager anew on each call.
  ParameterPlugins::parameters = {{"_GAME_NEW_EVENT_LEVEL", "25"},
                                  {"_GAME_NEW_EVENT_LEVEL___B", "30"},
                                  {"_GAME_HOLIDAYS_TYPE", "1"},
                                  {"_GAME_CHRISTMAS_MENU", "True"},
                                  {"_GAME_SPECIAL_OFFER_EVENT_PARAMS", R"({"iterator":2,"graphicId":4})"},
                                  {"bad", "12abc"}};
  EXPECT_EQ(remote.GET_REMOTE_PARAMETER_INT("_GAME_NEW_EVENT_LEVEL", 20), 25);
  // Trailing letters spoil the whole number: "12abc" gives the default 5, not 12.
  EXPECT_EQ(remote.GET_REMOTE_PARAMETER_INT("bad", 5), 5);
  EXPECT_EQ(remote.HOLIDAYS_TYPE(), HolidaysType::christmas);
  EXPECT_TRUE(remote.CHRISTMAS_MENU());
  EXPECT_EQ(remote.SPECIAL_OFFER_EVENT_PARAMS(), R"({"iterator":2,"graphicId":4})");
  // The B group reads the B variant where there is one.
  remote.useVariantB = true;
  // The B key is the plain key with ___B added, which holds 30 here against 25.
  EXPECT_EQ(remote.GET_REMOTE_PARAMETER_INT("_GAME_NEW_EVENT_LEVEL", 20), 30);
  // No B key is set for the holidays, so the reader falls back to the plain one.
  EXPECT_EQ(remote.HOLIDAYS_TYPE(), HolidaysType::christmas);
}

TEST_F(NeighbourDefaults, SavedIntegersComeFromTheDefaultCloudContainerOrTheDeviceWhenOffline) {
  // The one container is also named as the default cloud container, which is how GetIntFromCore
  // reaches it without being told a key.
  Start(R"({"dataContainers":[{"key":"Cloud","uniqueDataIdentifier":"1","savingMode":2,"serializeOnThread":false,)"
        R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
        R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]}],)"
        R"("defaultDataContainerKey":"Cloud","defaultCloudDataContainerKey":"Cloud"})");
  auto* data = Orvandel::Core::Data();
  ASSERT_NE(data, nullptr);
  data->SetPropertyValue<int32_t>("currentTutorialFightAndInventoryStep", 7, "Cloud");
  // The same key holds 7 in the container and 3 on the device, so the value returned shows which
  // of the two was read.
  Engine::PlayerPrefs::SetInt("currentTutorialFightAndInventoryStep", 3);

  PreferencesSaveLoadManager save;
  EXPECT_EQ(save.GetIntFromCore("currentTutorialFightAndInventoryStep", 0), 7);
  EXPECT_EQ(save.GetIntFromCore("neverSaved", -4), -4);
  // The switch takes effect on the next read of the same object: the answer goes from 7 to 3.
  save.offlineGameMode = true;
  EXPECT_EQ(save.GetIntFromCore("currentTutorialFightAndInventoryStep", 0), 3);

  // Plain integers go to the device preferences under the unchanged key, whichever way they are
  // read back.
  save.SetInt("AB_FAIL", 2);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("AB_FAIL", 0), 2);
  EXPECT_EQ(save.GetInt("AB_FAIL", 0, true), 2);
  EXPECT_EQ(save.GetInt("absent", 9), 9);
}

TEST_F(NeighbourDefaults, WithoutACloudContainerSavedIntegersAreTheirDefaults) {
  Start();
  Engine::PlayerPrefs::SetInt("currentTutorialFightAndInventoryStep", 3);
  PreferencesSaveLoadManager save;
  // The 3 on the device must not leak through: offline mode is off, so a missing container means
  // the default.
  EXPECT_EQ(save.GetIntFromCore("currentTutorialFightAndInventoryStep", 0), 0);
}

// With 12, 5, 15 and 9 the result is 15, taken from the reset value; a fresh object gives 0.
TEST(StoryProgressDefault, TheRewardLevelIsTheHighestOfItsFourValues) {
  StoryProgress story;
  EXPECT_EQ(story.LastPassedLevelMain_ForRewards(), 0);
  story.lastPassedLevelMain = 12;
  story.minimumRewardLevel = 5;
  story.lastResetValue = 15;
  story.lastSmallResetValue = 9;
  EXPECT_EQ(story.LastPassedLevelMain_ForRewards(), 15);
}

}  // namespace
