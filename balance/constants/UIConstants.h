#pragma once
// The presentation values the whole user interface shares: the easing and
// durations of the popup entrance and exit, and the named palette. Colours
// are authored as (r, g, b, a) bytes and held as engine colours, which keep
// them exactly (each channel is the byte over 255). Constant; the groups
// follow the palette's own order and grow as the screens that read them
// arrive.

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace Quenthal {

namespace detail {
constexpr Engine::Color Rgba(int r, int g, int b, int a) { return Engine::Color::FromBytes(r, g, b, a); }
}  // namespace detail

class UIConstants {
  using Color = Engine::Color;

 public:
  // ---- Tweens: entrances ease in with the first pair, exits with the second --
  static constexpr Engine::Ease tweenEaseIn = Engine::Ease::OutBack;
  static constexpr Engine::Ease tweenEaseOut = Engine::Ease::OutQuad;
  static constexpr float tweenTimeIn = 0.4f;
  static constexpr float tweenTimeOut = 0.3f;
  static constexpr float tweenTimeIn_Clan = 0.24f;
  static constexpr float tweenTimeOut_Clan = 0.18f;

  // ---- General UI colours ----------------------------------------------------------
  static constexpr Color colorUIGreen = detail::Rgba(38, 226, 49, 255);
  static constexpr Color colorUIRed = detail::Rgba(228, 6, 15, 255);
  static constexpr Color colorUIButtonBlueLabel = detail::Rgba(208, 239, 255, 255);
  static constexpr Color colorUIButtonBlueLabelOutline = detail::Rgba(42, 30, 83, 255);
  static constexpr Color colorUIButtonYellowLabel = detail::Rgba(255, 243, 212, 255);
  static constexpr Color colorUIButtonYellowLabelOutline = detail::Rgba(86, 30, 40, 255);
  static constexpr Color colorUILabelDisabled = detail::Rgba(202, 202, 202, 255);
  static constexpr Color colorUILabelOutlineDisabled = detail::Rgba(58, 58, 58, 255);

  // ---- Rarity shades: colorUIRarity + shade + rarity ------------------------------------
  static constexpr Color colorUIRarityDark2Common = detail::Rgba(58, 21, 3, 255);
  static constexpr Color colorUIRarityLightCommon = detail::Rgba(253, 189, 132, 255);
  static constexpr Color colorUIRarityLight2Common = detail::Rgba(255, 225, 198, 255);
  static constexpr Color colorUIRarityDark2Rare = detail::Rgba(7, 22, 37, 255);
  static constexpr Color colorUIRarityLightRare = detail::Rgba(178, 224, 233, 255);
  static constexpr Color colorUIRarityLight2Rare = detail::Rgba(182, 219, 253, 255);
  static constexpr Color colorUIRarityDark2Epic = detail::Rgba(16, 9, 23, 255);
  static constexpr Color colorUIRarityLightEpic = detail::Rgba(246, 228, 254, 255);
  static constexpr Color colorUIRarityLight2Epic = detail::Rgba(239, 191, 253, 255);
  static constexpr Color colorUIRarityDark2Legendary = detail::Rgba(28, 11, 6, 255);
  static constexpr Color colorUIRarityLightLegendary = detail::Rgba(238, 221, 184, 255);
  static constexpr Color colorUIRarityLight2Legendary = detail::Rgba(254, 212, 183, 255);
  static constexpr Color colorUIRarityDark2Mythic = detail::Rgba(50, 9, 6, 255);
  static constexpr Color colorUIRarityLightMythic = detail::Rgba(255, 190, 200, 255);
  static constexpr Color colorUIRarityLight2Mythic = detail::Rgba(253, 180, 190, 255);

  // ---- Item icon glow and blink by rarity ------------------------------------------------
  static constexpr Color colorItemIconOuterGlowCommon = detail::Rgba(253, 222, 194, 255);
  static constexpr Color colorItemIconOuterGlowRare = detail::Rgba(112, 197, 246, 255);
  static constexpr Color colorItemIconOuterGlowEpic = detail::Rgba(210, 153, 255, 255);
  static constexpr Color colorItemIconOuterGlowLegendary = detail::Rgba(255, 219, 0, 255);
  static constexpr Color colorItemIconOuterGlowMythic = detail::Rgba(244, 68, 68, 255);
  static constexpr Color colorItemIconBlinkItemCommon = detail::Rgba(219, 162, 126, 160);
  static constexpr Color colorItemIconBlinkItemRare = detail::Rgba(25, 196, 219, 160);
  static constexpr Color colorItemIconBlinkItemEpic = detail::Rgba(255, 225, 206, 160);
  static constexpr Color colorItemIconBlinkItemLegendary = detail::Rgba(255, 224, 0, 160);
  static constexpr Color colorItemIconBlinkItemMythic = detail::Rgba(255, 20, 20, 160);

  // ---- Currency glows and progress bars ---------------------------------------------------
  static constexpr Color colorItemIconCurrencyOuterGlowGold = detail::Rgba(250, 186, 13, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowDiamonds = detail::Rgba(67, 248, 64, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowRubies = detail::Rgba(252, 68, 68, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowSkillPoints = detail::Rgba(100, 199, 252, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowFamePoints = detail::Rgba(252, 101, 144, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowIngots = detail::Rgba(40, 44, 159, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowTicketSurvival = detail::Rgba(250, 186, 13, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowTicketSpecialEvent = detail::Rgba(100, 199, 252, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowTokensDiamond = detail::Rgba(67, 248, 64, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowTokensRuby = detail::Rgba(252, 68, 68, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowVipPoints = detail::Rgba(231, 153, 14, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowSkipTokens = detail::Rgba(202, 68, 168, 255);
  static constexpr Color colorItemIconCurrencyOuterGlowChestTokens = detail::Rgba(100, 199, 252, 255);
  static constexpr Color colorItemIconProgressBarBlue = detail::Rgba(0, 197, 255, 255);
  static constexpr Color colorItemIconProgressBarGreen = detail::Rgba(0, 255, 53, 255);
  static constexpr Color colorItemIconProgressBarOrange = detail::Rgba(255, 150, 38, 255);
};

}  // namespace Quenthal
