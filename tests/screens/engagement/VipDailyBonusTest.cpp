// The VIP manager's day change: the login bonus, its report, the video
// allowance and the daily mail.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/server/MultiplayerState.h"
#include "sdk/providers/PropertyMap.h"
#include "tests/screens/engagement/VipFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace Quenthal::Testing {
namespace {

// The recorder starts after the base fixture is up and ends before that is taken down. The
// optional allows this, as a plain member would already exist before SetUp.
class VipDailyBonus : public VipFixture {
 protected:
  // Two levels: level 0 without daily items, level 1 at 1000 points with
  // 40 diamonds, no normal chest, 2 big and 1 boss chest.
  static std::string TwoLevels(const std::string& daily) {
    // The bonus table is passed as JSON text and goes into the document as it stands, so a test
    // can give an empty one too.
    return VipDocument({{0, AllKinds()},
                        {1000, AllKinds({{BonusType::DailyDiamonds, 40},
                                         {BonusType::DailyBigChest, 2},
                                         {BonusType::DailyBossChest, 1}})}},
                       daily);
  }
  void SetUp() override {
    VipFixture::SetUp();
    analytics.emplace();
  }
  void TearDown() override {
    analytics.reset();
    VipFixture::TearDown();
  }
  std::optional<AnalyticsRecorder> analytics;
};

TEST_F(VipDailyBonus, EachDayChangeGivesTheNextEntryOfTheTableAndTheLastOneEveryLaterDay) {
  Apply(TwoLevels("[10,20,30]"));
  std::vector<int32_t> given;
  std::vector<int32_t> tomorrow;
  for (int day = 0; day < 4; ++day) {
    const int32_t before = vip->vipPoints();
    // One call stands for one day change. It raises the login counter before the bonus is read, so
    // tomorrow's value after one call is what the next call gives: 20 after the first day, then 20
    // on the second.
    vip->CheckDailyBonuses();
    given.push_back(vip->vipPoints() - before);
    tomorrow.push_back(vip->GetDailyBonusTomorrow());
  }
  EXPECT_EQ(given, (std::vector<int32_t>{10, 20, 30, 30}));
  EXPECT_EQ(tomorrow, (std::vector<int32_t>{20, 30, 30, 30}));
  EXPECT_EQ(vip->consecutiveDailyLogin(), 4);
}

TEST_F(VipDailyBonus, TheBonusAddsTheSubscriptionShareAndTheSupportFlagFixesOnlyTodays) {
  Apply(TwoLevels("[25,50]"));
  vip->SetConsecutiveDailyLogin(1);
  shop->subscriptionAdditionalVipPointsDropBonus = 0.5f;
  // 25 with half as much again is 37.5, and the fraction is dropped. Tomorrow's entry gives 50 x
  // 1.5 = 75 with nothing to drop.
  EXPECT_EQ(vip->GetDailyBonusToday(), 37);
  EXPECT_EQ(vip->GetDailyBonusTomorrow(), 75);

  Save().SetBoolFromCore("Vradiska", true);
  // The flag replaces the finished amount, share included: 1200 times 1.5 would be 1800.
  EXPECT_EQ(vip->GetDailyBonusToday(), 1200);
  EXPECT_EQ(vip->GetDailyBonusTomorrow(), 75);
  shop->subscriptionAdditionalVipPointsDropBonus = 0;
  vip->SetVipPoints(1000);
  vip->AddVipPoints(0);
  vip->CheckDailyBonuses();
  // 1000 points and the fixed 1200 make 2200. The day change also moves the counter from 1 to 2,
  // and with the share back at 0 the mail below promises a plain 50.
  EXPECT_EQ(vip->vipPoints(), 2200);
  ASSERT_EQ(mailbox->Sent().size(), 1u);
  // Day 3 comes next, worth the last entry of the table.
  EXPECT_EQ(mailbox->Sent()[0].text, "Level 1 gifts\nDay 3 gives 50\nCome back");
}

// An empty table, or a counter of 0 or below, never reads outside the table.
TEST_F(VipDailyBonus, TheTableIsReadWithinItsBoundsAndAnEmptyOneGivesNothing) {
  struct Case {
    const char* daily;
    int32_t logins, today, tomorrow;
  };
  // Today's entry is at the counter less one and tomorrow's at the counter, both held within the
  // table. A counter of 0 therefore gives the first entry for both days, and 99 gives the last for
  // both.
  const Case cases[] = {
      {"[10,20,30]", 0, 10, 10}, {"[10,20,30]", -7, 10, 10}, {"[10,20,30]", 99, 30, 30}, {"[]", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.daily) + " " + std::to_string(c.logins));
    Apply(TwoLevels(c.daily));
    vip->SetConsecutiveDailyLogin(c.logins);
    EXPECT_EQ(vip->GetDailyBonusToday(), c.today);
    EXPECT_EQ(vip->GetDailyBonusTomorrow(), c.tomorrow);
  }
  Apply(TwoLevels("[]"));
  vip->SetConsecutiveDailyLogin(0);
  // The queue is emptied first, so an entry found in it afterwards could only come from the day
  // change itself.
  vip->queuePointTiersOfAchievedLevels = {};
  vip->CheckDailyBonuses();
  EXPECT_EQ(vip->vipPoints(), 0);
  EXPECT_TRUE(vip->queuePointTiersOfAchievedLevels.empty()) << "the hub shows no reward of nothing";
  EXPECT_EQ(vip->consecutiveDailyLogin(), 1) << "the day still counts";
}

