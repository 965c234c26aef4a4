/*
 * Pins the interface constants: tween curves and times, palette colours, the text spellings of
 * some colours, and the positions and scales of reward slot sprites. Colours are compared as
 * rounded bytes through ToBytes, and Hex builds on the same bytes to compare a colour with its
 * text. The placements come from functions that return a fresh vector for each call, which the
 * last test checks by changing one copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "balance/constants/UIConstants.h"

namespace Quenthal {
namespace {

using Bytes = std::array<int, 4>;

// Rounds instead of truncating: a channel stored as 9 / 255 may come back as slightly less than 9
// after the multiplication, and a plain cast would then give 8.
Bytes ToBytes(Engine::Color c) {
  auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Writes red, green, blue and alpha as two upper-case digits each, so 111, 241, 51, 255 becomes
// 6FF133FF. The buffer holds exactly eight digits and the terminator, which assumes channels
// between 0 and 1.
std::string Hex(Engine::Color c) {
  const Bytes b = ToBytes(c);
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
  return text;
}

// The clan times are 0.6 of the common ones: 0.4 * 0.6 = 0.24 in and 0.3 * 0.6 = 0.18 out. Nothing
// here derives one from the other, so a change to one pair has to be carried to the other by hand.
TEST(UIConstants, PopupTweensOvershootInAndEaseOut) {
  EXPECT_EQ(UIConstants::tweenEaseIn, Engine::Ease::OutBack);
  EXPECT_EQ(UIConstants::tweenEaseOut, Engine::Ease::OutQuad);
  EXPECT_EQ(UIConstants::tweenTimeIn, 0.4f);
  EXPECT_EQ(UIConstants::tweenTimeOut, 0.3f);
  EXPECT_EQ(UIConstants::tweenTimeIn_Clan, 0.24f);
  EXPECT_EQ(UIConstants::tweenTimeOut_Clan, 0.18f);
}

// Sample cells of each palette group, one per table and a few across rows.
TEST(UIConstants, PaletteCellsKeepTheirBytes) {
  const std::pair<Engine::Color, Bytes> cases[] = {
      {UIConstants::colorUIRarityDark2Epic, {16, 9, 23, 255}},
      {UIConstants::colorUIRarityNormalCommon, {219, 157, 122, 255}},
      {UIConstants::colorUIRarityDarkLegendary, {60, 19, 4, 255}},
      {UIConstants::colorUIRarityLight2Mythic, {253, 180, 190, 255}},
      {UIConstants::colorUIGreen_Light, {126, 255, 109, 255}},
      {UIConstants::colorUIButtonPinkLabel, {208, 25, 200, 255}},
      {UIConstants::colorItemIconBlinkItemMythic, {255, 20, 20, 160}},
      {UIConstants::colorItemIconOuterGlowRare, {112, 197, 246, 255}},
      {UIConstants::colorTierEnemyBoss, {244, 68, 68, 255}},
      {UIConstants::colorItemIconCurrencyOuterGlowSkipTokens, {202, 68, 168, 255}},
      {UIConstants::colorProgressMapTier0Primary, {106, 54, 198, 255}},
      {UIConstants::colorProgressMapTier3Secondary, {57, 255, 41, 255}},
      {UIConstants::colorProgressMapTier7Quaternary, {174, 174, 174, 255}},
      {UIConstants::colorCircleNonBasicCharacterInsideUnselectable, {28, 12, 6, 255}},
      {UIConstants::colorProfileAvatarFrameLocked, {200, 200, 200, 255}},
      {UIConstants::colorLabelCharacterNameMainWarrior, {225, 253, 255, 255}},
      {UIConstants::colorLabelCharacterNameOutlineShinobi, {25, 18, 57, 255}},
      {UIConstants::colorVipSlotDimmerInactive, {0, 0, 0, 116}},
      {UIConstants::colorVipLevelIndicatorPreview, {0, 159, 255, 255}},
      {UIConstants::colorClassAttributeMagic, {217, 83, 255, 255}},
  };
  for (const auto& [colour, bytes] : cases) EXPECT_EQ(ToBytes(colour), bytes);
  // Compares the colour itself without the rounding in ToBytes, which would hide a channel that is
  // off by less than half a byte step.
  EXPECT_EQ(UIConstants::colorUIRarityDark2Epic, Engine::Color(16 / 255.0f, 9 / 255.0f, 23 / 255.0f, 1.0f));
}

// The text forms are the same colours: a drifted text tints labels wrongly.
TEST(UIConstants, ColourTextsSpellTheirColours) {
  const std::pair<Engine::Color, std::string_view> cases[] = {
      {UIConstants::colorBrightGreen, UIConstants::colorHexBrightGreen},
      {UIConstants::colorBrightOrange, UIConstants::colorHexBrightOrange},
      {UIConstants::colorLabelBookOfIce, UIConstants::colorLabelBookOfIceHex},
      {UIConstants::colorLabelBookOfElectricity, UIConstants::colorLabelBookOfElectricityHex},
      {UIConstants::colorLabelBookOfToxicity, UIConstants::colorLabelBookOfToxicityHex},
      {UIConstants::colorLabelBookOfFire, UIConstants::colorLabelBookOfFireHex},
  };
  for (const auto& [colour, text] : cases) {
    // Some texts carry a leading '#' and others do not, while Hex writes none, so it is dropped
    // before the comparison.
    const std::string_view digits = text.starts_with('#') ? text.substr(1) : text;
    EXPECT_EQ(Hex(colour), digits) << text;
  }
  // The loop above accepts a text with or without '#', so these two checks pin which form each
  // kind has: the book label text is bare, the bright green one has the sign.
  EXPECT_EQ(UIConstants::colorLabelBookOfFireHex, "F0401DFF");
  EXPECT_EQ(UIConstants::colorHexBrightGreen, "#6FF133FF");
}

TEST(UIConstants, RewardSlotPlacements) {
  struct Case {
    Engine::Vector3 got, expected;
  };
  const Case cases[] = {
      {UIConstants::posSpriteChestBigItems(), {0, -57.2f, -0.05f}},
      {UIConstants::scaleSpriteChestBigItems(), {0.55f, 0.55f, 1}},
      {UIConstants::posSpriteChestBoss(), {0, 3, -0.05f}},
      {UIConstants::posSpriteChestClassArcher(), {4.7f, -51.6f, -0.05f}},
      {UIConstants::scaleSpriteChestClassShinobi(), {0.54f, 0.54f, 1}},
      {UIConstants::posSpriteCurrencyDiamonds(), {-4, 30.2f, -0.04f}},
      {UIConstants::scaleSpriteCurrencySkipTokens(), {0.8f, 0.8f, 1}},
      {UIConstants::posSpriteCurrencyShared(), {0, 65, -0.04f}},
  };
  for (const Case& c : cases) {
    // Each axis has its own check, so a failure shows which coordinate moved. Equality is exact,
    // since both sides are meant to hold the same float literals.
    EXPECT_EQ(c.got.x, c.expected.x);
    EXPECT_EQ(c.got.y, c.expected.y);
    EXPECT_EQ(c.got.z, c.expected.z);
  }
  // Each read is a vector of its own, so a slot that moves its copy moves no other.
  Engine::Vector3 moved = UIConstants::posSpriteChestNormal();
  // The slot starts at y = -3, so the changed copy ends at 97 while the next read still gives -3.
  moved.y += 100;
  EXPECT_EQ(moved.y, 97.0f);
  EXPECT_EQ(UIConstants::posSpriteChestNormal().y, -3.0f);
}

}  // namespace
}  // namespace Quenthal
