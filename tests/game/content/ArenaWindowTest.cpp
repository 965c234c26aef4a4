// The arenas and the weather as the window draws them under a camera set as
// the fight's: the scenery fills every view the follow can take, from its
// default to its widest at an arena's edge, sky at the top and floor at the
// bottom; rain and snow show across the view while they fall. The pictures
// are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/fight/EnvironmentController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "game/content/ArenaTemplates.h"
#include "game/content/UIAtlases.h"
#include "game/content/WeatherTemplates.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

// The fight camera's default view: 370 half high, its centre at 150, so
// its bottom lies at -220; zoomed out, the follow raises the centre to keep
// that bottom.
constexpr float kDefaultSize = 370;
constexpr float kWidestSize = 450;
constexpr float kViewBottom = -220;

class ArenaWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    ASSERT_TRUE(display.Available()) << display.Error();
    window = Engine::DesktopWindow::Open(
        host.GetRuntime(), {.width = 1280, .height = 720, .title = "arenas", .vsync = false, .sound = false});
    ASSERT_NE(window, nullptr);
    RegisterUIAtlases();
    paths = RegisterArenaTemplates();
    RegisterWeatherTemplates();
    Engine::GameObject* object = Engine::GameObject::Create("FightCamera");
    camera = object->AddComponent<Engine::Camera>();
    Look(0, kDefaultSize);
    host.Step();
    empty = window->ReadPixels();
  }
  void TearDown() override {
    for (const std::string& path : paths) Engine::Templates::Unregister(path);
    Engine::Templates::Unregister(kRainTemplatePath);
    Engine::Templates::Unregister(kSnowTemplatePath);
    host.GetRuntime().Shutdown();
    Engine::RunWideState::Reset();
  }

  void Look(float x, float size) {
    camera->SetOrthographicSize(size);
    camera->GetTransform()->SetPosition({x, kViewBottom + size, -100});
  }
  void Keep(const std::string& name) {
    EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / (name + ".png")));
  }
  // How many of a 32 x 18 grid of sample points show something drawn.
  int DrawnSamples(const Engine::WindowPixels& pixels) const {
    int drawn = 0;
    for (int gx = 0; gx < 32; ++gx)
      for (int gy = 0; gy < 18; ++gy) {
        const int x = 20 + gx * 40, y = 20 + gy * 40;
        if (pixels.At(x, y) != empty.At(x, y)) ++drawn;
      }
    return drawn;
  }

  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  std::unique_ptr<Engine::DesktopWindow> window;
  Engine::Camera* camera = nullptr;
  std::vector<std::string> paths;
  Engine::WindowPixels empty;
};

TEST_F(ArenaWindow, EveryArenaFillsEachViewOfTheFightFromSkyToFloor) {
  struct View {
    const char* name;
    float x;
    float size;
  };
  // At its edge the follow's centre stays half a view inside the bound.
  const float aspect = 1280.0f / 720.0f;
  const View views[] = {{"middle", 0, kDefaultSize},
                        {"edge", kArenaBoundaryX - kDefaultSize * aspect, kDefaultSize},
                        {"widest", -(kArenaBoundaryX - kWidestSize * aspect), kWidestSize}};
  for (int id : {0, 1, 300, 400, 500}) {
    Engine::GameObject* arena = Engine::Templates::Instantiate(ArenaTemplatePath(id));
    ASSERT_NE(arena, nullptr);
    // The survival tower's arena with each of its floors' backdrops.
    const auto& floors = arena->GetComponent<EnvironmentController>()->additionalBackgrounds;
    for (size_t floor = 0; floor < std::max<size_t>(floors.size(), 1); ++floor) {
      for (size_t i = 0; i < floors.size(); ++i) floors[i]->SetActive(i == floor);
      for (const View& view : views) {
        const std::string name = std::to_string(id) + (floors.empty() ? "" : "_floor" + std::to_string(floor)) +
                                 "_" + view.name;
        SCOPED_TRACE(name);
        Look(view.x, view.size);
        host.Step();
        const Engine::WindowPixels pixels = window->ReadPixels();
        Keep("arena_" + name);
        EXPECT_EQ(DrawnSamples(pixels), 32 * 18) << "no gap shows the empty screen";
        // Sky and floor are different pictures.
        EXPECT_NE(pixels.At(640, 10), pixels.At(640, 710));
      }
    }
    Engine::Object::Destroy(arena);
    host.Step();
  }
}

TEST_F(ArenaWindow, RainAndSnowShowAcrossTheViewWhileTheyFall) {
  for (const char* path : {kRainTemplatePath, kSnowTemplatePath}) {
    SCOPED_TRACE(path);
    Look(0, kWidestSize);
    // The container rides with the camera, the weather in front of the
    // scenery.
    Engine::GameObject* container = Engine::GameObject::Create("WeatherContainer", camera->GetTransform());
    container->GetTransform()->SetLocalPosition({0, 0, 112});
    Engine::GameObject* weather = Engine::Templates::Instantiate(path, container->GetTransform());
    ASSERT_NE(weather, nullptr);
    const std::string name = std::filesystem::path(path).filename().string();
    host.Step();
    // From its first frame until after every sheet has gone round.
    double at = 0;
    for (double second : {0.0, 3.0, 10.0}) {
      host.StepSeconds(second - at);
      at = second;
      const Engine::WindowPixels pixels = window->ReadPixels();
      Keep(name + "_" + std::to_string(static_cast<int>(second)));
      int top = 0, bottom = 0;
      for (int gx = 0; gx < 128; ++gx)
        for (int gy = 0; gy < 72; ++gy) {
          const int x = 5 + gx * 10, y = 5 + gy * 10;
          if (pixels.At(x, y) != empty.At(x, y)) ++(y < 360 ? top : bottom);
        }
      // Sparse drops, but in both halves of the view.
      EXPECT_GT(top, 20) << second;
      EXPECT_GT(bottom, 20) << second;
    }
    Engine::Object::Destroy(container);
    host.Step();
  }
}

}  // namespace
