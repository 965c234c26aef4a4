// The lightning look drawn in a window: arcs over the sprite that move with
// time, beside the same sprite drawn plainly.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "combat/fight/EffectMaterialsManager.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "engine/image/ImageEncoder.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/combat/items/PieceFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelCamera.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

constexpr int kWidth = 320, kHeight = 240;

// Adds the three upper bytes and leaves out the lowest, so the result runs from 0 to 765.
int Brightness(uint32_t rgba) {
  return static_cast<int>((rgba >> 24) & 0xFF) + static_cast<int>((rgba >> 16) & 0xFF) +
         static_cast<int>((rgba >> 8) & 0xFF);
}

// SetUp builds a temporary resource folder, makes it the root and opens a window on the host's
// runtime; the test then steps the host and reads the pixels back. The resource root and the
// effect materials are shared by the whole process, so TearDown has to reset both.
class ArmorLightningWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp here, before previousRoot is set, but TearDown still runs.
    ASSERT_TRUE(display.Available()) << display.Error();
    // The shipped shaders and a white picture for the test sprites.
    previousRoot = Engine::Resources::Root();
    // This also creates the folder that the shader link is placed in, so it comes before the link.
    std::filesystem::create_directories(resources / "Sprites/PieceTest");
    std::filesystem::create_directory_symlink(previousRoot / "Shaders", resources / "Shaders");
    const std::vector<uint8_t> white(8 * 8 * 4, 255);
    const auto png = Engine::ImageEncoder::EncodePng(8, 8, white);
    ASSERT_TRUE(png);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(resources / "Sprites/PieceTest/square.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    Engine::Resources::SetRoot(resources.Path());
    window = Engine::DesktopWindow::Open(host.GetRuntime(), {.width = kWidth, .height = kHeight, .title = "lightning",
                                                             .vsync = false, .sound = false});
    ASSERT_NE(window, nullptr);
    Testing::PixelCamera({0, 0, -20}, kHeight);
  }
  void TearDown() override {
    // The runtime is shut down while its window still exists; the window goes after it.
    host.GetRuntime().Shutdown();
    window.reset();
    EffectMaterialsManager::ClearEffectMaterials();
    // A filled previousRoot tells that SetUp got past the display check.
    if (!previousRoot.empty()) Engine::Resources::SetRoot({});
  }
  // The 40 x 40 sprite centred on world (x, 0), as pixels (y down).
  template <class Visit>
  static void ForEachPixel(float x, Visit&& visit) {
    // World x 0 is the middle column, so x 60 gives cx 220 and the visited columns 202 to 237.
    // That is 36 of the sprite's 40 pixels, leaving a margin of 2 on each side so that edge pixels
    // don't count.
    const int cx = static_cast<int>(x) + kWidth / 2, cy = kHeight / 2;
    for (int py = cy - 18; py < cy + 18; ++py)
      for (int px = cx - 18; px < cx + 18; ++px) visit(px, py);
  }

  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  Testing::TempFolder resources;
  std::filesystem::path previousRoot;
  // At 0.05 s a frame, the half second between the two pictures is about ten frames.
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.05f}};
  std::unique_ptr<Engine::DesktopWindow> window;
};

TEST_F(ArmorLightningWindow, ArcsLightTheSpriteAndMoveOverTime) {
  Testing::LogCapture log;
  // The tint's channels add up to 1.2 of 3, about 306 of 765, which leaves room for the arcs to
  // brighten the sprite measurably.
  const Engine::Color tint{0.4f, 0.3f, 0.5f, 1};
  Engine::GameObject* plain = Engine::GameObject::Create("Plain");
  plain->GetTransform()->SetPosition({-60, 0, 0});
  Testing::AddSprite(plain, tint);
  Engine::GameObject* mythic = Engine::GameObject::Create("Mythic");
  mythic->GetTransform()->SetPosition({60, 0, 0});
  Engine::Sprite* sprite = Testing::AddSprite(mythic, tint);
  mythic->AddComponent<ArmorEffect_Lightning>()->SetEffect(sprite, 35, 0);

  host.Step();
  const Engine::WindowPixels first = window->ReadPixels();
  host.StepSeconds(0.5);
  const Engine::WindowPixels later = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / "armor_lightning.png"));

  int lit = 0, darker = 0, moved = 0;
  ForEachPixel(60, [&](int px, int py) {
    // The sprites stand at -60 and 60, so the same spot on the plain one is 120 pixels to the
    // left: column 220 is compared with column 100.
    const uint32_t own = first.At(px - 120, py);  // the plain twin's pixel
    const int gain = Brightness(first.At(px, py)) - Brightness(own);
    if (gain > 60) ++lit;
    // A loss of up to 6 over the three channels is tolerated.
    if (gain < -6) ++darker;
    if (std::abs(Brightness(later.At(px, py)) - Brightness(first.At(px, py))) > 60) ++moved;
  });
  // The area is 1296 pixels, so more than 25 and fewer than 648 must be lit, and more than 25 must
  // change between the pictures.
  const int area = 36 * 36;
  EXPECT_GT(lit, area / 50) << "arcs are drawn over the sprite";
  EXPECT_LT(lit, area / 2) << "arcs, not a flood of light";
  EXPECT_EQ(darker, 0) << "the sprite itself is drawn as before beneath the arcs";
  EXPECT_GT(moved, area / 50) << "the arcs move";
  // Outside the sprite nothing is drawn.
  EXPECT_EQ(Brightness(first.At(kWidth / 2 + 60, kHeight / 2 - 30)), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "the shader builds";
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << "the pictures are there";
}

}  // namespace
