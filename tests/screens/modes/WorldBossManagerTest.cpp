// The world boss's reward tables: damage rewards by document position, the
// gold read at the level gold, the boss token, the tier of a leaderboard
// place and the claimed damage rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/StoryManager.h"
#include "engine/json/JsonReader.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QuickFightGold.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Reward = WorldBossManager::Reward;
using RewardType = WorldBossManager::WorldBossRewardType;

// Five damage rewards, the third skipped: 2 x level gold at 5,000, a boss
// token at 10,000, 40 diamonds and a chest. Tiers: (Constant 10) with a
// token, a tier of skipped rows, (Percentage 5), (Percentage 50).
constexpr const char* kDocument = R"({"jsonRevision":1,
  "dmgRewards":[
    {"rewardType":0,"requiredValue":5000,"quantity":2,"currencyType":0},
    {"rewardType":2,"requiredValue":10000,"quantity":3,"resourceType":-1},
    {"rewardType":-1,"requiredValue":15000,"quantity":9},
    {"rewardType":0,"requiredValue":20000,"quantity":40,"currencyType":1},
    {"rewardType":1,"requiredValue":40000,"quantity":1,"chestType":1}],
  "rankingRewards":[
    {"rewards":[{"rewardType":2,"requirementType":0,"requiredValue":10,"quantity":5,"resourceType":-1},
                {"rewardType":0,"requirementType":0,"requiredValue":10,"quantity":3,"currencyType":0}]},
    {"rewards":[{"rewardType":-1}]},
    {"rewards":[{"rewardType":0,"requirementType":1,"requiredValue":5,"quantity":100,"currencyType":1}]},
    {"rewards":[{"rewardType":1,"requirementType":1,"requiredValue":50,"quantity":1,"chestType":0}]}]})";

// Every test starts with the document above freshly parsed into the shared manager, on a started
// core with a save behind it. Parsing again is what undoes a boss token fixed by an earlier read,
// so a test that needs an open token hands the document over once more. Expected gold is worked
// out from LevelGold and not written as fixed amounts.
class WorldBossRewards : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    manager = WorldBossManager::Instance();
    Engine::JsonReadResult read = Engine::JsonReader::Parse(kDocument);
    // A failed parse stops the set-up here, before its value is handed to the manager.
    ASSERT_TRUE(read) << read.error;
    manager->SetRemoteData(read.value);
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The same level gold that the rewards are multiplied by: quick fight gold for the last passed
  // main level, with all four extra flags off. It is asked for again after each change of the gold
  // factor.
  static int32_t LevelGold() {
    return GMCalculator::LevelRewards::Instance()->GetGold(StoryManager::LastPassedLevelMain_ForRewards(),
                                                           EnumGameplayMode::Quickfight, false, false, false, false);
  }

  Testing::RemoteParametersFake remote;
  WorldBossManager* manager = nullptr;
};

TEST_F(WorldBossRewards, DamageRewardsKeepTheirDocumentPositionsAndAClaimIsSavedByIt) {
  std::vector<int32_t> positions;
  for (const auto& [position, reward] : manager->dmgRewards) positions.push_back(position);
  // The skipped third row leaves a gap at 2 and the later rows are not moved up. Claims are saved
  // by position, so closing the gap would make a saved claim point at another reward.
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 3, 4}));
  ASSERT_EQ(manager->rankingRewards.size(), 4u);
  EXPECT_TRUE(manager->rankingRewards.at(1).empty()) << "a tier of skipped rows stays, empty";

  WorldBossManager::AddClaimRewards(3);
  // The fallback text tells a missing entry from an empty one.
  EXPECT_EQ(Save().GetStringFromCore("CR", "<none>"), "3");
  Save().SetStringFromCore("CR", "0,2");
  // Position 2 is already in the list, so claiming it again leaves the saved text unchanged.
  WorldBossManager::AddClaimRewards(2);
  EXPECT_EQ(Save().GetStringFromCore("CR", ""), "0,2");
  WorldBossManager::AddClaimRewards(1);
  // Claims are kept in the order they were made, not sorted.
  EXPECT_EQ(WorldBossManager::GetClaimRewards(), (std::vector<int32_t>{0, 2, 1}));
  WorldBossManager::ResetClaimRewards();
  EXPECT_TRUE(WorldBossManager::GetClaimRewards().empty());
}

