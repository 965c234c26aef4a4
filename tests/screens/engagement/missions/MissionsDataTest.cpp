/*
 * Checks how mission documents become the records for daily quests, achievements and reward
 * cycles. Some tests go through the loader, which picks between the cached and the remote text by
 * revision and passes the result to the data component; others hand parsed JSON straight to
 * SetData and look at where the lists end and what bad members read as. The last test holds the
 * shipped document against the tables built into the missions manager.
 */
#include "screens/engagement/missions/MissionsData.h"

#include <gtest/gtest.h>

#include <string>

#include "balance/loader/MissionsDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

// Uses EXPECT because ASSERT needs a function that returns nothing. Unreadable text is therefore
// reported with the reader's error, and the test goes on with whatever value the reader gave.
Engine::JsonValue Parse(const std::string& text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(read) << read.error;
  return read.value;
}

// The members are built from top to bottom, so the host is running and the remote parameters are
// in place before the Data object is created.
class MissionsDataTest : public ::testing::Test {
 protected:
  // Runs while the host still exists, since the members are destroyed after TearDown, and clears
  // run-wide state before the next test.
  void TearDown() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  MissionsData* data = Engine::GameObject::Create("Data")->AddComponent<MissionsData>();
};

// A document whose first daily quest target tells it apart.
std::string Tagged(int revision, int target) {
  // Tagged(5, 11) gives {"jsonRevision":5,"dailyQuests":[{"pts":11,"qty":1}]}, so the first
  // quest's pointsToUnlock tells which text was applied.
  return R"({"jsonRevision":)" + std::to_string(revision) + R"(,"dailyQuests":[{"pts":)" + std::to_string(target) +
         R"(,"qty":1}]})";
}

TEST_F(MissionsDataTest, OnATiedRevisionTheCachedTextIsAppliedAndTheRemoteOneCached) {
  // Both texts have revision 5 and differ only in the target, 11 in the cache and 22 from remote,
  // so the revision alone cannot decide.
  Engine::PlayerPrefs::SetString("MISSIONS_DATA", Tagged(5, 11));
  plugins.remote["MISSIONS_DATA"] = Tagged(5, 22);
  MissionsDataHandler* loader = MissionsDataHandler::Instance();
  ASSERT_EQ(loader->GetGameObject()->Name(), "MissionsData");

  loader->TryToPrepareData();

  EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
  EXPECT_EQ(data->dailyQuests.at(0).pointsToUnlock, 11) << "the cached text wins the tie";
  // The applied text and the cached text now differ: the component works with 11 while the cache
  // already holds 22.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("MISSIONS_DATA", ""), Tagged(5, 22));

  // A higher remote revision is applied, and the records are refilled.
  plugins.remote["MISSIONS_DATA"] = Tagged(6, 33);
  loader->TryToPrepareData();
  EXPECT_EQ(data->dailyQuests.size(), 1u);
  EXPECT_EQ(data->dailyQuests.at(0).pointsToUnlock, 33);
}

TEST_F(MissionsDataTest, ALateDataComponentReadsTheDocumentAlreadyApplied) {
  // The fixture's component has to be gone, with a frame run, before the loader works, so that no
  // Data component is there to receive the document. The one created afterwards must fetch it by
  // itself.
  Engine::Object::Destroy(data->GetGameObject());
  host.Step();
  plugins.remote["MISSIONS_DATA"] = Tagged(2, 44);
  MissionsDataHandler::Instance()->TryToPrepareData();
  auto* late = Engine::GameObject::Create("Late")->AddComponent<MissionsData>();
  ASSERT_EQ(late->dailyQuests.count(0), 1u);
  EXPECT_EQ(late->dailyQuests.at(0).pointsToUnlock, 44);
}

