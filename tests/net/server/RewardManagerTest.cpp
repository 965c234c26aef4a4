// The pending server rewards: the check reply's list, the sum with its best
// place, the totals and their change events, removal, and the lists as the
// client's data container keeps them across a reload.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "net/server/RewardManager.h"
#include "net/server/json/JsonSerializer.h"
#include "tests/net/server/StoredProfileFixture.h"

namespace {

using OPLUX::CheckRewardArgs;
using OPLUX::Reward;
using OPLUX::RewardInfo;
using OPLUX::RewardManager;
using OPLUX::TotalRewards;

// Stores reward lists through RewardManager's static calls and checks them three ways: read back
// through the getters, through the events collected in heard, and as raw text in the profile
// container. Rank and Bound build the inputs, a reward's information from a place and a bound
// reply from JSON text. The check reply is tested on its own: GetRewardList turns it into the same
// Reward entries that the manager stores, but no test passes one on to the other.
RewardInfo Rank(int32_t rank) {
  RewardInfo info;
  info.rank = rank;
  return info;
}

// Failures are reported with EXPECT because gtest's ASSERT macros return without a value and
// cannot be used in a function that returns one. On a failed bind value_or hands back a default
// CheckRewardArgs, so the caller goes on and fails its own checks instead of reading an empty
// optional.
CheckRewardArgs Bound(const std::string& json) {
  const auto read = Engine::JsonReader::Parse(json);
  EXPECT_TRUE(read.ok) << read.error;
  auto bound = OPLUX::JsonSerializer::Deserialize<CheckRewardArgs>(read.value);
  EXPECT_TRUE(bound.ok()) << bound.error;
  return bound.value.value_or(CheckRewardArgs{});
}

class RewardManagerTest : public Quenthal::Testing::StoredProfileFixture {
 protected:
  void SetUp() override {
    StoredProfileFixture::SetUp();
    // Attached after the base SetUp, so anything raised while the fixture starts is not recorded.
    RewardManager::totalRewardsChanged += [this](const std::optional<TotalRewards>& totals) { heard.push_back(totals); };
  }
  // One entry per event, in order. An event without totals is kept as an empty optional, so the
  // size counts those too.
  std::vector<std::optional<TotalRewards>> heard;
};

TEST_F(RewardManagerTest, PendingRewardsSumTheirItemsInFirstSeenOrderWithTheBestPlace) {
  // COINS is in both entries and has to merge at its first position, 100 + 50 = 150 ahead of GEMS.
  // The better place is in the second entry, so a sum that kept the first entry's information
  // would give 3 instead of 1.
  RewardManager::SetRewards(RewardManager::RewardList{{"highscore", {{"COINS", 100}, {"GEMS", 5}}, Rank(3)},
                                                      {"world_boss", {{"COINS", 50}}, Rank(1)}});
  const std::optional<Reward> sum = RewardManager::GetRewardSum();
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->items, (OPLUX::RankingRewards{{"COINS", 150}, {"GEMS", 5}}));
  EXPECT_EQ(sum->name, "");
  ASSERT_TRUE(sum->info);
  EXPECT_EQ(sum->info->rank, 1);
  // The fields are COINS, COINS2 and the best place. GEMS is part of the sum but has no field
  // here.
  EXPECT_EQ(RewardManager::GetRewards(), (TotalRewards{150, 0, 1}));
  ASSERT_EQ(heard.size(), 1u) << "one event per store";
  EXPECT_EQ(heard[0], (TotalRewards{150, 0, 1})) << "a handler sees the new totals";

  // Rewards without information take no part in the best place; with none, it is 0.
  RewardManager::SetRewards(RewardManager::RewardList{{"", {{"COINS2", 7}}, std::nullopt}, {"a", {}, Rank(4)}});
  // The amount and the place come from different entries: the unnamed one gives the 7, and the 4
  // counts although its entry has no items.
  EXPECT_EQ(RewardManager::GetRewards(), (TotalRewards{0, 7, 4}));
  RewardManager::SetRewards(RewardManager::RewardList{{"", {{"COINS", 7}}, std::nullopt}});
  EXPECT_EQ(RewardManager::GetRewards(), (TotalRewards{7, 0, 0}));
}

TEST_F(RewardManagerTest, NoPendingRewardsHaveNoSumAndClearingTellsOfNone) {
  EXPECT_FALSE(RewardManager::Rewards());
  EXPECT_FALSE(RewardManager::GetRewardSum());
  EXPECT_FALSE(RewardManager::GetRewards());
  // A list without entries has to give no sum at all, not a Reward with no items.
  RewardManager::SetRewards(RewardManager::RewardList{});
  EXPECT_FALSE(RewardManager::GetRewardSum()) << "an empty list sums to none";
  RewardManager::SetRewards(RewardManager::RewardList{{"x", {{"COINS", 1}}, Rank(2)}});
  RewardManager::ClearRewards();
  EXPECT_FALSE(RewardManager::Rewards());
  // Storing the empty list, storing x and clearing make one event each; the reads in between make
  // none.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FALSE(heard.back()) << "the event after clearing carries none";
}