TEST_F(VipDailyBonus, TheDayChangeReportsRefillsNotesTheServerDayAndMailsTheLevelsItems) {
  // 995 points are five short of level 1. The counter goes from 1 to 2, the second entry adds 20,
  // and the total of 1015 crosses the threshold. The mail has to be prepared after the points are
  // added, or it would go by level 0, which has no items.
  Apply(TwoLevels("[10,20,30]"), 995);
  vip->SetConsecutiveDailyLogin(1);
  // The allowance is used up beforehand so that the refill to 10 can be seen.
  vip->SetVipFromAdsLeft(0);
  OPLUX::MultiplayerState::day = 812;
  const size_t saves = SettledSaves();

  vip->CheckDailyBonuses();

  EXPECT_EQ(vip->vipPoints(), 1015);
  EXPECT_EQ(vip->currentVipLevel, 1) << "the bonus itself reached the level whose items are mailed";
  const auto reports = analytics->Named("daily_vip_bonus");
  ASSERT_EQ(reports.size(), 1u);
  const PM::PropertyValue* points = reports[0]->own.Find("vip_points");
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(*points, PM::PropertyValue(20));
  EXPECT_EQ(vip->vipFromAdsLeft(), 10);
  EXPECT_EQ(Save().GetIntFromCore("lastDayVipBonus", -1), 812);
  EXPECT_GT(data->saveRequests.size(), saves);

  ASSERT_EQ(mailbox->Sent().size(), 1u);
  const auto mail = mailbox->Sent()[0];
  EXPECT_EQ(mail.title, "VIP gifts");
  EXPECT_EQ(mail.text, "Level 1 gifts\nDay 3 gives 30\nCome back");
  // The level grants no normal chests, and a count of 0 is left out instead of being mailed as an
  // item with no amount.
  EXPECT_EQ(mail.items, (std::map<std::string, int32_t>{{"gems", 40}, {"big", 2}, {"boss", 1}}));
  EXPECT_EQ(mail.type, "custom");
  
  // The server day is static and outlives the test, so it goes back to 0 for the tests that
  // follow.
  OPLUX::MultiplayerState::day = 0;
}

TEST_F(VipDailyBonus, AFirstLoginMailAsksToComeBackAndALevelWithoutItemsSendsNone) {
  Apply(TwoLevels("[10,20,30]"), 1000);
  vip->SetConsecutiveDailyLogin(0);
  // Preparing the mail on its own leaves the counter at 0. In that state the text says "Tomorrow"
  // with the first entry instead of naming a day number.
  vip->PrepareDailyMail();
  ASSERT_EQ(mailbox->Sent().size(), 1u);
  EXPECT_EQ(mailbox->Sent()[0].text, "Level 1 gifts\nTomorrow 10\nCome back");

  Apply(TwoLevels("[10,20,30]"), 0);
  vip->CheckDailyBonuses();
  EXPECT_EQ(vip->vipPoints(), 10) << "the points come all the same";
  // The mailbox still holds the mail from the first half, so a count of 1 means that nothing was
  // added.
  EXPECT_EQ(mailbox->Sent().size(), 1u);
}

TEST_F(VipDailyBonus, TheMailCarriesEachDailyItemAboveZeroUnderItsOwnKey) {
  using Items = std::map<std::string, int32_t>;
  struct Case {
    const char* name;
    std::vector<std::pair<BonusType, int32_t>> daily;
    Items items;
  };
  const Case cases[] = {
      {"normal chests alone", {{BonusType::DailyNormalChest, 3}}, {{"regular", 3}}},
      {"every kind",
       {{BonusType::DailyDiamonds, 15},
        {BonusType::DailyNormalChest, 1},
        {BonusType::DailyBigChest, 2},
        {BonusType::DailyBossChest, 4}},
       {{"gems", 15}, {"regular", 1}, {"big", 2}, {"boss", 4}}},
      {"a negative count is none", {{BonusType::DailyNormalChest, -2}, {BonusType::DailyBossChest, 1}}, {{"boss", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> level = AllKinds();
    // The counts go into the row as text at the kind's own position. The negative one thus passes
    // through the document's parser like the others.
    for (const auto& [kind, count] : c.daily) level[static_cast<size_t>(kind)] = std::to_string(count);
    Apply(VipDocument({{0, AllKinds()}, {1000, level}}), 1000);
    // Clearing after Apply leaves just the mail prepared by the next call, so the count of 1 holds
    // in every case.
    mailbox->Clear();
    vip->PrepareDailyMail();
    ASSERT_EQ(mailbox->Sent().size(), 1u);
    EXPECT_EQ(mailbox->Sent()[0].items, c.items);
  }
}

}  // namespace
}  // namespace Quenthal::Testing
