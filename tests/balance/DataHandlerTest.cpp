#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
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
  EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::Cache) << "the last good copy, applied again";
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

// The last good copy outlives a refused one: revision 10 is applied and
// cached, then a remote revision 11 that the tables cannot take is refused;
// the next start, before the plug-in manager is ready, plays on 10.
TEST_F(DataHandlerTest, ARefusedRemoteRevisionLeavesTheGoodCopyForTheNextStart) {
  const std::string key = DataHandler::jsonPluginManagerKey;
  plugins.remote[key] = Shipped(10, 61);
  loader->TryToPrepareData();
  ASSERT_EQ(loader->jsonRevisionNumber, 10);
  ASSERT_EQ(Engine::PlayerPrefs::GetString(key, ""), Shipped(10, 61));

  plugins.remote[key] = R"({"jsonRevision":11})";
  log.Clear();
  loader->TryToPrepareData();
  // The apply step tells what it cannot read; the loader adds one line on
  // what follows, and no error of its own.
  EXPECT_TRUE(log.Contains("\"itemStatisticsWeapon\" cannot be read"));
  for (const auto& line : log.Lines()) {
    if (line.type == Engine::LogType::Error) {
      EXPECT_TRUE(line.message.starts_with("DataHandler: ")) << line.message;
    }
  }
  EXPECT_EQ(log.Count(Engine::LogType::Warning,
                      "GMCALCULATOR: the remote copy of the document is refused by the apply step; it is not cached, "
                      "the cached copy is used instead."),
            1u);
  EXPECT_EQ(loader->jsonRevisionNumber, 10);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(key, ""), Shipped(10, 61));
  EXPECT_EQ(Items::Instance()->GetItemDmg(EnumItemRarity::Common, 0, false), 61);

  Engine::Object::Destroy(loader->GetGameObject());
  host.Step();
  plugins.SetReady(false);
  DataHandler* restarted = DataHandler::Instance();
  restarted->TryToPrepareData();
  EXPECT_EQ(restarted->AppliedCopy(), DataSetLoader::Copy::Cache);
  EXPECT_EQ(restarted->jsonRevisionNumber, 10);
  EXPECT_EQ(Items::Instance()->GetItemDmg(EnumItemRarity::Common, 0, false), 61);
}

// Bytes allocated while one lives, counted through the sanitizers'
// allocation hook; a build without them has none to count with.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

class AllocatedBytes {
 public:
  static bool Available() { return Install(); }
  AllocatedBytes() {
    total_ = 0;
    counting_ = true;
  }
  ~AllocatedBytes() { counting_ = false; }
  AllocatedBytes(const AllocatedBytes&) = delete;
  AllocatedBytes& operator=(const AllocatedBytes&) = delete;
  size_t Total() const { return total_; }

 private:
  static bool Install() {
    // Hooks cannot be taken out again: installed once, counting only while asked.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree) != 0;
    return installed;
  }
  static void OnAllocate(const volatile void*, size_t size) {
    if (counting_) total_ += size;
  }
  static void OnFree(const volatile void*) {}
  static inline std::atomic<bool> counting_{false};
  static inline std::atomic<size_t> total_{0};
};

// A 10 MB text from outside is refused before it is read: the loader copies
// it a few times at most, where reading it would allocate tens of times its
// size. The text would otherwise win (revision 99) and apply. The game goes
// on with the copy it had, or the remote one when the big text was cached.
TEST_F(DataHandlerTest, TenMegabyteTextsAreRefusedUnread) {
  if (!AllocatedBytes::Available()) GTEST_SKIP() << "counts allocations through the sanitizers' hook";
  const std::string key = DataHandler::jsonPluginManagerKey;
  std::string huge = Shipped(99);
  huge.pop_back();
  huge += R"(,"padding":[)";
  while (huge.size() < (size_t{10} << 20)) huge += "0,";
  huge += "0]}";
  const size_t readLimit = 5 * huge.size();
  // One preparation, counting what it allocates: enough to hold the text,
  // far too little to have read it.
  const auto PrepareWithoutReading = [&] {
    size_t allocated = 0;
    {
      AllocatedBytes bytes;
      loader->TryToPrepareData();
      allocated = bytes.Total();
    }
    EXPECT_GT(allocated, huge.size()) << "the text is copied at least once: the count works";
    EXPECT_LT(allocated, readLimit);
  };

  plugins.remote[key] = Shipped(3, 60);
  loader->TryToPrepareData();
  ASSERT_EQ(loader->jsonRevisionNumber, 3);

  {
    SCOPED_TRACE("remote");
    plugins.remote[key] = huge;
    log.Clear();
    PrepareWithoutReading();
    EXPECT_EQ(loader->jsonRevisionNumber, 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key, ""), Shipped(3, 60));
    EXPECT_EQ(Items::Instance()->GetItemDmg(EnumItemRarity::Common, 0, false), 60);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("GMCALCULATOR: the remote copy of the document is " + std::to_string(huge.size()) +
                             " bytes, above the limit of 1048576, and is not read"));
  }
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "cached, ready" : "cached, not ready");
    Engine::PlayerPrefs::SetString(key, huge);
    plugins.remote[key] = Shipped(4, 62);
    plugins.SetReady(ready);
    log.Clear();
    PrepareWithoutReading();
    EXPECT_EQ(loader->AppliedCopy(), ready ? DataSetLoader::Copy::Remote : DataSetLoader::Copy::BuiltIn);
    EXPECT_EQ(loader->jsonRevisionNumber, ready ? 4 : 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key, "<none>"), ready ? Shipped(4, 62) : "<none>");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("the cached copy of the document is " + std::to_string(huge.size()) +
                             " bytes, above the limit of 1048576; it is dropped unread."));
  }
}

}  // namespace
}  // namespace Quenthal
