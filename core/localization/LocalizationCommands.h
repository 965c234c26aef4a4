#pragma once
// Commands that scene events call to switch the language, with the language
// named on a parameter component.

#include <string>

#include "engine/core/Component.h"

namespace Orvandel::Localization {

class LanguageParam : public ::Engine::Component {
 public:
  std::string language;
};

class LocalizationCommands {
 public:
  static void SetActiveLanguage(const LanguageParam* parameter);
};

// The older command set; warns, then does the same.
class LocaleCommands {
 public:
  static constexpr const char* ObsoleteMessage =
      "LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands instead.";
  static void SetActiveLanguage(const LanguageParam* parameter);
};

}  // namespace Orvandel::Localization
