/*
 * Runs PlayersEvaluationManager against faked remote parameters, a faked cloud save and a recorder
 * of attribution events. A test usually fills the parameters, calls Begin to start the core and
 * the component, then raises video or purchase events and compares the event names sent and the
 * PE_ values stored. Order matters: the ad income and the threshold tables are read during set-up,
 * so they must be in place first, while the enabling switches still take effect when changed
 * later. The opening test checks the built-in tables alone and needs no core.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/analytics/PlayersEvaluationManager.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "sdk/plugins/PluginsTypes.h"
#include "sdk/store/Store.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Players_Evaluation::PlayersEvaluationManager;
using Quenthal::Testing::CloudSaveFake;

std::vector<std::string> Names(const PlayersEvaluationManager::EventTable& table) {
  std::vector<std::string> names;
  for (const auto& [name, threshold] : table) names.push_back(name);
  return names;
}

// The manager on a started core with the desktop plug-ins bridge (whose
// country is the device culture's region), a plug-in manager fake and the
// attribution events recorded.
class PlayersEvaluation : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // The base fixture comes up first because the recorder needs the host. The plug-in types are
  // registered ahead of Begin, whose configuration names the plug-ins service as text. US is the
  // country unless a test picks another culture.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    recorder.emplace();  // its desktop provider reads the host's clock
    PM::CoreModule::RegisterPluginsTypes();
    SetCountryOfCulture("en-US");
  }
  void TearDown() override {
    // Culture and time scale are global settings that outlive the fixture. Without this reset a
    // test that chose fr-FR or paused time would pass that on to the next one.
    Engine::Device::SetCurrentCultureName(std::nullopt);
    Engine::Time::SetTimeScale(1);
    CloudSaveFixture::TearDown();
    recorder.reset();
  }

  void SetCountryOfCulture(const std::string& culture) { Engine::Device::SetCurrentCultureName(culture); }

  // Starts the core, then the component; the single host step lets its start-up run, so results
  // such as baseIncomeFromAds can be read on return. Parameters used by the set-up must be filled
  // before this call.
  PlayersEvaluationManager& Begin() {
    StartCore(CloudSaveFake::TypeName, "{}", R"(,"pluginsServiceType":"PM.CoreModule.PluginsService")");
    manager = Engine::GameObject::Create("PlayersEvaluation")->AddComponent<PlayersEvaluationManager>();
    host->Step();
    return *manager;
  }

  void Videos(int count) {
    for (int i = 0; i < count; ++i) Orvandel::Core::Plugins()->Ads()->Video()->ShowingSuccess().Raise("rewarded");
  }

  // Uses T{} as the default, so a key that was never written reads as 0 or false. Expecting 0
  // therefore does not tell an untouched counter from a stored zero.
  template <class T>
  T Stored(const char* key) {
    return data->GetProperty<T>(key, T{})->Value();
  }

  std::vector<std::string> Sent() const { return recorder->AttributionNames(); }

  Quenthal::Testing::RemoteParametersFake pm;
  std::optional<Quenthal::Testing::AnalyticsRecorder> recorder;
  PlayersEvaluationManager* manager = nullptr;
};

// ---------------------------------------------------------------- built-in data

TEST(PlayersEvaluationTables, BuiltInThresholdsAndBaseCostsAreTheShippedOnes) {
  const auto& ads = PlayersEvaluationManager::BuiltInAdValueEvents();
  const auto& values = PlayersEvaluationManager::BuiltInValueEvents();
  ASSERT_EQ(ads.size(), 17u);
  ASSERT_EQ(values.size(), 23u);
  // Samples the first and last row of each table and the places where the spacing jumps: 0.50 at
  // index 9 is followed by 0.75 at index 10, and 5.00 at index 16 by 10 at index 17.
  const struct {
    const PlayersEvaluationManager::EventTable* table;
    size_t index;
    const char* name;
    float threshold;
  } cells[] = {
      {&ads, 0, "af_ad_value_0_05", 0.05f},  {&ads, 9, "af_ad_value_0_50", 0.50f},
      {&ads, 10, "af_ad_value_0_75", 0.75f}, {&ads, 16, "af_ad_value_5_00", 5.00f},
      {&values, 0, "af_value_0_05", 0.05f},  {&values, 16, "af_value_5_00", 5.00f},
      {&values, 17, "af_value_10_00", 10.0f}, {&values, 22, "af_value_50_00", 50.0f},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((*c.table)[c.index].first, c.name);
    EXPECT_EQ((*c.table)[c.index].second, c.threshold);
  }
  // The total table starts with the ad table's thresholds, and both ascend.
  for (size_t i = 0; i < ads.size(); ++i) EXPECT_EQ(values[i].second, ads[i].second);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1].second, values[i].second);

  const auto& costs = PlayersEvaluationManager::localBaseCostInApp;
  EXPECT_EQ(costs.size(), 53u);
  const struct {
    const char* product;
    const char* cost;
  } products[] = {
      {"Kestrune_SpecialWelcomeOfferSmall", "4.99"},    {"Kestrune_SpecialWelcomeOfferBig", "29.99"},
      {"Kestrune_SpecialOfferHelpReaperSmall", "4.99"}, {"Kestrune_SpecialOfferHelpSpearmanBig", "9.99"},
      {"Kestrune_SpecialOfferNewLandSpender3", "14.99"}, {"Kestrune_SpecialOfferUpgradeSpender5", "49.99"},
      {"Kestrune_SpecialOfferItemsAndCurrencySpender4", "29.99"}, {"Kestrune_EventSpender3", "19.99"},
      {"Kestrune_EventSpender5", "99.99"},              {"Kestrune_DiamondsLargePack", "7.99"},
      {"Kestrune_DiamondsBiggerWhalePackDouble", "99.99"}, {"Kestrune_Basic", "3.99"},
      {"Kestrune_SmallRubiesPack", "4.99"},             {"Kestrune_LargeRubiesPack", "49.99"},
  };
  for (const auto& p : products) {
    SCOPED_TRACE(p.product);
    ASSERT_TRUE(costs.contains(p.product));
    EXPECT_EQ(costs.at(p.product), p.cost);
  }
}

// The parameter key is base_cost_ followed by the product name, and entries set after Begin still
// count because the lookup happens at the call. A parameter that is present but unreadable, such
// as free, gives 0.
TEST_F(PlayersEvaluation, BaseCostIsTheParameterThenTheBuiltInValue) {
  Begin();
  pm.remote["base_cost_Kestrune_Basic"] = "2,5";
  pm.local["base_cost_Kestrune_Basic"] = "9";
  pm.local["base_cost_Kestrune_DiamondsSmallPack"] = "1.5";
  pm.remote["base_cost_Kestrune_EventSpender1"] = "free";
  const struct {
    const char* product;
    float cost;
  } cases[] = {
      {"Kestrune_Basic", 2.5f},               // remote wins, comma decimal
      {"Kestrune_DiamondsSmallPack", 1.5f},   // local when no remote
      {"Kestrune_DiamondsLargePack", 7.99f},  // built-in
      {"Kestrune_EventSpender1", 0.0f},       // unreadable
      {"Unknown_Product", 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayersEvaluationManager::GetBaseCostInApp(c.product), c.cost) << c.product;

  // A product without any value is still counted.
  manager->HandlePurchaseSucceded("Unknown_Product");
  EXPECT_EQ(Stored<int32_t>("PE_PurchaseCounter"), 1);
  EXPECT_EQ(Stored<float>("PE_PurchaseValue"), 0.0f);
}

// ---------------------------------------------------------------- thresholds

TEST_F(PlayersEvaluation, VideosSendEachMilestoneOnceInSinglePrecision) {
  // An income of 20 adds 20 / 1000 = 0.02 per video. Three videos make 0.06 and pass 0.05. Five
  // would make 0.10 on paper, yet the single-precision sum ends just below it, so the 0.10
  // milestones wait for the sixth video at 0.12. Changing the accumulation type or rounding the
  // sum could move an event to another video.
  pm.remote["PE_ADS_PROPERTIES"] = "US=20;DE=8";
  Begin();
  EXPECT_TRUE(manager->remoteDataForAds);
  EXPECT_EQ(manager->GetBaseIncomeFromAds(), 20.0f);

  Videos(2);
  EXPECT_TRUE(Sent().empty());
  Videos(1);  // 0.06
  EXPECT_EQ(Sent(), (std::vector<std::string>{"af_ad_value_0_05", "af_value_0_05"}));
  Videos(2);  // five steps of 0.02 stay below 0.10
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_LT(Stored<float>("PE_AdsValue"), 0.10f);
  Videos(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"af_ad_value_0_05", "af_value_0_05", "af_ad_value_0_10",
                                              "af_value_0_10"}));
  for (const auto& sent : recorder->Attributions()) EXPECT_EQ(sent.value, "");
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 6);
  EXPECT_EQ(Stored<float>("PE_CurrentAdValueEvent"), 0.10f);
  EXPECT_EQ(Stored<float>("PE_CurrentValueEvent"), 0.10f);
  EXPECT_TRUE(data->saveRequests.empty());  // no auto-save by default
}

// With an income of 25, two videos give 0.025 + 0.025 = 0.05, exactly the first threshold, so the
// comparison has to include equality.
TEST_F(PlayersEvaluation, AValueThatLandsOnAThresholdReachesIt) {
  pm.remote["PE_ADS_PROPERTIES"] = "US=25";
  Begin();
  Videos(2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"af_ad_value_0_05", "af_value_0_05"}));
}

TEST_F(PlayersEvaluation, ALargePurchaseSendsEverySkippedTotalMilestoneInOrder) {
  pm.remote["PE_ADS_PROPERTIES"] = "US=20";
  Begin();
  PM::PluginManager::Store::PurchaseSucceeded().Raise("Kestrune_DiamondsLargePack",
                                                      PM::PurchaseEventArgs{"Kestrune_DiamondsLargePack"});
  std::vector<std::string> expected = Names(PlayersEvaluationManager::BuiltInValueEvents());
  expected.resize(17);  // up to "af_value_5_00"
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(Stored<float>("PE_CurrentAdValueEvent"), 0.0f);
  EXPECT_EQ(Stored<float>("PE_CurrentValueEvent"), 5.0f);
  EXPECT_EQ(Stored<int32_t>("PE_PurchaseCounter"), 1);
  EXPECT_EQ(Stored<float>("PE_PurchaseValue"), 7.99f);
}

// FR is not in the list, so the default income of 40 applies and each video adds 0.04. While the
// events are held back the sum grows but the milestones stay unreported; the fourth video, at
// 0.16, then sends 0.05, 0.10 and 0.15, first for ads and then for the total.
TEST_F(PlayersEvaluation, OtherCountriesCountSilentlyUntilTheirEventsAreSwitchedOn) {
  SetCountryOfCulture("fr-FR");
  pm.remote["PE_ADS_PROPERTIES"] = "US=20;DE=8";
  pm.remote["PE_DEFAULT_INCOME_FROM_ADS"] = "40";
  Begin();
  EXPECT_FALSE(manager->remoteDataForAds);
  EXPECT_EQ(manager->baseIncomeFromAds, 40.0f);
  Videos(3);  // 0.12
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 3);
  EXPECT_FLOAT_EQ(Stored<float>("PE_AdsValue"), 0.12f);

  pm.remote["PE_ENABLED_OTHER_COUNTRY_EVENTS"] = "TRUE";
  Videos(1);  // 0.16
  EXPECT_EQ(Sent(), (std::vector<std::string>{"af_ad_value_0_05", "af_ad_value_0_10", "af_ad_value_0_15",
                                              "af_value_0_05", "af_value_0_10", "af_value_0_15"}));
}

// An entry counts even when its value cannot be read: DE=lots sets remoteDataForAds yet yields the
// default 3. The same manager is set up again for each row, so a later list without an entry has
// to turn the flag back off.
TEST_F(PlayersEvaluation, CountryLookupAndItsFallbacks) {
  const struct {
    const char* culture;
    const char* list;
    bool hasEntry;
    float income;
  } cases[] = {
      {"en", "US=20;ZZ=1", true, 1.0f},        // no country: "ZZ"
      {"de-DE", "US=20;DE=8,5", true, 8.5f},   // comma decimal
      {"de-DE", "US=20;DE=lots", true, 3.0f},  // entry without a readable value: the default
      {"de-DE", "US=20;de=8", false, 3.0f},    // names compared exactly
      {"de-DE", "US=20;DE", false, 3.0f},      // unreadable list: no entry
      {"de-DE", "DE=8;DE=9", false, 3.0f},     // a name twice: unreadable
  };
  pm.remote["PE_DEFAULT_INCOME_FROM_ADS"] = "3";
  Begin();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " " + c.list);
    SetCountryOfCulture(c.culture);
    pm.remote["PE_ADS_PROPERTIES"] = c.list;
    manager->SetupAdsProperties();
    EXPECT_EQ(manager->remoteDataForAds, c.hasEntry);
    EXPECT_EQ(manager->baseIncomeFromAds, c.income);
  }
}

// Three videos reach 0.06, and the 0.05 marks are stored although nothing is sent. Switching
// attribution on later therefore reports only thresholds passed from then on; the fourth video, at
// 0.08, passes none.
TEST_F(PlayersEvaluation, AttributionOffStillAdvancesTheReportedMilestones) {
  pm.remote["PE_ADS_PROPERTIES"] = "US=20";
  pm.remote["PE_ENABLED_APPSFLYER_EVENTS"] = "false";
  Begin();
  Videos(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Stored<float>("PE_CurrentAdValueEvent"), 0.05f);
  EXPECT_EQ(Stored<float>("PE_CurrentValueEvent"), 0.05f);
  pm.remote["PE_ENABLED_APPSFLYER_EVENTS"] = "true";
  Videos(1);  // 0.08: the 0.05 milestones are not sent late
  EXPECT_TRUE(Sent().empty());
}

// Counting and saving stop together: three videos and a purchase leave no save request while the
// system is off. Once it is on, without a new set-up, one video and one purchase ask for one save
// each.
TEST_F(PlayersEvaluation, SwitchedOffSystemCountsNothingAndAutoSaveSavesTheCloudContainer) {
  pm.remote["PE_ADS_PROPERTIES"] = "US=20";
  pm.remote["PE_ENABLED_SYSTEM"] = "false";
  pm.remote["PE_AUTO_SAVE"] = "true";
  Begin();
  EXPECT_TRUE(manager->autoSave);
  Videos(3);
  manager->HandlePurchaseSucceded("Kestrune_Basic");
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 0);
  EXPECT_EQ(Stored<int32_t>("PE_PurchaseCounter"), 0);
  EXPECT_TRUE(data->saveRequests.empty());

  pm.remote["PE_ENABLED_SYSTEM"] = "True";
  Videos(1);
  manager->HandlePurchaseSucceded("Kestrune_Basic");
  EXPECT_EQ(data->saveRequests, (std::vector<std::string>{"Cloud", "Cloud"}));
}

// ---------------------------------------------------------------- remote tables

TEST_F(PlayersEvaluation, RemoteTablesReplaceTheBuiltInOnesOnlyWhenReadableAsAWhole) {
  // A list is taken or rejected as a unit. Empty parts around semicolons are skipped and 0,02
  // reads as a number, but one bad part, such as second without a value, discards first=0.01 as
  // well.
  const struct {
    const char* list;
    std::vector<std::string> names;  // empty: the built-in table stays
  } cases[] = {
      {"first=0.01;;second=0,02;", {"first", "second"}},
      {"first=0.01;second", {}},        // no "="
      {"first=0.01;first=0.02", {}},    // a name twice
      {"first=0.01;second=much", {}},   // no number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    pm.remote["PE_REMOTE_PARAMETERS_AD_VALUES"] = "true";
    pm.remote["PE_PARAMETERS_AD_VALUES"] = c.list;
    pm.remote["PE_REMOTE_PARAMETERS_VALUES"] = "true";
    pm.remote["PE_PARAMETERS_VALUES"] = c.list;
    pm.remote["PE_AUTO_SAVE"] = "true";
    // Not started: only the set-up under test runs.
    auto& table = *Engine::GameObject::Create("Tables")->AddComponent<PlayersEvaluationManager>();
    table.SetProperties();
    const auto builtInAds = Names(PlayersEvaluationManager::BuiltInAdValueEvents());
    const auto builtInValues = Names(PlayersEvaluationManager::BuiltInValueEvents());
    EXPECT_EQ(Names(table.ad_value_events), c.names.empty() ? builtInAds : c.names);
    EXPECT_EQ(Names(table.value_events), c.names.empty() ? builtInValues : c.names);
    EXPECT_TRUE(table.autoSave);  // the rest of the set-up still runs
  }
  // Switched off, the list is not read at all.
  pm.remote["PE_REMOTE_PARAMETERS_AD_VALUES"] = "false";
  pm.remote["PE_PARAMETERS_AD_VALUES"] = "first=0.01";
  auto& table = *Engine::GameObject::Create("Tables")->AddComponent<PlayersEvaluationManager>();
  table.SetProperties();
  EXPECT_EQ(table.ad_value_events.size(), 17u);
}

// ---------------------------------------------------------------- waits and subscriptions

TEST_F(PlayersEvaluation, EarlyVideosAreCountedOnceReadyAfterSecondsOfRealTimeEvenWhilePaused) {
  // The video arrives while neither the plug-in manager nor the cloud container is usable, so it
  // has to be held. Readiness of the first runs the set-up at once, without a host step; the held
  // video is counted only when the container is usable too. Time scale 0 shows that the wait does
  // not run on scaled game time.
  pm.remote["PE_ADS_PROPERTIES"] = "US=20";
  pm.SetReady(false);
  Begin();
  data->containerReady = false;
  Engine::Time::SetTimeScale(0);
  Videos(1);
  host->StepSeconds(2.5);
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 0);
  EXPECT_EQ(manager->baseIncomeFromAds, 0.0f);  // set up only once ready

  pm.SetReady(true);
  EXPECT_EQ(manager->baseIncomeFromAds, 20.0f);
  host->StepSeconds(1.5);
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 0);  // the cloud container is not usable yet
  data->containerReady = true;
  host->StepSeconds(1.15);
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 1);
  host->StepSeconds(3);
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 1);  // once, not once per retry
}

// Raising the success event again stands for a restart of the core. A handler added on top of the
// earlier one would count the single video two or three times.
TEST_F(PlayersEvaluation, ACoreRestartKeepsExactlyOneVideoSubscription) {
  Begin();
  Orvandel::Core::InitializationSucceeded().Raise();
  Orvandel::Core::InitializationSucceeded().Raise();
  Videos(1);
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 1);
}

// The plug-in manager is not ready when the object goes, so the wait for it is still open along
// with the event subscriptions. After the destruction and the step, the manager pointer dangles
// and must not be used.
TEST_F(PlayersEvaluation, AGoneManagerLeavesNoHandlerBehind) {
  pm.SetReady(false);
  Begin();
  Engine::GameObject::Destroy(manager->GetGameObject());
  host->Step();
  // Each of these would reach freed memory through a handler left behind.
  pm.SetReady(true);
  Videos(1);
  PM::PluginManager::Store::PurchaseSucceeded().Raise("Kestrune_Basic", PM::PurchaseEventArgs{"Kestrune_Basic"});
  Orvandel::Core::InitializationSucceeded().Raise();
  EXPECT_EQ(Stored<int32_t>("PE_AdsCounter"), 0);
  EXPECT_EQ(Stored<int32_t>("PE_PurchaseCounter"), 0);
}

// ---------------------------------------------------------------- tutorial

TEST_F(PlayersEvaluation, TutorialEventGoesOncePerProfileOnceThePluginManagerIsReady) {
  // A call made before the plug-in manager is ready must not store the flag, or the event would be
  // lost for that profile. Once the event has gone out, the saved flag stops repeats, and removing
  // it allows one more.
  pm.remote["PE_ENABLED_SYSTEM"] = "false";  // not needed for this one
  Begin();
  pm.SetReady(false);
  PlayersEvaluationManager::TutorialFinished();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Stored<bool>("PE_TutorialFinished"));

  pm.SetReady(true);
  PlayersEvaluationManager::TutorialFinished();
  PlayersEvaluationManager::TutorialFinished();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"af_tutorial_finished"}));
  EXPECT_TRUE(Stored<bool>("PE_TutorialFinished"));

  // Another profile starts without the flag.
  data->RemoveProperty("PE_TutorialFinished");
  PlayersEvaluationManager::TutorialFinished();
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace
