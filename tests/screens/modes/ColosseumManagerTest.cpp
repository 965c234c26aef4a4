// The colosseum's document (tiers and entries), its free and paid entries
// with their prices and day change, the gold rescale of its tiers and the
// claimed tiers.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/loader/ModeDataHandlers.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "screens/modes/ColosseumManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QuickFightGold.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Reward = ColosseumManager::Reward;

// Three tiers, the second of skipped rows only: gold 5, 20 diamonds and a
// Big chest in the first, a gold row of 2 in the third.
constexpr const char* kDocument = R"({"jsonRevision":4,"rankingRewards":[
  {"rewards":[{"rewardType":0,"requirementType":0,"requiredValue":1,"quantity":5,"currencyType":0},
              {"rewardType":0,"requirementType":0,"requiredValue":1,"quantity":20,"currencyType":1},
              {"rewardType":1,"requirementType":0,"requiredValue":1,"quantity":1,"chestType":1}]},
  {"rewards":[{"rewardType":-1,"quantity":9}]},
  {"rewards":[{"rewardType":0,"requirementType":1,"requiredValue":12.5,"quantity":2,"currencyType":0}]}],
  "entriesData":{"freeEntries":1,"payEntries":3,"payEntryCostInDiamonds":[10,20]}})";

// Feeds the manager JSON documents and checks the tiers, entry counters, prices and claimed tiers
// that come out. Documents arrive through Apply or through the loader, while counters and claims
// go through the save, which some tests read directly to see what was stored. The remote fake is a
// member, so it is in place before SetUp starts the core, and the manager is fetched only after
// that. Tests that need a switch or a loader document set it in the fake before the call that
// reads it.
class Colosseum : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    colosseum = ColosseumManager::Instance();
  }
  void Apply(const std::string& text) {
    Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
    // A failed assertion leaves only this helper, not the test that called it. The manager then
    // keeps its former document and the test goes on with that one.
    ASSERT_TRUE(read) << read.error;
    colosseum->SetRemoteData(read.value);
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  Testing::RemoteParametersFake remote;
  ColosseumManager* colosseum = nullptr;
};

TEST_F(Colosseum, TheManagerIsFoundOrMadeUnderItsName) {
  ASSERT_NE(colosseum, nullptr);
  EXPECT_EQ(colosseum->GetGameObject()->Name(), "ColosseumManager");
  EXPECT_EQ(ColosseumManager::Instance(), colosseum);
  // A base of 1 is neutral: multiplied by it, a gold row keeps the amount from its document.
  EXPECT_EQ(colosseum->lastGoldBase, 1);
}

// Tier indices are the document's positions, also past a tier of skipped rows.
TEST_F(Colosseum, TheDocumentGivesTiersByPositionAndTheEntriesSettings) {
  Testing::LogCapture log;
  Apply(kDocument);
  ASSERT_EQ(colosseum->rankingRewards.size(), 3u);
  const std::vector<Reward>& best = colosseum->rankingRewards.at(0);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[1].currencyType, EnumCurrencyType::Diamonds);
  EXPECT_EQ(best[1].quantity, 20);
  EXPECT_EQ(best[2].rewardType, ColosseumManager::ColosseumRewardType::Chest);
  EXPECT_EQ(best[2].chestType, EnumChestType::Big);
  // The row of type -1 is dropped but its tier stays as an empty list. If the tier were dropped
  // too, the third one would move to index 1 and players' ranks would point at the wrong rewards.
  EXPECT_TRUE(colosseum->rankingRewards.at(1).empty());
  const Reward& third = colosseum->rankingRewards.at(2).at(0);
  EXPECT_EQ(third.requirementType, ColosseumManager::RequirementType::Percentage);
  EXPECT_EQ(third.requiredValue, 12.5f);
  EXPECT_EQ(colosseum->colosseumEntriesData.payEntryCostInDiamonds, (std::vector<int32_t>{10, 20}));
  EXPECT_TRUE(log.Contains("Colosseum: 3 reward tiers, 1 free and 3 paid entries a day"));

  // A second document replaces everything; missing keys read 0 and empty.
  Apply(R"({"rankingRewards":[{}]})");
  EXPECT_EQ(colosseum->rankingRewards.size(), 1u);
  // The 3 paid entries of the first document must not survive: a document without entriesData sets
  // the count to 0 and does not leave the old one standing.
  EXPECT_EQ(colosseum->maxPayEntries(), 0);
  EXPECT_TRUE(colosseum->colosseumEntriesData.payEntryCostInDiamonds.empty());
}

