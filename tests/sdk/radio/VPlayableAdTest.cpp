// A playable audio ad's timing (length, skip point, quartiles), the media
// it plays, the impressions it reports, its banner and its link text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/radio/VPlayableAd.h"

namespace {

using namespace BrevundMusicStreaming;

// Builds ads in memory and checks the values VPlayableAd works out from them, with no service or
// host involved. Most timing tests start from AdLasting, which gives an ad one "Linear" creative,
// marked skippable only when a skip offset is passed. UpdateEventTimeValues then reads the length,
// the quartiles and the skip point, in that dependence: a skip offset in percent needs the length
// first. The media, banner, impression and link text tests fill in just the lists their method
// reads.
VPlayableAd AdLasting(std::string duration, std::string skipOffset = "") {
  VPlayableAd ad;
  VCreative creative;
  creative.Type = "Linear";
  creative.Duration = std::move(duration);
  if (!skipOffset.empty()) {
    creative.SkipOffset = std::move(skipOffset);
    creative.Skippable = true;
  }
  ad.Creatives.push_back(creative);
  return ad;
}

struct DurationCase {
  const char* name;
  const char* text;
  // 0 stands both for no length and for a text that cannot be used, as the ad does not tell the
  // two apart.
  float seconds;
};

class PlayableAdDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(PlayableAdDuration, GivesTheLengthAndItsQuartiles) {
  VPlayableAd ad = AdLasting(GetParam().text);
  ad.UpdateEventTimeValues();
  const float total = GetParam().seconds;
  // All three start out equal to the full length just read.
  EXPECT_FLOAT_EQ(ad.TotalDuration, total);
  EXPECT_FLOAT_EQ(ad.TimeLeft, total);
  EXPECT_FLOAT_EQ(ad.Duration, total);
  // For "00:01:05" the 65 seconds give 16.25, 32.5 and 48.75.
  EXPECT_FLOAT_EQ(ad.FirstQuartile, total * 0.25f);
  EXPECT_FLOAT_EQ(ad.Midpoint, total * 0.5f);
  EXPECT_FLOAT_EQ(ad.ThirdQuartile, total * 0.75f);
  EXPECT_FALSE(ad.Skippable);
}

// The parts are not treated alike. Minutes that are unreadable or negative count as 0 and the rest
// still stands, so "00:x:10" is 10. Unreadable seconds void the whole text, so "00:01:x" is 0 and
// not 60. In the last case 1e38 hours times 3600 is beyond the largest float, about 3.4e38, and
// gives 0 instead of infinity.
INSTANTIATE_TEST_SUITE_P(Texts, PlayableAdDuration,
                         ::testing::Values(DurationCase{"Fractions", "00:00:30.500", 30.5f},
                                           DurationCase{"MinutesAndSeconds", "00:01:05", 65.0f},
                                           DurationCase{"Hours", "01:00:00", 3600.0f},
                                           DurationCase{"SecondsAlone", "30", 30.0f},
                                           DurationCase{"MinutesNotANumber", "00:x:10", 10.0f},
                                           DurationCase{"SecondsNotANumber", "00:01:x", 0.0f},
                                           DurationCase{"Empty", "", 0.0f},
                                           // Read but not a time: as unreadable.
                                           DurationCase{"NaN", "NaN", 0.0f},
                                           DurationCase{"Infinity", "00:00:Infinity", 0.0f},
                                           DurationCase{"Negative", "-30", 0.0f},
                                           DurationCase{"NegativeMinutes", "00:-5:10", 10.0f},
                                           DurationCase{"PastTheLargestFloat", "1e38:00:00", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayableAd, QuartilesOfThirtyAndAHalfSeconds) {
  // Uses figures worked out by hand, where the test above repeats the multiplication: a quarter of
  // 30.5 is 7.625.
  VPlayableAd ad = AdLasting("00:00:30.500");
  ad.UpdateEventTimeValues();
  EXPECT_FLOAT_EQ(ad.FirstQuartile, 7.625f);
  EXPECT_FLOAT_EQ(ad.Midpoint, 15.25f);
  EXPECT_FLOAT_EQ(ad.ThirdQuartile, 22.875f);
}

TEST(PlayableAd, SkipTimeFromTheOffsetOrAnExtension) {
  VPlayableAd offset = AdLasting("00:00:30", "00:00:05");
  offset.UpdateEventTimeValues();
  EXPECT_FLOAT_EQ(offset.SkipTime, 5.0f);
  EXPECT_TRUE(offset.Skippable);

  // A share of the length is taken of the length just read.
  VPlayableAd share = AdLasting("00:00:40", "25%");
  // 25% of 40 seconds is 10. Had the skip time been read before the length, the share would have
  // been taken of 0.
  share.UpdateEventTimeValues();
  EXPECT_FLOAT_EQ(share.SkipTime, 10.0f);
  EXPECT_TRUE(share.Skippable);

  VPlayableAd extension = AdLasting("00:00:30");
  // The skip time is found by its key, behind another entry, and makes the ad skippable although
  // its creative is not marked so.
  extension.Extensions = {{"linkTxt", "Listen"}, {"skipTime", "00:00:08"}};
  extension.UpdateEventTimeValues();
  EXPECT_FLOAT_EQ(extension.SkipTime, 8.0f);
  EXPECT_TRUE(extension.Skippable);

  // The creative's own offset wins over the extension's.
  VPlayableAd both = AdLasting("00:00:30", "00:00:03");
  both.Extensions = {{"skipTime", "00:00:08"}};
  both.UpdateEventTimeValues();
  EXPECT_FLOAT_EQ(both.SkipTime, 3.0f);

  // A share below 0 is no skip time, as any other time below 0.
  VPlayableAd negative = AdLasting("00:00:30", "-10%");
  // Calls the two steps one by one, length first, to see what each returns. -10% of 30 seconds
  // would be -3, so SetSkipTime reports false and leaves 0.
  ASSERT_TRUE(negative.SetDuration());
  EXPECT_FALSE(negative.SetSkipTime());
  EXPECT_FLOAT_EQ(negative.SkipTime, 0.0f);

  VPlayableAd neither = AdLasting("00:00:30");
  // With neither an offset nor an extension, the result is false and the ad cannot be skipped.
  EXPECT_FALSE(neither.SetSkipTime());
  EXPECT_FALSE(neither.Skippable);
  EXPECT_FLOAT_EQ(neither.SkipTime, 0.0f);
}

TEST(PlayableAd, AdWithoutCreativesHasNoTimeAndNoMedia) {
  // The creatives list is empty, so each method has to answer with 0, false or "" without reaching
  // for a first entry.
  VPlayableAd ad;
  ad.Extensions = {{"other", "1"}};
  ad.UpdateEventTimeValues();
  EXPECT_FLOAT_EQ(ad.TotalDuration, 0.0f);
  EXPECT_FLOAT_EQ(ad.SkipTime, 0.0f);
  EXPECT_FALSE(ad.Skippable);
  EXPECT_EQ(ad.GetMediaUrl(), "");
  EXPECT_EQ(ad.GetBannerImageUrl(), "");
}

TEST(PlayableAd, PercentOfNoLengthOrNoNumberIsZero) {
  VPlayableAd ad;
  // TotalDuration is still 0 here, so half of it is 0 as well. With 20 set below, the same text
  // gives 10.
  EXPECT_FLOAT_EQ(ad.ParseTimeFromString("50%"), 0.0f);
  ad.TotalDuration = 20;
  EXPECT_FLOAT_EQ(ad.ParseTimeFromString("50%"), 10.0f);
  EXPECT_FLOAT_EQ(ad.ParseTimeFromString("half%"), 0.0f);
}

struct MediaCase {
  const char* name;
  std::vector<std::string> urls;
  const char* played;
};

class PlayableAdMedia : public ::testing::TestWithParam<MediaCase> {};

TEST_P(PlayableAdMedia, PlaysTheFirstMpegFile) {
  VPlayableAd ad = AdLasting("00:00:10");
  // The key is the map's size before the insertion, so the files are numbered 0, 1 and so on in
  // the order of the list. That is the order "first" refers to.
  for (const std::string& url : GetParam().urls)
    ad.Creatives[0].MediaFiles.emplace(static_cast<int32_t>(ad.Creatives[0].MediaFiles.size()), url);
  EXPECT_EQ(ad.GetMediaUrl(), GetParam().played);
}

// The extension is looked for anywhere in the address, so x.mpg/stream counts and comes before the
// .mp3 after it. The match is case-sensitive, which leaves X.MP3 out. When nothing matches the
// answer is "", not the first file of another type.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayableAdMedia,
    ::testing::Values(MediaCase{"Mp3AfterM4a", {"https://a.test/x.m4a", "https://a.test/y.mp3"}, "https://a.test/y.mp3"},
                      MediaCase{"NoMpeg", {"https://a.test/x.m4a", "https://a.test/y.ogg"}, ""},
                      MediaCase{"MpgInThePath", {"https://a.test/x.mpg/stream", "https://a.test/z.mp3"},
                                "https://a.test/x.mpg/stream"},
                      MediaCase{"CaseCounts", {"https://a.test/X.MP3"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayableAd, ImpressionsOfEveryWrapperOutermostFirstThenTheAdsOwn) {
  VPlayableAd ad;
  VWrapper outer;
  outer.Impressions = {{0, "https://outer.test"}};
  VWrapper inner;
  inner.Impressions = {{0, "https://inner.test"}};
  // The list runs from the outermost wrapper inwards, and GetImpressionUrls keeps that order. All
  // three use key 0, so equal keys in different wrappers must not replace one another.
  ad.Wrappers = {outer, inner};
  ad.Impressions = {{0, "https://own.test"}};
  EXPECT_EQ(ad.GetImpressionUrls(),
            (std::vector<std::string>{"https://outer.test", "https://inner.test", "https://own.test"}));
}

TEST(PlayableAd, BannerOfTheFirstCompanionCreative) {
  // The ad's first creative is a "Linear" one, so the banner has to be found by its type and not
  // by its position.
  VPlayableAd ad = AdLasting("00:00:10");
  VCreative banner;
  banner.Type = "CompanionAd";
  banner.StaticImageUrl = "https://img.test/a.png";
  banner.CompanionClickThrough = "https://shop.test/a";
  VCreative later = banner;
  // Only the image address differs from the first banner, which is enough to show which of the two
  // was chosen.
  later.StaticImageUrl = "https://img.test/b.png";
  ad.Creatives.push_back(banner);
  ad.Creatives.push_back(later);
  EXPECT_EQ(ad.GetBannerImageUrl(), "https://img.test/a.png");
  EXPECT_EQ(ad.GetBannerClickUrl(), "https://shop.test/a");
}

struct LinkTextCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> extensions;
  const char* shown;
};

class PlayableAdLinkText : public ::testing::TestWithParam<LinkTextCase> {};

// The limit is strict: "Buy" has three characters and falls back to the default text, while
// "Listen today" with twelve is shown.
TEST_P(PlayableAdLinkText, ShowsTheExtensionWhenLongerThanThreeCharacters) {
  VPlayableAd ad;
  ad.Extensions = GetParam().extensions;
  ad.SetLinkText();
  EXPECT_EQ(ad.LinkText, GetParam().shown);
}

// "äöü" takes six bytes in UTF-8, so a test of the string's size would let it through. With no
// linkTxt entry the default text is used, whatever other extensions there are.
INSTANTIATE_TEST_SUITE_P(Extensions, PlayableAdLinkText,
                         ::testing::Values(LinkTextCase{"TooShort", {{"linkTxt", "Buy"}}, "Advertisement"},
                                           LinkTextCase{"Twelve", {{"linkTxt", "Listen today"}}, "Listen today"},
                                           // Characters, not bytes: three letters are still too short.
                                           LinkTextCase{"ThreeWideLetters", {{"linkTxt", "äöü"}}, "Advertisement"},
                                           LinkTextCase{"None", {{"skipTime", "00:00:05"}}, "Advertisement"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
