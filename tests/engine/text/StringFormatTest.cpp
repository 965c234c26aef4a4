/*
 * Checks composite formats, where an item {index,alignment:format} is replaced by the text of the
 * argument it names. Arguments become FormatArg values, passed directly to Format or as a list to
 * FormatList; AppendFormat and AppendFormatList add to an existing string instead. Numbers follow
 * the number formats, and a broken format string or missing argument raises FormatError.
 */
#include "engine/text/StringFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(StringFormatTest, FormatItemsTakeTheirArgumentsAndFormats) {
  EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
  EXPECT_EQ(Format("{0:0.#}", 2.25), "2.3");
  EXPECT_EQ(Format("{0}:{1:00}", 4, 5), "4:05");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("{0:N0} / {1:N0}", 1500, 25000), "1,500 / 25,000");
  EXPECT_EQ(Format("{0:0.###}", 1.23456), "1.235");
  EXPECT_EQ(Format("no items"), "no items");
}

// An argument keeps its original type, so floats show 7 digits and doubles 15, and -1 in hex is as
// wide as its integer type. A null C string and an empty FormatArg both give empty text.
TEST(StringFormatTest, DefaultTextOfEachArgumentKind) {
  EXPECT_EQ(Format("{0}", 0.1f), "0.1");
  EXPECT_EQ(Format("{0}", 1e-7), "1E-07");
  EXPECT_EQ(Format("{0}", 123456789.0f), "1.234568E+08");
  EXPECT_EQ(Format("{0}", 1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(Format("{0}", 1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0}|{1}|{2}", std::string("s"), std::string_view("v"), 'c'), "s|v|c");
  EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(Format("[{0}]", FormatArg()), "[]");
  EXPECT_EQ(Format("{0} {1} {2} {3}", int16_t{-3}, 7u, int64_t{1} << 40, size_t{9}), "-3 7 1099511627776 9");
  EXPECT_EQ(Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
  // A text ignores a number format.
  EXPECT_EQ(Format("{0:N0}", "abc"), "abc");
}

// Each item rounds on its own, so 59.5 seconds become 60 without raising the minutes: 9:60. Rows
// with one item pass an empty second argument, which is ignored because no item names it.
TEST(StringFormatTest, CountdownForms) {
  struct Case {
    const char* format;
    FormatArg a, b;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"{0:0}h {1:00}m", 3, 7, "3h 07m"},
      {"{0:0}h {1:00}m", 12, 45, "12h 45m"},
      {"{0:0}m {1:00}s", 12, 5, "12m 05s"},
      {"{0:0}m {1:00}s", 0, 0, "0m 00s"},
      {"{0:0}s", 42, FormatArg(), "42s"},
      {"{0:0}s", 4.5, FormatArg(), "5s"},
      {"{0:0}s", 4.4f, FormatArg(), "4s"},
      {"{0:0}d {1:0}h", 2, 3, "2d 3h"},
      {"{0:0}:{1:00}", 9, 59.5, "9:60"},
  };
  for (const auto& c : cases) {
    const FormatArg args[] = {c.a, c.b};
    EXPECT_EQ(FormatList(c.format, args), c.expected) << c.format;
  }
}

// A positive width pads on the left, a negative one on the right, and longer text is never cut.
// Doubled braces pair up from the left: "{{{0}}}" is a literal brace, the item, then another
// literal brace. Inside an item's format the pairs are reduced first, and the quotes then make
// them literals for the number format.
TEST(StringFormatTest, BracesAndAlignment) {
  struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"{{0}}", 5, "{0}"},
      {"{{{0}}}", 5, "{5}"},
      {"}}{0}{{", 5, "}5{"},
      {"[{0,5}]", 42, "[   42]"},
      {"[{0,-5}]", 42, "[42   ]"},
      {"[{0, 5}]", 42, "[   42]"},
      {"[{0,5:0.0}]", 1.25, "[  1.3]"},
      {"[{0,-6:N0}]", 1234, "[1,234 ]"},
      {"[{0,2}]", 12345, "[12345]"},
      {"[{0,4}]", "\u00e9", "[   \u00e9]"},  // pads by characters, not bytes
      {"[{0:'{{'0'}}'}]", 7, "[{7}]"},
  };
  for (const auto& c : cases) {
    const FormatArg args[] = {c.arg};
    EXPECT_EQ(FormatList(c.format, args), c.expected) << c.format;
  }
  // Escaped braces inside an item format reach the number format.
  EXPECT_EQ(Format("{0:0'{{x}}'}", 3), "3{x}");
}

// Positions count from 0 and point at the offending brace: "{0}}" reports 3, the stray one, not
// the item before it.
TEST(StringFormatTest, MalformedFormatsRaiseAClearError) {
  struct Case {
    const char* format;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"{0", "position 0"},
      {"abc {", "position 4"},
      {"}", "position 0"},
      {"{0}}", "position 3"},
      {"{a}", "index"},
      {"{-1}", "index"},
      {"{}", "index"},
      {"{0,}", "alignment"},
      {"{0,-}", "alignment"},
      {"{0,x}", "alignment"},
      {"{0:N0", "not closed"},
      {"{0 x}", "not closed"},
      {"{0:a{b}", "'{'"},
      {"{1}", "argument {1}"},
      {"{0} {2}", "argument {2}"},
      {"{99999999}", "too large"},
  };
  for (const auto& c : cases) {
    const FormatArg args[] = {1, 2};
    try {
      // The span exposes just the first of the two arguments, so {1} must be refused by the span's
      // length even though the array holds a second element.
      FormatList(c.format, std::span(args, 1));
      ADD_FAILURE() << "no error for " << c.format;
    } catch (const FormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.mentions), std::string::npos) << c.format << ": " << message;
      // The message also has to quote the entire format, so that the faulty text can be found from
      // the error alone.
      EXPECT_NE(message.find(c.format), std::string::npos) << message;
    }
  }
  // An error raised by the number format passes out through Format as the same type.
  EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
  EXPECT_THROW(Format("{0}"), FormatError);
}

