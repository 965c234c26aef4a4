// The screen capture reads the window's last frame while the window is
// open, and a blank screen-sized picture once it is gone.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"
#include "tests/engine/platform/WindowTestScene.h"

namespace Engine {
namespace {
using namespace Testing;

TEST(ScreenCaptureWindow, TheCaptureIsTheWindowsFrameAndBlankWithoutTheWindow) {
  {
    WindowTestScene scene;
    if (!scene.Ready()) GTEST_FAIL() << "no window";
    scene.MakeSprite("white", {0, 0, 0}, Color::red());
    const WindowPixels drawn = scene.Frame();
    ASSERT_TRUE(ScreenCapture::HasReader());
    const ScreenPicture captured = ScreenCapture::LastFrame();
    EXPECT_EQ(captured.width, drawn.width);
    EXPECT_EQ(captured.height, drawn.height);
    EXPECT_TRUE(captured.rgba == drawn.rgba);
    EXPECT_TRUE(Near(WindowTestScene::At(drawn, 0, 0), kRed, 4));
    scene.window.reset();
    EXPECT_FALSE(ScreenCapture::HasReader());
  }
  const ScreenPicture blank = ScreenCapture::LastFrame();
  EXPECT_EQ(blank.width, Screen::Width());
  EXPECT_EQ(blank.height, Screen::Height());
  EXPECT_TRUE(std::all_of(blank.rgba.begin(), blank.rgba.end(), [](uint8_t b) { return b == 0; }));
}

// A window that closes after another opened leaves the newer one's reader.
TEST(ScreenCaptureWindow, OnlyTheReadersOwnerClearsIt) {
  const auto picture = [](int width) { return [width] { return ScreenPicture{width, 1, std::vector<uint8_t>(width * 4)}; }; };
  const uint64_t first = ScreenCapture::SetReader(picture(3));
  const uint64_t second = ScreenCapture::SetReader(picture(5));
  EXPECT_NE(first, second);
  ScreenCapture::ClearReader(first);
  ASSERT_TRUE(ScreenCapture::HasReader());
  EXPECT_EQ(ScreenCapture::LastFrame().width, 5);
  ScreenCapture::ClearReader(second);
  EXPECT_FALSE(ScreenCapture::HasReader());
}

}  // namespace
}  // namespace Engine
