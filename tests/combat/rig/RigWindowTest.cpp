// A fighter's rig drawn in a window: its bone pictures make a figure that
// stands on the fighter's origin and is tinted by the body's skin.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/DesktopWindow.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelCamera.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

constexpr int kWidth = 320, kHeight = 240;

int Brightness(uint32_t rgba) {
  return static_cast<int>((rgba >> 24) & 0xFF) + static_cast<int>((rgba >> 16) & 0xFF) +
         static_cast<int>((rgba >> 8) & 0xFF);
}

class RigWindow : public Testing::RigFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.Available()) << display.Error();
    window = Engine::DesktopWindow::Open(host.GetRuntime(), {.width = kWidth, .height = kHeight, .title = "rig",
                                                             .vsync = false, .sound = false});
    ASSERT_NE(window, nullptr);
    // One world unit a pixel, the ground's top (y -70) 100 pixels below the middle.
    Testing::PixelCamera({0, 30, -20}, kHeight);
  }
  void TearDown() override {
    host.GetRuntime().Shutdown();
    window.reset();
  }
  // Window pixel of a world point (y down).
  static int Px(float x) { return static_cast<int>(x) + kWidth / 2; }
  static int Py(float y) { return kHeight / 2 - static_cast<int>(y - 30); }

  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  std::unique_ptr<Engine::DesktopWindow> window;
};

TEST_F(RigWindow, TheFigureStandsOnTheGroundInItsPictures) {
  Testing::LogCapture log;
  Make(EnumSkeleton::HumanMale, -60);
  // A beast's art is built in (an orc's comes with its bundle).
  const auto beast = Make(EnumSkeleton::BeastMale, 60, true);
  beast.rig->SetFlipX(true, true);
  host.StepSeconds(0.3);
  const Engine::WindowPixels pixels = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / "rig_figures.png"));

  for (const float x : {-60.0f, 60.0f}) {
    SCOPED_TRACE(x);
    // Torso (world y 90 to 150 above the ground's top) and head are drawn.
    int drawn = 0;
    for (float y = -70 + 100; y < -70 + 150; y += 5) drawn += Brightness(pixels.At(Px(x), Py(y))) > 60;
    EXPECT_GE(drawn, 8);
    EXPECT_GT(Brightness(pixels.At(Px(x), Py(-70 + 165))), 60) << "head";
    // Nothing above the head, nothing below the ground's top but the feet.
    EXPECT_EQ(Brightness(pixels.At(Px(x), Py(-70 + 200))), 0);
    EXPECT_EQ(Brightness(pixels.At(Px(x), Py(-70 - 10))), 0);
  }
  // Skin tints: the human's torso is lighter than the beast's brown.
  const uint32_t human = pixels.At(Px(-60), Py(-70 + 120));
  const uint32_t beastSkin = pixels.At(Px(60), Py(-70 + 120));
  EXPECT_GT((human >> 24) & 0xFF, (beastSkin >> 24) & 0xFF);
  EXPECT_GT((beastSkin >> 24) & 0xFF, (beastSkin >> 8) & 0xFF);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << "every bone has its picture";
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace
