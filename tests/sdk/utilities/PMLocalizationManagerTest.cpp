// Where the player is: the device region follows the culture's country
// unless one is set, and a new run forgets what was set.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "sdk/utilities/PMLocalizationManager.h"

namespace {

using PM::PMLocalizationManager;

TEST(PMLocalizationManager, TheDeviceRegionIsTheCulturesCountryUnlessOneIsSet) {
  const std::pair<const char*, const char*> cultures[] = {{"pl-PL", "PL"}, {"zh_CN", "CN"}, {"en", ""}};
  for (auto [culture, region] : cultures) {
    Engine::Device::SetCurrentCultureName(culture);
    EXPECT_EQ(PMLocalizationManager::DeviceRegion(), region) << culture;
  }
  PMLocalizationManager::SetDeviceRegion(std::string("SE"));
  PMLocalizationManager::SetCountryByIp("NO");
  EXPECT_EQ(PMLocalizationManager::DeviceRegion(), "SE");
  EXPECT_EQ(PMLocalizationManager::CountryByIp(), "NO");

  Engine::RunWideState::Reset();
  Engine::Device::SetCurrentCultureName("de-AT");
  EXPECT_EQ(PMLocalizationManager::DeviceRegion(), "AT");
  EXPECT_EQ(PMLocalizationManager::CountryByIp(), "") << "no lookup on this device";
  Engine::Device::SetCurrentCultureName(std::nullopt);
}

}  // namespace