// The document's gold quantity multiplies the level gold, read again at each
// call; a level gold of 0 spoils that call only.
TEST_F(WorldBossRewards, GoldFollowsTheLevelGoldAndRecoversFromALevelGoldOfZero) {
  ASSERT_NE(Testing::WithQuickFightGold(1), nullptr);
  StoryManager::SetLastPassedLevelMain(30);
  const int32_t first = LevelGold();
  // Above 1, so that a factor of 1.2 can raise the whole-number gold; the assertion on the second
  // amount confirms it.
  ASSERT_GT(first, 1);
  EXPECT_EQ(manager->GetDmgRewards(1).at(0).quantity, 2 * first);
  // The level gold behind the current amounts is remembered, so a change of it can be noticed at
  // the next read.
  EXPECT_EQ(manager->lastGoldBaseDmg, first);
  Testing::WithQuickFightGold(1.2f);
  const int32_t second = LevelGold();
  ASSERT_GT(second, first);
  // The new amount starts from the document's 2 and not from the amount already multiplied, so
  // repeated reads do not build up.
  EXPECT_EQ(manager->GetDmgRewards(1).at(0).quantity, 2 * second);
  EXPECT_EQ(manager->GetDmgRewards(1).at(0).quantity, 2 * second) << "the same level changes nothing";
  EXPECT_EQ(manager->GetDmgRewards(1).at(3).quantity, 40) << "diamonds keep the document's amount";
  // The ranking tables follow the level gold as well: the second reward of the first tier has a
  // quantity of 3 in the document.
  EXPECT_EQ(manager->GetRankingRewards(1).at(0).at(1).quantity, 3 * second);

  Testing::WithQuickFightGold(0);
  ASSERT_EQ(LevelGold(), 0);
  EXPECT_EQ(manager->GetDmgRewards(1).at(0).quantity, 0);
  Testing::WithQuickFightGold(1.2f);
  // Rescaling the last amount would stay stuck at 0 here; going back to the document's quantity
  // brings it up again.
  EXPECT_EQ(manager->GetDmgRewards(1).at(0).quantity, 2 * second) << "the next read has its gold back";
}

