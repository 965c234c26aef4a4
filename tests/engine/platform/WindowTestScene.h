#pragma once
// A window test: a private X display, a test host with a 320 x 240 window
// and a camera that maps one world unit to one pixel with the world origin
// at the window's centre, and a resource folder holding the real shaders and
// fonts plus small test pictures in the sprite collection "Test":
//   "white"  8 x 8 white, a 60 x 60 sprite
//   "split"  left half red, right half blue, a 40 x 40 sprite
//   "frame"  12 x 12: a 4-pixel red ring around green, a 12 x 12 sprite

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteCollection.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Engine::Testing {

// RGBA as 0xRRGGBBAA.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF,
                   kWhite = 0xFFFFFFFF;

// Whether two colours differ by at most `tolerance` in every channel.
bool Near(uint32_t a, uint32_t b, int tolerance = 3);
std::string Hex(uint32_t colour);

class WindowTestScene {
 public:
  static constexpr int kWidth = 320, kHeight = 240;

  Quenthal::Testing::VirtualDisplay& display = Quenthal::Testing::VirtualDisplay::Shared();
  Quenthal::Testing::TempFolder resources;
  std::unique_ptr<TestHost> host;
  std::unique_ptr<DesktopWindow> window;
  std::shared_ptr<SpriteCollection> collection;
  Camera* camera = nullptr;

  explicit WindowTestScene(TestHostOptions options = {});
  ~WindowTestScene();
  bool Ready() const { return window != nullptr; }

  // A sprite of the test collection at (x, y, z).
  GameObject* MakeSprite(const std::string& sprite, Vector3 position, Color color = Color::white(),
                         Transform* parent = nullptr);
  // Runs frames until the window system has no more events of its own
  // (the window's first focus, expose and pointer events), so the events a
  // test pushes are the only ones.
  void Settle();
  // The game's own resource folder, from before the scene's took its place.
  const std::filesystem::path& ShippedResources() const { return previousRoot_; }
  // Draws one frame and reads it back.
  WindowPixels Frame();
  // The pixel colour under world point (x, y) of the main camera.
  static uint32_t At(const WindowPixels& pixels, float x, float y) {
    return pixels.At(static_cast<int>(x) + kWidth / 2, kHeight / 2 - 1 - static_cast<int>(y));
  }

 private:
  std::filesystem::path previousRoot_;
};

}  // namespace Engine::Testing
