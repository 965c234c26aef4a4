#pragma once
// Commands that scene events call to switch the language, with the language
// named on a parameter component. Event lists find them by their dotted
// names once RegisterLocalizationCommands has run.

#include <string>

#include "core/events/EventParameterComponent.h"

namespace Orvandel::Localization {

class LanguageParam : public ::Orvandel::Events::EventParameterComponent {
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

void RegisterLocalizationCommands();

}  // namespace Orvandel::Localization
