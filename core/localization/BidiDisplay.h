#pragma once
// Logical to display order for the labels' renderer, which draws left to
// right: Arabic letters shaped into their presentation forms, each line
// reordered by the bidirectional algorithm. A text whose first character is
// right to left gets a RIGHT-TO-LEFT MARK (U+200F) in front. A line that
// starts with the mark is laid out right to left, and its display form
// starts with the mark too (it draws nothing), so marks written after line
// breaks survive the conversion.

#include <string>
#include <string_view>

namespace Orvandel::Localization {

class BidiDisplay {
 public:
  static constexpr std::string_view RightToLeftMark = "\u200F";
  static std::string Apply(std::string_view text);
};

}  // namespace Orvandel::Localization
