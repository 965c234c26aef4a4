/*
 * Runs tables of a value, a format and the expected text through FormatNumber, covering standard
 * letters, custom patterns, sections and cultures. Most tables go through CheckTable, which calls
 * Write for the text and Describe for the failure message. The later tests go beneath that layer:
 * the default text of floats and doubles, then RoundToSignificant, compared with digits worked out
 * independently from std::to_chars. The last test checks which marks a locale name yields. The
 * tests share no mutable state, so they can run in any order.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <limits>
#include <string>
#include <variant>

#include "engine/text/FormatError.h"
#include "engine/text/GeneralFormat.h"

namespace Engine {
namespace {

using Number = std::variant<int32_t, int64_t, uint32_t, uint64_t, float, double>;

// The variant keeps the number's C++ type, because the expected text depends on it: -1 under "X"
// is FFFFFFFF as int32_t but sixteen F's as int64_t. A plain literal such as 5 is held as int32_t
// and 1.5 as double, so a row for another type needs a suffix, a cast or numeric_limits.
struct FormatCase {
  Number value;
  const char* format;
  const char* expected;
};

// std::visit hands the lambda the alternative in its own type, so FormatNumber sees a float as a
// float. Converting to one common type first would change results, since 0.1f and the same value
// widened to double differ under "F10".
std::string Write(const Number& value, std::string_view format,
                  const NumberCulture& culture = NumberCulture::Invariant()) {
  return std::visit([&](auto v) { return FormatNumber(v, format, culture); }, value);
}

std::string Describe(const FormatCase& c) {
  return std::visit([](auto v) { return std::to_string(v); }, c.value) + " with \"" + c.format + "\"";
}

// Uses EXPECT_EQ, so one wrong row does not hide the rows after it. All failures are reported at
// this same source line, which is why Describe has to name the row.
void CheckTable(const std::vector<FormatCase>& cases, const NumberCulture& culture = NumberCulture::Invariant()) {
  for (const auto& c : cases) EXPECT_EQ(Write(c.value, c.format, culture), c.expected) << Describe(c);
}

// Precision means something different per letter: minimum digits for D and X (the sign not
// counted, so -5 under "D3" is -005), decimals for N, F, E and P, significant digits for G. P
// multiplies by 100 first, so 25 gives 2,500 %. The minimum int32_t and int64_t rows matter
// because their magnitudes do not fit the signed type, so plain negation would overflow.
TEST(NumberFormatTest, StandardFormatsOfIntegers) {
  CheckTable({
      {1234567, "N0", "1,234,567"},
      {1234567, "N2", "1,234,567.00"},
      {-1234, "N0", "-1,234"},
      {999, "N0", "999"},
      {1000, "N0", "1,000"},
      {0, "N0", "0"},
      {5, "D2", "05"},
      {-5, "D3", "-005"},
      {123, "D2", "123"},
      {3, "D", "3"},
      {255, "X2", "FF"},
      {255, "x", "ff"},
      {10, "X4", "000A"},
      {-1, "X", "FFFFFFFF"},
      {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
      {std::numeric_limits<uint64_t>::max(), "X", "FFFFFFFFFFFFFFFF"},
      {1234, "F2", "1234.00"},
      {1234, "F", "1234.00"},
      {12345, "E2", "1.23E+004"},
      {12345, "G", "12345"},
      {1000, "G", "1000"},
      {12345, "G3", "1.23E+04"},
      {25, "P0", "2,500 %"},
      {std::numeric_limits<int32_t>::min(), "D", "-2147483648"},
      {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<uint32_t>::max(), "N0", "4,294,967,295"},
  });
}

// G changes to an exponent at both ends: 0.0001 and 123456789012345 stay plain, while 1.5e-5 and
// 1e15 do not. R keeps the digits needed to read the same double back, hence 0.30000000000000004.
// Infinities and NaN ignore the format altogether.
TEST(NumberFormatTest, StandardFormatsOfDoublesRoundHalvesAwayFromZero) {
  CheckTable({
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},
      {1234.5678, "F2", "1234.57"},
      {1234.5678, "N2", "1,234.57"},
      {0.5, "N0", "1"},
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "e3", "1.235e+003"},
      {0.5, "P0", "50 %"},
      {0.1234, "P1", "12.3 %"},
      {-0.001, "F2", "0.00"},  // rounded to zero: no minus sign
      {1.5e-5, "G", "1.5E-05"},
      {1e-7, "G", "1E-07"},
      {0.0001, "G", "0.0001"},
      {1e15, "G", "1E+15"},
      {123456789012345.0, "G", "123456789012345"},
      {0.1, "R", "0.1"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {0.1 + 0.2, "G17", "0.30000000000000004"},
      {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
      {-std::numeric_limits<double>::infinity(), "N0", "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "0.#", "NaN"},
  });
}

// A double is first taken to 15 significant digits, a float to 7, and the
// format rounds those: values just below a tie by representation error
// round up as the player expects.
TEST(NumberFormatTest, DoublesAndFloatsRoundThroughTheirSignificantDigits) {
  // 1.005 is stored slightly below that value; at 15 digits it becomes 1.00500000000000, which
  // then rounds to 1.01. 0.1f at 7 digits is exactly 0.1, but widened to double it keeps
  // 0.100000001490116, hence 0.1000000015. 16777217.0f is stored as 16777216 and becomes 16777220
  // at 7 digits. R bypasses the 7-digit step and gives 0.333333343.
  CheckTable({
      {12.345, "0.##", "12.35"},
      {1.005, "0.##", "1.01"},
      {2.675, "F2", "2.68"},
      {0.005, "0.00", "0.01"},
      {0.1f, "F10", "0.1000000000"},
      {static_cast<double>(0.1f), "F10", "0.1000000015"},
      {0.1f, "0.##########", "0.1"},
      {static_cast<double>(0.1f), "0.##########", "0.1000000015"},
      {16777217.0f, "F0", "16777220"},
      {0.1f, "R", "0.1"},
      {1.0f / 3.0f, "R", "0.333333343"},
      {1.0f / 3.0f, "G", "0.3333333"},
  });
}

// "0" forces a digit and "#" writes one only when it is significant, so zero under "#" is empty
// and 0.5 under "##.##" is .5. A comma between placeholders groups the whole number, but one after
// the last placeholder divides by 1000: 12500 under "0,k" is 12.5, rounded to 13k. Extra integer
// digits are kept, as in 123 under "00".
TEST(NumberFormatTest, CustomFormats) {
  CheckTable({
      {2.25, "0.#", "2.3"},
      {5, "00", "05"},
      {123, "00", "123"},
      {1234567, "#,0", "1,234,567"},
      {-1234567, "#,0", "-1,234,567"},
      {999, "#,0", "999"},
      {0, "#,0", "0"},
      {1234567, "#,#", "1,234,567"},
      {1234.5, "#,##0.00", "1,234.50"},
      {0.5, "#,##0.00", "0.50"},
      {0, "#", ""},
      {0, "0.#", "0"},
      {2.0, "0.##", "2"},
      {2.5, "0.##", "2.5"},
      {0.5, "##.##", ".5"},
      {1.5, "000.000", "001.500"},
      {1e20, "0", "100000000000000000000"},
      {-0.04, "0.#", "0"},
      {0.25, "0%", "25%"},
      {0.1234, "0.0%", "12.3%"},
      {12500, "0,k", "13k"},
      {5, "0 'pts'", "5 pts"},
      {5, "0 \"pts\"", "5 pts"},
      {5, "\\#0", "#5"},
      {12345.0, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.###E0", "1.235E-4"},
      {12345.0, "0.0e0", "1.2e4"},
  });
}

// The negative section receives the magnitude, so its own literals are the only sign: -5 under
// "(0)" is (5). Rounding can still overrule that choice, because a negative value that rounds to
// zero follows the zero rule.
TEST(NumberFormatTest, SectionsForPositiveNegativeAndZero) {
  CheckTable({
      {5, "0;(0);zero", "5"},
      {-5, "0;(0);zero", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-5, "0;", "-5"},          // empty negative section: the first one with a sign
      {0, "0;(0)", "0"},         // no zero section: the first one
      {-0.04, "0.0;(0.0)", "0.0"},  // rounds to zero: the zero rule, without a sign
      {-0.04, "0.0;(0.0);nil", "nil"},
      {-1.5, "'+'0.0;'-'0.0", "-1.5"},
      {1.5, "'+'0.0;'-'0.0", "+1.5"},
      {1, "0;'a;b'", "1"},       // a quoted ";" does not start a section
      {-1, "0;'a;b'", "a;b"},
  });
}

// The short number forms the game shows for currencies and scores.
TEST(NumberFormatTest, KiloAndCountdownForms) {
  // The k, M and B are plain literals here; the division happens in the row's value. Rounding does
  // not move on to the next unit: 999.999 with one decimal becomes 1000k, and 59.5 seconds become
  // 60 with no carry into minutes. Grouping follows rounding, so 9999.6f gains a comma as 10,000.
  CheckTable({
      {12340 / 1000.0, "0.##k", "12.34k"},
      {99999 / 1000.0, "0.##k", "100k"},
      {999999 / 1000.0, "0.#k", "1000k"},
      {123456 / 1000.0, "0.#k", "123.5k"},
      {1234567 / 1e6, "0.##M", "1.23M"},
      {123456789 / 1e6, "0.#M", "123.5M"},
      {5000000000 / 1e6, "0.#M", "5000M"},
      {static_cast<double>(2.5e10f) / 1e9, "0.#B", "25B"},
      {9999.6f, "#,0", "10,000"},
      {-1234.56f, "0.#", "-1234.6"},
      {9999, "#,0", "9,999"},
      {3, "0", "3"},
      {7, "00", "07"},
      {59.5, "00", "60"},
      {4.5f, "0", "5"},
  });
}

// In a pattern "." and "," stay fixed syntax whatever the culture; only the marks written to the
// output change. So "#,##0.00" gives 1.234,50 here.
TEST(NumberFormatTest, DeviceMarksReplaceTheInvariantOnes) {
  const NumberCulture comma{",", "."};
  CheckTable(
      {
          {1234567.891, "N2", "1.234.567,89"},
          {1234567, "N0", "1.234.567"},
          {2.5, "0.##", "2,5"},
          {1234567.891, "#,0", "1.234.568"},
          {1234.5, "#,##0.00", "1.234,50"},
          {12.34, "0.##k", "12,34k"},
          {1.5, "F1", "1,5"},
          {1.5e-5, "G", "1,5E-05"},
      },
      comma);
  // The group mark is a string because it may take several bytes: U+00A0 is two in UTF-8.
  const NumberCulture spaced{",", "\u00a0"};
  EXPECT_EQ(FormatNumber(1234567, "N0", spaced), "1\u00a0234\u00a0567");
}

// A lone letter is read as a standard specifier, so "k" fails although "0.#k" accepts it as a
// literal. D and X refuse floating-point values, and R refuses integers.
TEST(NumberFormatTest, InvalidStandardSpecifiersRaiseFormatError) {
  const std::vector<std::pair<Number, const char*>> cases = {
      {1.5, "D2"}, {1.5f, "X"}, {5, "Z"}, {5, "R"}, {5.0, "k"}, {5, "C"},
  };
  for (const auto& [value, format] : cases) {
    EXPECT_THROW(Write(value, format), FormatError) << format;
  }
  try {
    FormatNumber(1.5, "D2");
    FAIL() << "expected FormatError";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("D2"), std::string::npos) << e.what();
  }
}

// Floats show 7 significant digits and doubles 15, trailing zeros dropped. 12345678.0f needs eight
// integer digits, so it turns to an exponent, while negative zero loses its sign.
TEST(GeneralFormatTest, DefaultTextOfFloatsAndDoubles) {
  const std::vector<std::pair<float, const char*>> floats = {
      {0.1f, "0.1"},       {1e-7f, "1E-07"},        {123456789.0f, "1.234568E+08"},
      {12345678.0f, "1.234568E+07"}, {1.5f, "1.5"}, {-0.0f, "0"},
      {100.0f, "100"},     {1.0f / 3.0f, "0.3333333"},
  };
  for (const auto& [value, expected] : floats) EXPECT_EQ(FloatToText(value), expected);
  const std::vector<std::pair<double, const char*>> doubles = {
      {0.1, "0.1"}, {1e-7, "1E-07"}, {1.0 / 3.0, "0.333333333333333"}, {1.5e-5, "1.5E-05"}, {1e15, "1E+15"},
  };
  for (const auto& [value, expected] : doubles) EXPECT_EQ(DoubleToText(value), expected);
  // Precisions beyond the usual ones keep working.
  EXPECT_EQ(FormatGeneral(0.1, 30), "0.100000000000000005551115123126");
}

// The digits every format starts from, against the value's exact decimal
// expansion (a double in this range has fewer than 100 significant digits,
// so to_chars with 100 writes all of them) rounded half away from zero by
// hand: random floats and doubles, two-decimal amounts, exact ties and the
// neighbours of powers of ten, where a carry moves the exponent.
TEST(GeneralFormatTest, SignificantDigitsAreTheExactExpansionRounded) {
  // Needs a finite, non-zero value and a count below 101, the number of digits that to_chars
  // writes here: one before the point and 100 after it.
  auto expected = [](double value, int count) {
    char buffer[160];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 100);
    std::string all(buffer, end.ptr);
    const size_t e = all.find('e');
    int exponent = std::stoi(all.substr(e + 1));
    std::string digits = all.substr(0, 1) + all.substr(2, e - 2);
    std::string kept = digits.substr(0, static_cast<size_t>(count));
    // The expansion is exact, so this single digit settles the rounding: 5 or more means at or
    // above the half.
    if (digits[static_cast<size_t>(count)] >= '5') {
      // Carries through trailing nines. 9999999.5 to 7 digits keeps 9999999 with a next digit of
      // 5; every nine turns to 0, i reaches -1, and the result is 1000000 with the exponent raised
      // from 6 to 7.
      int i = count - 1;
      while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
      if (i >= 0) ++kept[static_cast<size_t>(i)];
      else kept = "1" + kept.substr(0, kept.size() - 1), ++exponent;
    }
    return std::make_pair(kept, exponent);
  };
  std::vector<double> values;
  // The fixed seed makes a failure repeatable with the same standard library; the distributions
  // may yield other values with another one.
  std::mt19937_64 random(20270101);
  for (int i = 0; i < 4000; ++i) {
    // Floats and doubles spread over the decimal exponents -7 to 18.
    const double scale = std::pow(10.0, std::uniform_int_distribution<int>(-7, 18)(random));
    const double u = std::uniform_real_distribution<double>(1.0, 10.0)(random) * scale;
    values.push_back(u);
    values.push_back(static_cast<double>(static_cast<float>(u)));
    values.push_back(static_cast<double>(std::uniform_int_distribution<int>(1, 10'000'000)(random)) / 100.0);
  }
  // 2.5 to one digit must give 3, where rounding half to even would give 2. Others, such as 1.005,
  // only look like ties, since binary cannot hold them exactly.
  for (double tie : {0.5, 2.5, 1.125, 12.345, 2.675, 1.005, 0.015625, 1234567.5, 9999999.5, 0.99999995})
    values.push_back(tie);
  for (int p = -5; p <= 16; ++p) {
    const double power = std::pow(10.0, p);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, 1e300));
    values.push_back(static_cast<double>(std::nextafter(static_cast<float>(power), 0.0f)));
  }
  for (const double value : values)
    for (const int count : {1, 2, 7, 9, 15, 17}) {
      const auto [digits, exponent] = expected(value, count);
      // The value is negated while the expected digits come from its absolute value, so this also
      // proves that the sign leaves digits and exponent untouched.
      const DecimalDigits got = RoundToSignificant(-value, count);
      EXPECT_EQ(got.digits, digits) << value << " to " << count;
      EXPECT_EQ(got.exponent, exponent) << value << " to " << count;
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// An empty or unknown name falls back to the invariant marks instead of failing, and a language
// and region may be joined by "-" or "_".
TEST(NumberCultureTest, MarksOfALocale) {
  struct Case {
    const char* name;
    const char* decimal;
    const char* group;
  };
  const std::vector<Case> cases = {
      {"", ".", ","},
      {"en-US", ".", ","},
      {"de-DE", ",", "."},
      {"de_DE", ",", "."},
      {"not a locale name", ".", ","},
  };
  for (const auto& c : cases) {
    const NumberCulture culture = NumberCulture::ForLocale(c.name);
    EXPECT_EQ(culture.decimal, c.decimal) << c.name;
    EXPECT_EQ(culture.group, c.group) << c.name;
  }
  EXPECT_EQ(FormatNumber(1234567.5, "N1", NumberCulture::ForLocale("de-DE")), "1.234.567,5");
}

}  // namespace
}  // namespace Engine
