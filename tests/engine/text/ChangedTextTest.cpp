#include "engine/text/ChangedText.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// A long text changed in one place, at the start, across a block's edge, in
// the last byte, or not at all, and texts of another length: the result is
// always the new text, and only an equal one reports no change.
TEST(ChangedText, TheHeldTextBecomesTheNewOneAndOnlyAnEqualOneIsNoChange) {
  std::string base(5000, 'a');
  for (size_t i = 0; i < base.size(); ++i) base[i] = static_cast<char>('a' + i % 23);
  auto changedAt = [&](size_t at) {
    std::string text = base;
    text[at] = '#';
    return text;
  };
  struct Case {
    const char* name;
    std::string value;
    bool changed;
  };
  const Case cases[] = {
      {"equal", base, false},
      {"first byte", changedAt(0), true},
      {"last byte of a block", changedAt(1023), true},
      {"first byte of the next block", changedAt(1024), true},
      {"last byte", changedAt(4999), true},
      {"shorter", base.substr(0, 4000), true},
      {"longer", base + "tail", true},
      {"empty", "", true},
  };
  for (const Case& c : cases) {
    std::string held = base;
    EXPECT_EQ(AssignChangedText(held, c.value), c.changed) << c.name;
    EXPECT_EQ(held, c.value) << c.name;
  }
  std::string empty;
  EXPECT_FALSE(AssignChangedText(empty, ""));
}

}  // namespace
}  // namespace Engine
