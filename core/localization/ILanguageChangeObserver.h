#pragma once
// Told by the localization service when it registers or unregisters the
// observer and when the active language changes.

#include <string>

namespace Orvandel::Localization {

class ILanguage;

class ILanguageChangeObserver {
 public:
  virtual ~ILanguageChangeObserver() = default;
  virtual void OnRegisteredToLanguageChanges() = 0;
  virtual void OnUnregisteredFromLanguageChanges() = 0;
  virtual void OnLanguageChanged(const ILanguage& language) = 0;
  virtual void OnLanguageChanged(const std::string& language) = 0;
};

}  // namespace Orvandel::Localization
