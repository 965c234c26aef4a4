#include "engine/text/BidiText.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Presentation forms, named by letter and position.
#define ALEF_FINAL "\uFE8E"
#define BEH_MEDIAL "\uFE92"
#define HAH_INITIAL "\uFEA3"
#define REH_FINAL "\uFEAE"
#define MEEM_INITIAL "\uFEE3"
#define MEEM_ISOLATED "\uFEE1"
#define SEEN_INITIAL "\uFEB3"
#define LAM_ALEF_FINAL "\uFEFC"

TEST(BidiTextTest, ArabicWordIsShapedAndReversed) {
  // marhaba: meem reh hah beh alef
  EXPECT_EQ(ToVisualOrder("\u0645\u0631\u062D\u0628\u0627"),
            ALEF_FINAL BEH_MEDIAL HAH_INITIAL REH_FINAL MEEM_INITIAL);
  // salam: seen lam alef meem; lam and alef join into one ligature
  EXPECT_EQ(ToVisualOrder("\u0633\u0644\u0627\u0645"), MEEM_ISOLATED LAM_ALEF_FINAL SEEN_INITIAL);
}

TEST(BidiTextTest, MixedTextKeepsEachRunInItsOwnOrder) {
  const std::string salam = MEEM_ISOLATED LAM_ALEF_FINAL SEEN_INITIAL;
  // Left-to-right line with an Arabic word inside.
  EXPECT_EQ(ToVisualOrder("Hi \u0633\u0644\u0627\u0645!"), "Hi " + salam + "!");
  // Right-to-left line: the number stays readable, the runs swap places.
  EXPECT_EQ(ToVisualOrder("\u0633\u0644\u0627\u0645 123"), "123 " + salam);
  EXPECT_EQ(ToVisualOrder("\u0633\u0644\u0627\u0645 abc"), "abc " + salam);
  // Brackets are mirrored so they still open towards their content.
  EXPECT_EQ(ToVisualOrder("(\u0633\u0644\u0627\u0645)"), "(" + salam + ")");
  // Forced directions.
  EXPECT_EQ(ToVisualOrder("abc \u0633\u0644\u0627\u0645", TextDirection::RightToLeft), salam + " abc");
  EXPECT_EQ(ToVisualOrder("\u0633\u0644\u0627\u0645 abc", TextDirection::LeftToRight), salam + " abc");
}

TEST(BidiTextTest, LinesAreReorderedOneByOne) {
  const std::string salam = MEEM_ISOLATED LAM_ALEF_FINAL SEEN_INITIAL;
  EXPECT_EQ(ToVisualOrder("\u0633\u0644\u0627\u0645 1\nabc \u0633\u0644\u0627\u0645"),
            "1 " + salam + "\nabc " + salam);
  EXPECT_EQ(ToVisualOrder("\n\u0633\u0644\u0627\u0645\n"), "\n" + salam + "\n");
  EXPECT_EQ(ToVisualOrder("\u0633\u0644\u0627\u0645\r\nabc"), salam + "\r\nabc");
}

TEST(BidiTextTest, LeftToRightTextIsUnchanged) {
  for (const char* text : {"", "Hello (world) 1.5", "\u00e9t\u00e9 \u65e5\u672c", "a\xff" "b"}) {
    EXPECT_EQ(ToVisualOrder(text), text);
  }
}

TEST(BidiTextTest, DetectsRightToLeftLetters) {
  EXPECT_FALSE(ContainsRightToLeft("abc 123 \u00e9"));
  EXPECT_FALSE(ContainsRightToLeft(""));
  EXPECT_TRUE(ContainsRightToLeft("abc \u0633"));
  EXPECT_TRUE(ContainsRightToLeft("\u05E9\u05DC\u05D5\u05DD"));  // Hebrew
  EXPECT_FALSE(ContainsRightToLeft("\xd9"));                      // a cut-off Arabic letter
}

}  // namespace
}  // namespace Engine
