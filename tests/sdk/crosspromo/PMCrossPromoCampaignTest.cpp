// A campaign's entry read into applications and creatives: the image that
// suits a 1080 x 1920 screen, creative ids, type, frequency cap, weighted
// draws, the display memory under the priority, segments, and a fault that
// ends the reading.

#include <gtest/gtest.h>

#include "engine/device/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "sdk/crosspromo/PMCrossPromoPlayableDataCollection.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"

namespace PM::Testing {
namespace {

// An application of one creative entry, shown every time from 2020 on.
std::string OneCreativeApp(const std::string& id, const std::string& creative) {
  // The fields are id, creatives, type 0, priority 0, start date and frequency 1, which sets no
  // interval. The creative text is pasted between the brackets as it is, so a caller can pass
  // several entries separated by commas.
  return R"([")" + id + R"(", [)" + creative + R"(], 0, 0, "01/01/2020 00:00:00", 1])";
}

struct ImageCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters
  // and digits.
  const char* name;
  const char* creative;  // one creative entry
  const char* chosen;    // the path of the image taken; "" for no creative
};

class ImagesOn1080x1920 : public CrossPromoTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImagesOn1080x1920, TakeTheImageThatSuitsTheScreen) {
  const ImageCase& c = GetParam();
  // A campaign document is a list of applications, hence the outer brackets even for one.
  auto campaign = MakeCampaign("[" + OneCreativeApp("com.example.a", c.creative) + "]");
  const auto apps = Applications(*campaign);
  // The application must be there even when its creative comes to nothing. The case that expects
  // no image relies on that and finds empty lists.
  ASSERT_EQ(apps.size(), 1u);
  const PMCrossPromoApplication& app = *apps[0];
  std::string link;
  // Each case has a single creative entry, which lands in one of these lists or in none. If
  // nothing was made, the link stays empty.
  if (!app.creatives.empty()) link = app.creatives[0]->Link;
  if (!app.banners.empty()) link = app.banners[0]->Link;
  if (!app.screenAds.empty()) link = app.screenAds[0]->Link;
  // An empty path expects an empty link, not the bare address prefix.
  EXPECT_EQ(link, *c.chosen ? std::string("https://img.test/") + c.chosen : std::string());
}

// An entry holds chance, images and type; type 4 adds position x and y, height and alignment. An
// image holds height divided by width, width, height and path, so the screen itself is 1920 / 1080
// = 1.7778. For the banner, 0.15 lies 0.0278 from the target and 0.2 only 0.0222, so b20 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImagesOn1080x1920,
    ::testing::Values(
        // Both of the screen's shape: the width nearer 1080 wins.
        ImageCase{"RectOfTheScreensShapeNearestWidth", R"([100, [[1.78, 1080, 0, "w1080"], [1.7778, 720, 0, "w720"]], 2])",
                  "w1080"},
        // Neither matches; only 1.5 is on the screen's side of square.
        ImageCase{"RectNearestShapeOnTheSameSide", R"([100, [[0.5625, 1080, 0, "flat"], [1.5, 1080, 0, "tall"]], 2])",
                  "tall"},
        ImageCase{"RectWithNothingOnTheScreensSide", R"([100, [[0.5625, 1080, 0, "flat"]], 2])", ""},
        // Target 0.1 x 1920 / 1080 = 0.1778.
        ImageCase{"BannerNearestTheStrip", R"([100, [[0.15, 1080, 0, "b15"], [0.2, 1080, 0, "b20"]], 3])", "b20"},
        ImageCase{"FullscreenOfTheExactSize",
                  R"([100, [[1.7778, 720, 1280, "f720"], [1.7778, 1080, 1920, "f1080"], [1.7778, 720, 1280, "f2"]], 1])",
                  "f1080"},
        // Target height 960: 1000 x 800 scales to 1200 wide (passed), 900 x
        // 800 to 1080 (taken for now), 1200 x 960 is too wide, 1000 x 960
        // is exact and fits.
        ImageCase{"ScreenAdOfTheExactHeightThatFits",
                  R"([100, [[0.8, 1000, 800, "s1"], [0.889, 900, 800, "s2"], [0.8, 1200, 960, "s3"],
                            [0.96, 1000, 960, "s4"]], 4, 50, 50, 50, 1])",
                  "s4"},
        ImageCase{"ScreenAdThatFitsScaled",
                  R"([100, [[0.8, 1000, 800, "s1"], [0.889, 900, 800, "s2"], [0.8, 1200, 960, "s3"]], 4, 50, 50, 50, 1])",
                  "s2"}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

