/*
 * Checks the static helpers of VARNUtils against fixed results: numbers, dates and lists in text,
 * colours, geometry, time stamps, text filters and a seeded shuffle. Many tests walk a table of
 * inputs; the failure tables open a fresh log capture for each bad input and expect exactly one
 * error from the parsing call. Two tests change static state, the culture name and the clock, and
 * put it back in their last line.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/utils/VARNUtils.h"
#include "engine/device/Device.h"
#include "engine/text/DateTime.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

// ---- Numbers and dates --------------------------------------------------------------

TEST(VARNUtilsParse, ACommaReadsAsTheDecimalPointInEveryStandardForm) {
  // A comma is never a thousands mark here: "1,000" is 1. Parentheses or a trailing minus make the
  // number negative, and the currency sign U+00A4 is skipped on either side. Its bytes are split
  // from the 4 because a hex escape would otherwise swallow that digit.
  const std::pair<const char*, float> cases[] = {
      {"2,75", 2.75f}, {"2.75", 2.75f}, {"1e3", 1000.0f}, {"1,000", 1.0f},
      {" -1.5 ", -1.5f}, {"+3", 3.0f}, {"2,5E-1", 0.25f},
      {"(2)", -2.0f}, {"2-", -2.0f}, {" 2,5+ ", 2.5f}, {"\xC2\xA4" "4", 4.0f}, {"4 \xC2\xA4", 4.0f},
  };
  for (auto [text, expected] : cases) {
    EXPECT_EQ(VARNUtils::ParseFloat(text), std::optional<float>(expected)) << text;
    // Starts at a value no row expects, so an output left unwritten is noticed.
    float tried = -1;
    EXPECT_TRUE(VARNUtils::TryParseFloat(text, tried)) << text;
    EXPECT_EQ(tried, expected) << text;
  }
}

TEST(VARNUtilsParse, TextThatIsNoNumberIsAnErrorOrTriesFalseWithZero) {
  // With the comma read as a point, "1,2,3" has two points and fails. "1e400" is beyond the float
  // range, and "(-2)", "--2" and "2-+" each give the sign twice.
  for (const char* text : {"", "abc", "1.2.3", "1,2,3", "12px", "1e400", "(-2)", "1e-", "--2", "2-+"}) {
    Testing::LogCapture log;
    EXPECT_EQ(VARNUtils::ParseFloat(text), std::nullopt) << text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << text;
    float tried = 7;
    EXPECT_FALSE(VARNUtils::TryParseFloat(text, tried)) << text;
    EXPECT_EQ(tried, 0.0f) << text;
  }
}

TEST(VARNUtilsParse, DateTimeReadsTheInvariantFormsAndLogsTheDefaultOtherwise) {
  // Both readable texts mean 5 March, so the slash form is month first. The fallback differs from
  // that date, so a silent failure would show.
  const Engine::DateTime fallback(2000, 1, 2);
  EXPECT_EQ(VARNUtils::ParseDateTime("2021-03-05 14:07:09", fallback), Engine::DateTime(2021, 3, 5, 14, 7, 9));
  EXPECT_EQ(VARNUtils::ParseDateTime("03/05/2021 14:07:09", fallback), Engine::DateTime(2021, 3, 5, 14, 7, 9));
  Testing::LogCapture log;
  EXPECT_EQ(VARNUtils::ParseDateTime("yesterday", fallback), fallback);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

// ---- Lists in text ----------------------------------------------------------------------

TEST(VARNUtilsLists, IntListsRoundTripAndEmptyOrBadPiecesAreErrors) {
  EXPECT_EQ(VARNUtils::ToCommaString(std::vector<int32_t>{}), "");
  EXPECT_EQ(VARNUtils::ToCommaString(std::vector<int32_t>{7}), "7");
  EXPECT_EQ(VARNUtils::ToCommaString(std::vector<int32_t>{1, 0, -12}), "1,0,-12");
  EXPECT_EQ(VARNUtils::CommaStringToIntList(""), std::vector<int32_t>{});
  EXPECT_EQ(VARNUtils::CommaStringToIntList("3,1,2"), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(VARNUtils::CommaStringToIntList(" 3, -1"), (std::vector<int32_t>{3, -1}));
  // One bad piece voids the entire list instead of being skipped. 99999999999 fails because it is
  // past the int32_t range.
  for (const char* bad : {"3,,2", "3,", ",3", "3,x", "1.5", "99999999999"}) {
    Testing::LogCapture log;
    EXPECT_EQ(VARNUtils::CommaStringToIntList(bad), std::nullopt) << bad;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << bad;
  }
}

TEST(VARNUtilsLists, FloatListsAreInvariantAndReadBackToTheSameValues) {
  // A device that writes a decimal comma changes nothing.
  Engine::Device::SetCurrentCultureName("de-DE");
  // Commas separate the items, so a German decimal comma in the output would split 0.5 into two
  // pieces.
  const std::vector<float> values{0.5f, 1500.25f};
  const std::string text = VARNUtils::ToCommaString(values);
  EXPECT_EQ(text, "0.5,1500.25");
  EXPECT_EQ(VARNUtils::CommaStringToFloatList(text), values);
  // Floats are written with seven significant digits: 12345678 turns into 1.234568E+07, which
  // reads as 12345680.
  EXPECT_EQ(VARNUtils::ToCommaString(std::vector<float>{12345678.0f, 0.1f}), "1.234568E+07,0.1");
  EXPECT_EQ(VARNUtils::ToCommaString(std::vector<float>{}), "");
  EXPECT_EQ(VARNUtils::CommaStringToFloatList(""), std::vector<float>{});
  EXPECT_EQ(VARNUtils::CommaStringToFloatList("1,,2"), std::nullopt);
  // Reached even when a check above fails, since EXPECT does not end the test; an ASSERT would
  // skip this reset.
  Engine::Device::SetCurrentCultureName(std::nullopt);
}

TEST(VARNUtilsLists, StringListsKeepEmptyPieces) {
  EXPECT_EQ(VARNUtils::CommaStringToStringList(""), std::vector<std::string>{});
  EXPECT_EQ(VARNUtils::CommaStringToStringList("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(VARNUtilsLists, OneDigitListsJoinWithoutSeparator) {
  EXPECT_EQ(VARNUtils::OneDigitIntToString(std::vector<int32_t>{1, 0, 2}), "102");
  // Only 0 to 9 survive a round trip: 12 is written as two digits, and "112" would read back as 1,
  // 1, 2.
  EXPECT_EQ(VARNUtils::OneDigitIntToString(std::vector<int32_t>{1, 12}), "112");
  EXPECT_EQ(VARNUtils::OneDigitIntToString(std::vector<int32_t>{}), "");
  EXPECT_EQ(VARNUtils::OneDigitStringToIntList("102"), (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ(VARNUtils::OneDigitStringToIntList(""), std::vector<int32_t>{});
  // Other characters are not rejected: "A" is 65 - 48.
  EXPECT_EQ(VARNUtils::OneDigitStringToIntList("A"), std::vector<int32_t>{17});
}

// ---- Colours --------------------------------------------------------------------------------

TEST(VARNUtilsColours, HexTextReadsSixDigitsAsOpaqueAndEightWithAlpha) {
  EXPECT_EQ(VARNUtils::HexStringToColor("FF0000"), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(VARNUtils::HexStringToColor("00FF0080"), Engine::Color(0, 1, 0, 128 / 255.0f));
  EXPECT_EQ(VARNUtils::HexStringToColor("6ff133"), Engine::Color::FromBytes(111, 241, 51));
  for (const char* bad : {"", "FFF", "#FF0000", "GG0000", "FF00000"}) {
    Testing::LogCapture log;
    EXPECT_EQ(VARNUtils::HexStringToColor(bad), std::nullopt) << bad;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << bad;
  }
}

TEST(VARNUtilsColours, ColoursWriteEightUpperCaseDigitsAndReadBack) {
  EXPECT_EQ(VARNUtils::ColorToHexString(Engine::Color::white()), "FFFFFFFF");
  EXPECT_EQ(VARNUtils::ColorToHexString(Engine::Color(0, 0, 0, 0)), "00000000");
  // The 10 needs its leading zero, 0A, or the alpha pair C8 would shift out of place.
  const Engine::Color bright = Engine::Color::FromBytes(254, 133, 10, 200);
  EXPECT_EQ(VARNUtils::ColorToHexString(bright), "FE850AC8");
  EXPECT_EQ(VARNUtils::HexStringToColor(VARNUtils::ColorToHexString(bright)), bright);
}

// ---- Geometry and time ---------------------------------------------------------------------------

TEST(VARNUtilsGeometry, DistancesTakeBothXsFirst) {
  // The arguments are x1, x2, y1, y2, so the sides are 3 and 4. Read as x1, y1, x2, y2 the same
  // call would give 1.
  EXPECT_FLOAT_EQ(VARNUtils::DistanceBetweenPoints(0, 3, 0, 4), 5.0f);
  EXPECT_FLOAT_EQ(VARNUtils::DistanceBetweenPointsNoSqrt(1, 4, 2, 6), 25.0f);
}

TEST(VARNUtilsTime, TimeStampsAreUtcSecondsAndReadBackAsLocalTime) {
  // A clock one hour ahead of UTC.
  auto clock = std::make_shared<Engine::ManualWallClock>(Engine::DateTime(2021, 3, 5, 14, 7, 9, 900).Ticks(),
                                                         Engine::TimeSpan::TicksPerHour);
  // The clock is static and must be set before the time is read. Its 900 milliseconds are cut, so
  // the stamp stands for 14:07:09; the one-hour offset comes in only on the way back, giving
  // 15:07:09.
  Engine::DateTime::SetClock(clock);
  const int64_t stamp = VARNUtils::GetTimeStamp();
  EXPECT_EQ(stamp, Engine::DateTime(2021, 3, 5, 14, 7, 9).ToUnixSeconds());
  const Engine::DateTime local = VARNUtils::GetDateTime(stamp);
  EXPECT_EQ(local, Engine::DateTime(2021, 3, 5, 15, 7, 9));
  EXPECT_EQ(local.Kind(), Engine::DateTimeKind::Local);
  Engine::DateTime::SetClock(nullptr);
}

// ---- Text ---------------------------------------------------------------------------------------

TEST(VARNUtilsText, FilterTextRemovesEmojiAndNulWithoutBreakingOtherCharacters) {
  // The pairs hold std::string because one input contains a NUL: the explicit length 3 keeps the
  // byte at which a plain literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Hi \xF0\x9F\x98\x80!", "Hi !"},                                // U+1F600
      {std::string("a\0b", 3), "ab"},
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x82\xAC", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x82\xAC"},  // Łódź €
      {"x\xEF\xBF\xBDy", "x\xEF\xBF\xBDy"},                          // a real U+FFFD stays
      {"x\xED\xA0\xBDy", "xy"},                                       // an encoded surrogate goes
      {"x\xF0\x9F\x98", "x"},                                         // a cut emoji goes whole
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", " ok"},                 // thumbs up with skin tone
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(VARNUtils::FilterText(input), expected) << input;
}

TEST(VARNUtilsText, ArabicIsFoundInEachOfItsBlocks) {
  EXPECT_FALSE(VARNUtils::HasArabicCharacter(""));
  EXPECT_FALSE(VARNUtils::HasArabicCharacter("hello \xD7\xA9"));  // Hebrew shin
  // One character from each block: U+0639, U+0750, U+FB50 and U+FEFC. The last sits directly
  // before the U+FEFD that must not match.
  for (const char* text : {"a\xD8\xB9", "\xDD\x90", "\xEF\xAD\x90", "x\xEF\xBB\xBC"})
    EXPECT_TRUE(VARNUtils::HasArabicCharacter(text)) << text;
  EXPECT_FALSE(VARNUtils::HasArabicCharacter("\xEF\xBB\xBD"));  // U+FEFD, just past the last block
}

TEST(VARNUtilsText, OrdinalsInEnglishAndADotInEveryOtherLanguage) {
  // The last two digits outrank the last one: 11, 12, 13, 111 and 112 take "th" though they end in
  // 1, 2 or 3. Zero and negative numbers get nothing in English, yet still a dot in Polish.
  const std::pair<int, const char*> cases[] = {
      {1, "st"},  {2, "nd"},   {3, "rd"},   {4, "th"},   {11, "th"}, {12, "th"}, {13, "th"},
      {21, "st"}, {101, "st"}, {111, "th"}, {112, "th"}, {0, ""},    {-1, ""},
  };
  for (auto [n, suffix] : cases) {
    EXPECT_EQ(VARNUtils::Ordinal(n, "English"), suffix) << n;
    EXPECT_EQ(VARNUtils::Ordinal(n, "Polish"), ".") << n;
  }
  EXPECT_EQ(VARNUtils::Ordinal(1, ""), ".");
}

TEST(VARNUtilsText, TrimToNumberKeepsOnlyDigits) {
  EXPECT_EQ(VARNUtils::TrimToNumber("a1b2"), "12");
  // Sign, comma and point vanish too, so the digits no longer carry the value: -1,234.5 ends up as
  // 12345.
  EXPECT_EQ(VARNUtils::TrimToNumber("-1,234.5 \xD9\xA3"), "12345");  // an Arabic-Indic three is no digit here
  EXPECT_EQ(VARNUtils::TrimToNumber(""), "");
}

TEST(VARNUtilsText, DottedStringGroupsThreeFromTheRight) {
  // Groups are counted from the end, so the first may be short, and a length divisible by three
  // must not gain a leading comma.
  const std::pair<const char*, const char*> cases[] = {
      {"1234567", "1,234,567"}, {"123", "123"}, {"1234", "1,234"}, {"", ""}, {"123456", "123,456"},
  };
  for (auto [text, dotted] : cases) EXPECT_EQ(VARNUtils::GetDottedString(text), dotted) << text;
}

TEST(VARNUtilsText, HtmlReferencesDecodeAndBrokenOnesStayWithoutTheirMark) {
  // A reference needs hex digits, a closing semicolon and a valid code point. If one of these
  // fails, just the opening mark is dropped and the rest stays as text. D800 is half of a
  // surrogate pair and no character by itself.
  const std::pair<const char*, const char*> cases[] = {
      {"Tom&#x27;s", "Tom's"},
      {"&#x41;&#x42;C", "ABC"},
      {"no refs", "no refs"},
      {"a&#x1F600;b", "a\xF0\x9F\x98\x80" "b"},  // the whole code point, not its low 16 bits
      {"a&#xZZ;b", "aZZ;b"},
      {"a&#x41", "a41"},
      {"a&#x;b", "a;b"},
      {"&#xD800;", "D800;"},
      {"&#x110000;", "110000;"},  // past the last code point
  };
  for (auto [text, decoded] : cases) EXPECT_EQ(VARNUtils::DecodeHtmlChars(text), decoded) << text;
}

// ---- Other --------------------------------------------------------------------------------------

TEST(VARNUtilsOther, ClampHoldsTheBounds) {
  EXPECT_EQ(VARNUtils::Clamp(-5, 0, 10), 0);
  EXPECT_EQ(VARNUtils::Clamp(15, 0, 10), 10);
  // Neither the value nor the upper bound fits in 32 bits, so a narrower clamp could not return it
  // whole.
  EXPECT_EQ(VARNUtils::Clamp(5'000'000'000, 0, 6'000'000'000), 5'000'000'000);
}

TEST(VARNUtilsOther, ShuffleDependsOnlyOnTheSeedAndAlwaysSwapsTwoItems) {
  std::vector<int> a(20), b(20);
  for (int i = 0; i < 20; ++i) a[i] = b[i] = i;
  VARNUtils::Shuffle(a, 1234);
  VARNUtils::Shuffle(b, 1234);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  // Sorting must give back 0 to 19, which shows that no item was lost or repeated.
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
  std::vector<int> other(20);
  for (int i = 0; i < 20; ++i) other[i] = i;
  VARNUtils::Shuffle(other, 4321);
  EXPECT_NE(a, other);

  // With two items, each of these seeds has to swap them; a shuffle that may leave both in place
  // could fail here.
  for (int seed : {0, 1, 99}) {
    std::vector<std::string> two{"a", "b"};
    VARNUtils::Shuffle(two, seed);
    EXPECT_EQ(two, (std::vector<std::string>{"b", "a"})) << seed;
  }
  std::vector<int> one{5};
  VARNUtils::Shuffle(one, 3);
  EXPECT_EQ(one, std::vector<int>{5});
  // An empty range is valid input: the call has nothing to swap and only has to return.
  std::array<int, 0> none{};
  VARNUtils::Shuffle(std::span<int>(none), 3);
}

TEST(VARNUtilsOther, ToDictionaryNamesEveryMemberByValue) {
  const auto classes = VARNUtils::ToDictionary<EnumClass>();
  EXPECT_EQ(classes.size(), 9u);
  EXPECT_EQ(classes.at(5), "Mage");
  EXPECT_EQ(classes.at(8), "Count");
  const auto bodies = VARNUtils::ToDictionary<EnumSkeleton>();
  // Keys are the enum values, not positions: 1000001 is present among just 55 entries. A missing
  // key makes at throw, which fails the test.
  EXPECT_EQ(bodies.size(), 55u);
  EXPECT_EQ(bodies.at(39), "UndeadFemale2");
  EXPECT_EQ(bodies.at(1000001), "GreenDragon");
}

}  // namespace
}  // namespace Quenthal
