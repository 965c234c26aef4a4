/*
 * Holds one shared default font behind a mutex and falls back to it when a text needs a character
 * its own font lacks. ValidateText decodes the text, asks FontHasCharacter and stops at the first
 * miss.
 */
#include "core/utility/FontUtility.h"

#include <bitset>

#include <mutex>
#include <string>

#include "core/logging/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/FontRegistry.h"

namespace Orvandel::Utility {
namespace {

std::mutex& DefaultMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<Engine::Font>& DefaultSlot() {
  static std::shared_ptr<Engine::Font> font;
  return font;
}

}  // namespace

std::shared_ptr<Engine::Font> FontUtility::DefaultFont() {
  std::lock_guard lock(DefaultMutex());
  // Filled on demand, so setting a null font makes the next call load the engine's default again.
  if (!DefaultSlot()) DefaultSlot() = Engine::FontRegistry::Default();
  return DefaultSlot();
}

void FontUtility::SetDefaultFont(std::shared_ptr<Engine::Font> font) {
  std::lock_guard lock(DefaultMutex());
  DefaultSlot() = std::move(font);
}

bool FontUtility::FontHasCharacter(const std::shared_ptr<Engine::Font>& font, char32_t character) {
  switch (character) {
    case U'\t': case U'\n': case U'\r': case 0x7F: case 0xA0: case 0x2019:
      return true;
    default:
      return font && font->HasCharacter(character);
  }
}

std::shared_ptr<Engine::Font> FontUtility::ValidateText(const std::shared_ptr<Engine::Font>& font,
                                                        std::string_view text) {
  // Each ASCII character is asked of the font once: a text repeats them.
  std::bitset<128> checked;
  // The loop has no step of its own; Decode moves pos forward.
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = Engine::Utf8::Decode(text, pos);
    if (c < checked.size()) {
      if (checked[c]) continue;
      checked[c] = true;
    }
    if (c > 0xFFFF || FontHasCharacter(font, c)) continue;  // characters beyond the first plane are not checked
    std::string character;
    Engine::Utf8::Append(character, c);
    Log::Warning("Unsupported character " + character + " (" + std::to_string(static_cast<uint32_t>(c)) +
                 ") in text \"" + std::string(text) + "\"");
    // One miss switches the whole text to the default font. A null font comes back as null if no
    // character needed checking, as with an empty text.
    return DefaultFont();
  }
  return font;
}

}  // namespace Orvandel::Utility
