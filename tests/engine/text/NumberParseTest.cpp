/*
 * Checks that text is read as a number or bool only when the whole of it fits the accepted form.
 * Each parser returns an optional, and nullopt covers bad syntax and overflow alike. Style flags
 * decide which extras are allowed, and a culture supplies the decimal and group marks. Comparing
 * the optional directly with a value makes a refusal fail the check without dereferencing it.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {
namespace {

// Out-of-range text is refused, not clamped or wrapped. -2147483648 must pass although its
// magnitude exceeds the largest int32_t, so the limit depends on the sign.
TEST(NumberParseTest, IntAcceptsOnlySignAndDigits) {
  const std::vector<std::pair<const char*, int32_t>> accepted = {
      {"0", 0}, {"42", 42}, {"+42", 42}, {"-42", -42}, {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
  };
  for (const auto& [text, value] : accepted) EXPECT_EQ(ParseInt(text), value) << text;
  const std::vector<const char*> refused = {
      "", " 42", "42 ", "4 2", "42a", "2147483648", "-2147483649", "99999999999", "+", "-", "1.0", "1e3",
      "1,000", "0x10", "--1", "+-1", "\u0664\u0662", "\xef\xbc\x91",  // Arabic-Indic and full-width digits
  };
  for (const char* text : refused) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

// 18446744073709551616 is 2^64, which would wrap to 0 in an unsigned 64-bit sum, so overflow has
// to be noticed while digits are added.
TEST(NumberParseTest, LongCoversItsWholeRange) {
  EXPECT_EQ(ParseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ParseLong("2147483648"), 2147483648LL);
  EXPECT_EQ(ParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseLong("-9223372036854775809"), std::nullopt);
  EXPECT_EQ(ParseLong("18446744073709551616"), std::nullopt);
}

// Flags combine with "|", and None leaves digits only, so even a minus is refused. Thousands
// allows the culture's group mark, but not before the first digit; with dotGroups a comma is just
// a stray character.
TEST(NumberParseTest, StylesWidenWhatIntegersAccept) {
  EXPECT_EQ(ParseInt(" 42\t", ParseStyle::Whitespace | ParseStyle::Sign), 42);
  EXPECT_EQ(ParseInt("-42", ParseStyle::None), std::nullopt);
  EXPECT_EQ(ParseInt("1,000,000", ParseStyle::Integer | ParseStyle::Thousands), 1000000);
  EXPECT_EQ(ParseInt(",1", ParseStyle::Integer | ParseStyle::Thousands), std::nullopt);
  const NumberCulture dotGroups{",", "."};
  EXPECT_EQ(ParseInt("1.000", ParseStyle::Integer | ParseStyle::Thousands, dotGroups), 1000);
  EXPECT_EQ(ParseInt("1,000", ParseStyle::Integer | ParseStyle::Thousands, dotGroups), std::nullopt);
}

// Underflow and overflow differ: 1e-400 is accepted as 0, while 1e400 is refused. A point needs a
// digit on at least one side, and an exponent needs its own digits.
TEST(NumberParseTest, DoubleAcceptsInvariantNumbers) {
  const std::vector<std::pair<const char*, double>> accepted = {
      {"0", 0.0},      {"1.5", 1.5},       {"-1.5", -1.5},   {"+1.5", 1.5},   {".5", 0.5},
      {"5.", 5.0},     {"1e3", 1000.0},    {"1E-3", 0.001},  {"1.5e+10", 1.5e10}, {"0.1", 0.1},
      {"1e-400", 0.0}, {"007.25", 7.25},   {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const auto& [text, value] : accepted) EXPECT_EQ(ParseDouble(text), value) << text;
  const std::vector<const char*> refused = {
      "", "1.5.5", "1,5", " 1.5", "1.5 ", "e5", "1e", "1e+", ".", "-", "1.5f", "0x1p3",
      "1e400", "-1e400", "inf", "nan", "Infinityx", "1 000", "\xd9\xa1",
  };
  for (const char* text : refused) EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

// The long literal lies just above the midpoint between 1 and the next float. Going through a
// double would drop the final digit, leave an exact tie and round to even, giving 1. 16777217 is a
// true tie, and goes to the even 16777216.
TEST(NumberParseTest, FloatRoundsOnceAndRefusesOverflow) {
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(ParseFloat("3.5e38"), std::nullopt);
  EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
  // Rounded straight to single precision, not through a double first.
  EXPECT_EQ(ParseFloat("1.00000005960464477539062500001"), 1.00000011920928955078125f);
  EXPECT_EQ(ParseFloat("16777217"), 16777216.0f);
}

// NaN never equals itself and -0 equals 0, so these need isnan and signbit instead of EXPECT_EQ.
TEST(NumberParseTest, TheWritersSpecialValuesReadBack) {
  EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
  EXPECT_EQ(ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::signbit(*ParseDouble("-0")));
}

// Each part needs its own flag: without DecimalPoint "1.5" is refused, and DecimalPoint alone does
// not admit an exponent. Any also accepts surrounding spaces and group marks.
TEST(NumberParseTest, CultureAndStylesForFloats) {
  const NumberCulture comma{",", "."};
  EXPECT_EQ(ParseDouble("1,5", ParseStyle::Float, comma), 1.5);
  EXPECT_EQ(ParseDouble("1.5", ParseStyle::Float, comma), std::nullopt);
  EXPECT_EQ(ParseDouble("1.234,5", ParseStyle::Any, comma), 1234.5);
  EXPECT_EQ(ParseDouble(" 1,234.5 ", ParseStyle::Any), 1234.5);
  EXPECT_EQ(ParseDouble("1.5", ParseStyle::Sign), std::nullopt);
  EXPECT_EQ(ParseDouble("1e5", ParseStyle::Sign | ParseStyle::DecimalPoint), std::nullopt);
}

// Unlike the numbers' default styles, surrounding whitespace is accepted here.
TEST(NumberParseTest, BoolReadsTrueAndFalseInAnyCase) {
  const std::vector<std::pair<const char*, bool>> accepted = {
      {"True", true}, {"true", true}, {"TRUE", true}, {" false ", false}, {"FaLsE", false}, {"\ttrue\n", true},
  };
  for (const auto& [text, value] : accepted) EXPECT_EQ(ParseBool(text), value) << text;
  // The explicit length keeps the trailing NUL in the view; built from a plain C string, it would
  // end before it.
  EXPECT_EQ(ParseBool(std::string_view("true\0", 5)), true);
  for (const char* text : {"", "1", "0", "yes", "truee", "t", "tru e", "\"true\""})
    EXPECT_EQ(ParseBool(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Engine
