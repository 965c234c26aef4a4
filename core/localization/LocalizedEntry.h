#pragma once
// One part of a localized text: a string key of the localization service or
// a literal. Setting one kind keeps the other field's old content.

#include <string>

namespace Orvandel::Localization {

class LocalizedEntry {
 public:
  LocalizedEntry() = default;
  explicit LocalizedEntry(std::string key) : localizedStringKey(std::move(key)) {}
  LocalizedEntry(std::string text, bool isKey) : isValueLocalizedStringKey(isKey) {
    (isKey ? localizedStringKey : rawString) = std::move(text);
  }

  // The key's text in the active language while the game runs with a
  // localization service (the key itself, or the service's diagnostic text,
  // on a miss); otherwise the bare key. A literal is itself.
  std::string Value() const;

  bool IsLocaleKey() const { return isValueLocalizedStringKey; }
  const std::string& LocaleKey() const { return localizedStringKey; }

  bool isValueLocalizedStringKey = true;
  std::string localizedStringKey;
  std::string rawString;
};

}  // namespace Orvandel::Localization
