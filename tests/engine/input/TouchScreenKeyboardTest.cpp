/*
 * Checks text entry at two levels: the editing rules for UTF-8 strings by themselves, then the
 * on-screen keyboard that receives characters typed through the input system. At most one keyboard
 * is current, and it takes the typed text when the host steps. Finishing, cancelling or opening
 * another one ends that.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/input/TypedText.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

TEST(TypedText, CountsAndCutsByCodePoint) {
  // Eleven bytes but five code points, of 1, 2, 3, 4 and 1 bytes. Cutting to 3 keeps six bytes and
  // does not split a character.
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
  EXPECT_EQ(TypedText::CodePointCount(text), 5u);
  EXPECT_EQ(TypedText::Truncate(text, 3), "a\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(TypedText::Truncate(text, 9), text);
  EXPECT_EQ(TypedText::RemoveLast("a\xF0\x9F\x98\x80"), "a");
  EXPECT_EQ(TypedText::RemoveLast(""), "");
  EXPECT_EQ(TypedText::First("\xE2\x82\xAC!"), "\xE2\x82\xAC");
}

TEST(TypedText, ApplyEditsLikeAKeyboard) {
  struct Case {
    const char* start;
    const char* typed;
    size_t max;
    const char* result;
    bool returned;
  };
  // A limit of 0 means no limit, and others count code points, so the four-byte character still
  // fits as the fourth. Tab and escape are dropped, and a return gives true without entering the
  // text. In the last row the backspace frees one place, the next character fills it and x is
  // refused.
  const Case cases[] = {
      {"", "abc", 0, "abc", false},
      {"abc", "\b\bX", 0, "aX", false},
      {"", "\b", 0, "", false},
      {"ab", "\t\x1b" "c\n", 0, "abc", true},
      {"ab", "cdef", 4, "abcd", false},
      {"ab\xC3\xA9", "\b", 0, "ab", false},
      {"abc", "\xF0\x9F\x98\x80", 4, "abc\xF0\x9F\x98\x80", false},
      {"abcd", "\b\xC3\xA9x", 4, "abc\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    std::string text = c.start;
    EXPECT_EQ(TypedText::Apply(text, c.typed, c.max), c.returned) << c.typed;
    EXPECT_EQ(text, c.result) << c.typed;
  }
}

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() { InputSystem::Install(host.GetRuntime()).SetSource(script); }
  TestHost host;
  std::shared_ptr<InputScript> script = std::make_shared<InputScript>();
};

TEST_F(KeyboardTest, TypedTextDoneAndCancel) {
  auto keyboard = TouchScreenKeyboard::Open("Bob", TouchScreenKeyboardType::Default, false, false, true);
  EXPECT_TRUE(keyboard->Secure());
  EXPECT_TRUE(keyboard->Active());
  script->Type("by");
  host.Step();
  EXPECT_EQ(keyboard->Text(), "Bobby");
  script->Type("\n");
  host.Step();
  EXPECT_TRUE(keyboard->Done());
  EXPECT_FALSE(keyboard->WasCanceled());
  EXPECT_FALSE(keyboard->Active());
  // Typing after the keyboard is done must not change the text already confirmed.
  script->Type("zz");
  host.Step();
  EXPECT_EQ(keyboard->Text(), "Bobby");

  auto second = TouchScreenKeyboard::Open("");
  script->TapKey(KeyCode::Escape);
  host.Step();
  // Done is true after a cancel too, so a caller has to look at WasCanceled before using the text.
  EXPECT_TRUE(second->Done());
  EXPECT_TRUE(second->WasCanceled());
  EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
}

TEST_F(KeyboardTest, OpeningAnotherKeyboardClosesTheFirst) {
  auto first = TouchScreenKeyboard::Open("one");
  auto second = TouchScreenKeyboard::Open("two", TouchScreenKeyboardType::Default, true, true);
  EXPECT_EQ(first->GetStatus(), TouchScreenKeyboard::Status::LostFocus);
  // Losing focus is not finishing: the first keyboard keeps its text and can be made active again,
  // as happens below.
  EXPECT_FALSE(first->Done());
  EXPECT_EQ(TouchScreenKeyboard::Current(), second);
  script->Type("\nx");  // multi-line keeps the return
  host.Step();
  EXPECT_EQ(first->Text(), "one");
  EXPECT_EQ(second->Text(), "two\nx");
  second->SetActive(false);
  EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
  first->SetActive(true);
  EXPECT_EQ(TouchScreenKeyboard::Current(), first);
  first->Confirm();
}

}  // namespace
}  // namespace Engine
