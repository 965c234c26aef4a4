#pragma once
// Editing of typed UTF-8 text by code points, shared by the on-screen
// keyboard and the UI text input: lengths count code points and a cut never
// splits one.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class TypedText {
 public:
  // Number of code points (a broken piece of UTF-8 counts as one).
  static size_t CodePointCount(std::string_view text);
  // The first maxCodePoints code points of the text.
  static std::string Truncate(std::string_view text, size_t maxCodePoints);
  // The text without its last code point.
  static std::string RemoveLast(std::string_view text);
  // The first code point of the text, or an empty string.
  static std::string First(std::string_view text);

  // Applies the characters typed in one frame to a text: a backspace removes
  // the last code point, other control characters are dropped, everything
  // else is appended while the text is shorter than maxCodePoints (0: no
  // limit). Returns whether a return ('\n' or '\r') was typed; with
  // keepNewlines the return is appended instead.
  static bool Apply(std::string& text, std::string_view typed, size_t maxCodePoints = 0,
                    bool keepNewlines = false);
};

}  // namespace Engine
