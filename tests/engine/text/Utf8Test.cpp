#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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
      {"\xe6\x97", 1},         // so is a cut-off sequence, as one U+FFFD
      {"\xc0\xaf", 2},         // an overlong form is not one character
      {std::string("a\0b", 3), 3},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(CodePointCount(text), count) << text;
}

// One U+FFFD per maximal ill-formed subpart: the longest start of a
// well-formed sequence, or else a single byte.
TEST(Utf8Test, DecodesWithOneReplacementPerMaximalSubpart) {
  constexpr char32_t R = Utf8::Replacement;
  const std::vector<std::pair<std::string, std::u32string>> cases = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {U'a', 0xE9, 0x20AC, 0x1F600}},
      {"\xF0\x9F\x98", {R}},                 // a cut four-byte sequence
      {"\xF0\x9F\x98x", {R, U'x'}},          // cut before another character
      {"\xF0\x9F\x98\xF0\x9F\x98\x80", {R, 0x1F600}},
      {"\xE2\x82", {R}},                      // a cut three-byte sequence
      {"\xC3", {R}},
      {"\xC3\xC3\xA9", {R, 0xE9}},
      {"\x80", {R}},                           // lone continuation bytes: one each
      {"\x80\xBF\x80", {R, R, R}},
      {"\xC0\xAF", {R, R}},                   // overlong two-byte form
      {"\xC1\xBF", {R, R}},
      {"\xE0\x80\xAF", {R, R, R}},           // overlong three-byte form
      {"\xE0\x9F\xBF", {R, R, R}},
      {"\xE0\xA0\x80", {0x800}},             // the smallest three-byte value
      {"\xF0\x8F\xBF\xBF", {R, R, R, R}},   // overlong four-byte form
      {"\xED\xA0\x80", {R, R, R}},           // an encoded surrogate
      {"\xED\xBF\xBF", {R, R, R}},
      {"\xED\x9F\xBF", {0xD7FF}},
      {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"\xF4\x90\x80\x80", {R, R, R, R}},   // past U+10FFFF
      {"\xF5\x80\x80\x80", {R, R, R, R}},
      {"\xFE\xFF", {R, R}},
      {"\xEF\xBF\xBD", {R}},                 // a genuine U+FFFD
      {std::string("\0\xE2\x82", 3), {0, R}},
  };
  for (const auto& [bytes, expected] : cases) {
    std::u32string decoded;
    for (size_t pos = 0; pos < bytes.size();) decoded += Utf8::Decode(bytes, pos);
    EXPECT_EQ(decoded, expected) << ::testing::PrintToString(bytes);
    std::string replaced;
    for (char32_t c : expected) Utf8::Append(replaced, c);
    EXPECT_EQ(Utf8::Sanitize(bytes), replaced) << ::testing::PrintToString(bytes);
    EXPECT_EQ(CodePointCount(bytes), expected.size()) << ::testing::PrintToString(bytes);
    EXPECT_EQ(IsValidUtf8(bytes), expected.find(R) == std::u32string::npos || bytes == "\xEF\xBF\xBD")
        << ::testing::PrintToString(bytes);
  }
}

TEST(Utf8Test, EncodesOnlyScalarValues) {
  const std::vector<std::pair<char32_t, std::string>> cases = {
      {U'A', "A"},       {0x7FF, "\xDF\xBF"},       {0xFFFF, "\xEF\xBF\xBF"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"}, {0xDFFF, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& [cp, bytes] : cases) {
    std::string out;
    Utf8::Append(out, cp);
    EXPECT_EQ(out, bytes) << static_cast<uint32_t>(cp);
  }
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

// Validation skips ASCII a word at a time: a sequence must be judged the
// same wherever it falls against those words, and one cut by the text's end
// must not be read past it.
TEST(Utf8Test, ValidationDoesNotDependOnWhereASequenceFalls) {
  const char* pieces[] = {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "\xC3",
                          "\xE6\x97",  "\xF0\x9F\x98", "\xC1\xBF",     "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\x80",       "\xFF"};
  for (const char* piece : pieces) {
    for (size_t before = 0; before <= 17; ++before) {
      for (const std::string after : {"", "x", "abcdefghijk"}) {
        const std::string text = std::string(before, 'a') + piece + after;
        bool expected = true;
        for (size_t pos = 0; pos < text.size();) {
          const size_t start = pos;
          if (Utf8::Decode(text, pos) == Utf8::Replacement && text.compare(start, pos - start, "\xEF\xBF\xBD") != 0)
            expected = false;
        }
        EXPECT_EQ(IsValidUtf8(text), expected) << ::testing::PrintToString(text);
        // A view that ends inside the piece never sees the bytes past it.
        if (std::string_view(piece).size() > 1) {
          const std::string_view cut(text.data(), before + 1);
          EXPECT_FALSE(IsValidUtf8(cut)) << ::testing::PrintToString(std::string(cut));
        }
      }
    }
  }
}

}  // namespace
}  // namespace Engine
