// Where the plug-in manager reads its parameter document, and what a
// document leaves on the device.

#include <gtest/gtest.h>

#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/testing/TestHost.h"
#include "sdk/config/PlistLocalConfig.h"
#include "sdk/config/RemoteConfig.h"

namespace {

using PM::PlistLocalConfig;
using PM::RemoteConfig;

class RemoteConfigTest : public ::testing::Test {
 protected:
  // The body runs before the host member is destroyed, so run-wide state is cleared while the
  // engine still stands, and the next test begins like a new launch.
  ~RemoteConfigTest() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host;
};

TEST_F(RemoteConfigTest, ASingleUseNextLaunchAddressWinsOnceAndIsDeletedAtOnce) {
  RemoteConfig::SetConfiguredUrl("https://configured");
  PlistLocalConfig::SetNewStartConfigForTest(false, "https://lasting");
  // The flag picks the slot: true stores the single-use address, false the lasting one, and both
  // are held at once here.
  PlistLocalConfig::SetNewStartConfigForTest(true, "https://once");
  EXPECT_EQ(RemoteConfig::XmlUrl(), "https://once");
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PlistLocalConfig::SingleStartKey));
  EXPECT_FALSE(host.GetRuntime().Preferences().Dirty()) << "the deletion is written before the frame ends";
  // The stored key is already gone, so this answer can only come from what the run remembers.
  EXPECT_EQ(RemoteConfig::XmlUrl(), "https://once") << "the run keeps its address";

  // Clears what the run remembers but not the preferences, so the lasting address is still there
  // to be found.
  Engine::RunWideState::Reset();  // the next launch
  RemoteConfig::SetConfiguredUrl("https://configured");
  EXPECT_EQ(RemoteConfig::XmlUrl(), "https://lasting");
  // Removes the stored address; the reset after it is needed too, or the run would go on answering
  // with the one it had read.
  PlistLocalConfig::CancelNewStartConfigForTest();
  Engine::RunWideState::Reset();
  RemoteConfig::SetConfiguredUrl("https://configured");
  EXPECT_EQ(RemoteConfig::XmlUrl(), "https://configured");

  // Stored but empty addresses leave the configured one.
  PlistLocalConfig::SetNewStartConfigForTest(false, "");
  PlistLocalConfig::SetNewStartConfigForTest(true, "");
  Engine::RunWideState::Reset();
  RemoteConfig::SetConfiguredUrl("https://configured");
  EXPECT_EQ(RemoteConfig::XmlUrl(), "https://configured");
  // An empty single-use address is used up by the read like a full one.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PlistLocalConfig::SingleStartKey));
}

TEST_F(RemoteConfigTest, ADocumentLeavesTheCrossPromotionStartOnTheDevice) {
  int tries = 0;
  RemoteConfig::TryShowFirstCrossPromo.Add([&] { ++tries; });
  Engine::PlayerPrefs::SetString("PM_CP_CONF", "A");
  // The two flags are stored as text, while the start count is parsed, so "3" is read back as the
  // integer 3.
  RemoteConfig::ApplyNewConfig({{"PM_CP_START_ON", "FALSE"}, {"PM_CP_START_IS_VIDEO", "TRUE"},
                                {"PM_CP_AFTER_WHICH_START", "3"}, {"PM_CROSS_PROMO_CONFIG", "A"}});
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_ON"), "FALSE");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_IS_VIDEO"), "TRUE");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PM_CP_AFTER_WHICH_START"), 3);
  // Leaves out the video flag, which falls back to FALSE, whereas the unreadable count "soon"
  // keeps the earlier 3.
  RemoteConfig::ApplyNewConfig({{"PM_CP_AFTER_WHICH_START", "soon"}, {"PM_CROSS_PROMO_CONFIG", "A"}});
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PM_CP_AFTER_WHICH_START"), 3) << "no number, no change";
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_IS_VIDEO"), "FALSE");
  EXPECT_EQ(tries, 1) << "the first document only";
}

}  // namespace
