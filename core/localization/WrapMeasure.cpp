/*
 * Keeps running sums of advances and gaps as words are added, so the length of a line is a
 * difference of two sums. Close fills the last table, which At indexes, so it must run before At.
 * At then finds each line's end by binary search, or hands over to Walk when the sums may fall.
 */
#include "core/localization/WrapMeasure.h"

#include <algorithm>

namespace Orvandel::Localization::Internal {

void WrapMeasure::Reset(int spaceWidth) {
  space_ = spaceWidth;
  anyWord_ = false;
  // One source line exists from the start, so a text without breaks counts one line.
  segments_.assign(1, Segment{});
  advance_.clear();
  advanceBefore_.clear();
  gapBefore_.clear();
  reach_.clear();
  nextWide_.clear();
  gap_.clear();
  advanceSum_ = gapSum_ = 0;
  ordered_ = true;
}

void WrapMeasure::AddWord(int advance, bool appendSpace) {
  anyWord_ = true;
  advance_.push_back(advance);
  advanceBefore_.push_back(advanceSum_);
  gapBefore_.push_back(gapSum_);
  advanceSum_ += advance;
  // Taken before this word's own gap is added, so a line's end leaves out the trailing gap. Words
  // 5, 3 and 4 with a space of 2 give 5, 10 and 16.
  reach_.push_back(advanceSum_ + gapSum_);
  gap_.push_back(appendSpace ? space_ : 0);
  gapSum_ += gap_.back();
  if (advance < 0 || space_ < 0) ordered_ = false;
  segments_.back().end = static_cast<int>(advance_.size());
}

void WrapMeasure::AddLineBreak() {
  anyWord_ = true;
  const int at = static_cast<int>(advance_.size());
  segments_.push_back({at, at});
}

void WrapMeasure::Close() {
  const int n = static_cast<int>(advance_.size());
  nextWide_.assign(static_cast<size_t>(n), n);
  for (int k = n - 1; k >= 0; --k) {
    const auto i = static_cast<size_t>(k);
    nextWide_[i] = advance_[i] != 0 ? k : (k + 1 < n ? nextWide_[i + 1] : n);
  }
}

WrapMeasure::Shape WrapMeasure::At(int width) const {
  Shape shape;
  if (!anyWord_) return shape;
  if (!ordered_) return Walk(width);
  shape.lines = static_cast<int>(segments_.size());  // one per source line
  for (const Segment& segment : segments_) {
    for (int k = segment.begin; k < segment.end;) {
      const auto first = static_cast<size_t>(k);
      // A source line's first word too wide for the line goes below an
      // empty one; a word that broke a line starts the next one regardless.
      if (k == segment.begin && advance_[first] > width) ++shape.lines;
      // The line runs through every word that still ends within the width.
      const int limit = width + advanceBefore_[first] + gapBefore_[first];
      const auto begin = reach_.begin() + k;
      // Searching from the second word accepts the first at any width, so the loop always
      // advances. For those words at width 10 the first line ends at 10; the next has limit 22 and
      // is 16 - 8 - 4 = 4 long.
      const auto stop = std::upper_bound(begin + 1, reach_.begin() + segment.end, limit);
      const int last = static_cast<int>(stop - reach_.begin()) - 1;
      const auto end = static_cast<size_t>(last);
      shape.longest = std::max(shape.longest, reach_[end] - advanceBefore_[first] - gapBefore_[first]);
      const int wide = nextWide_[first];
      // Leading words of no advance add no space, and a line of nothing else measures 0.
      if (wide <= last) {
        const int advances = advanceBefore_[end] + advance_[end] - advanceBefore_[first];
        shape.widest = std::max(shape.widest, advances + space_ * (last - wide));
      }
      k = last + 1;
      if (k < segment.end) ++shape.lines;
    }
  }
  return shape;
}

WrapMeasure::Shape WrapMeasure::Walk(int width) const {
  Shape shape;
  shape.lines = static_cast<int>(segments_.size());
  for (const Segment& segment : segments_) {
    int line = 0, gap = 0, measured = 0;
    for (int k = segment.begin; k < segment.end; ++k) {
      const auto i = static_cast<size_t>(k);
      int start = line + gap;
      if (start + advance_[i] > width) {
        ++shape.lines;
        shape.longest = std::max(shape.longest, line);
        shape.widest = std::max(shape.widest, measured);
        // The gap before the word that breaks the line is dropped with the old line.
        start = measured = 0;
      }
      line = start + advance_[i];
      gap = gap_[i];
      if (measured > 0) measured += space_;
      measured += advance_[i];
    }
    shape.longest = std::max(shape.longest, line);
    shape.widest = std::max(shape.widest, measured);
  }
  return shape;
}

}  // namespace Orvandel::Localization::Internal
