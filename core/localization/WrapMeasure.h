#pragma once
// How a label's words break into lines at a width, measured without
// building the lines, so the label's search over many widths costs the
// lines of each try rather than its words. The breaking is the label's own
// greedy one: a word goes to a new line when it would end past the width
// (after the gap the word before it leaves: a space, or nothing after an
// ideographic comma), words of white space take no room, and source line
// breaks stay. Lengths are integer glyph advances.
//
// Each line has two lengths because the label uses both: the wrap's own
// (the gaps as the words leave them) and the measured one (a space between
// any two words once the line has width).
//
// Use: Reset, then the words and line breaks in order, then Close; then At
// for any number of widths.

#include <vector>

namespace Orvandel::Localization::Internal {

class WrapMeasure {
 public:
  struct Shape {
    int lines = 0;
    int widest = 0;   // longest line as measured for the label's size
    int longest = 0;  // longest line as the wrap counts it
  };

  void Reset(int spaceWidth);
  // The next word of the current source line.
  void AddWord(int advance, bool appendSpace);
  // A word of white space only: a word of the text, but it takes no room.
  void AddBlank() { anyWord_ = true; }
  void AddLineBreak();
  void Close();

  Shape At(int width) const;

 private:
  // The same, word by word: for advances below 0 (which no font here has),
  // where the line ends are no longer ordered for a binary search.
  Shape Walk(int width) const;

  struct Segment {
    int begin = 0;
    int end = 0;
  };

  int space_ = 0;
  bool anyWord_ = false;
  std::vector<Segment> segments_;
  // Per word k of the text (white space left out): its advance, the
  // advances and gaps of the words before it, where a line ends that runs
  // from the text's start through it (advances through k, gaps before k),
  // and the first word at or after it whose advance is not 0.
  std::vector<int> advance_;
  std::vector<int> advanceBefore_;
  std::vector<int> gapBefore_;
  std::vector<int> reach_;
  std::vector<int> nextWide_;
  std::vector<int> gap_;
  int advanceSum_ = 0;
  int gapSum_ = 0;
  bool ordered_ = true;
};

}  // namespace Orvandel::Localization::Internal
