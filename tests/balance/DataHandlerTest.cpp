#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/calculator/DataHandler.h"
#include "balance/calculator/Items.h"
#include "balance/skills/SkillsManager.h"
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

using GMCalculator::DataHandler;
using GMCalculator::Items;

const std::string& ShippedText() {
  static const std::string text = Engine::Resources::LoadText(DataHandler::jsonPath).value_or("");
  return text;
}

// The shipped document with another revision and, when given, another
// Common weapon base damage.
std::string Shipped(int revision, int commonWeaponDamage = -1) {
  Engine::JsonValue root = Engine::JsonReader::Parse(ShippedText()).value;
  root.Set("jsonRevision", revision);
  if (commonWeaponDamage >= 0)
    *root.Find("itemStatisticsWeapon")->At(0)->At(3) = Engine::JsonValue(commonWeaponDamage);
  return root.ToJson();
}

class DataHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(kShipped.empty()) << "the built-in balance document is missing"; }

  const std::string kShipped = ShippedText();

  // The developer lines written, in order.
  std::vector<std::string> DebugLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
      if (line.message.starts_with("^GMCALCULATOR")) lines.push_back(line.message);
    return lines;
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  DataHandler* loader = DataHandler::Instance();
  Testing::LogCapture log;
};

TEST_F(DataHandlerTest, DefaultsAndTheCarrierObjectKeptAcrossSceneLoads) {
  EXPECT_FALSE(loader->debugMode);
  EXPECT_EQ(loader->currentDataSource, DataHandler::DataSource::Remote);
  EXPECT_EQ(loader->currentDataStatus, DataStatus::Idle);
  EXPECT_EQ(loader->jsonRevisionNumber, 0);
  Engine::Object::Destroy(loader->GetGameObject());
  host.Step();

  // A carrier a scene builds, not one made through Instance.
  Engine::GameObject* carrier = Engine::GameObject::Create("GameMechanicsCalculator");
  DataHandler* built = carrier->AddComponent<DataHandler>();
  Engine::SceneRegistry::Register("DataHandlerTest_Empty", [](Engine::Scene&) {});
  ASSERT_TRUE(Engine::SceneManager::LoadScene("DataHandlerTest_Empty"));
  host.Step(3);
  EXPECT_EQ(Engine::GameObject::Find("GameMechanicsCalculator"), carrier);
  EXPECT_EQ(DataHandler::Instance(), built);
}

// The item tables are rebuilt and the skill points reloaded after every
// application, not only the first.
TEST_F(DataHandlerTest, EachApplicationRebuildsTheItemTablesAndReloadsTheSkillPoints) {
  auto* skills = Engine::GameObject::Create("Managers")->AddComponent<SkillsManager>();
  Items* items = Items::Instance();
  for (int damage : {60, 75}) {
    SCOPED_TRACE(damage);
    skills->skillPointsAdded.clear();
    plugins.remote[DataHandler::jsonPluginManagerKey] = Shipped(damage, damage);
    loader->TryToPrepareData();
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
    EXPECT_EQ(loader->jsonRevisionNumber, damage);
    EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::Remote);
    EXPECT_EQ(items->GetItemDmg(EnumItemRarity::Common, 0, false), damage);
    EXPECT_EQ(skills->skillPointsAdded.size(), static_cast<size_t>(EnumSkills::Count));
  }
}

// A document that cannot be read whole changes nothing: the tables, the
// revision and the item statistics stay those of the last good one.
TEST_F(DataHandlerTest, ARefusedDocumentLeavesTheLastGoodOne) {
  plugins.remote[DataHandler::jsonPluginManagerKey] = Shipped(3, 60);
  loader->TryToPrepareData();
  ASSERT_EQ(loader->jsonRevisionNumber, 3);
  const Engine::JsonValue good = *loader->jsonParsed;
  log.Clear();

  plugins.remote[DataHandler::jsonPluginManagerKey] = R"({"jsonRevision":5})";
  loader->TryToPrepareData();
  EXPECT_EQ(loader->jsonRevisionNumber, 3);
  EXPECT_EQ(*loader->jsonParsed, good);
  EXPECT_NE(loader->currentDataStatus, DataStatus::Initialized);
  EXPECT_EQ(Items::Instance()->GetItemDmg(EnumItemRarity::Common, 0, false), 60);
  EXPECT_TRUE(log.Contains("\"itemStatisticsWeapon\" cannot be read"));
}

TEST_F(DataHandlerTest, DeveloperLinesWordForWordOnlyInDebugMode) {
  const std::string key = DataHandler::jsonPluginManagerKey;
  struct Case {
    const char* name;
    bool ready;
    std::string cached, remote;
    DataHandler::DataSource source;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"not ready, no cache", false, "", "", DataHandler::DataSource::Remote,
       {"^GMCALCULATOR: Trying to prepare remote set of data.^",
        "^GMCALCULATOR: Plugin Manager isn't ready. Data will be set from resources JSON until PM is ready.^",
        "^GMCALCULATOR: Local data is retrieved and ready to return.^",
        "^GMCALCULATOR: Preparing to parse JSON from retrieved string - ^" + kShipped,
        "^GMCALCULATOR: Current data revision number - ^1", "^GMCALCULATOR: Setting data.^"}},
      {"ready, empty remote", true, "", "", DataHandler::DataSource::Remote,
       {"^GMCALCULATOR: Local data is retrieved and ready to return.^",
        "^GMCALCULATOR: Remote data is currently inaccessible. Retrieved local set of data.^",
        "^GMCALCULATOR: Preparing to parse JSON from retrieved string - ^" + kShipped,
        "^GMCALCULATOR: Current data revision number - ^1", "^GMCALCULATOR: Setting data.^"}},
      {"ready, newer remote", true, kShipped, Shipped(5), DataHandler::DataSource::Remote,
       {"^GMCALCULATOR: Remote data is retrieved and ready to return.^",
        "^GMCALCULATOR: Data revision number for Remote Source: ^5",
        "^GMCALCULATOR: Revision from Remote (Plugin Manager) has greater number and will be used to set data.^",
        "^GMCALCULATOR: Preparing to parse JSON from retrieved string - ^" + Shipped(5),
        "^GMCALCULATOR: Current data revision number - ^5", "^GMCALCULATOR: Setting data.^"}},
      {"built-in", true, "", "", DataHandler::DataSource::BuiltIn,
       {"^GMCALCULATOR: Trying to prepare local set of data.^",
        "^GMCALCULATOR: Local data is retrieved and ready to return.^"}},
      {"default", true, "", "", DataHandler::DataSource::Default, {"^GMCALCULATOR: Using default set of data.^"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool debug : {false, true}) {
      Engine::PlayerPrefs::DeleteAll();
      if (!c.cached.empty()) Engine::PlayerPrefs::SetString(key, c.cached);
      plugins.remote[key] = c.remote;
      plugins.SetReady(c.ready);
      loader->currentDataSource = c.source;
      loader->debugMode = debug;
      log.Clear();
      loader->TryToPrepareData();

      const std::vector<std::string> lines = DebugLines();
      if (!debug) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        continue;
      }
      // The expected lines appear in this order; free-worded ones may stand between.
      size_t at = 0;
      for (const std::string& expected : c.lines) {
        while (at < lines.size() && lines[at] != expected) ++at;
        EXPECT_LT(at, lines.size()) << "missing or out of order: " << expected.substr(0, 120);
      }
    }
  }
}

}  // namespace
}  // namespace Quenthal
