/*
 * Drives the VIP manager through its whole cycle: reading a document, working out a level from the
 * points, adding or removing points, and answering queries. Most tests start with the fixture's
 * Apply, which sets the saved points before the document, because the document's arrival derives
 * the level from them without paying anything out. AddVipPoints then takes the path with effects,
 * which show up in the manager's own fields, the shop, the special events, the two recording
 * neighbours and the run-wide events. Levels count from 0 here, so FourLevels gives level 1 from
 * 100 points and level 3 from 600.
 */
#include "screens/engagement/vip/VipManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/screens/engagement/VipFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using Limits = std::numeric_limits<int32_t>;

class Vip : public VipFixture {};

TEST_F(Vip, CurrentNeverCreatesInstanceFindsOrCreatesTheManagerWithoutLevelsUntilTheDataSet) {
  // SetUp has already made a manager, so that one must be destroyed and a frame run before Current
  // can answer null.
  Engine::Object::Destroy(vip->GetGameObject());
  host->Step();
  EXPECT_EQ(VipManager::Current(), nullptr);
  VipManager* made = VipManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetGameObject()->Name(), "VipManager");
  EXPECT_EQ(VipManager::Instance(), made);
  EXPECT_EQ(VipManager::Current(), made);
  // Every benefit reads 0 before the data set: no level, no map.
  EXPECT_TRUE(made->bonuses.empty());
  EXPECT_EQ(made->currentVipLevel, 0);
  EXPECT_EQ(made->GetVipLevelsCount(), 0);
  // A freshly built rate record gives the defaults. The manager's video rate is compared with it
  // first, then the record's own numbers are pinned.
  const VipPointCurrency initial;
  EXPECT_EQ(made->vipPointCurrency.vipPointsForVideo, initial.vipPointsForVideo);
  EXPECT_EQ(initial.vipPointsForVideo, 5);
  EXPECT_EQ(initial.vipPointsForRubies1, 250);
  EXPECT_EQ(initial.vipPointsForRubies5, 1500);
  EXPECT_EQ(initial.vipPointsForRubies50, 15000);
  EXPECT_EQ(initial.vipPointsForBaseCostDollar, 100);
}

// ---------------------------------------------------------------- reading the document

TEST_F(Vip, TheDocumentGivesLevelsInOrderTheFirstKindsOfEachObjectAndRatesReplacedWhole) {
  // VipDocument writes the values into the JSON unquoted, so "12.5" arrives as a number with a
  // fraction, while "many" carries its own quotes and arrives as text. Both must read 0 without
  // disturbing the 1 of the kinds beside them.
  std::vector<std::string> fifteen(15, "1");
  fifteen[static_cast<size_t>(BonusType::AdditionalGoldPercentage)] = "12.5";
  fifteen[static_cast<size_t>(BonusType::DailyDiamonds)] = "\"many\"";
  Apply(VipDocument({{0, fifteen}, {50, AllKinds({{BonusType::StoryModeDailyFightLimit, 4}})}}));

  ASSERT_EQ(vip->GetVipLevelsCount(), 2);
  const VipLevelData* first = vip->GetVipLevelData(0);
  ASSERT_NE(first, nullptr);
  // The record's vipLevel counts from 1, while GetVipLevelData and currentVipLevel count from 0,
  // so the record at index 0 says 1.
  EXPECT_EQ(first->vipLevel, 1);
  EXPECT_EQ(vip->GetVipLevelData(1)->vipLevel, 2);
  EXPECT_EQ(vip->GetVipLevelData(1)->vipPointsNeeded, 50);
  // Fifteen members define kinds 0 to 14 only.
  EXPECT_EQ(first->bonuses.size(), 15u);
  EXPECT_FALSE(first->bonuses.contains(BonusType::StoryModeDailyFightLimit));
  EXPECT_EQ(first->bonuses.at(BonusType::AdditionalGoldPurchase), 1);
  // A fraction and a word read 0.
  EXPECT_EQ(first->bonuses.at(BonusType::AdditionalGoldPercentage), 0);
  EXPECT_EQ(first->bonuses.at(BonusType::DailyDiamonds), 0);
  EXPECT_EQ(vip->GetVipLevelData(1)->bonuses.at(BonusType::StoryModeDailyFightLimit), 4);
  // The current level's map is the level's own.
  EXPECT_EQ(vip->bonuses, first->bonuses);

  EXPECT_EQ(vip->vipPointCurrency.vipPointsForVideo, 7);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForRubies1, 1);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForRubies5, 2);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForRubies50, 3);
  EXPECT_EQ(vip->vipDailyReward, (std::vector<int32_t>{10, 20, 30}));

  // A document without rates replaces them all with 0.
  Apply(R"({"vipLevels":[{"pointsNeeded":0},{"pointsNeeded":10}]})");
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForBaseCostDollar, 0);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForVideo, 0);
  EXPECT_TRUE(vip->bonuses.empty()) << "a level without \"bonuses\" has no kinds";
}