// The loader hands its document over; a manager made after the loader ran
// reads the loader's document when it is made.
TEST_F(Colosseum, TheLoaderAppliesItsDocumentToTheManager) {
  remote.remote["COLOSSEUM_DATA"] = kDocument;
  ColosseumDataHandler::Instance()->TryToPrepareData();
  // Apply is not used here, so the three tiers can only have come from the loader passing its
  // document on.
  EXPECT_EQ(colosseum->rankingRewards.size(), 3u);
  EXPECT_EQ(colosseum->maxPayEntries(), 3);

  Engine::Object::Destroy(colosseum->GetGameObject());
  // Destruction needs a step to take effect. Without it Instance could still find the old manager,
  // and after it the old pointer is good for comparing only.
  host->Step();
  ColosseumManager* later = ColosseumManager::Instance();
  ASSERT_NE(later, colosseum);
  EXPECT_EQ(later->rankingRewards.size(), 3u);
}

TEST_F(Colosseum, ThePaidEntriesOfADayCostThePricesInTurnTheLastRepeating) {
  Apply(kDocument);
  // With a free entry left, ReduceEntries would take that one first and the first price would be
  // read twice.
  colosseum->SetfreeEntriesLeft(0);
  std::vector<int32_t> costs;
  for (int i = 0; i < 3; ++i) {
    // The price follows from the paid entries already used, so it is read before the entry is
    // taken. With 3 a day, 3 left gives price 0 (10), 2 left gives price 1 (20), and 1 left would
    // be price 2, past the end of the list, so the last price, 20, is used again.
    costs.push_back(colosseum->GetCurrentPayEntryCost());
    colosseum->ReduceEntries();
  }
  EXPECT_EQ(costs, (std::vector<int32_t>{10, 20, 20}));
  EXPECT_EQ(colosseum->payEntriesLeft(), 0);
  colosseum->ReduceEntries();
  EXPECT_EQ(colosseum->payEntriesLeft(), 0) << "none left: nothing changes";

  Apply(R"({"entriesData":{"freeEntries":1,"payEntries":3}})");
  // -1 is a marker and not an amount, so a caller has to test for it before treating the result as
  // a cost.
  EXPECT_EQ(colosseum->GetCurrentPayEntryCost(), -1) << "without prices no paid entry is offered";
}

TEST_F(Colosseum, AFreeEntryGoesFirstAndUnsavedCountersReadTheDailyMaxima) {
  Apply(kDocument);
  // Nothing has been saved yet, so both counters fall back to the document's daily numbers. An
  // unsaved counter must not read as 0, or a new player would start with no entries.
  EXPECT_EQ(colosseum->freeEntriesLeft(), 1);
  EXPECT_EQ(colosseum->payEntriesLeft(), 3);
  colosseum->ReduceEntries();
  EXPECT_EQ(colosseum->freeEntriesLeft(), 0);
  EXPECT_EQ(colosseum->payEntriesLeft(), 3);
  colosseum->ReduceEntries();
  EXPECT_EQ(colosseum->payEntriesLeft(), 2);
  // The default of -1 tells a missing key from a stored number, which proves that the counter was
  // written and not worked out from the maximum.
  EXPECT_EQ(Save().GetIntFromCore(ColosseumManager::PayEntriesKey, -1), 2);
}

TEST_F(Colosseum, TheDayChangeRefillsFreeEntriesUpToTheMaximumAndPaidOnesWhole) {
  Apply(R"({"entriesData":{"freeEntries":1,"payEntries":5,"payEntryCostInDiamonds":[10]}})");
  // Free entries become the larger of what is left and the maximum of 1: 3 stays 3, 0 becomes 1,
  // and 1 stays 1 and does not grow to 2. Paid entries return to 5 whatever was left.
  const struct Case { int32_t freeBefore, paidBefore, freeAfter; } cases[] = {{3, 0, 3}, {0, 2, 1}, {1, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeBefore);
    colosseum->SetfreeEntriesLeft(c.freeBefore);
    colosseum->SetpayEntriesLeft(c.paidBefore);
    // A new capture for each case, made after the setters, so a line logged for an earlier case
    // cannot satisfy the check.
    Testing::LogCapture log;
    colosseum->OnDayChange();
    EXPECT_EQ(colosseum->freeEntriesLeft(), c.freeAfter);
    EXPECT_EQ(colosseum->payEntriesLeft(), 5);
    EXPECT_TRUE(log.Contains("Colosseum: day change, free entries " + std::to_string(c.freeAfter) + ", paid 5"));
  }
  colosseum->SetpayEntriesLeft(7);
  EXPECT_EQ(Save().GetIntFromCore(ColosseumManager::PayEntriesKey, -1), 5) << "at most the day's paid entries";
  colosseum->SetfreeEntriesLeft(7);
  EXPECT_EQ(colosseum->freeEntriesLeft(), 7) << "free entries won elsewhere stay";
}

