/*
 * Answers with the set region if there is one, otherwise with what follows the culture name's last
 * dash or underscore.
 */
#include "sdk/utilities/PMLocalizationManager.h"

#include "engine/device/Device.h"

namespace PM {

std::string PMLocalizationManager::DeviceRegion() {
  if (deviceRegion_) return *deviceRegion_;
  const std::string culture = ::Engine::Device::CurrentCultureName();
  const size_t dash = culture.find_last_of("-_");
  return dash == std::string::npos ? std::string() : culture.substr(dash + 1);
}

}  // namespace PM
