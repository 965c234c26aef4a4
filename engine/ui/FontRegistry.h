#pragma once
// Fonts by name. The built-in fonts are read from resources/fonts/ on first
// use:
//   "DejaVu Sans"          Latin, Greek, Cyrillic, Arabic (with presentation forms), Hebrew
//   "WenQuanYi Micro Hei"  Chinese, Japanese, Korean and Latin
//   "Arial"                the default font: DejaVu Sans, then WenQuanYi Micro Hei
//                          for what it lacks, so it draws every shipped language
// Registered fonts replace built-ins of the same name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace Engine {

class FontRegistry {
 public:
  static constexpr const char* DefaultFontName = "Arial";

  static void Register(std::shared_ptr<Font> font);
  // Null when no font has that name (names compare exactly).
  static std::shared_ptr<Font> Find(std::string_view name);
  // The default font; never null while the built-in font files are present.
  static std::shared_ptr<Font> Default();
  static std::vector<std::string> BuiltInNames();
  // Drops registered fonts (built-ins are read again on next use).
  static void Clear();
};

}  // namespace Engine
