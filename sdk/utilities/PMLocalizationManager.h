#pragma once
// Where the player is, as the plug-in manager's localization side tells it:
// the country its IP lookup found and the device's own region. The desktop
// has no IP lookup, so the country stays empty until one is set; the region
// is the country part of the device culture ("PL" of "pl-PL"), or a set one.
// Main thread.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/RunWide.h"

namespace PM {

class PMLocalizationManager {
 public:
  // A country code, or "Unknown" or empty when the lookup found none.
  static std::string CountryByIp() { return countryByIp_; }
  static void SetCountryByIp(std::string country) { countryByIp_ = std::move(country); }
  // The device's region code; empty when the culture names no country.
  static std::string DeviceRegion();
  // None goes back to the device culture's region.
  static void SetDeviceRegion(std::optional<std::string> region) { deviceRegion_ = std::move(region); }

 private:
  static inline std::string countryByIp_;
  static inline std::optional<std::string> deviceRegion_;

 public:
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{countryByIp_, deviceRegion_};
};

}  // namespace PM
