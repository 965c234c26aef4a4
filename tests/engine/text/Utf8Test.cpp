#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(Utf8Test, CountsCodePoints) {
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"", 0},
      {"abc", 3},
      {"\u00e9", 1},
      {"\u65e5\u672c", 2},
      {"\U0001F600", 1},
      {"a\xff", 2},            // a stray byte is one character
      {"\xe6\x97", 2},         // so is each byte of a cut-off sequence
      {"\xc0\xaf", 2},         // an overlong form is not one character
      {std::string("a\0b", 3), 3},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(CodePointCount(text), count) << text;
}

TEST(Utf8Test, CutsWithoutSplittingACodePoint) {
  struct Case {
    std::string text;
    size_t max;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"\u65e5\u672c\u8a9e", 2, "\u65e5\u672c"},
      {"abc", 5, "abc"},
      {"abc", 3, "abc"},
      {"\U0001F600x", 1, "\U0001F600"},
      {"\U0001F600x", 0, ""},
      {"h\u00e9llo", 2, "h\u00e9"},
      {"", 4, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncateToCodePoints(c.text, c.max), c.expected) << c.text;
  EXPECT_EQ(SubstringCodePoints("h\u00e9llo", 1, 2), "\u00e9l");
  EXPECT_EQ(SubstringCodePoints("h\u00e9llo", 4, 10), "o");
  EXPECT_EQ(SubstringCodePoints("h\u00e9llo", 9, 1), "");
}

TEST(Utf8Test, ValidatesWellFormedText) {
  for (const char* good : {"", "abc", "\u00e9", "\u65e5", "\U0001F600", "\U0010FFFF"})
    EXPECT_TRUE(IsValidUtf8(good)) << good;
  for (const char* bad : {"\xff", "\xc3", "\xc0\x80", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                          "\x80", "a\xe6\x97"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

}  // namespace
}  // namespace Engine
