#include "core/logging/MessageArgs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvandel {
namespace {

TEST(MessageArgsTest, CountDecidesWhetherTheFormatIsApplied) {
  const int one = 1;
  const std::string two = "two";
  const double three = 3.25;
  const std::vector<MessageArg> none;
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
  odd.argsCount = 7;
  EXPECT_EQ(odd.GetMessage(), "{0}") << "an unknown count leaves the format as it stands";
}

TEST(MessageArgsTest, CompositeFormatting) {
  const int32_t n = 1234567;
  const int32_t small = 5;
  const int32_t negative = -42;
  const float f = 0.1f;
  const double d = 1e-7;
  const double money = 1234.5;
  const bool yes = true;
  const std::string text = "abc";
  struct Case {
    const char* format;
    MessageArg arg;
    std::string expected;
  };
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

}  // namespace
}  // namespace Orvandel
