/*
 * Checks upper and lower casing of UTF-8 text under the rules of a named culture. Results may
 * differ in length from the input, so casing cannot be done in place byte by byte.
 */
#include "engine/text/TextCase.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(TextCaseTest, CultureRulesDecideTheMapping) {
  struct Case {
    const char* text;
    const char* culture;
    const char* upper;
    const char* lower;
  };
  const std::vector<Case> cases = {
      {"istanbul", "tr-TR", "\u0130STANBUL", "istanbul"},
      {"istanbul", "", "ISTANBUL", "istanbul"},
      {"istanbul", "en-US", "ISTANBUL", "istanbul"},
      {"D\u0130YARBAKIR", "tr-TR", "D\u0130YARBAKIR", "diyarbak\u0131r"},
      {"I", "tr", "I", "\u0131"},
      {"I", "tr_TR", "I", "\u0131"},
      {"I", "", "I", "i"},
      {"stra\u00dfe", "de-DE", "STRASSE", "stra\u00dfe"},
      {"\u00e1bc \u00c9", "", "\u00c1BC \u00c9", "\u00e1bc \u00e9"},
      {"\u0393\u03b5\u03b9\u03ac", "el", "\u0393\u0395\u0399\u0391", "\u03b3\u03b5\u03b9\u03ac"},
      {"abc 123", "no-such-culture!", "ABC 123", "abc 123"},
      {"", "tr-TR", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUpper(c.text, c.culture), c.upper) << c.text << " / " << c.culture;
    EXPECT_EQ(ToLower(c.text, c.culture), c.lower) << c.text << " / " << c.culture;
  }
  EXPECT_EQ(ToUpperInvariant("i"), "I");
  EXPECT_EQ(ToLowerInvariant("\u0130"), "i\u0307");
}

TEST(TextCaseTest, MalformedBytesBecomeReplacementCharacters) {
  // The literals are split because a hex escape takes in every hex digit that follows, and b is
  // one.
  EXPECT_EQ(ToUpper("a\xff" "b"), "A\xEF\xBF\xBD" "B");
}

}  // namespace
}  // namespace Engine
