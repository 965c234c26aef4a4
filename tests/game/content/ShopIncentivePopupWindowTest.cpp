// The shop's free-diamond popup drawn in the window: the yellow watch button
// while a video is ready, and the grey ad-unavailable button with the day's
// countdown once the shop's videos are used up.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/testing/TestHost.h"
#include "net/server/MultiplayerState.h"
#include "screens/shop/ShopIncentivePopupController.h"
#include "state/SharedManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

// Red clearly above blue: the yellow of an active button.
bool Yellowish(uint32_t rgba) {
  const int r = static_cast<int>((rgba >> 24) & 0xFF), b = static_cast<int>((rgba >> 8) & 0xFF);
  return r > b + 60;
}

TEST(ShopIncentivePopupWindow, TheWatchButtonIsYellowWhileAVideoIsReadyAndGreyOnceTheDaysVideosAreUsed) {
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("incentive", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  host.Step();
  remote.videoAvailable = true;
  SharedManager::SetadsLimitInShop(2);
  OPLUX::MultiplayerState::remainingDayTime = 3661;

  for (const int32_t limit : {2, 0}) {
    SCOPED_TRACE(limit);
    SharedManager::SetadsLimitInShop(limit);
    stage.Popups().ShowShopIncentivePopup(15);
    ShopIncentivePopupController* popup = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
          PopupController* front = stage.Popups().GetCurrentPopup();
          popup = front && front->Type == EnumPopup::ShopIncentive ? front->GetComponent<ShopIncentivePopupController>()
                                                                    : nullptr;
          return popup != nullptr;
        },
        60));
    host.StepSeconds(0.6);
    const Engine::WindowPixels pixels = stage.Window().ReadPixels();
    EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) /
                                               (limit > 0 ? "incentive_ready.png" : "incentive_used.png")));
    // The watch button's right end, past its caption, on the 1280x720 window.
    const uint32_t button = pixels.At(640 + 112, 360 + 55);
    EXPECT_EQ(Yellowish(button), limit > 0);
    popup->GetComponent<PopupController>()->HideClickInstant();
    host.StepSeconds(0.6);
  }
}

}  // namespace