// A document of too few levels keeps the bar and the benefits sound, with
// one error line each time.
TEST_F(Vip, FewerThanTwoLevelsGiveSoundBoundsWithOneErrorLine) {
  // The expected state with 700 points under a document that is too short. With one level at 50
  // points both ends of the bar sit at 50 and the level stays 0, although 700 is far past the
  // threshold. Without levels the bar's ends are 0 and the benefit map is empty.
  struct Case {
    const char* name;
    std::string document;
    int32_t level, barFull, barStart;
    size_t kinds;
  };
  const Case cases[] = {
      {"one level", VipDocument({{50, AllKinds({{BonusType::DailyDiamonds, 3}})}}), 0, 50, 50, 21},
      {"no levels", VipDocument({}), 0, 0, 0, 0},
      {"no \"vipLevels\"", R"({"jsonRevision":2})", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The full document comes first and puts the manager on level 3, an index that none of the
    // short documents has. Applying one of them must bring the level back to 0 instead of leaving
    // the old index.
    Apply(FourLevels(), 700);
    ASSERT_EQ(vip->currentVipLevel, 3);
    // The capture starts after the good document and is read before the addition below, so the one
    // error line belongs to the short document alone.
    LogCapture log;
    Apply(c.document, 700);
    EXPECT_EQ(vip->currentVipLevel, c.level);
    EXPECT_EQ(vip->pointsAmountForCurrentLevel, c.barFull);
    EXPECT_EQ(vip->pointsAmountForLastLevel, c.barStart);
    EXPECT_EQ(vip->bonuses.size(), c.kinds);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    vip->AddVipPoints(10);
    EXPECT_EQ(vip->currentVipLevel, c.level) << "an addition stays inside the list";
  }
}

// ---------------------------------------------------------------- levels and their effects

TEST_F(Vip, AnAdditionAcrossLevelsQueuesEachThresholdThenTheFullMarkAndPaysOnlyTheLastStep) {
  // 150 points lie on level 1. The shop and the events start from 3 and 10 so that an added amount
  // can be told from an overwritten one.
  Apply(FourLevels(), 150);
  ASSERT_EQ(vip->currentVipLevel, 1);
  shop->SetpurchaseGoldPackLimit(3);
  events->SetticketsAmount(10);

  vip->AddVipPoints(500);

  EXPECT_EQ(vip->vipPoints(), 650);
  EXPECT_EQ(vip->currentVipLevel, 3);
  // Going from 150 to 650 crosses 300 and 600, which are queued in that order. The last 600 is the
  // full mark of the bar, which on the top level stays between 300 and 600 although the points are
  // past it.
  EXPECT_EQ(vip->queuePointTiersOfAchievedLevels, (std::deque<int32_t>{300, 600, 600}));
  EXPECT_EQ(vip->pointsAmountForCurrentLevel, 600);
  EXPECT_EQ(vip->pointsAmountForLastLevel, 300);
  EXPECT_EQ(vip->vipPointsDifference, 500);
  EXPECT_EQ(vip->vipLevelDifference, 2);
  EXPECT_EQ(vip->lastPoints, 150);
  EXPECT_EQ(vip->lastLevel, 1);
  // Level 3 minus level 2, not minus level 1.
  EXPECT_EQ(events->ticketsAmount(), 11);
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 5);
  EXPECT_EQ(vip->bonuses.at(BonusType::StoryModeDailyFightLimit), 25);
  EXPECT_EQ(chests->refreshes, 1);
  EXPECT_EQ(levelChanges, 1);
  EXPECT_EQ(avatars->updates, 1);
}

