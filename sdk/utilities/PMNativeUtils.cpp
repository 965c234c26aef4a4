/*
 * Cuts the country from the culture name's last part and returns it in capitals.
 */
#include "sdk/utilities/PMNativeUtils.h"

#include <cctype>

#include "engine/device/Device.h"

namespace PM {

std::string PMNativeUtils::GetDeviceCountryCode() {
  const std::string culture = ::Engine::Device::CurrentCultureName();
  const size_t dash = culture.find_last_of("-_");
  if (dash == std::string::npos) return {};
  std::string region = culture.substr(dash + 1);
  // The script in "zh-Hans" is four letters long, so it gives no country.
  if (region.size() != 2) return {};
  for (char& c : region) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return region;
}

}  // namespace PM
