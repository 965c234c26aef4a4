/*
 * Checks that a set reachability replaces the desktop's own answer until std::nullopt clears it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/device/Device.h"

namespace Engine {
namespace {

TEST(NetworkReachabilityTest, TheFakeAnswersUntilResetThenTheDesktopAnswersWithoutMobileData) {
  // Read before any fake is set, as the baseline for the last check. The machine may be online or
  // offline, so only the carrier answer is ruled out.
  const NetworkReachability desktop = Device::InternetReachability();
  EXPECT_NE(desktop, NetworkReachability::ReachableViaCarrierDataNetwork) << "a desktop has no carrier network";
  for (NetworkReachability fake : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
    Device::SetInternetReachability(fake);
    EXPECT_EQ(Device::InternetReachability(), fake);
  }
  Device::SetInternetReachability(std::nullopt);
  EXPECT_EQ(Device::InternetReachability(), desktop);
}

}  // namespace
}  // namespace Engine
