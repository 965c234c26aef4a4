/*
 * Checks how an ad sequence is read from text and handed out in turn, with priorities and daily
 * limits, and how ad activity is tracked. A reader splits its text into entries, GetNextAd walks
 * round them, and AdShowed on the returned ad is what uses up a limit. The counts are kept outside
 * the reader under a key made of variant and name, so readers of the same variant share them. The
 * fixture replaces the wall clock, which lets a test move to the next day without waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "sdk/providers/Ad.h"
#include "sdk/providers/AdSequenceReader.h"
#include "sdk/providers/PMActivityTracker.h"

namespace {

using PM::Ad;
using PM::AdSequenceReader;

// Names handed out by `count` calls of GetNextAd.
std::vector<std::string> Next(AdSequenceReader& reader, int count) {
  std::vector<std::string> names;
  // Takes ads without calling AdShowed, so the rotation moves on but no daily limit is used up.
  for (int i = 0; i < count; ++i) names.push_back(reader.GetNextAd().Name());
  return names;
}

class AdSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noon local time, so that a day later is another date in any zone.
    clock->SetUtcTicks(Engine::DateTime(2027, 1, 4, 12, 0, 0).Ticks());
    Engine::DateTime::SetClock(clock);
  }
  void TearDown() override {
    // The clock and the run-wide state are both static, so they are put back here; otherwise the
    // next test would start with this one's date and counts.
    Engine::DateTime::SetClock(nullptr);
    Engine::RunWideState::Reset();
  }

  Engine::TestHost host;
  std::shared_ptr<Engine::ManualWallClock> clock = std::make_shared<Engine::ManualWallClock>();
};

// The name is the text before the first mark. A number after # is the priority and one after * is
// the daily limit, in either order, so "AA#1*4" and "AA*4#1" read alike. A mark followed by
// something that is no number, as in "AA#x", counts as not given.
TEST_F(AdSequenceTest, AnEntryReadsItsNameAndItsParameters) {
  struct Case {
    std::string entry;
    std::string name;
    std::optional<int> priority;
    std::optional<int> limit;
  } cases[] = {
      {"AA", "AA", std::nullopt, std::nullopt},
      {"AA#2", "AA", 2, std::nullopt},
      {"AA*3", "AA", std::nullopt, 3},
      {"AA#1*4", "AA", 1, 4},
      {"AA*4#1", "AA", 1, 4},
      {"AA#x", "AA", std::nullopt, std::nullopt},
      {"#1", "", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    const Ad ad(c.entry, "INTER");
    EXPECT_EQ(ad.Name(), c.name) << c.entry;
    EXPECT_EQ(ad.Priority(), c.priority) << c.entry;
    EXPECT_EQ(ad.DailyLimit(), c.limit) << c.entry;
    EXPECT_EQ(ad.Variant(), "INTER");
  }
  EXPECT_EQ(Ad().Name(), "Empty");
  EXPECT_EQ(Ad("AA").Variant(), "unrecognized");
  // The limit is not part of the key, so the count of shown ads stays the same when the sequence
  // later carries another limit for the same name.
  EXPECT_EQ(Ad("AA*2", "INTER").DailyCountKey(), "PMAS_INTER_AA");
}

TEST_F(AdSequenceTest, SortedByPrioritiesTheFlaggedEntriesComeFirstThenItRotates) {
  AdSequenceReader reader;
  // Lower numbers come first and entries without a number go last: c has 0, b has 1 and a has
  // none, which gives c, b, a. Six calls go round twice.
  reader.LoadAdSequence("a;b#1;c#0", "CROSS_PROMO", "interstitial");
  reader.SortByPriorities();
  EXPECT_EQ(Next(reader, 6), (std::vector<std::string>{"c", "b", "a", "c", "b", "a"}));
  EXPECT_EQ(reader.SequenceKind(), "interstitial");

  // Unsorted, the text's order holds; blanks and empty entries are dropped.
  reader.LoadAdSequence(" a ; ;b#1;c#0;", "CROSS_PROMO", "interstitial");
  EXPECT_EQ(Next(reader, 4), (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(AdSequenceTest, ADailyLimitStopsAnEntryForTheRestOfTheDayOnly) {
  AdSequenceReader reader;
  reader.LoadAdSequence("x*2;y", "CROSS_PROMO", "banner");
  // The first round shows x once and the second shows it again, which reaches its limit of 2. In
  // between y takes its turn, and after that the reader passes over x and gives y each time.
  for (int shown = 0; shown < 2; ++shown) {
    Ad x = reader.GetNextAd();
    ASSERT_EQ(x.Name(), "x");
    x.AdShowed();
    EXPECT_EQ(reader.GetNextAd().Name(), "y");
  }
  EXPECT_EQ(Next(reader, 3), (std::vector<std::string>{"y", "y", "y"})) << "x is spent today";
  // Seven ads were handed out but AdShowed was called twice, so impressions follow what was shown
  // and not what was asked for.
  EXPECT_EQ(reader.Impressions(), 2);

  // The count holds across a restart: another reader of the same variant.
  AdSequenceReader restarted;
  restarted.LoadAdSequence("x*2;y", "CROSS_PROMO", "banner");
  // The new reader has shown nothing itself, yet it skips x because the stored count for this
  // variant is already 2.
  EXPECT_EQ(restarted.GetNextAd().Name(), "y");
  // The same tag under another variant counts apart.
  AdSequenceReader other;
  other.LoadAdSequence("x*2", "OTHER", "banner");
  EXPECT_EQ(other.GetNextAd().Name(), "x");

  clock->AdvanceTicks(Engine::TimeSpan::TicksPerDay);
  EXPECT_EQ(restarted.GetNextAd().Name(), "x") << "a new day starts from 0";
}

TEST_F(AdSequenceTest, AnEmptyOrSpentSequenceGivesEmpty) {
  AdSequenceReader reader;
  EXPECT_EQ(reader.GetNextAd().Name(), "Empty");
  reader.LoadAdSequence(" ; ", "CROSS_PROMO", "interstitial");
  EXPECT_EQ(reader.GetNextAd().Name(), "Empty");

  reader.LoadAdSequence("x*1", "CROSS_PROMO", "interstitial");
  // Uses up the limit of 1, so the sequence has an entry but none that may be given.
  reader.GetNextAd().AdShowed();
  const Ad spent = reader.GetNextAd();
  EXPECT_EQ(spent.Name(), "Empty");
  // The placeholder of a loaded sequence still carries that sequence's variant.
  EXPECT_EQ(spent.Variant(), "CROSS_PROMO");
  // A limit of 0 is spent from the start.
  reader.LoadAdSequence("z*0", "CROSS_PROMO", "interstitial");
  EXPECT_EQ(reader.GetNextAd().Name(), "Empty");
}

TEST_F(AdSequenceTest, ASequenceWithoutVariantNamesItsEntriesUnrecognized) {
  AdSequenceReader reader;
  reader.LoadAdSequence("a", "", "interstitial");
  const Ad a = reader.GetNextAd();
  EXPECT_EQ(a.Name(), "a");
  EXPECT_EQ(a.Variant(), "unrecognized");
}

TEST_F(AdSequenceTest, TheActivityLogKeepsTheLastTenActivities) {
  EXPECT_EQ(PM::PMActivityTracker::LastAdDisplayed, "NONE");
  for (int i = 0; i < 10; ++i) PM::PMActivityTracker::TrackActivity(PM::PMActivityType::show_banner, std::to_string(i));
  ASSERT_EQ(PM::PMActivityTracker::Last10AdsDisplayed.size(), 10u);
  EXPECT_EQ(PM::PMActivityTracker::Last10AdsDisplayed.front(), "show_banner 0");
  // The eleventh activity pushes out the oldest, "show_banner 0", so the size stays at 10 and the
  // front moves on to "show_banner 1".
  PM::PMActivityTracker::TrackActivity(PM::PMActivityType::init_provider, "MG");
  ASSERT_EQ(PM::PMActivityTracker::Last10AdsDisplayed.size(), 10u);
  EXPECT_EQ(PM::PMActivityTracker::Last10AdsDisplayed.front(), "show_banner 1");
  EXPECT_EQ(PM::PMActivityTracker::Last10AdsDisplayed.back(), "init_provider MG");
}

TEST_F(AdSequenceTest, AppRequestsAndImpressionsCountOnlyWhileTheTrackerExists) {
  using PM::PMActivityTracker;
  using PM::PMImpressionType;
  // Dropped and not kept for later: after Create two more requests are tracked and the count is 2,
  // not 3.
  PMActivityTracker::TrackAppRequest("com.a", PMImpressionType::cross_promo_banner);
  EXPECT_EQ(PMActivityTracker::AppRequests("com.a", PMImpressionType::cross_promo_banner), 0);
  PMActivityTracker::Create();
  PMActivityTracker::TrackAppRequest("com.a", PMImpressionType::cross_promo_banner);
  PMActivityTracker::TrackAppRequest("com.a", PMImpressionType::cross_promo_banner);
  PMActivityTracker::TrackAppImpression("com.a", PMImpressionType::screen_ad);
  EXPECT_EQ(PMActivityTracker::AppRequests("com.a", PMImpressionType::cross_promo_banner), 2);
  // Requests and impressions are counted apart, so the impression tracked for screen_ad leaves its
  // requests at 0.
  EXPECT_EQ(PMActivityTracker::AppRequests("com.a", PMImpressionType::screen_ad), 0);
  EXPECT_EQ(PMActivityTracker::AppImpressions("com.a", PMImpressionType::screen_ad), 1);
}

}  // namespace