TEST_F(WorldBossRewards, TheBossTokenIsSetByTheFirstReadAfterAParse) {
  // The first reward of the first tier, whose resource type of -1 leaves the token open until a
  // boss is known.
  auto rankingToken = [&](int32_t boss) { return manager->GetRankingRewards(boss).at(0).at(0).resourceType; };
  EXPECT_EQ(rankingToken(2), ItemResourceType::WorldBoss2);
  EXPECT_EQ(rankingToken(3), ItemResourceType::WorldBoss2) << "kept until the next parse";

  struct Case {
    const char* name;
    int32_t boss;
    int32_t savedBoss;  // -1: none saved
    ItemResourceType token;
  };
  // The order matters, because a saved boss stays for the cases after it. The first case has to
  // run before 3 is saved, and the unknown boss 7 runs with 3 still saved, which shows that only
  // boss 0 falls back to the save.
  const Case cases[] = {{"boss 0 without a saved boss reads boss 1", 0, -1, ItemResourceType::WorldBoss1},
                        {"boss 0 reads the saved boss", 0, 3, ItemResourceType::WorldBoss3},
                        {"an unknown boss leaves the token open", 7, -1, ItemResourceType::None},
                        {"boss 2", 2, 3, ItemResourceType::WorldBoss2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::JsonReadResult read = Engine::JsonReader::Parse(kDocument);
    // Opens the token again; otherwise the first case's boss would stay for all of them.
    manager->SetRemoteData(read.value);
    if (c.savedBoss >= 0) Save().SetIntFromCore("LastBossID", c.savedBoss);
    const Reward& token = manager->GetDmgRewards(c.boss).at(1);
    EXPECT_EQ(token.resourceType, c.token);
    if (c.token != ItemResourceType::None)
      EXPECT_EQ(WorldBossManager::ItemName(token), "resource_" + std::string(EnumName(c.token)));
  }
}

TEST_F(WorldBossRewards, APlaceEarnsTheFirstTierItsFirstRewardCovers) {
  const WorldBossManager::Tiers& tiers = manager->GetRankingRewards(1);
  struct Case {
    int32_t rank, fighters;
    std::optional<int32_t> tier;
  };
  // Of 1000 fighters, 5 percent covers places up to 50 and 50 percent up to 500, so 40 falls in
  // tier 2, 51 in tier 3 and 600 in none. The constant tier includes its limit of 10, and the
  // empty tier 1 is passed over without shifting the numbers. With no fighters a percentage covers
  // nobody, and a place below 1 or a negative count earns nothing, even where the constant tier
  // would fit.
  const Case cases[] = {{8, 1000, 0},   {10, 1000, 0},           {40, 1000, 2},
                        {51, 1000, 3},  {600, 1000, std::nullopt}, {11, 0, std::nullopt},
                        {0, 1000, std::nullopt}, {-3, 1000, std::nullopt}, {8, -1, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rank " << c.rank << " of " << c.fighters);
    EXPECT_EQ(WorldBossManager::GetRankingTier(tiers, c.rank, c.fighters), c.tier);
  }
}

TEST_F(WorldBossRewards, RewardsOfAKindThisGameDoesNotGiveOrOfANegativeQuantityAreSkipped) {
  // Created before the document is handed over, since the skipped rows are logged while it is
  // read.
  Testing::LogCapture log;
  Engine::JsonReadResult read = Engine::JsonReader::Parse(R"({"dmgRewards":[
    {"rewardType":3,"requiredValue":100,"quantity":1},
    {"rewardType":0,"requiredValue":200,"quantity":1,"currencyType":99},
    {"rewardType":1,"requiredValue":300,"quantity":1,"chestType":99},
    {"rewardType":2,"requiredValue":400,"quantity":1,"resourceType":999},
    {"rewardType":0,"requiredValue":500,"quantity":-5,"currencyType":1},
    {"rewardType":0,"requiredValue":600,"quantity":0,"currencyType":1}],
    "rankingRewards":[{"rewards":[{"rewardType":7,"requirementType":0,"requiredValue":10,"quantity":1}]}]})");
  ASSERT_TRUE(read) << read.error;
  manager->SetRemoteData(read.value);
  std::vector<int32_t> positions;
  for (const auto& [position, reward] : manager->dmgRewards) positions.push_back(position);
  // The rows fail on an unknown reward type, currency, chest or resource, or on a negative
  // quantity. A quantity of 0 is accepted, so the last row stays, at its own position 5.
  EXPECT_EQ(positions, (std::vector<int32_t>{5}));
  ASSERT_EQ(manager->rankingRewards.size(), 1u);
  // The tier's only row is dropped, but the tier itself keeps its place.
  EXPECT_TRUE(manager->rankingRewards.at(0).empty());
  EXPECT_TRUE(log.Contains("World boss: a reward of type 3 and quantity 1 is not one this game gives; skipped"));
  EXPECT_TRUE(log.Contains("World boss: a reward of type 0 and quantity -5 is not one this game gives; skipped"));
}

TEST_F(WorldBossRewards, MailItemsAreNamedByTheirKind) {
  // This read fixes the open token to boss 1; the resource name checked below depends on it.
  manager->GetDmgRewards(1);
  EXPECT_EQ(WorldBossManager::ItemName(manager->dmgRewards.at(0)), "Gold");
  EXPECT_EQ(WorldBossManager::ItemName(manager->dmgRewards.at(1)), "resource_WorldBoss1");
  EXPECT_EQ(WorldBossManager::ItemName(manager->dmgRewards.at(3)), "Diamonds");
  EXPECT_EQ(WorldBossManager::ItemName(manager->dmgRewards.at(4)), std::string(EnumName(EnumChestType(1))));
}

}  // namespace
}  // namespace Quenthal
