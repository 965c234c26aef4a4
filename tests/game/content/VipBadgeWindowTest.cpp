// The VIP badge coming up alone, as after a free reward's video, in a real
// window: its dimmer darkens what is behind it, and what is behind it still
// shows. The picture is kept in the test temp folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIParts.h"
#include "game/content/VipContent.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/PopupWindowStage.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Brightness;

TEST(VipBadgeWindow, AloneTheBadgeDimsTheScreenBehindItWithoutBlackingItOut) {
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("vip badge", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  // A white screen behind everything, so the dimmer's share can be read.
  Engine::GameObject* backdrop = UIChild("Backdrop", nullptr, {0, 0, 100});
  AddUISprite(backdrop, kVipCollection, "vipDimmer", 2000, 1200)->SetColor(Engine::Color::white());
  UIVipProgressMini* badge = BuildVipProgressMini();
  ASSERT_NE(badge, nullptr);
  host.Step();
  const Engine::WindowPixels before = stage.Window().ReadPixels();

  badge->TweenInModeIndependent();
  host.StepSeconds(0.6);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "vip_badge_alone.png"));
  for (auto [x, y] : {std::pair{4, 4}, std::pair{1275, 715}, std::pair{200, 600}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    ASSERT_GT(Brightness(before.At(x, y)), 600) << "the backdrop is white";
    EXPECT_LT(Brightness(shown.At(x, y)), Brightness(before.At(x, y)) * 2 / 3) << "dimmed";
    EXPECT_GT(Brightness(shown.At(x, y)), Brightness(before.At(x, y)) / 8) << "not blacked out";
  }
}

}  // namespace
