#pragma once
// The framework's default font (the engine's built-in "Arial", loaded on
// first use; settable) and the character checks that choose between a
// label's own font and the default one.

#include <memory>
#include <string_view>

#include "engine/ui/Font.h"

namespace Orvandel::Utility {

class FontUtility {
 public:
  static std::shared_ptr<Engine::Font> DefaultFont();
  static void SetDefaultFont(std::shared_ptr<Engine::Font> font);
  // Tab, line feed, carriage return, U+007F, U+00A0 and U+2019 count as
  // present in every font; otherwise the font decides. A null font has none.
  static bool FontHasCharacter(const std::shared_ptr<Engine::Font>& font, char32_t character);
  // The font when it has every character of the text, else the default font
  // (after a warning naming the first missing character).
  static std::shared_ptr<Engine::Font> ValidateText(const std::shared_ptr<Engine::Font>& font, std::string_view text);
};

}  // namespace Orvandel::Utility