TEST_F(CrossPromoTest, CreativesKeepTheirPlaceInTheEntryListWhenOneMakesNothing) {
  // Type 7 makes no creative but still uses up its place. The banner is therefore "1" and the rect
  // "3", not "2", so an id keeps pointing at the same entry of the document.
  auto campaign = MakeCampaign("[" +
                               OneCreativeApp("com.example.a", R"([100, [[0.2, 1080, 0, "b"]], 3],
                                                                  [100, [[1.7778, 1080, 0, "x"]], 7],
                                                                  [100, [[1.7778, 1080, 0, "r"]], 2])") +
                               "]");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 1u);
  ASSERT_EQ(apps[0]->banners.size(), 1u);
  ASSERT_EQ(apps[0]->creatives.size(), 1u);
  EXPECT_EQ(apps[0]->banners[0]->Id, "1");
  EXPECT_EQ(apps[0]->creatives[0]->Id, "3");
  EXPECT_EQ(apps[0]->creatives[0]->Type, PMCrossPromoCreativeType::rect);
  // App is a weak pointer and has to be locked first. The check is for the very same application
  // object, not for an equal one.
  EXPECT_EQ(apps[0]->creatives[0]->App.lock(), apps[0]);
  // Chances are written in percent and kept as shares, so 100 becomes 1.
  EXPECT_FLOAT_EQ(apps[0]->creatives[0]->PercentageChance, 1.0f);
  EXPECT_EQ(apps[0]->screenAds.size(), 0u);
}

TEST_F(CrossPromoTest, ScreenAdsKeepPositionHeightAndAlignmentAsShares) {
  // Numbers may come as texts or as plain numbers, and both are mixed here on purpose of the
  // check. Percentages are divided by 100, so "25" becomes 0.25. The image is 960 high, exactly
  // half of 1920, so it suits the requested height of 50.
  auto campaign = MakeCampaign(
      "[" + OneCreativeApp("com.example.a", R"(["40", [[0.96, 1000, 960, "s"]], 4, "25", 75, 50, "3"])") + "]");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 1u);
  ASSERT_EQ(apps[0]->screenAds.size(), 1u);
  const PMCrossPromoScreenAd& ad = *apps[0]->screenAds[0];
  EXPECT_FLOAT_EQ(ad.PercentageChance, 0.4f);
  EXPECT_FLOAT_EQ(ad.Position.x, 0.25f);
  EXPECT_FLOAT_EQ(ad.Position.y, 0.75f);
  EXPECT_FLOAT_EQ(ad.ScreenAdHeight, 0.5f);
  EXPECT_EQ(ad.Aligment, PMCrossPromoCreativeAligment::right);
  EXPECT_EQ(ad.Id, "1");
}

TEST_F(CrossPromoTest, OnlyApplicationsOfTypeZeroArePromotedAndAnUnreadableTypeIsZero) {
  const std::string rect = R"([[100, [[1.7778, 1080, 0, "r"]], 2]])";
  // The third element is the type. Type 2 is dropped, while "x" cannot be read and counts as 0.
  // The short entry stops before the frequency and is skipped without ending the reading, since
  // the entry after it still arrives.
  auto campaign = MakeCampaign(R"([["com.example.two", )" + rect + R"(, 2, 0, "", 1],
                                   ["com.example.x", )" + rect + R"(, "x", 0, "", 1],
                                   ["com.example.short", )" + rect + R"(, 0, 0, ""],
                                   ["com.example.zero", )" + rect + R"(, "0", 0, "", 1]])");
  std::vector<std::string> ids;
  for (const auto& app : Applications(*campaign)) ids.push_back(app->appId);
  EXPECT_EQ(ids, (std::vector<std::string>{"com.example.x", "com.example.zero"}));
}

struct FrequencyCase {
  // Pasted into the document unchanged, so a text value needs its own quotes, as in the case with
  // "x".
  const char* frequency;
  double secondsLater;
  bool again;
};

