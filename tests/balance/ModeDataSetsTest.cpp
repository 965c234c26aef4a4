// The three mode loaders (world boss, survival tower, colosseum): the copy
// each chooses by revision and readiness, how often its manager's parser
// runs, its sources, its warning when set to the built-in copy, its developer
// lines, and the tower's refusal of a document without floors.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "balance/loader/AllDataSets.h"
#include "balance/loader/ModeDataHandlers.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

class ModeDataSets;

struct Mode {
  const char* key;
  const char* prefix;
  // The first of the six lines of a loader set to its built-in copy; none.
  const char* builtInWarning;
  std::function<FeatureDataSetLoader*()> instance;
  std::function<FeatureDataSetLoader*()> make;
  float builtInRevision;
};

template <class T>
Mode Row(const char* key, const char* prefix, const char* warning, float builtInRevision) {
  return {key,
          prefix,
          warning,
          [] { return T::Instance(); },
          [] { return Engine::GameObject::Create(T::dataSet.carrierName)->template AddComponent<T>(); },
          builtInRevision};
}

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      Row<WorldBossDataHandler>("WORLDBOSS_DATA", "WORLD BOSS DATA", "^<color=yellow>WORLD BOSS HANDLER</color>^", 1),
      Row<SurvivalTowerDataHandler>("SURVIVALTOWER_DATA", "SurvivalTower DATA", nullptr, 1),
      Row<ColosseumDataHandler>("COLOSSEUM_DATA", "COLOSSEUM DATA", "^<color=yellow>COLOSSEUM HANDLER</color>^", 1),
  };
  return modes;
}

// A document every mode's manager takes.
std::string Doc(int revision) {
  return R"({"jsonRevision":)" + std::to_string(revision) + R"(,"floors":[{"firstgold":)" + std::to_string(revision) +
         "}]}";
}

class ModeDataSets : public ::testing::Test {
 protected:
  static std::string Cached(const std::string& key) { return Engine::PlayerPrefs::GetString(key, "<none>"); }
  // The runs of a mode's parser: the world boss's and the colosseum's
  // documents reach this test's stand-ins, the tower's manager logs each.
  int Parses(const Mode& mode) const {
    if (std::string(mode.key) == "WORLDBOSS_DATA") return worldBossApplied;
    if (std::string(mode.key) == "COLOSSEUM_DATA") return colosseumApplied;
    int lines = 0;
    for (const auto& line : log.Lines())
      if (line.message.starts_with("Survival tower: ") &&
          line.message.find(" floors from a document of ") != std::string::npos)
        ++lines;
    return lines;
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  Testing::LogCapture log;
  int worldBossApplied = 0;
  int colosseumApplied = 0;
  NeighbourEntry<void(const Engine::JsonValue&)> worldBoss{WorldBossDataHandler::ApplyDocument,
                                                           [this](const Engine::JsonValue&) { ++worldBossApplied; }};
  NeighbourEntry<void(const Engine::JsonValue&)> colosseum{ColosseumDataHandler::ApplyDocument,
                                                           [this](const Engine::JsonValue&) { ++colosseumApplied; }};
};

TEST_F(ModeDataSets, AFirstStartWithTheRemoteReadyParsesItOnceAndCachesIt) {
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    plugins.remote[mode.key] = Doc(5);
    FeatureDataSetLoader* loader = mode.instance();
    loader->TryToPrepareData();
    EXPECT_EQ(Parses(mode), 1);
    EXPECT_EQ(loader->jsonRevisionNumber, 5);
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
    EXPECT_EQ(Cached(mode.key), Doc(5));
  }
}

TEST_F(ModeDataSets, BeforeReadinessTheBuiltInCopyIsParsedAtOnceAndTheRemoteAtReadiness) {
  plugins.SetReady(false);
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    plugins.remote[mode.key] = Doc(5);
    mode.instance()->TryToPrepareData();
    EXPECT_EQ(Parses(mode), 1);
    EXPECT_EQ(mode.instance()->AppliedCopy(), DataSetLoader::Copy::BuiltIn);
    EXPECT_EQ(mode.instance()->jsonRevisionNumber, mode.builtInRevision);
    EXPECT_EQ(Cached(mode.key), "<none>");
  }
  plugins.SetReady(true);
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    EXPECT_EQ(Parses(mode), 2) << "the manager's parser runs again";
    EXPECT_EQ(mode.instance()->jsonRevisionNumber, 5);
    EXPECT_EQ(Cached(mode.key), Doc(5));
  }
  EXPECT_EQ(SurvivalTowerManager::Instance()->floorsData.at(0).firstGold, 5);
}

// A higher cached revision serves one start: the remote text is stored over it.
TEST_F(ModeDataSets, AHigherCachedRevisionLastsOneStart) {
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    Engine::PlayerPrefs::SetString(mode.key, Doc(7));
    plugins.remote[mode.key] = Doc(5);
    FeatureDataSetLoader* loader = mode.instance();
    loader->TryToPrepareData();
    EXPECT_EQ(loader->jsonRevisionNumber, 7);
    EXPECT_EQ(Cached(mode.key), Doc(5));
    loader->TryToPrepareData();
    EXPECT_EQ(loader->jsonRevisionNumber, 5) << "the next start";
  }
}

