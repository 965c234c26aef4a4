#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "balance/calculator/DataHandler.h"
#include "balance/loader/AllDataSets.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

// The feature loaders with the names the rest of the game and the stored
// copies know them by.
struct Loader {
  const char* key;
  const char* path;
  const char* prefix;
  const char* carrier;
  std::function<FeatureDataSetLoader*()> instance;
};

template <class T>
std::function<FeatureDataSetLoader*()> InstanceOf() {
  return [] { return T::Instance(); };
}

const std::vector<Loader>& FeatureLoaders() {
  static const std::vector<Loader> loaders = {
      {"SHOP_DATA", "JSONs/json_shopItemsData", "SHOP DATA", "ShopData", InstanceOf<ShopDataHandler>()},
      {"SPECIALEVENTS_DATA", "JSONs/json_specialEvents", "SPECIAL EVENTS DATA", "SpecialEventsData",
       InstanceOf<SpecialEventsDataHandler>()},
      {"CHARACTERS_DATA", "JSONs/json_charactersData", "CHARACTERS DATA", "CharactersData",
       InstanceOf<CharactersDataHandler>()},
      {"TROPHYROAD_DATA", "JSONs/json_trophyRoad", "TROPHY ROAD DATA", "TrophyRoadData",
       InstanceOf<TrophyRoadDataHandler>()},
      {"INCENTIVEREWARDS_DATA", "JSONs/json_incentiveRewards", "INCENTIVE REWARDS DATA", "IncentiveRewardsData",
       InstanceOf<IncentiveRewardsDataHandler>()},
      {"MISSIONS_DATA", "JSONs/json_missions", "MISSIONS DATA", "MissionsData", InstanceOf<MissionsDataHandler>()},
      {"WORLDBOSS_DATA", "JSONs/json_worldBoss", "WORLD BOSS DATA", "WorldBossData",
       InstanceOf<WorldBossDataHandler>()},
      {"VIP_DATA", "JSONs/json_vip", "VIP DATA", "VipData", InstanceOf<VipDataHandler>()},
      {"CHESTS_DATA", "JSONs/json_chests", "CHESTS DATA", "ChestsData", InstanceOf<ChestsDataHandler>()},
      {"ENCHANTMENTS_DATA", "JSONs/json_enchantmentsData", "ENCHANTMENTS DATA", "EnchantmentsData",
       InstanceOf<EnchantmentsDataHandler>()},
      {"SURVIVALTOWER_DATA", "JSONs/json_survivalTower", "SurvivalTower DATA", "SurvivalTowerData",
       InstanceOf<SurvivalTowerDataHandler>()},
      {"COLOSSEUM_DATA", "JSONs/json_colosseum", "COLOSSEUM DATA", "ColosseumData",
       InstanceOf<ColosseumDataHandler>()},
  };
  return loaders;
}

// Also a document the free rewards' loader takes (one cycle of four steps)
// the survival tower's (one floor) and the special events' (six events).
std::string Doc(const std::string& tag, int revision) {
  return R"({"jsonRevision":)" + std::to_string(revision) + R"(,"tag":")" + tag +
         R"(","cycles":[[{"tId":0},{"tId":0},{"tId":0},{"tId":0}]],"floors":[{}],)"
         R"("specialEvents":[{},{},{},{},{},{}]})";
}

std::string TagOf(const FeatureDataSetLoader& loader) {
  if (!loader.jsonParsedData) return "<none>";
  const Engine::JsonValue* tag = loader.jsonParsedData->Find("tag");
  return tag ? tag->AsString() : "<no tag>";
}

class FeatureDataSetsTest : public ::testing::Test {
 protected:
  static std::string Cached(const std::string& key) { return Engine::PlayerPrefs::GetString(key, "<none>"); }

