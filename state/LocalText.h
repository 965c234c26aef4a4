#pragma once
// A key's text as the central state shows it: in the player's language (or
// the one named), the key itself while no locale runs.

#include <string>
#include <string_view>

#include "core/Core.h"
#include "core/localization/ILocalizationService.h"

namespace Quenthal {

inline std::string LocalText(std::string_view key) {
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : std::string(key);
}

inline std::string LocalText(std::string_view key, std::string_view languageName) {
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key, languageName) : std::string(key);
}

}  // namespace Quenthal