// With the switch a gold row reads its document amount times the level gold,
// read again each time: a level gold of 0 spoils that read only.
TEST_F(Colosseum, GoldRowsFollowTheLevelGoldOnlyWithTheSwitch) {
  Apply(kDocument);
  GMCalculator::LevelRewards* rewards = Testing::WithQuickFightGold(1);
  ASSERT_NE(rewards, nullptr);
  StoryManager::SetLastPassedLevelMain(30);
  // The expected gold is asked from the calculator and not written as a number, so a change to the
  // gold tables does not break the test. The arguments must match those the manager uses.
  auto levelGold = [&] {
    return rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::Quickfight, false, false,
                            false, false);
  };
  // Reads go through GetRankingRewards because the gold amounts are brought up to date in that
  // call.
  auto read = [&](int32_t tier, size_t row) { return colosseum->GetRankingRewards().at(tier).at(row).quantity; };
  EXPECT_EQ(read(0, 0), 5) << "the switch is off by default";

  remote.remote["_GAME_COLOSSEUM_USE_GOLD_IN_REWARDS"] = "true";
  Testing::WithQuickFightGold(1);
  const int32_t first = levelGold();
  // At a level gold of 1 the scaled amount would equal the document's 5, and the test could not
  // tell whether the switch had worked.
  ASSERT_GT(first, 1);
  EXPECT_EQ(read(0, 0), 5 * first);
  EXPECT_EQ(read(2, 0), 2 * first);
  EXPECT_EQ(colosseum->lastGoldBase, first);
  Testing::WithQuickFightGold(2);
  const int32_t second = levelGold();
  ASSERT_NE(second, first);
  // The amount starts from the document again and not from the last result. With level golds of 10
  // and then 20, the row reads 5 x 10 = 50 and then 5 x 20 = 100, not 50 x 20 = 1000.
  EXPECT_EQ(read(0, 0), 5 * second);
  EXPECT_EQ(read(0, 1), 20) << "diamonds never change";
  EXPECT_EQ(read(0, 2), 1) << "nor chests";

  Testing::WithQuickFightGold(0);
  ASSERT_EQ(levelGold(), 0);
  // Zero is the hard case for a rescale that builds on its own last result: once the amount is 0,
  // no later factor brings it back. Keeping the document's 5 avoids that.
  EXPECT_EQ(read(0, 0), 0);
  Testing::WithQuickFightGold(2);
  EXPECT_EQ(read(0, 0), 5 * second) << "the next read has its gold back";

  Apply(kDocument);
  // The new document brings the row back to 5 while the level gold is the same as at the last
  // read. Skipping the rescale because the base has not changed would leave the plain 5 here.
  EXPECT_EQ(read(0, 0), 5 * second) << "a document applied again, at the same level gold";
  remote.remote["_GAME_COLOSSEUM_USE_GOLD_IN_REWARDS"] = "false";
  // Switching off takes effect at the next read, with no document applied in between, so the
  // unscaled amount must still be known.
  EXPECT_EQ(read(0, 0), 5);
}

TEST_F(Colosseum, AClaimedTierIsListedOnce) {
  EXPECT_TRUE(ColosseumManager::GetClaimRewards().empty());
  ColosseumManager::AddClaimRewards(2);
  ColosseumManager::AddClaimRewards(2);
  EXPECT_EQ(Save().GetStringFromCore(ColosseumManager::ClaimedRewardsKey, "<none>"), "2");
  ColosseumManager::AddClaimRewards(0);
  // Claims keep the order in which they were made and are not sorted. Tier 0 is a real entry and
  // must not be taken for an empty one.
  EXPECT_EQ(ColosseumManager::GetClaimRewards(), (std::vector<int32_t>{2, 0}));
  ColosseumManager::ResetClaimRewards();
  EXPECT_EQ(Save().GetStringFromCore(ColosseumManager::ClaimedRewardsKey, "<none>"), "");
  // After the reset the list reads as it did before the first claim, so the same tiers can be
  // claimed again.
  EXPECT_TRUE(ColosseumManager::GetClaimRewards().empty());
}

}  // namespace
}  // namespace Quenthal
