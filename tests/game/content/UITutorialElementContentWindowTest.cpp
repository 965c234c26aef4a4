// A tutorial highlight as the window draws it around a 96-unit button at
// the centre of a 1280 x 720 window, one unit a pixel: the hand points at
// the button from each side (its fingertip nearer the button than its
// cuff), the glow lights the button's rim once faded in, and the lock sits
// on its corner. The pictures are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

constexpr float kButton = 96;

int R(uint32_t c) { return static_cast<int>((c >> 24) & 0xFF); }
int G(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int B(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }

// Where the pixels of one kind lie inside a box, on average.
struct Spot {
  double x = 0, y = 0;
  int count = 0;
  double DistanceTo(double cx, double cy) const { return std::hypot(x - cx, y - cy); }
};

template <class Kind>
Spot Find(const Engine::WindowPixels& pixels, int x0, int y0, int x1, int y1, Kind kind) {
  Spot spot;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (kind(pixels.At(x, y))) {
        spot.x += x;
        spot.y += y;
        ++spot.count;
      }
  if (spot.count > 0) {
    spot.x /= spot.count;
    spot.y /= spot.count;
  }
  return spot;
}

// The hand's glove and its gold cuff.
bool Glove(uint32_t c) { return R(c) > 235 && G(c) > 225 && B(c) > 195; }
bool Cuff(uint32_t c) { return R(c) > 180 && G(c) > 130 && G(c) < 200 && B(c) < 110; }

class TutorialHighlightWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    ASSERT_TRUE(display.Available()) << display.Error();
    window = Engine::DesktopWindow::Open(
        host.GetRuntime(), {.width = 1280, .height = 720, .title = "highlight", .vsync = false, .sound = false});
    ASSERT_NE(window, nullptr);
    RegisterUIAtlases();
    RegisterTutorialElementTemplates();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -100});
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(360);
    BuildTutorialElementsManager(*Engine::GameObject::Create("Managers"));
    Engine::GameObject* button = Engine::GameObject::Create("ButtonSkills");
    button->SetLayer(kUILayer);
    element = AddTutorialHighlight(button, EnumUITutorialElements::buttonSkills, kButton, kButton);
    host.Step();
  }
  void TearDown() override {
    Engine::Templates::Unregister(kTutorialTouchEffectTemplate);
    host.GetRuntime().Shutdown();
    Engine::RunWideState::Reset();
  }
  Engine::WindowPixels Shot(const std::string& name) {
    host.Step();
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / ("highlight_" + name + ".png");
    EXPECT_TRUE(window->WriteScreenshot(file));
    return window->ReadPixels();
  }

  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  Engine::TestHost host{{.frameTime = 0.05f}};
  std::unique_ptr<Engine::DesktopWindow> window;
  UITutorialElement* element = nullptr;
};

TEST_F(TutorialHighlightWindow, TheHandPointsAtTheButtonFromEverySide) {
  struct Case {
    EnumIndicatorSide side;
    const char* name;
    int dx, dy;  // the side's direction on screen, y down
  };
  const Case cases[] = {{EnumIndicatorSide::Left, "left", -1, 0},
                        {EnumIndicatorSide::Right, "right", 1, 0},
                        {EnumIndicatorSide::Top, "top", 0, -1},
                        {EnumIndicatorSide::Bottom, "bottom", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    element->Activate(EnumIndicatorType::Hand, c.side, EnumIndicatorTweenType::None, false, false, false, 0);
    const Engine::WindowPixels pixels = Shot(std::string("hand_") + c.name);
    // The hand's box, centred where the content puts it.
    const int cx = 640 + c.dx * 88, cy = 360 + c.dy * 88;
    const Spot glove = Find(pixels, cx - 40, cy - 40, cx + 40, cy + 40, Glove);
    const Spot cuff = Find(pixels, cx - 40, cy - 40, cx + 40, cy + 40, Cuff);
    ASSERT_GT(glove.count, 100) << "the hand is drawn";
    ASSERT_GT(cuff.count, 20);
    EXPECT_LT(glove.DistanceTo(640, 360) + 5, cuff.DistanceTo(640, 360)) << "the fingertip leads, the cuff trails";
    element->Deactivate();
  }
  const Engine::WindowPixels cleared = Shot("cleared");
  EXPECT_EQ(Find(cleared, 640 - 140, 360 - 140, 640 + 140, 360 + 140, Glove).count, 0) << "nothing is left";
}

TEST_F(TutorialHighlightWindow, TheGlowLightsTheRimOnceFadedInAndTheLockSitsOnTheCorner) {
  element->Activate(EnumIndicatorType::None, EnumIndicatorSide::Left, EnumIndicatorTweenType::None, true, true, false,
                    0);
  const Engine::WindowPixels start = Shot("glow_start");
  host.StepSeconds(0.4);
  const Engine::WindowPixels lit = Shot("glow_lit");
  // The rim above the button's top edge, in the glow's gold.
  const uint32_t before = start.At(640, 360 - 56), after = lit.At(640, 360 - 56);
  EXPECT_LT(R(before), 40) << "the glow starts clear";
  EXPECT_GT(R(after), 120);
  EXPECT_GT(R(after), B(after) + 40);
  // The lock's gold body at the button's upper right corner.
  const Spot lock = Find(lit, 640 + 10, 360 - 50, 640 + 50, 360 - 5, [](uint32_t c) {
    return R(c) > 200 && G(c) > 140 && G(c) < 190 && B(c) < 80;
  });
  EXPECT_GT(lock.count, 100);
}

}  // namespace
