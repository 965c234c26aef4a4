#pragma once
// A language of the localization: its identifier, its own name for a
// language picker, its writing direction and the culture its labels' case
// conversion uses.

#include <string>

namespace Orvandel::Localization {

class ILanguage {
 public:
  virtual ~ILanguage() = default;
  virtual const std::string& Name() const = 0;
  virtual const std::string& TranslatedName() const = 0;
  virtual bool RightToLeft() const = 0;
  // The culture's name ("en-US"); empty for the invariant culture.
  virtual const std::string& CultureInfo() const = 0;
};

}  // namespace Orvandel::Localization
