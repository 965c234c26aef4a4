/*
 * Checks how a log format and its arguments become text. Some cases build a MessageArgs and read
 * GetMessage, where the argument count decides whether the format is applied; the others hand
 * FormatComposite an argument array directly. Expected texts are literals, except in the number
 * sweep, which takes them from Engine::FormatNumber so that log lines and engine texts can't drift
 * apart.
 */
#include "core/logging/MessageArgs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/logging/TextDigest.h"
#include "engine/text/FormatError.h"
#include "engine/text/NumberFormat.h"

namespace Orvandel {
namespace {

TEST(MessageArgsTest, CountDecidesWhetherTheFormatIsApplied) {
  const int one = 1;
  const std::string two = "two";
  const double three = 3.25;
  const std::vector<MessageArg> none;
  // The first value comes back as the fourth entry, so "{3}{2}{1}{0}" joins 1, 3.25, two and 1
  // into "13.25two1".
  const std::vector<MessageArg> array{MessageArg(one), MessageArg(two), MessageArg(three), MessageArg(one)};
  struct Case {
    MessageArgs args;
    std::string expected;
  };
  const Case cases[] = {
      {MessageArgs("{0} {{x}}"), "{0} {{x}}"},  // no arguments: the text unchanged, braces included
      {MessageArgs("{{x}}", std::span<const MessageArg>(none)), "{x}"},  // an empty array still formats
      {MessageArgs("{0}", one), "1"},
      {MessageArgs("{1}-{0}", one, two), "two-1"},
      {MessageArgs("{0}/{1}/{2}", one, two, three), "1/two/3.25"},
      {MessageArgs("{3}{2}{1}{0}", std::span<const MessageArg>(array)), "13.25two1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.args.GetMessage(), c.expected);
  MessageArgs odd("{0}", one);
  // The argument from the constructor is still there, so "1" would come out if GetMessage didn't
  // consult the count.
  odd.argsCount = 7;
  EXPECT_EQ(odd.GetMessage(), "{0}") << "an unknown count leaves the format as it stands";
}

TEST(MessageArgsTest, CompositeFormatting) {
  const int32_t n = 1234567;
  const int32_t small = 5;
  const int32_t negative = -42;
  // Must be formatted as a float: widened to double, the same value would print as
  // 0.10000000149011612.
  const float f = 0.1f;
  const double d = 1e-7;
  const double money = 1234.5;
  const bool yes = true;
  const std::string text = "abc";
  const TextDigest digest(text);
  struct Case {
    const char* format;
    MessageArg arg;
    std::string expected;
  };
  // Precision counts digits and not the sign, so D3 turns -42 into "-042". A positive width pads
  // on the left, a negative one on the right.
  const Case cases[] = {
      {"{0:N0}", n, "1,234,567"},
      {"{0:N2}", money, "1,234.50"},
      {"{0:D3}", small, "005"},
      {"{0:D3}", negative, "-042"},
      {"{0:X2}", small, "05"},
      {"{0:x}", n, "12d687"},
      {"{0:0.##}", money, "1234.5"},
      {"{0:0.00}", money, "1234.50"},
      {"{0:00}", small, "05"},
      {"{0:F1}", money, "1234.5"},
      {"{0}", f, "0.1"},
      {"{0}", d, "1E-07"},
      {"{0}", yes, "True"},
      {"[{0,5}]", text, "[  abc]"},
      {"[{0,-5}]", text, "[abc  ]"},
      {"{0}", digest, "3 bytes (sha256 ba7816bf8f01)"},  // a text the log must not show
      {"{0:Q}", small, "5"},        // unknown specifiers give the plain text
      {"{1}", small, "{1}"},        // no such argument: kept as it stands
      {"{x}", small, "{x}"},
      {"{0", small, "{0"},          // unbalanced
      {"}}{{", small, "}{"},
      {"a}b", small, "a}b"},
  };
  for (const auto& c : cases) {
    const MessageArg args[] = {c.arg};
    EXPECT_EQ(FormatComposite(c.format, args), c.expected) << c.format;
  }
}

// Literal runs are scanned in blocks: a brace in any position of a block, in
// a short last block or in a format shorter than one is still found.
TEST(MessageArgsTest, BracesAreFoundAtEveryPositionOfTheLiteralText) {
  const std::string value = "X";
  const MessageArg args[] = {value};
  // With length 3 and at 1 the formats are "a{0}bb", "a}}bb" and "a{{bb{0}". Different letters on
  // each side expose lost or misplaced text. When at equals length, the last format ends in
  // "{{{0}", where the first two braces must pair up as the escape and leave the third to open the
  // placeholder.
  for (size_t length = 0; length <= 40; ++length) {
    for (size_t at = 0; at <= length; ++at) {
      const std::string before(at, 'a');
      const std::string after(length - at, 'b');
      EXPECT_EQ(FormatComposite(before + "{0}" + after, args), before + "X" + after) << length << " " << at;
      EXPECT_EQ(FormatComposite(before + "}}" + after, args), before + "}" + after) << length << " " << at;
      EXPECT_EQ(FormatComposite(before + "{{" + after + "{0}", args), before + "{" + after + "X")
          << length << " " << at;
    }
  }
}

// A log line shows a number exactly as the engine's texts do; where the
// engine rejects the format, the log shows the plain number instead.
TEST(MessageArgsTest, NumbersFormatAsTheEngineFormatsThem) {
  // These are spliced into "{0:...}", so an entry must not contain braces. The comma in "#,0.00"
  // follows the colon and belongs to the specifier, not to an alignment.
  const char* formats[] = {"",   "F2",   "F0",  "N2", "N0",  "E3", "e",   "G5",     "G17",   "P1", "R",
                           "D5", "X8",   "x",   "0.##", "#,0.00", "0.0E+0", "00;(00);zero", "Q", "D2"};
  // The auto parameter keeps each value's own type; turning a float into a double here would
  // change the expected digits.
  auto engineText = [](auto value, const char* format) {
    try {
      return Engine::FormatNumber(value, format);
    } catch (const Engine::FormatError&) {
      return Engine::FormatNumber(value, "");
    }
  };
  auto logText = [](const auto& value, const char* format) {
    const MessageArg args[] = {value};
    return FormatComposite(std::string("{0:") + format + "}", args);
  };
  // Picked for signed zero, exact ties (2.5 under F0, 0.125 under F2), a negative that rounds to
  // zero, and values that aren't finite.
  const double doubles[] = {0.0,  -0.0, 1.005, -1.005, 2.5, 0.125, 1e21, 1.5e-10, 123456789.987654321,
                            -0.0001, 1e308, std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::infinity()};
  const float floats[] = {0.1f, 1.005f, -3.75f, 16777217.0f, 1e-8f};
  const int32_t ints[] = {0, 7, -42, std::numeric_limits<int32_t>::min()};
  const int64_t longs[] = {std::numeric_limits<int64_t>::min(), 1234567890123};
  const uint64_t unsigneds[] = {std::numeric_limits<uint64_t>::max()};
  for (const char* format : formats) {
    for (double v : doubles) EXPECT_EQ(logText(v, format), engineText(v, format)) << v << " " << format;
    for (float v : floats) EXPECT_EQ(logText(v, format), engineText(v, format)) << v << " " << format;
    for (int32_t v : ints) EXPECT_EQ(logText(v, format), engineText(v, format)) << v << " " << format;
    for (int64_t v : longs) EXPECT_EQ(logText(v, format), engineText(v, format)) << v << " " << format;
    for (uint64_t v : unsigneds) EXPECT_EQ(logText(v, format), engineText(v, format)) << v << " " << format;
  }
  // The cases that once came out differently in log lines.
  const double nearTie = 1.005;
  const double huge = 1e21;
  const MessageArg args[] = {nearTie, huge};
  // The sweep proves only agreement with the engine, so these two texts are pinned as literals.
  // The double nearest 1.005 lies slightly below it, and rounding its exact binary value would
  // give 1.00; 1e21 is beyond any 64-bit integer, so its digits can't come from an integer
  // conversion.
  EXPECT_EQ(FormatComposite("{0:F2} {1:F2}", args), "1.01 1000000000000000000000.00");
}

}  // namespace
}  // namespace Orvandel