TEST_F(ModeDataSets, ThePlayerPrefsSourceLoadsNothingAndTheResourcesSourceTheBuiltInCopy) {
  using Source = FeatureDataSetLoader::DataSource;
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    plugins.remote[mode.key] = Doc(5);
    FeatureDataSetLoader* loader = mode.instance();
    loader->currentDataSource = Source::PlayerPrefs;
    loader->TryToPrepareData();
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Preparing);
    EXPECT_EQ(Parses(mode), 0);
    EXPECT_FALSE(loader->jsonParsedData);

    loader->currentDataSource = Source::Resources;
    loader->TryToPrepareData();
    EXPECT_EQ(Parses(mode), 1);
    EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::BuiltIn);
    EXPECT_FALSE(plugins.Fetched(mode.key));
  }
}

TEST_F(ModeDataSets, TheComparisonKeepsTheSavedCopyOnATie) {
  using Source = FeatureDataSetLoader::DataSource;
  FeatureDataSetLoader* loader = ColosseumDataHandler::Instance();
  EXPECT_EQ(loader->ComparePlayerPrefsAndRemoteRevisions(Doc(6), Doc(6)), Source::PlayerPrefs);
  EXPECT_EQ(loader->ComparePlayerPrefsAndRemoteRevisions(Doc(7), Doc(5)), Source::PlayerPrefs);
  EXPECT_EQ(loader->ComparePlayerPrefsAndRemoteRevisions(Doc(4), Doc(5)), Source::Remote);
  EXPECT_EQ(loader->ComparePlayerPrefsAndRemoteRevisions("{}", Doc(1)), Source::Remote) << "no revision reads 0";
  EXPECT_EQ(loader->RetrieveResourcesData(), loader->RetrieveBuiltInData());
  EXPECT_EQ(loader->currentDataStatus, DataStatus::Retrieving);
}

// A loader left on its built-in copy must not ship unnoticed: the world
// boss's and the colosseum's say so in six error lines once set up; the
// tower's says nothing.
TEST_F(ModeDataSets, ALoaderMadeOnTheBuiltInCopyWarnsInSixLines) {
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    FeatureDataSetLoader* loader = mode.make();
    loader->currentDataSource = FeatureDataSetLoader::DataSource::Resources;
    log.Clear();
    host.Step();
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
      if (line.type == Engine::LogType::Error) errors.push_back(line.message);
    if (!mode.builtInWarning) {
      EXPECT_TRUE(errors.empty());
      continue;
    }
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], mode.builtInWarning);
    EXPECT_EQ(errors[3], "^<color=red>DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES</color>^");
    EXPECT_EQ(errors[1], errors[5]);
  }
}

TEST_F(ModeDataSets, TheDeveloperLinesCarryTheModesPrefixOnlyInDebugMode) {
  for (const Mode& mode : Modes()) {
    SCOPED_TRACE(mode.key);
    const std::string opening = std::string("^") + mode.prefix + ": Trying to prepare remote set of data.^";
    FeatureDataSetLoader* loader = mode.instance();
    log.Clear();
    loader->TryToPrepareData();
    EXPECT_FALSE(log.Contains(std::string("^") + mode.prefix + ":"));
    loader->debugMode = true;
    loader->TryToPrepareData();
    EXPECT_TRUE(log.Contains(opening));
    loader->debugMode = false;
  }
}

// The tower's lookups need a floor: a document without one is not applied
// nor cached, and the copy in use stays.
TEST_F(ModeDataSets, TheTowerRefusesADocumentWithoutFloors) {
  Engine::PlayerPrefs::SetString("SURVIVALTOWER_DATA", Doc(2));
  plugins.remote["SURVIVALTOWER_DATA"] = R"({"jsonRevision":9,"floors":[]})";
  SurvivalTowerDataHandler* loader = SurvivalTowerDataHandler::Instance();
  loader->TryToPrepareData();
  EXPECT_EQ(loader->jsonRevisionNumber, 2);
  EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::Cache);
  EXPECT_EQ(Cached("SURVIVALTOWER_DATA"), Doc(2));
  EXPECT_EQ(SurvivalTowerManager::Instance()->floorsData.size(), 1u);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

// Earlier builds cached revision-0 stubs under the modes' old keys.
TEST_F(ModeDataSets, TheSetUpDropsTheStubsCachedUnderTheOldKeys) {
  for (const char* key : {"WORLD_BOSS_DATA", "SURVIVAL_TOWER_DATA"}) Engine::PlayerPrefs::SetString(key, "{}");
  PrepareAllDataSets();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("WORLD_BOSS_DATA"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SURVIVAL_TOWER_DATA"));
}

}  // namespace
}  // namespace Quenthal