TEST_F(Vip, AnAdditionWithinALevelQueuesOnlyTheFullMarkChangesNothingElseAndStillSaves) {
  struct Case {
    int32_t amount;
    std::deque<int32_t> queue;
  };
  // 150 plus 100 is 250, still short of 300, so the level holds. An addition of 0 takes the same
  // path: it queues the mark, raises the points event once and asks for a save. Both rounds expect
  // a single queue entry, so nothing may carry over from the first.
  for (const Case& c : {Case{100, {300}}, Case{0, {300}}}) {
    SCOPED_TRACE(c.amount);
    Apply(FourLevels(), 150);
    events->SetticketsAmount(0);
    int32_t pointsChanges = 0;
    const Engine::Delegate<void()> counted([&] { ++pointsChanges; });
    VipManager::OnVipPointsChange.Add(counted);
    // Taken after Apply and with the waiting saves answered, so that a higher count at the end
    // comes from the addition.
    const size_t saves = SettledSaves();

    vip->AddVipPoints(c.amount);

    EXPECT_EQ(vip->currentVipLevel, 1);
    EXPECT_EQ(vip->queuePointTiersOfAchievedLevels, c.queue);
    EXPECT_EQ(vip->vipPointsDifference, c.amount);
    EXPECT_EQ(vip->vipLevelDifference, 0);
    EXPECT_EQ(events->ticketsAmount(), 0);
    EXPECT_EQ(chests->refreshes, 0);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_EQ(avatars->updates, 0);
    EXPECT_EQ(pointsChanges, 1);
    EXPECT_GT(data->saveRequests.size(), saves);
    // The event is static and outlives this round, while the delegate refers to the local counter.
    // It has to be removed before both go out of scope, and the checks above are EXPECTs, so a
    // failed one still reaches this line.
    VipManager::OnVipPointsChange.Remove(counted);
  }
}

TEST_F(Vip, ApplyingTheDataSetWorksTheLevelOutWithoutEffectsWhileALaterAdditionHasThemAll) {
  shop->SetpurchaseGoldPackLimit(3);
  // The two steps of Apply are written out because Apply clears the avatar's update count, and the
  // update made while the document is applied is what this test wants to see.
  vip->SetVipPoints(150);
  vip->SetRemoteData(ParseVipDocument(FourLevels()));

  EXPECT_EQ(vip->currentVipLevel, 1);
  EXPECT_TRUE(vip->queuePointTiersOfAchievedLevels.empty());
  EXPECT_EQ(events->ticketsAmount(), 0);
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 3);
  EXPECT_EQ(chests->refreshes, 0);
  EXPECT_EQ(levelChanges, 0);
  EXPECT_EQ(avatars->updates, 1) << "the avatar carries the level from the start";
  EXPECT_EQ(vip->pointsAmountForCurrentLevel, 300);
  EXPECT_EQ(vip->pointsAmountForLastLevel, 100);

  vip->AddVipPoints(200);
  EXPECT_EQ(vip->currentVipLevel, 2);
  // 350 points cross 300 on the way to level 2, and 600 is the new full mark. The step from level
  // 1 to 2 pays 1 ticket and 2 packs, so level 1's own ticket and packs stay unpaid after the
  // silent start.
  EXPECT_EQ(vip->queuePointTiersOfAchievedLevels, (std::deque<int32_t>{300, 600}));
  EXPECT_EQ(events->ticketsAmount(), 1);
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 5);
  EXPECT_EQ(chests->refreshes, 1);
  EXPECT_EQ(levelChanges, 1);
  EXPECT_EQ(avatars->updates, 2);
}

// Only a rise pays: a drop, a reload of the data set or working the level out
// again must not hand out the tickets and gold packs a second time.
TEST_F(Vip, ADropAReloadOrARepeatedWorkingOutPaysNoTicketsOrGoldPacks) {
  Apply(FourLevels(), 650);
  ASSERT_EQ(vip->currentVipLevel, 3);
  shop->SetpurchaseGoldPackLimit(3);
  events->SetticketsAmount(10);

  // 650 less 400 is 250, which is level 1, hence the difference of -2. The benefit map follows the
  // level down to 1 ticket, but the 10 tickets and the pack limit of 3 already held are neither
  // raised nor taken back.
  vip->AddVipPoints(-400);
  EXPECT_EQ(vip->currentVipLevel, 1);
  EXPECT_EQ(vip->vipLevelDifference, -2);
  EXPECT_EQ(vip->bonuses.at(BonusType::AdditionalSpecialEventTicket), 1);
  EXPECT_EQ(chests->refreshes, 1) << "the chests still follow the lower reductions";
  EXPECT_EQ(levelChanges, 1);

  // The level is worked out three more times at unchanged points. The tickets, the pack limit and
  // the count of level changes must stay as the drop left them.
  vip->SetRemoteData(ParseVipDocument(FourLevels()));
  vip->SetCurrentVipLevel(false);
  vip->SetCurrentVipLevel(false);
  EXPECT_EQ(vip->currentVipLevel, 1);
  EXPECT_EQ(events->ticketsAmount(), 10);
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 3);
  EXPECT_EQ(levelChanges, 1);
}

