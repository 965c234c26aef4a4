/*
 * Exposes the language switch as static commands registered by class and method name, with the
 * older command class forwarding to the current one.
 */
#include "core/localization/LocalizationCommands.h"

#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "core/events/EventMethodRegistry.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Localization {

void LocalizationCommands::SetActiveLanguage(const LanguageParam* parameter) {
  auto* service = Core::Localization();
  if (!service) {
    Log::Error("No localization service to set the language on");
    return;
  }
  // A null parameter passes an empty language name on to the service. The conditional yields a
  // temporary string that lives until the call returns, so the view must not be stored in a
  // variable first.
  service->SetActiveLanguage(std::string_view(parameter ? parameter->language : std::string()));
}

void LocaleCommands::SetActiveLanguage(const LanguageParam* parameter) {
  Log::Warning(ObsoleteMessage);
  LocalizationCommands::SetActiveLanguage(parameter);
}

// Both classes register the same method name, so the class is what tells the two commands apart.
// Renaming a registered string breaks whatever refers to it by name.
void RegisterLocalizationCommands() {
  TypeRegistry::Register<LanguageParam>("Orvandel.Localization.LanguageParam")
      .NoFactory()
      .Field("language", &LanguageParam::language);
  TypeRegistry::Register<LocalizationCommands>("Orvandel.Localization.LocalizationCommands").NoFactory();
  TypeRegistry::Register<LocaleCommands>("Orvandel.Localization.LocaleCommands").NoFactory();
  Events::EventMethodRegistry::RegisterStatic<LocalizationCommands>("SetActiveLanguage",
                                                                   &LocalizationCommands::SetActiveLanguage);
  Events::EventMethodRegistry::RegisterStatic<LocaleCommands>("SetActiveLanguage", &LocaleCommands::SetActiveLanguage);
}

}  // namespace Orvandel::Localization
