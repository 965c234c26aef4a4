#include "core/localization/LocalizationCommands.h"

#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"

namespace Orvandel::Localization {

void LocalizationCommands::SetActiveLanguage(const LanguageParam* parameter) {
  auto* service = Core::Localization();
  if (!service) {
    Log::Error("No localization service to set the language on");
    return;
  }
  service->SetActiveLanguage(std::string_view(parameter ? parameter->language : std::string()));
}

void LocaleCommands::SetActiveLanguage(const LanguageParam* parameter) {
  Log::Warning(ObsoleteMessage);
  LocalizationCommands::SetActiveLanguage(parameter);
}

}  // namespace Orvandel::Localization