class FrequencyCap : public CrossPromoTest, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(FrequencyCap, AllowsTheNextDisplayOnlyAfterItsInterval) {
  const FrequencyCase& c = GetParam();
  auto campaign = MakeCampaign(R"([["com.example.a", [[100, [[1.7778, 1080, 0, "r"]], 2]], 0, 0, "", )" +
                               std::string(c.frequency) + "]]");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 1u);
  // Holds for every frequency in the cases, since an interval only counts from an earlier display.
  EXPECT_TRUE(apps[0]->CanBeDisplayed()) << "never shown yet";
  apps[0]->WasDisplayed();
  // Moves the test's clock on instead of waiting, so intervals of days or years cost nothing.
  AdvanceSeconds(c.secondsLater);
  EXPECT_EQ(apps[0]->CanBeDisplayed(), c.again) << "frequency " << c.frequency << ", " << c.secondsLater << " s later";
}

// A negative frequency is an interval in seconds: -90 still blocks after 89 and allows again at
// exactly 90. 2 stands for an hour and 3 for a day. 0, 1, 4 and an unreadable text set no
// interval. The last value has no positive counterpart in 32 bits; its interval of 2147483648
// seconds is about 68 years, so ten years later the display is still refused.
INSTANTIATE_TEST_SUITE_P(Cases, FrequencyCap,
                         ::testing::Values(FrequencyCase{"-90", 89, false}, FrequencyCase{"-90", 90, true},
                                           FrequencyCase{"0", 0, true}, FrequencyCase{"4", 0, true},
                                           FrequencyCase{"1", 0, true}, FrequencyCase{"\"x\"", 0, true},
                                           FrequencyCase{"2", 3599, false}, FrequencyCase{"2", 3600, true},
                                           FrequencyCase{"3", 86399, false}, FrequencyCase{"3", 86400, true},
                                           // The most negative whole number: the longest interval, not none.
                                           FrequencyCase{"-2147483648", 3650.0 * 86400, false}));

TEST_F(CrossPromoTest, WeightedDrawsWalkTheRunningSumAndFallBackToTheFirst) {
  // Both chances of 30 become 0.3, so the running sum ends at 0.6 and part of the range from 0 to
  // 1 belongs to no creative.
  auto campaign = MakeCampaign(
      "[" + OneCreativeApp("com.example.a", R"([30, [[1.7778, 1080, 0, "one"]], 2], [30, [[1.7778, 1080, 0, "two"]], 2])") +
      "]");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 1u);
  auto random = std::make_shared<::Engine::ScriptedRandom>();
  ::Engine::ScopedRandomSource scoped(random, ::Engine::RandomStreamKind::Presentation);
  // One value for each of the three draws below. 0.5 is past the first share of 0.3 but within
  // 0.6, so it takes the second creative. 0.3 lies on the edge of the first share and still
  // belongs to it.
  random->PushValues({0.8f, 0.5f, 0.3f});
  // A promotion changes only what is seen: the fights' stream stays untouched.
  auto gameplay = std::make_shared<::Engine::ScriptedRandom>();
  ::Engine::ScopedRandomSource scopedGameplay(gameplay);
  // Queued only to be left alone: a draw from the wrong stream would take it and change the count
  // checked at the end.
  gameplay->PushValue(0.9f);
  // 0.8 is beyond 0.3 + 0.3: the first.
  EXPECT_EQ(apps[0]->GetCreative()->Link, "https://img.test/one");
  EXPECT_EQ(apps[0]->GetCreative()->Link, "https://img.test/two");
  EXPECT_EQ(apps[0]->GetCreative()->Link, "https://img.test/one");
  // The application has rect creatives only, so asking for the other kinds must give nothing
  // rather than fall back to a rect.
  EXPECT_EQ(apps[0]->GetBanner(), nullptr);
  EXPECT_EQ(apps[0]->GetScreenAd(), nullptr);
  EXPECT_FALSE(apps[0]->GetVideo());
  EXPECT_EQ(gameplay->PendingValues(), 1u);
}