// Whole numbers are written in place (no format or zeros only); the other
// items keep the general number format.
TEST(StringFormatTest, AppendFormatAddsAfterWhatIsThere) {
  struct Case {
    const char* format;
    FormatArg a, b;
    const char* expected;
  };
  // These rows cover the limits of the in-place path: the minimum signed values, whose magnitudes
  // do not fit their own type, and UINT64_MAX, which does not fit a signed one. Zeros count digits
  // without the sign, so -5 under "00" is -05, and alignment is applied after that. Text and 1.5f
  // use the same zero formats but must not be treated as whole numbers.
  const std::vector<Case> cases = {
      {"{0:0}h {1:00}m", 1, 1, "1h 01m"},
      {"{0:0}m {1:00}s", 0, 0, "0m 00s"},
      {"{0:00}|{1:000}", -5, 1234, "-05|1234"},
      {"{0}|{1:0}", INT32_MIN, INT64_MIN, "-2147483648|-9223372036854775808"},
      {"{0:00}|{1}", UINT64_MAX, 7u, "18446744073709551615|7"},
      {"[{0,5:00}][{1,-4}]", -3, 42, "[  -03][42  ]"},
      {"{0:0.0}|{1:N0}", 2.25, 12345, "2.3|12,345"},
      {"{0:00}|{1:0}", "text", 1.5f, "text|2"},
      {"{0:'{{'0'}}'}", 7, FormatArg(), "{7}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const FormatArg args[] = {c.a, c.b};
    // The leading "<" shows that existing content survives; the FormatList check below requires
    // the same text from both routes.
    std::string out = "<";
    AppendFormatList(out, c.format, args);
    EXPECT_EQ(out, std::string("<") + c.expected);
    EXPECT_EQ(FormatList(c.format, args), c.expected);
  }
  std::string out = "x";
  AppendFormat(out, "{0:0}d {1:0}h", 1, 1);
  EXPECT_EQ(out, "x1d 1h");
}

// The longest result is 32 bytes, within the 40 reserved, so the appends have no need to grow the
// string. An unchanged data pointer and capacity show that no reallocation took place. For 3661
// seconds the arguments are 3661 / 3600 = 1 and 61 % 60 = 1, giving 1h 01m.
TEST(StringFormatTest, AppendFormatKeepsABuilderThatHasRoom) {
  std::string builder;
  builder.reserve(40);
  const char* const data = builder.data();
  const size_t capacity = builder.capacity();
  for (int seconds : {3661, 61, 59, 0}) {
    builder.clear();
    builder += '\n';
    AppendFormat(builder, "<color=#F0E55BFF>{0:0}h {1:00}m</color>", seconds / 3600, seconds / 60 % 60);
    EXPECT_EQ(builder.data(), data);
    EXPECT_EQ(builder.capacity(), capacity);
  }
  EXPECT_EQ(builder, "\n<color=#F0E55BFF>0h 00m</color>");
}

// A culture given as the first argument applies to every item, with or without a format of its
// own. ToText without arguments uses the invariant marks.
TEST(StringFormatTest, CultureReachesEveryNumber) {
  const NumberCulture comma{",", "."};
  EXPECT_EQ(Format(comma, "{0:N2} - {1:0.#k}", 1234.5, 12.34), "1.234,50 - 12,3k");
  EXPECT_EQ(Format(comma, "{0}", 1.5), "1,5");
  EXPECT_EQ(FormatArg(2.5f).ToText("0.0", comma), "2,5");
  EXPECT_EQ(FormatArg(2.5f).ToText(), "2.5");
}

}  // namespace
}  // namespace Engine