TEST_F(MissionsDataTest, RewardCyclesReadKindsSubKindsAndDropEmptyCycles) {
  // The first cycle opens with the end mark -1 and so is empty, although a good reward follows.
  // The second goes through the kinds and has one more reward after its -1, which must not be
  // read. The third has a quantity given as text and a threshold with a fraction.
  data->SetData(Parse(R"({"dailyQuestsRewardsCycle":[
      [{"tId":-1,"mp":10,"stId":1,"qty":5},{"tId":0,"mp":20,"stId":1,"qty":5}],
      [{"tId":2,"mp":10,"stId":15,"qty":1},{"tId":2,"mp":20,"stId":12,"qty":1},{"tId":2,"mp":30,"stId":0,"qty":1},
       {"tId":3,"mp":40,"stId":0,"qty":2},{"tId":3,"mp":50,"stId":7,"qty":2},{"tId":0,"mp":60,"stId":1,"qty":9},
       {"tId":0,"mp":70,"stId":2,"qty":3},{"tId":1,"mp":80,"qty":4},{"tId":9,"mp":90,"stId":1,"qty":6},
       {"tId":-1},{"tId":0,"mp":100,"stId":1,"qty":1}],
      [{"tId":0,"stId":1,"qty":"7","mp":2.5}]]})"));

  ASSERT_EQ(data->dailyQuestsRewardCycles.size(), 2u) << "the cycle opening with -1 is dropped";
  const auto& cycle = data->dailyQuestsRewardCycles[0];
  ASSERT_EQ(cycle.size(), 9u) << "-1 ends the cycle's list";
  using Type = DailyQuestRewardType;
  struct Row {
    int place;
    Type type;
    EnumCurrencyType currency;
    EnumChestType chest;
    EnumItemRarity rarity;
    int points;
    int quantity;
  };
  // Fields that do not belong to a reward's kind keep Gold, Regular and Basic. A sub-kind selects
  // within its own kind: for items 0 gives Count and 7 gives Basic. The unknown kind 9 falls back
  // to Currency in Gold, although its sub-kind 1 means Diamonds under kind 0.
  const Row rows[] = {
      {0, Type::Chest, EnumCurrencyType::Gold, EnumChestType::ChampionsChest, EnumItemRarity::Basic, 10, 1},
      {1, Type::Chest, EnumCurrencyType::Gold, EnumChestType::Grand, EnumItemRarity::Basic, 20, 1},
      {2, Type::Chest, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 30, 1},
      {3, Type::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Count, 40, 2},
      {4, Type::Item, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 50, 2},
      {5, Type::Currency, EnumCurrencyType::Diamonds, EnumChestType::Regular, EnumItemRarity::Basic, 60, 9},
      {6, Type::Currency, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 70, 3},
      {7, Type::SkillPoint, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 80, 4},
      {8, Type::Currency, EnumCurrencyType::Gold, EnumChestType::Regular, EnumItemRarity::Basic, 90, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.place);
    const DailyQuestReward& reward = cycle.at(row.place);
    EXPECT_EQ(reward.rewardType, row.type);
    EXPECT_EQ(reward.currencyType, row.currency);
    EXPECT_EQ(reward.chestType, row.chest);
    EXPECT_EQ(reward.itemRarity, row.rarity);
    EXPECT_EQ(reward.missionPointsToUnlock, row.points);
    EXPECT_EQ(reward.quantity, row.quantity);
    // The item stays unset even for the two Item rows; reading the document fills in the rarity
    // and quantity.
    EXPECT_FALSE(reward.entityItem);
  }
  // Members that are text or not whole read as 0.
  const DailyQuestReward& loose = data->dailyQuestsRewardCycles[1].at(0);
  EXPECT_EQ(loose.quantity, 0);
  EXPECT_EQ(loose.missionPointsToUnlock, 0);
}