TEST_F(CrossPromoTest, ANewPriorityStartsAFreshDisplayMemory) {
  // Frequency 3 allows one display a day, so a second one is refused as long as the first is
  // remembered.
  auto campaign = MakeCampaign(R"([["com.example.a", [[100, [[1.7778, 1080, 0, "r"]], 2]], 0, "0", "", 3]])");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 1u);
  PMCrossPromoApplication& app = *apps[0];
  app.WasDisplayed();
  // The display time is stored under the application id followed by the priority.
  EXPECT_FALSE(::Engine::PlayerPrefs::GetString("PMCP_com.example.a_0").empty());
  EXPECT_FALSE(app.CanBeDisplayed());

  // Changing the priority changes the storage key and reads the time again from there. Nothing is
  // stored under 1, so the time falls back to the minimum and the application may be shown at
  // once, although it was shown a moment ago.
  app.SetPriority(1);
  EXPECT_EQ(app.lastDisplayTime, ::Engine::DateTime::MinValue());
  EXPECT_TRUE(::Engine::PlayerPrefs::GetString("PMCP_com.example.a_1").empty());
  EXPECT_TRUE(app.CanBeDisplayed());

  // The same application in a later document remembers under its priority.
  auto again = MakeCampaign(R"([["com.example.a", [[100, [[1.7778, 1080, 0, "r"]], 2]], 0, 0, "", 3]])");
  // The entry stored under priority 0 survived the change to 1. A newly read application with
  // priority 0 finds it and is still within its day.
  EXPECT_FALSE(Applications(*again)[0]->CanBeDisplayed());
}

TEST_F(CrossPromoTest, TheOptionalElementsGiveTrackingLinkLinkKeywordsAndStartDate) {
  // The elements after the frequency are optional: a tracking suffix, a link and keywords. The
  // priorities run against the document's order, so the sorted result differs from the order of
  // reading.
  auto campaign = MakeCampaign(R"([["com.example.a", [], 0, 2, "07/01/2026 08:30:00", 1, "?s=7", "", " sport, puzzle,,sport "],
                                   ["com.example.b", [], 0, 1, "soon", 1, "?s=8", "market://b", null],
                                   ["com.example.c", [], 0, 0, "", 1]])",
                               "https://track.test/");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 3u);
  // Queued by priority: c (0), b (1), a (2).
  const PMCrossPromoApplication& c = *apps[0];
  const PMCrossPromoApplication& b = *apps[1];
  const PMCrossPromoApplication& a = *apps[2];
  // The tracking link is the address given with the campaign followed by the application's own
  // suffix.
  EXPECT_EQ(a.trackingLink, "https://track.test/?s=7");
  // An empty link counts as no link at all.
  EXPECT_FALSE(a.link);
  ASSERT_TRUE(a.keywords);
  // Keywords are split at commas, trimmed, and dropped when empty. The second "sport" merges with
  // the first because they form a set.
  EXPECT_EQ(*a.keywords, (std::set<std::string>{"sport", "puzzle"}));
  // The date is written month first, so 07/01 is the first of July.
  EXPECT_EQ(a.startTime, ::Engine::DateTime(2026, 7, 1, 8, 30, 0));
  EXPECT_EQ(b.link, std::optional<std::string>("market://b"));
  // Null keywords leave the set absent, which is not the same as an empty set.
  EXPECT_FALSE(b.keywords);
  // The comparison is exact, so it needs a clock that stands still between the reading and this
  // line.
  EXPECT_EQ(b.startTime, ::Engine::DateTime::Now()) << "an unreadable date is the moment of reading";
  // Without a suffix the tracking link is empty, not the campaign's address on its own.
  EXPECT_EQ(c.trackingLink, "");
  EXPECT_EQ(c.Priority(), 0);
  EXPECT_EQ(a.Priority(), 2);
}

