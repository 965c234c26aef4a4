// The kit's helpers: rectangle tests, colour texts whatever the device's
// language, text wrapping (long words too), the HD screen test and the quad.

#include <gtest/gtest.h>

#include <string>

#include "core/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/image/ImageEncoder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/UtilPMGUI.h"

namespace {

using PM::UtilPMGUI;

// Both borders belong to the rectangle, so {10, 5} lies inside a 10 x 5 one. A negative width
// switches off the test on x alone; y still has to fit.
TEST(UtilPMGUI, ContainsIsInclusiveAndSkipsAnAxisOfNegativeSize) {
  const Engine::Rect r{0, 0, 10, 5};
  EXPECT_TRUE(UtilPMGUI::Contains(r, {10, 5}));
  EXPECT_TRUE(UtilPMGUI::Contains(r, {0, 0}));
  EXPECT_FALSE(UtilPMGUI::Contains(r, {10.01f, 5}));
  EXPECT_FALSE(UtilPMGUI::Contains(r, {5, -0.01f}));
  EXPECT_TRUE(UtilPMGUI::Contains({0, 0, -10, 5}, {1000, 2})) << "a negative width tests no x";
}

TEST(UtilPMGUI, AColourTextRoundTripsUnderACommaCultureAndTwoPartsGiveWhite) {
  // Polish writes 0.5 as "0,5", so parsing or printing by the device's culture would break the
  // round trip. Three parts give an alpha of 1. A missing or unreadable part makes the whole
  // colour white instead of leaving a half-read one.
  Engine::Device::SetCurrentCultureName("pl-PL");
  const std::string text = std::string("0.5") + UtilPMGUI::separator + "0.25" + UtilPMGUI::separator + "1";
  const Engine::Color c = UtilPMGUI::ColorFromString(text);
  EXPECT_EQ(c, (Engine::Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(UtilPMGUI::ColorToString(c), text);
  for (const std::string bad : {std::string("0.5") + UtilPMGUI::separator + "0.25",
                                std::string("0,5") + UtilPMGUI::separator + "x" + UtilPMGUI::separator + "1"}) {
    EXPECT_EQ(UtilPMGUI::ColorFromString(bad), Engine::Color::white()) << bad;
  }
  Engine::Device::SetCurrentCultureName(std::nullopt);
}

TEST(UtilPMGUI, WrapCutsAtTheLastSpaceAndCutsALongWordHard) {
  struct Case {
    const char* text;
    int width;
    const char* wrapped;
  };
  // In the first case the six characters "aaaa b" have their last space at 4, so the cut falls
  // there and the space opens the next piece. A space at position 0 is no place to cut: the piece
  // would be empty and the text would not get shorter. Wrapped text ends each piece with a
  // newline, the last included, while text that fits comes back without one.
  const Case cases[] = {
      {"aaaa bbbb cc", 6, "aaaa\n bbbb\n cc\n"},
      {"short", 6, "short"},
      {"abcdefghij", 4, "abcd\nefgh\nij\n"},        // no space at all
      {" abcdefgh", 4, " abc\ndefg\nh\n"},           // the only space starts the piece
      {"żółwżółw", 3, "żół\nwżó\nłw\n"},              // code points, not bytes
  };
  for (const Case& c : cases) EXPECT_EQ(UtilPMGUI::Wrap(c.text, c.width), c.wrapped) << c.text;
}

TEST(UtilPMGUI, AScreenIsHdFromSevenHundredAndOnePixelsOnItsShortSide) {
  // The short side decides, whichever way the device is held: 700 is still too small, and 720 x
  // 1280 passes on its width.
  Engine::Screen::SetResolution(1280, 700);
  EXPECT_FALSE(UtilPMGUI::IsScreenHD());
  Engine::Screen::SetResolution(720, 1280);
  EXPECT_TRUE(UtilPMGUI::IsScreenHD());
  Engine::Screen::SetResolution(1280, 720);
  EXPECT_TRUE(UtilPMGUI::IsScreenHD());
}

// The name carries the size asked for, 100x50, while the quad measures 10 x 5 units about its
// centre. The two triangles share the edge between vertices 1 and 2.
TEST(UtilPMGUI, PrepareMeshBuildsATenthSizeQuadNamedByItsSize) {
  const auto mesh = UtilPMGUI::PrepareMesh(100, 50);
  EXPECT_EQ(mesh->name, "plane100x50");
  ASSERT_EQ(mesh->vertices.size(), 4u);
  EXPECT_EQ(mesh->vertices.front(), (Engine::Vector3{-5, -2.5f, 0}));
  EXPECT_EQ(mesh->vertices.back(), (Engine::Vector3{5, 2.5f, 0}));
  EXPECT_EQ(mesh->triangles, (std::vector<int32_t>{0, 2, 1, 2, 3, 1}));
  EXPECT_EQ(mesh->bounds.size(), (Engine::Vector3{10, 5, 0}));
}

}  // namespace

namespace {

TEST(UtilPMGUI, AResizeToTheSameSizeKeepsTheColoursWithFullAlpha) {
  const std::vector<uint8_t> pixels = {10, 20, 30, 40, 200, 100, 50, 0};
  Orvandel::Assets::Texture2D source(0, 0);
  // LoadImage takes an encoded picture, so the raw RGBA bytes go through PNG first. Their alphas
  // of 40 and 0 both have to come out as 255.
  ASSERT_TRUE(source.LoadImage(*Engine::ImageEncoder::EncodePng(2, 1, pixels)));
  const auto same = PM::UtilPMGUI::ResizeTexture(source, 2, 1);
  EXPECT_EQ(same->GetPixel(0, 0), (std::array<uint8_t, 4>{10, 20, 30, 255}));
  EXPECT_EQ(same->GetPixel(1, 0), (std::array<uint8_t, 4>{200, 100, 50, 255}));
  // Pixel 1 of 4 falls at 1 * 2 / 4 = 0.5 in the source, so its red is (10 + 200) / 2 = 105.
  const auto wide = PM::UtilPMGUI::ResizeTexture(source, 4, 1);
  EXPECT_EQ(wide->GetPixel(1, 0)[0], 105) << "halfway between the two";
}

TEST(UtilPMGUI, ACopiedBoxChangesTheTargetsOwnBoxAndOtherColliderKindsAreRefused) {
  Engine::TestHost host;
  Engine::GameObject* source = Engine::GameObject::Create("source");
  auto* box = source->AddComponent<Engine::BoxCollider>(Engine::Vector2{1, 2}, Engine::Vector2{3, 4});
  Engine::GameObject* target = Engine::GameObject::Create("target");
  target->AddComponent<Engine::BoxCollider>();
  // The target already has a box, which takes over the centre {1, 2} and size {3, 4}; adding
  // another would leave two colliders on the object.
  PM::UtilPMGUI::CopyColliderToObject(box, *target);
  ASSERT_EQ(target->GetComponents<Engine::BoxCollider>().size(), 1u);
  EXPECT_EQ(target->GetComponent<Engine::BoxCollider>()->Size(), (Engine::Vector2{3, 4}));
  EXPECT_EQ(target->GetComponent<Engine::BoxCollider>()->Center(), (Engine::Vector2{1, 2}));
  Engine::GameObject* bare = Engine::GameObject::Create("bare");
  PM::UtilPMGUI::CopyColliderToObject(nullptr, *bare);  // logged, nothing added
  EXPECT_EQ(bare->GetComponent<Engine::BoxCollider>(), nullptr);
}

TEST(UtilPMGUI, TheIosVersionIsReadFromTheSystemsDescription) {
  // Major and minor number form the float and the third part is dropped. A system that is not iOS
  // gives -1, even though its description holds a version too.
  const std::pair<const char*, float> cases[] = {{"iPhone OS 16.4.1", 16.4f}, {"Linux 6.1.0 x86_64", -1}};
  for (const auto& [description, version] : cases) {
    Engine::Device::SetOperatingSystem(description);
    EXPECT_FLOAT_EQ(PM::UtilPMGUI::GetiOSVersion(), version) << description;
  }
  Engine::Device::SetOperatingSystem(std::nullopt);
}

}  // namespace