  // The balance loader's key and the features', in the set-up's order.
  static std::vector<std::string> AllKeys() {
    std::vector<std::string> keys = {GMCalculator::DataHandler::jsonPluginManagerKey};
    for (const Loader& loader : FeatureLoaders()) keys.emplace_back(loader.key);
    return keys;
  }
  // The data-set keys fetched from the plug-in manager, in order.
  std::vector<std::string> FetchedDataSets() const {
    const std::vector<std::string> all = AllKeys();
    std::vector<std::string> fetched;
    for (const std::string& key : plugins.fetched)
      if (std::find(all.begin(), all.end(), key) != all.end()) fetched.push_back(key);
    return fetched;
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
};

// The set-up's first step prepares the balance tables, then the twelve
// feature data sets, each once and in this order.
TEST_F(FeatureDataSetsTest, AllDataSetsArePreparedOnceEachInTheSetUpOrder) {
  std::vector<std::string> prefixes = {"GMCALCULATOR"};
  GMCalculator::DataHandler::Instance()->debugMode = true;
  for (const Loader& loader : FeatureLoaders()) {
    loader.instance()->debugMode = true;
    prefixes.emplace_back(loader.prefix);
  }
  Testing::LogCapture log;

  PrepareAllDataSets();

  std::vector<std::string> started;
  for (const auto& line : log.Lines())
    if (line.message.ends_with(": Trying to prepare remote set of data.^"))
      started.push_back(line.message.substr(1, line.message.find(':') - 1));
  EXPECT_EQ(started, prefixes);
  EXPECT_EQ(FetchedDataSets(), AllKeys());
}

// Each loader's own key, built-in document and carrier, through the copy it
// chooses: the built-in one at a first start, a remote one of a higher
// revision (cached), the cached one on a tie.
TEST_F(FeatureDataSetsTest, EachLoaderChoosesItsCopyByRevisionUnderItsOwnKeys) {
  for (const Loader& row : FeatureLoaders()) {
    SCOPED_TRACE(row.key);
    FeatureDataSetLoader* loader = row.instance();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->GetGameObject()->Name(), row.carrier);
    EXPECT_EQ(loader->currentDataSource, FeatureDataSetLoader::DataSource::Remote);
    const std::string builtIn = Engine::Resources::LoadText(row.path).value_or("<missing>");
    const Engine::JsonReadResult shipped = Engine::JsonReader::Parse(builtIn);
    ASSERT_TRUE(shipped) << shipped.error;
    const float shippedRevision = DataSetLoader::GetRevisionData(&shipped.value);
    EXPECT_LT(shippedRevision, 3) << "the remote copy below must stand above it";

    // First start: nothing remote, nothing cached.
    loader->TryToPrepareData();
    EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::BuiltIn);
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
    EXPECT_EQ(loader->jsonRevisionNumber, shippedRevision);
    ASSERT_TRUE(loader->jsonParsedData);
    EXPECT_EQ(*loader->jsonParsedData, shipped.value);
    EXPECT_EQ(Cached(row.key), builtIn);

    // A remote document of a higher revision is used and cached.
    plugins.remote[row.key] = Doc("remote", 3);
    loader->TryToPrepareData();
    EXPECT_EQ(TagOf(*loader), "remote");
    EXPECT_EQ(loader->jsonRevisionNumber, 3);
    EXPECT_EQ(Cached(row.key), Doc("remote", 3));

    // On a tie the cached copy is kept in use; the remote text is cached.
    Engine::PlayerPrefs::SetString(row.key, Doc("cache", 4));
    plugins.remote[row.key] = Doc("tie", 4);
    loader->TryToPrepareData();
    EXPECT_EQ(TagOf(*loader), "cache");
    EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::Cache);
    EXPECT_EQ(Cached(row.key), Doc("tie", 4));
  }
}

// Earlier builds shipped and cached an empty document under every key. A
// data folder that ran one must end up with today's built-in document, not
// keep the empty copy because its revision ties: at the start, which uses the
// cached copy while the plug-in manager is not ready, and at readiness.
TEST_F(FeatureDataSetsTest, AnEmptyDocumentCachedByAnEarlierBuildGivesWayToTheShippedOne) {
  const std::string earlier = R"({"jsonRevision":0})";
  plugins.SetReady(false);
  for (const Loader& row : FeatureLoaders()) Engine::PlayerPrefs::SetString(row.key, earlier);

  PrepareAllDataSets();
  plugins.SetReady(true);
  for (const Loader& row : FeatureLoaders()) {
    SCOPED_TRACE(row.key);
    const Engine::JsonReadResult shipped = Engine::JsonReader::Parse(Engine::Resources::LoadText(row.path).value_or(""));
    ASSERT_TRUE(shipped) << shipped.error;
    FeatureDataSetLoader* loader = row.instance();
    ASSERT_TRUE(loader->jsonParsedData);
    EXPECT_EQ(*loader->jsonParsedData, shipped.value);
    EXPECT_EQ(loader->jsonRevisionNumber, DataSetLoader::GetRevisionData(&shipped.value));
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
    // The next start must find the shipped document, not the empty one.
    const Engine::JsonReadResult cached = Engine::JsonReader::Parse(Cached(row.key));
    ASSERT_TRUE(cached) << cached.error;
    EXPECT_EQ(cached.value, shipped.value);
  }
}