TEST_F(CrossPromoTest, SegmentsGiveVideosAndReplaceTheSharedPlayableLists) {
  // The tenth element maps a kind of advertisement to named lists. An unknown kind such as
  // "somethingElse" is passed over, even though its value is not an object.
  auto campaign = MakeCampaign(R"([
    ["com.example.a", [], 0, 0, "", 1, "", "", null,
     {"videoAds": {"old": [{"chance": 10}], "list": [{"chance": "50", "videoURL": "https://v.test/a.mp4",
                                                       "videoDuration": 30, "videoExitTime": "5", "loop": "TRUE"}]},
      "interstitialVideoAds": null,
      "playableAds_inter": {"x": [{"chance": 30, "playableURL": "https://p.test/first"}]},
      "somethingElse": 7}],
    ["com.example.b", [], 0, 0, "", 1, "", "", null,
     {"playableAds_inter": {"x": [{"chance": "60", "playableURL": "https://p.test/second"}]}}]])");
  const auto apps = Applications(*campaign);
  ASSERT_EQ(apps.size(), 2u);
  ASSERT_TRUE(apps[0]->videoAds);
  // Of the two named lists only "list" is taken. The entry in "old" has no duration, which would
  // end the reading if it were parsed.
  ASSERT_EQ(apps[0]->videoAds->size(), 1u);
  const PMCrossPromoVideoData& video = (*apps[0]->videoAds)[0];
  EXPECT_FLOAT_EQ(video.chance, 0.5f);
  EXPECT_EQ(video.videoURL, "https://v.test/a.mp4");
  EXPECT_EQ(video.videoDuration, 30);
  EXPECT_EQ(video.videoExitTime, 5);
  EXPECT_EQ(video.loop, "TRUE");
  EXPECT_TRUE(apps[0]->IsAnyVideoAd());
  ASSERT_TRUE(apps[0]->interstitialVideoAds) << "null gives an empty list";
  EXPECT_FALSE(apps[0]->IsAnyInterstitialVideo());
  // A kind that is not mentioned stays absent, unlike one given as null.
  EXPECT_FALSE(apps[1]->videoAds);
  // The last application that carries the list wins.
  ASSERT_EQ(PMCrossPromoPlayableDataCollection::playableAds_inter.size(), 1u);
  // These lists are static and shared by all applications. The second application's list replaces
  // the first one's instead of being added to it.
  EXPECT_EQ(PMCrossPromoPlayableDataCollection::playableAds_inter[0].playableURL, "https://p.test/second");
  // The chance of a playable stays in percent here, while a video's chance is turned into a share.
  EXPECT_FLOAT_EQ(PMCrossPromoPlayableDataCollection::playableAds_inter[0].chance, 60.0f);
}

TEST_F(CrossPromoTest, AFaultInTheEntryEndsTheCampaignButKeepsTheApplicationsBeforeIt) {
  const std::string rect = R"([[100, [[1.7778, 1080, 0, "r"]], 2]])";
  struct Fault {
    const char* what;
    std::string application;
  };
  // Each entry breaks a different part of the reading. A wrong type or frequency elsewhere falls
  // back to a default, but these faults cannot be passed over and stop everything after them.
  const std::vector<Fault> faults = {
      {"segments that are null", R"(["com.example.bad", [], 0, 0, "", 1, "", "", null, null])"},
      {"a screen advertisement without a number for its height",
       R"(["com.example.bad", [[100, [[0.96, 1000, 960, "s"]], 4, 50, 50, "tall", 1]], 0, 0, "", 1])"},
      {"an image width that is no whole number", R"(["com.example.bad", [[100, [[1.7778, "wide", 0, "r"]], 2]], 0, 0, "", 1])"},
      {"creatives that are not a list", R"(["com.example.bad", "none", 0, 0, "", 1])"},
      {"a video without its duration",
       R"(["com.example.bad", [], 0, 0, "", 1, "", "", null, {"videoAds": {"l": [{"chance": 1, "videoExitTime": 1}]}}])"},
  };
  for (const Fault& fault : faults) {
    // Without this, the message logged for an earlier fault would satisfy the check for the next
    // one.
    log.Clear();
    // The fault sits between two sound applications: the first must survive, and the last must be
    // missing because the reading stopped.
    auto campaign = MakeCampaign(R"([["com.example.good", )" + rect + R"(, 0, 0, "", 1], )" + fault.application +
                                 R"(, ["com.example.after", )" + rect + R"(, 0, 0, "", 1]])");
    std::vector<std::string> ids;
    for (const auto& app : Applications(*campaign)) ids.push_back(app->appId);
    EXPECT_EQ(ids, std::vector<std::string>{"com.example.good"}) << fault.what;
    EXPECT_TRUE(log.Contains("Exception while parsing campaign: ")) << fault.what;
  }
  // A document whose outermost value is not a list gives no applications.
  EXPECT_TRUE(Applications(*MakeCampaign(R"({"not": "a list"})")).empty());
}

}  // namespace
}  // namespace PM::Testing
