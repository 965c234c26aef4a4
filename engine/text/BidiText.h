#pragma once
// Right-to-left text for a renderer that draws glyphs left to right, on ICU.
// ToVisualOrder takes a logical-order UTF-8 text, joins Arabic letters into
// their contextual presentation forms (initial, medial, final, isolated, and
// the lam-alef ligatures) and reorders each line by the Unicode
// bidirectional algorithm, mirroring brackets in right-to-left runs. Line
// breaks ("\n" or "\r\n") stay where they are; each line is its own
// paragraph.

#include <string>
#include <string_view>

namespace Engine {

enum class TextDirection {
  Auto,         // from the first strong letter of each line; left to right when none
  LeftToRight,
  RightToLeft,
};

std::string ToVisualOrder(std::string_view logical, TextDirection direction = TextDirection::Auto);

// Whether the text holds a right-to-left letter (Hebrew, Arabic, ...).
bool ContainsRightToLeft(std::string_view text);

}  // namespace Engine