// Before the plug-in manager is ready every loader applies its built-in (or
// cached) copy at once, however often the set-up runs, and chooses again
// exactly once at readiness.
TEST_F(FeatureDataSetsTest, BeforeReadinessEachLoaderChoosesAgainOnceAtReadiness) {
  plugins.SetReady(false);
  for (const Loader& row : FeatureLoaders()) plugins.remote[row.key] = Doc("remote", 5);
  // One of them has a cached copy from an earlier run.
  const std::string cachedKey = "CHARACTERS_DATA";
  Engine::PlayerPrefs::SetString(cachedKey, Doc("cache", 2));

  PrepareAllDataSets();
  PrepareAllDataSets();
  EXPECT_TRUE(FetchedDataSets().empty());
  for (const Loader& row : FeatureLoaders()) {
    SCOPED_TRACE(row.key);
    const bool cached = row.key == cachedKey;
    EXPECT_EQ(row.instance()->AppliedCopy(), cached ? DataSetLoader::Copy::Cache : DataSetLoader::Copy::BuiltIn);
    EXPECT_EQ(row.instance()->currentDataStatus, DataStatus::Initialized);
    EXPECT_EQ(Cached(row.key), cached ? Doc("cache", 2) : "<none>");
  }

  plugins.SetReady(true);
  EXPECT_EQ(FetchedDataSets(), AllKeys());
  for (const Loader& row : FeatureLoaders()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(TagOf(*row.instance()), "remote");
    EXPECT_EQ(row.instance()->jsonRevisionNumber, 5);
    EXPECT_EQ(Cached(row.key), Doc("remote", 5));
  }
}

// The source numbering counts from the built-in document: 0 reads it even
// with a remote copy at hand, 1 (the preference store alone) prepares nothing.
TEST_F(FeatureDataSetsTest, TheBuiltInAndCacheSources) {
  using Source = FeatureDataSetLoader::DataSource;
  EXPECT_EQ(static_cast<int>(Source::BuiltIn), 0);
  EXPECT_EQ(static_cast<int>(Source::Cache), 1);
  EXPECT_EQ(static_cast<int>(Source::Remote), 2);

  VipDataHandler* vip = VipDataHandler::Instance();
  plugins.remote["VIP_DATA"] = Doc("remote", 5);
  vip->currentDataSource = Source::Cache;
  vip->TryToPrepareData();
  EXPECT_EQ(vip->currentDataStatus, DataStatus::Preparing);
  EXPECT_FALSE(vip->jsonParsedData);

  vip->currentDataSource = Source::BuiltIn;
  vip->TryToPrepareData();
  EXPECT_EQ(vip->AppliedCopy(), DataSetLoader::Copy::BuiltIn);
  EXPECT_EQ(vip->currentDataStatus, DataStatus::Initialized);
  EXPECT_FALSE(plugins.Fetched("VIP_DATA"));
  EXPECT_EQ(Cached("VIP_DATA"), "<none>");
}

// One loader of each kind for the whole run: kept across a scene load, and a
// carrier that a scene builds is the one Instance finds.
TEST_F(FeatureDataSetsTest, EachLoaderIsOnePerRunAndSurvivesSceneLoads) {
  std::map<std::string, FeatureDataSetLoader*> before;
  for (const Loader& row : FeatureLoaders()) before[row.key] = row.instance();
  Engine::Object::Destroy(ShopDataHandler::Instance()->GetGameObject());
  host.Step();
  ShopDataHandler* built = Engine::GameObject::Create("ShopData")->AddComponent<ShopDataHandler>();

  Engine::SceneRegistry::Register("FeatureDataSetsTest_Empty", [](Engine::Scene&) {});
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FeatureDataSetsTest_Empty"));
  host.Step(3);

  EXPECT_EQ(ShopDataHandler::Instance(), built);
  for (const Loader& row : FeatureLoaders()) {
    SCOPED_TRACE(row.key);
    if (row.instance() != built) {
      EXPECT_EQ(row.instance(), before[row.key]);
    }
    EXPECT_EQ(Engine::GameObject::Find(row.carrier), row.instance()->GetGameObject());
  }
}

// A loader made with its source set to the built-in copy says so in six
// error lines under its own name, the missions' as the others'.
TEST_F(FeatureDataSetsTest, ALoaderMadeOnTheBuiltInCopyWarnsUnderItsName) {
  const struct {
    const char* name;
    std::function<FeatureDataSetLoader*()> make;
  } cases[] = {
      {"MISSIONS HANDLER", InstanceOf<MissionsDataHandler>()},
      {"VIP HANDLER", InstanceOf<VipDataHandler>()},
      {"SHOP DATA HANDLER", InstanceOf<ShopDataHandler>()},
      {"INCENTIVE REWARDS HANDLER", InstanceOf<IncentiveRewardsDataHandler>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Object::Destroy(c.make()->GetGameObject());
    host.Step();
    Testing::LogCapture log;
    c.make()->currentDataSource = FeatureDataSetLoader::DataSource::BuiltIn;
    host.Step();
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
      if (line.type == Engine::LogType::Error) errors.push_back(line.message);
    const std::string dashes = "<color=red>" + std::string(38, '-') + "</color>";
    EXPECT_EQ(errors, (std::vector<std::string>{"^<color=yellow>" + std::string(c.name) + "</color>^", dashes,
                                                "^<color=red>!IMPORTANT!</color>^",
                                                "^<color=red>DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES</color>^",
                                                "^<color=red>CHANGE TO REMOTE</color>^", dashes}));
  }
}

}  // namespace
}  // namespace Quenthal
