#pragma once
// A configured language (a record of the "localization" section's
// "languages" list). Its culture is resolved once, on first use: the
// configured culture name, else the device's current culture, else the
// built-in culture of the language's identifier; a name that is no known
// culture gives the invariant culture.

#include <optional>
#include <string>
#include <string_view>

#include "core/localization/ILanguage.h"

namespace Orvandel::Localization {

class Language : public ILanguage {
 public:
  Language() = default;
  Language(std::string name, std::string translatedName, std::string cultureInfoName, bool rightToLeft = false,
           bool isSupported = true)
      : name(std::move(name)),
        isSupported(isSupported),
        translatedName(std::move(translatedName)),
        rightToLeft(rightToLeft),
        cultureInfoName(std::move(cultureInfoName)) {}

  const std::string& Name() const override { return name; }
  const std::string& TranslatedName() const override { return translatedName; }
  bool RightToLeft() const override { return rightToLeft; }
  const std::string& CultureInfo() const override;

  // The built-in culture name of a language identifier ("Polish" -> "pl-PL");
  // empty when the table has none.
  static std::string_view CultureNameFor(std::string_view languageName);
  // Whether a culture name names a real culture.
  static bool IsKnownCulture(std::string_view cultureName);

  std::string name;
  bool isSupported = true;
  std::string translatedName;
  bool rightToLeft = false;
  std::string cultureInfoName;

 private:
  mutable std::optional<std::string> culture_;
};

// The device-language identifiers by their numbers (Afrikaans 0 ...
// ChineseTraditional 41, Unknown 42).
class SystemLanguages {
 public:
  static constexpr int Unknown = 42;
  // "Unknown" for numbers outside the list.
  static std::string_view NameOf(int number);
};

}  // namespace Orvandel::Localization