// The points are a tally: they read within 0 and the tally's end however
// far a grant or the save pushes them.
TEST_F(Vip, PointsSaturateAtTheEndsOfTheRange) {
  const int32_t most = SavedCountRange.max;
  Apply(FourLevels(), most - 5);
  // A plain int32 sum would overflow here. The tally stops at its end, and vipPointsDifference
  // holds the 5 points that really fitted, not the amount asked for.
  vip->AddVipPoints(Limits::max());
  EXPECT_EQ(vip->vipPoints(), most);
  EXPECT_EQ(vip->vipPointsDifference, 5);
  EXPECT_EQ(vip->currentVipLevel, 3);
  // The mirror case: a save far below zero followed by the lowest possible addition, whose plain
  // sum would leave the int32 range, still reads 0.
  vip->SetVipPoints(Limits::min() + 1);
  vip->AddVipPoints(Limits::min());
  EXPECT_EQ(vip->vipPoints(), 0);
}

// ---------------------------------------------------------------- prices and videos

TEST_F(Vip, APriceGivesItsNearestWholeDollarsHalvesToEvenAtTheDollarRate) {
  const VipPointCurrency rates;
  vip->vipPointCurrency = rates;
  // At 100 points a dollar, 4.99 rounds to 5 dollars and gives 500, while 4.5 goes to the even 4
  // and 5.5 to the even 6. A comma works as the decimal point, so "9,99" counts as 10 dollars.
  // Text that is no number gives 500, a negative price gives 0, and a huge one stops at the int32
  // maximum.
  const std::pair<const char*, int32_t> cases[] = {
      {"4.99", 500}, {"not a price", 500}, {"", 500},   {"9,99", 1000},
      {"4.5", 400},  {"5.5", 600},         {"0.49", 0}, {"1e30", Limits::max()},
      {"-4.99", 0},
  };
  for (const auto& [price, points] : cases) EXPECT_EQ(vip->GetVipPointsFromPrice(price), points) << price;
}

TEST_F(Vip, VideosGivePointsWhileTodaysAllowanceLasts) {
  Apply(FourLevels());
  EXPECT_EQ(vip->vipFromAdsLeft(), 10) << "the remote allowance while nothing is saved";
  // One video is left, so the first call pays the document's 7 points and uses up the allowance,
  // and the second has to be refused.
  vip->SetVipFromAdsLeft(1);
  vip->GiveVipPointsForAdWatch();
  EXPECT_EQ(vip->vipPoints(), 7);
  EXPECT_EQ(vip->vipFromAdsLeft(), 0);
  // The waiting saves are answered first; otherwise one still pending could hide a request made by
  // the refused video.
  const size_t saves = SettledSaves();
  vip->GiveVipPointsForAdWatch();
  EXPECT_EQ(vip->vipPoints(), 7);
  EXPECT_EQ(vip->vipFromAdsLeft(), 0);
  EXPECT_EQ(data->saveRequests.size(), saves) << "nothing happens at all";
}

// ---------------------------------------------------------------- queries

TEST_F(Vip, LevelQueriesAnswerNoneOutsideTheListAndDifferencesCountAbsentKindsAsZero) {
  // These two values cover the first two kinds only, so level 2 has 2 daily diamonds and no entry
  // at all for the chest reduction.
  std::vector<std::string> shortLevel = {"2", "1"};
  Apply(VipDocument({{0, AllKinds({{BonusType::DailyDiamonds, 5}})},
                     {100, AllKinds({{BonusType::DailyDiamonds, 8}, {BonusType::ReductionChestTimeBig, 10}})},
                     {200, shortLevel},
                     {300, AllKinds({{BonusType::DailyDiamonds, 20}, {BonusType::ReductionChestTimeBig, 30}})}}));
  EXPECT_EQ(vip->GetVipLevelData(-1), nullptr);
  EXPECT_EQ(vip->GetVipLevelData(vip->GetVipLevelsCount()), nullptr);
  EXPECT_NE(vip->GetVipLevelData(vip->GetVipLevelsCount() - 1), nullptr);

  // The lower level is subtracted from the higher one: 20 - 8 diamonds and 30 - 10 of chest
  // reduction. Kinds that do not differ stay in the result as 0, which keeps it at 21 entries.
  const auto differences = vip->GetDifferencesBetweenLevels(1, 3);
  EXPECT_EQ(differences.size(), 21u);
  EXPECT_EQ(differences.at(BonusType::DailyDiamonds), 12);
  EXPECT_EQ(differences.at(BonusType::ReductionChestTimeBig), 20);
  EXPECT_EQ(differences.at(BonusType::StoryModeDailyFightLimit), 0);

  // Here the diamonds give 20 - 2, and the missing chest reduction counts as 0, so the full 30 is
  // the difference.
  const auto againstShort = vip->GetDifferencesBetweenLevels(2, 3);
  EXPECT_EQ(againstShort.at(BonusType::DailyDiamonds), 18);
  EXPECT_EQ(againstShort.at(BonusType::ReductionChestTimeBig), 30) << "the short level lacks the kind";
}

}  // namespace
}  // namespace Quenthal::Testing