TEST_F(MissionsDataTest, AnAchievementWithoutTiersEndsTheListAndAQuestBelowOneEndsTheQuests) {
  // The parameter is set before the document because the diamonds are written into the quest
  // records while they are read.
  plugins.remote["_GAME_MISSIONS_DAILY_DIAMONDS_REWARD"] = "5";
  // Each of the three lists has a good entry after the one that ends it: the tier at 20, the
  // achievement after the empty one and the quest at 7. Skipping the bad entry instead of stopping
  // there would bring these in and change the counts below.
  data->SetData(Parse(R"({
      "achievements":[[{"pts":5,"qty":1},{"pts":9,"qty":2},{"pts":0,"qty":3},{"pts":20,"qty":4}],
                      [{"pts":1,"qty":1}],[{"pts":1,"qty":1}],[{"pts":1}],[],[{"pts":1,"qty":1}]],
      "dailyQuests":[{"pts":3,"qty":2},{"pts":4},{"pts":0,"qty":9},{"pts":7,"qty":1}]})"));

  ASSERT_EQ(data->achievements.size(), 4u) << "keys 0 to 3 only";
  EXPECT_EQ(data->achievements.at(0).pointsToUnlock, (std::vector<int32_t>{5, 9})) << "a tier below 1 ends the tiers";
  EXPECT_EQ(data->achievements.at(0).diamondsRewardQuantity, (std::vector<int32_t>{1, 2}));
  // This tier has a target but no quantity. It is kept with a reward of 0, because it is the
  // target that ends a list.
  EXPECT_EQ(data->achievements.at(3).diamondsRewardQuantity, (std::vector<int32_t>{0}));

  ASSERT_EQ(data->dailyQuests.size(), 2u);
  EXPECT_EQ(data->dailyQuests.at(0).pointsToUnlock, 3);
  EXPECT_EQ(data->dailyQuests.at(0).missionPointsReward, 2);
  EXPECT_EQ(data->dailyQuests.at(1).missionPointsReward, 0);
  for (const auto& [kind, quest] : data->dailyQuests) EXPECT_EQ(quest.diamondsReward, 5) << kind;
  EXPECT_TRUE(data->dailyQuestsRewardCycles.empty()) << "a missing section is an empty collection";

  // Without the parameter every quest gets 3.
  plugins.remote.erase("_GAME_MISSIONS_DAILY_DIAMONDS_REWARD");
  // The quests are read again on their own, since records already filled would keep the 5 from
  // before.
  data->SetDailyQuestData(Parse(R"({"dailyQuests":[{"pts":3,"qty":2}]})"));
  EXPECT_EQ(data->dailyQuests.at(0).diamondsReward, 3);
}

// The shipped document: the built-in targets and tiers the manager starts
// with, ten mission-point rewards and seven cycles of five rewards whose
// thresholds rise.
TEST_F(MissionsDataTest, TheShippedDocumentHoldsTheBuiltInTargetsAndSevenRisingCycles) {
  const std::string text = Engine::Resources::LoadText("JSONs/json_missions").value_or("");
  const Engine::JsonValue document = Parse(text);
  EXPECT_GE(DataSetLoader::GetRevisionData(&document), 1) << "above the empty copy earlier builds cached";
  data->SetData(document);
  auto* manager = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();

  ASSERT_EQ(data->dailyQuests.size(), 10u);
  for (const auto& [kind, quest] : data->dailyQuests) {
    SCOPED_TRACE(kind);
    // A quest's key is its position in the document's array and is cast straight to the enum, so
    // the array must keep the enum's order. A swapped pair would be compared with the wrong
    // built-in target.
    EXPECT_EQ(quest.pointsToUnlock, manager->dailyQuests.at(static_cast<EnumDailyQuest>(kind)).pointsToReach);
    EXPECT_GE(quest.missionPointsReward, 1);
  }
  ASSERT_EQ(data->achievements.size(), 23u);
  for (const auto& [kind, achievement] : data->achievements) {
    SCOPED_TRACE(kind);
    const MissionsManager::Achievement& builtIn = manager->achievements.at(static_cast<EnumAchievement>(kind));
    EXPECT_EQ(achievement.pointsToUnlock, builtIn.pointTiers);
    EXPECT_EQ(achievement.diamondsRewardQuantity, builtIn.diamondTiers);
  }
  ASSERT_EQ(data->dailyQuestsRewardCycles.size(), 7u);
  // Within a cycle the thresholds must rise strictly. From one cycle to the next the first
  // threshold may stay the same but not fall, so it is carried over here, starting from 0.
  int32_t lastFirst = 0;
  for (const auto& cycle : data->dailyQuestsRewardCycles) {
    // A shorter cycle has to stop the test here, because the loop below reads the places 0 to 4
    // with at(), which throws on a missing key.
    ASSERT_EQ(cycle.size(), 5u);
    for (int32_t k = 1; k < 5; ++k)
      EXPECT_GT(cycle.at(k).missionPointsToUnlock, cycle.at(k - 1).missionPointsToUnlock);
    EXPECT_GE(cycle.at(0).missionPointsToUnlock, lastFirst);
    lastFirst = cycle.at(0).missionPointsToUnlock;
    for (const auto& [place, reward] : cycle) EXPECT_GT(reward.quantity, 0);
  }
}

}  // namespace
}  // namespace Quenthal
