/*
 * Checks that WrapMeasure, fed a text once, reports the same line count and widths at any width as
 * breaking that text word by word. Measure() feeds it in the order Reset, words, Close, and At()
 * is then asked for a width. A table worked out by hand checks both the measure and the
 * word-by-word reference, and generated texts then compare the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/localization/WrapMeasure.h"

namespace LocaleTests {
namespace {

using Orvandel::Localization::Internal::WrapMeasure;

struct Word {
  int advance = 0;
  bool space = true;  // leaves a space after it (not so after an ideographic comma)
  enum Kind { Plain, Blank, LineBreak } kind = Plain;
};

Word NoSpace(int advance) { return {advance, false}; }
const Word kBlank{0, true, Word::Blank};
const Word kBreak{0, true, Word::LineBreak};

WrapMeasure Measure(const std::vector<Word>& words, int space) {
  WrapMeasure m;
  m.Reset(space);
  for (const Word& w : words) {
    if (w.kind == Word::LineBreak) {
      m.AddLineBreak();
    } else if (w.kind == Word::Blank) {
      m.AddBlank();
    } else {
      m.AddWord(w.advance, w.space);
    }
  }
  m.Close();
  return m;
}

// The label's breaking done word by word, as it builds a wrap, and its
// measure of the lines built: the rule the measure must agree with.
WrapMeasure::Shape Reference(const std::vector<Word>& words, int space, int width) {
  WrapMeasure::Shape s;
  // Blank words alone still make one line; no words at all make none.
  s.lines = words.empty() ? 0 : 1;
  // line and gap follow the breaking, measured follows the width measure, and they can differ.
  // With advances 10, 10, 10, a space of 5, no space after the first and a width of 25, the first
  // line is 20 long but measures 25.
  int line = 0, gap = 0, measured = 0;
  // Leaves line and gap to the caller: a source break clears both, while a word that breaks the
  // line sets them anew.
  const auto endLine = [&] {
    ++s.lines;
    s.longest = std::max(s.longest, line);
    s.widest = std::max(s.widest, measured);
    measured = 0;
  };
  for (const Word& w : words) {
    if (w.kind == Word::LineBreak) {
      endLine();
      line = gap = 0;
      continue;
    }
    if (w.kind == Word::Blank) continue;
    int start = line + gap;
    // Also breaks on an empty line: a first word of 30 in a width of 20 goes below an empty line.
    // It is then placed without a second test, so it cannot break again.
    if (start + w.advance > width) {
      endLine();
      start = 0;
    }
    line = start + w.advance;
    gap = w.space ? space : 0;
    // Asks for width and not for an earlier word. With advances 0, 10, 10 in a width of 15, the
    // first line measures 10, yet its length is 15 because the gap after the empty word counts
    // there.
    if (measured > 0) measured += space;
    measured += w.advance;
  }
  s.longest = std::max(s.longest, line);
  s.widest = std::max(s.widest, measured);
  return s;
}

TEST(WrapMeasureTest, BreaksAsTheLabelsWrapDoes) {
  struct Case {
    const char* name;
    std::vector<Word> words;
    int width;
    int lines, widest, longest;
  };
  // A space is 5 wide.
  const Case cases[] = {
      {"fills the width exactly", {{10}, {10}, {10}}, 40, 1, 40, 40},
      {"one short of fitting", {{10}, {10}, {10}}, 39, 2, 25, 25},
      {"no gap after an ideographic comma; the measure keeps a space", {NoSpace(10), {10}, {10}}, 25, 2, 25, 20},
      {"a first word wider than the width goes below an empty line", {{30}, {10}}, 20, 3, 30, 30},
      {"a word that breaks a line starts the next whatever its width", {{10}, {30}, {10}}, 20, 3, 30, 30},
      {"source line breaks stay and reset the gap", {{10}, {10}, kBreak, {10}, kBreak}, 100, 3, 25, 25},
      {"an empty source line", {{10}, kBreak, kBreak, {10}}, 100, 3, 10, 10},
      {"blank words take no room", {{10}, kBlank, {10}}, 25, 1, 25, 25},
      {"a word without glyphs: the wrap keeps its gap, the measure does not", {{0}, {10}, {10}}, 15, 2, 10, 15},
      {"only blanks", {kBlank, kBlank}, 10, 1, 0, 0},
      {"no words", {}, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WrapMeasure::Shape shape = Measure(c.words, 5).At(c.width);
    EXPECT_EQ(shape.lines, c.lines);
    EXPECT_EQ(shape.widest, c.widest);
    EXPECT_EQ(shape.longest, c.longest);
    const WrapMeasure::Shape reference = Reference(c.words, 5, c.width);
    EXPECT_EQ(reference.lines, c.lines) << "the table itself is off";
    EXPECT_EQ(reference.widest, c.widest) << "the table itself is off";
    EXPECT_EQ(reference.longest, c.longest) << "the table itself is off";
  }
}

// Many texts of mixed words, every width from nothing to all of it.
TEST(WrapMeasureTest, AgreesWithTheWordByWordBreakingAtEveryWidth) {
  // A fixed seed gives the same texts on every run, so the text and width in a failure message can
  // be reproduced. Unsigned overflow wraps, as the generator needs, and the shift drops the low
  // bits, which repeat soonest.
  uint32_t seed = 12345;
  const auto next = [&](uint32_t below) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % below;
  };
  for (int text = 0; text < 300; ++text) {
    std::vector<Word> words;
    const uint32_t count = next(40);
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t kind = next(20);
      if (kind == 0) {
        words.push_back(kBreak);
      } else if (kind == 1) {
        words.push_back(kBlank);
      } else {
        // A quarter of the words get an advance of 0 outright, to meet the empty word rule often.
        // Braces evaluate from left to right, which keeps the draws in a fixed order.
        words.push_back({static_cast<int>(next(4) == 0 ? 0 : next(30)), next(5) != 0});
      }
    }
    const int space = static_cast<int>(next(8));
    const WrapMeasure measure = Measure(words, space);
    int total = 0;
    // At least as wide as the whole text on one line, since each word brings a space; the loop
    // thus also covers widths where nothing wraps.
    for (const Word& w : words) total += w.advance + space;
    for (int width = 0; width <= total + 1; ++width) {
      const WrapMeasure::Shape got = measure.At(width), want = Reference(words, space, width);
      ASSERT_EQ(got.lines, want.lines) << "text " << text << " width " << width;
      ASSERT_EQ(got.widest, want.widest) << "text " << text << " width " << width;
      ASSERT_EQ(got.longest, want.longest) << "text " << text << " width " << width;
    }
  }
}

}  // namespace
}  // namespace LocaleTests