TEST_F(RewardManagerTest, RemovingTakesOneEntryOutAndABadIndexChangesNothing) {
  EXPECT_FALSE(RewardManager::RemoveReward(0)) << "no list";
  RewardManager::SetRewards(RewardManager::RewardList{{"a", {{"COINS", 1}}, Rank(5)}, {"b", {{"COINS", 2}}, Rank(6)}});
  // Drops the event of the store above, so what is heard from here on comes from the removals.
  heard.clear();
  // With two entries the valid indexes are 0 and 1, so 2 checks the upper bound exactly at the
  // size.
  for (int32_t bad : {-1, 2}) EXPECT_FALSE(RewardManager::RemoveReward(bad)) << bad;
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(RewardManager::RemoveReward(0));
  ASSERT_EQ(RewardManager::Rewards()->size(), 1u);
  EXPECT_EQ(RewardManager::Rewards()->at(0).name, "b");
  EXPECT_TRUE(RewardManager::HasReward("b"));
  EXPECT_FALSE(RewardManager::HasReward("a"));
  ASSERT_EQ(heard.size(), 1u);
  // The totals are worked out from what is left: 2 COINS, and place 6 although the removed entry
  // had the better 5.
  EXPECT_EQ(heard[0], (TotalRewards{2, 0, 6}));
}

TEST_F(RewardManagerTest, TheListsLiveInTheClientsContainerAndADamagedOneIsNoList) {
  RewardManager::SetRewards(RewardManager::RewardList{{"highscore_open", {{"Regular", 1}, {"COINS", 9}}, Rank(2)}});
  RewardManager::SetBossReward(RewardManager::BossRewardList{{"worldboss", 3, 1.5f, 7}});
  int bossEvents = 0;
  // Attached after the boss list was stored, so of the two changes in this test only the clearing
  // is counted.
  RewardManager::BossRewardChanged += [&] { ++bossEvents; };
  const std::string stored = Stored<std::string>("OPLUX_REWARD_LIST");
  EXPECT_NE(stored.find(R"("name":"highscore_open")"), std::string::npos) << stored;
  // Regular comes before COINS as stored but after it in the alphabet, so a container that sorts
  // its keys would fail here.
  EXPECT_LT(stored.find("Regular"), stored.find("COINS")) << "items keep their order";
  EXPECT_NE(Stored<std::string>("OPLUX_REWARD_LIST_BOSS").find(R"("type":"worldboss")"), std::string::npos);

  const auto reread = RewardManager::Rewards();
  ASSERT_TRUE(reread && reread->size() == 1);
  EXPECT_EQ(reread->at(0).items.at("COINS"), 9);
  EXPECT_EQ(reread->at(0).info->rank, 2);
  ASSERT_TRUE(RewardManager::BossReward());
  EXPECT_EQ(RewardManager::BossReward()->at(0).rank, 7);

  // Cut-off JSON written straight into the container, past the manager. That the next read finds
  // no list shows that it goes by the stored text and not by a copy held in memory.
  Data().SetPropertyValue<std::string>("OPLUX_REWARD_LIST", "[{\"name\":", Container());
  EXPECT_FALSE(RewardManager::Rewards()) << "a damaged list holds nothing";
  RewardManager::ClearBossReward();
  EXPECT_FALSE(RewardManager::BossReward());
  EXPECT_EQ(bossEvents, 1);

  RewardManager::SetRewardTimeStamp(1700000000);
  EXPECT_EQ(Stored<int32_t>("BETTING_REWARD_TIMESTAMP"), 1700000000);
  RewardManager::SetDailyInvitedFriends(3);
  EXPECT_EQ(RewardManager::dailyInvitedFriends(), 3);
}

TEST_F(RewardManagerTest, ACheckReplyListsNamedThenCategoryRewardsWithTheInformationItHas) {
  // RwdI is matched to Rwd by name. The RwdCat entry has no name to go by, so it follows the named
  // ones with an empty name.
  const CheckRewardArgs named = Bound(
      R"({"Rwd":{"z_last":{"COINS":5},"a_first":{"GEMS":1}},"RwdI":{"a_first":{"Rk":4}},"RwdCat":[{"COINS":2}]})");
  const std::vector<Reward> list = named.GetRewardList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "z_last") << "the server's order, not sorted";
  EXPECT_FALSE(list[0].info) << "missing from RwdI";
  EXPECT_EQ(list[1].name, "a_first");
  ASSERT_TRUE(list[1].info);
  EXPECT_EQ(list[1].info->rank, 4);
  EXPECT_EQ(list[2].name, "");
  EXPECT_EQ(list[2].primaryCurrencyAmount(), 2);

  // RwdICat is matched to RwdCat by position: index 1 gets place 2, and index 2 is past the end of
  // the information and gets none.
  const CheckRewardArgs categories =
      Bound(R"({"RwdCat":[{"COINS":1},{"COINS":2},{"COINS2":3}],"RwdICat":[{"Rk":1},{"Rk":2}]})");
  // With no Rwd in the reply the member holds an empty object, which adds no named rewards to the
  // list.
  EXPECT_EQ(categories.rewardsJson, "{}");
  const std::vector<Reward> only = categories.GetRewardList();
  ASSERT_EQ(only.size(), 3u);
  for (const Reward& reward : only) EXPECT_EQ(reward.name, "");
  ASSERT_TRUE(only[1].info);
  EXPECT_EQ(only[1].info->rank, 2);
  EXPECT_FALSE(only[2].info) << "the third has no information";
  EXPECT_EQ(only[2].secondaryCurrencyAmount(), 3);
}

}  // namespace
