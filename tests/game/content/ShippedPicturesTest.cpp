// The shipped SVG pictures as the game's own loader draws them. That loader
// draws no <text>: a letter written as text silently vanishes (a coin shows
// blank), so every letter, digit and mark is drawn as a path or stroke.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/image/ImageDecoder.h"
#include "engine/platform/SdlPictures.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedPictures, NoSvgWritesItsLettersAsText) {
  const fs::path root = Engine::Resources::Root();
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    ++pictures;
    const auto text = Engine::Resources::LoadFile(entry.path());
    ASSERT_TRUE(text.has_value()) << entry.path();
    EXPECT_EQ(text->find("<text"), std::string::npos)
        << fs::relative(entry.path(), root).string() << " writes text, which the loader does not draw";
  }
  EXPECT_GT(pictures, 0) << "no pictures under " << root;
}

// The effect icons are a coloured disc with a white letter or mark: once
// decoded, the middle of the disc holds white, so the mark is really drawn.
TEST(ShippedPictures, EachEffectIconShowsItsWhiteMarkWhenDecoded) {
  const char* icons[] = {"AttackSpeed",
                         "Bleeding",
                         "CooldownReduction",
                         "DamagePercentReduction",
                         "DodgeChance",
                         "HpRegeneration",
                         "ImmobilityTimeReduction",
                         "MovementSpeed",
                         "Poison",
                         "Slow",
                         "Stun",
                         "Vamp"};
  for (const char* icon : icons) {
    SCOPED_TRACE(icon);
    const auto text = Engine::Resources::LoadText(std::string("Sprites/Icons/iconEffect") + icon + ".svg");
    ASSERT_TRUE(text.has_value());
    Engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(Engine::SdlPictures::DecodeSvg(reinterpret_cast<const uint8_t*>(text->data()), text->size(), image,
                                               error))
        << error;
    ASSERT_EQ(image.width, 48);
    ASSERT_EQ(image.height, 48);
    int white = 0;
    for (int y = 12; y < 36; ++y)
      for (int x = 12; x < 36; ++x) {
        const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * 48 + x) * 4];
        if (p[0] > 230 && p[1] > 230 && p[2] > 230 && p[3] > 230) ++white;
      }
    // A stroked letter covers well over a few dozen of the 576 middle pixels.
    EXPECT_GT(white, 30);
  }
}

}  // namespace
