/*
 * Gathers the shared look of the interface as compile-time values: tween settings, colours, a few
 * hex texts and sprite placements. Users pick a constant by name, so the families follow naming
 * patterns, and only ClassAttributeColor chooses one from an argument. Colours pass through
 * detail::Rgba, while positions and scales come as pairs of functions that describe one sprite
 * each. Many colours repeat the bytes of another constant as separate literals, so recolouring one
 * leaves its twins as they were.
 */
#pragma once
// The presentation values the whole user interface shares: the easing and
// durations of the popup entrance and exit, the named palette, and where the
// chest and currency sprites sit inside a trophy-road reward slot. Colours
// are authored as (r, g, b, a) bytes and held as engine colours, which keep
// them exactly (each channel is the byte over 255). Everything is constant;
// a placement is built anew at each read, so a caller may change the vector
// it got. A component with no state of its own, as the scenes carry it.

#include <string_view>

#include "balance/types/EnumClassAttribute.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace Quenthal {

namespace detail {
// Kept outside the class because the constants below call it in their initialisers. A constexpr
// member function of UIConstants could not be used there, since its body counts as defined only
// once the class is complete.
constexpr Engine::Color Rgba(int r, int g, int b, int a) { return Engine::Color::FromBytes(r, g, b, a); }
}  // namespace detail

// The two aliases are private shorthand, so code outside names the engine types. Being static
// constexpr, the members need neither an instance nor a definition in a source file.
class UIConstants : public Engine::Behaviour {
  using Color = Engine::Color;
  using Vector3 = Engine::Vector3;

 public:
  // ---- Tweens: entrances ease in with the first pair, exits with the second -----------------
  static constexpr Engine::Ease tweenEaseIn = Engine::Ease::OutBack;
  // OutQuad slows into its end value without passing it, whereas OutBack above overshoots and
  // settles back, so whatever an entrance animates must tolerate values slightly beyond the
  // target.
  static constexpr Engine::Ease tweenEaseOut = Engine::Ease::OutQuad;
  // Exits run shorter than entrances, here and in the clan pair: three quarters of the time in
  // both.
  static constexpr float tweenTimeIn = 0.4f;
  static constexpr float tweenTimeOut = 0.3f;
  // The clan times are 60 percent of the general ones, 0.4 * 0.6 = 0.24 and 0.3 * 0.6 = 0.18. They
  // are literals, so changing the first pair does not carry over.
  static constexpr float tweenTimeIn_Clan = 0.24f;
  static constexpr float tweenTimeOut_Clan = 0.18f;

  // ---- General UI colours -----------------------------------------------------------------------
  static constexpr Color colorUIGreen = detail::Rgba(38, 226, 49, 255);
  static constexpr Color colorUIGreen_Light = detail::Rgba(126, 255, 109, 255);
  static constexpr Color colorUIRed = detail::Rgba(228, 6, 15, 255);
  static constexpr Color colorUIRed_Light = detail::Rgba(255, 99, 99, 255);
  static constexpr Color colorUIOrange = detail::Rgba(252, 187, 42, 255);
  // Button labels come as a fill and an outline for the same button colour, pale over dark, which
  // keeps the text legible. Pink has a fill alone, and a saturated one.
  static constexpr Color colorUIButtonBlueLabel = detail::Rgba(208, 239, 255, 255);
  static constexpr Color colorUIButtonBlueLabelOutline = detail::Rgba(42, 30, 83, 255);
  static constexpr Color colorUIButtonYellowLabel = detail::Rgba(255, 243, 212, 255);
  static constexpr Color colorUIButtonYellowLabelOutline = detail::Rgba(86, 30, 40, 255);
  static constexpr Color colorUIButtonGreenLabel = detail::Rgba(226, 255, 212, 255);
  static constexpr Color colorUIButtonGreenLabelOutline = detail::Rgba(19, 64, 36, 255);
  static constexpr Color colorUIButtonRedLabel = detail::Rgba(255, 218, 214, 255);
  static constexpr Color colorUIButtonRedLabelOutline = detail::Rgba(85, 30, 40, 255);
  static constexpr Color colorUIButtonPinkLabel = detail::Rgba(208, 25, 200, 255);
  // The disabled pair has equal red, green and blue, so a disabled label loses all hue.
  static constexpr Color colorUILabelDisabled = detail::Rgba(202, 202, 202, 255);
  static constexpr Color colorUILabelOutlineDisabled = detail::Rgba(58, 58, 58, 255);

  // ---- Rarity shades: colorUIRarity + shade + rarity --------------------------------------------
  static constexpr Color colorUIRarityNormalCommon = detail::Rgba(219, 157, 122, 255);
  // Each rarity has the same five shades, Normal, Dark, Dark2, Light and Light2, so a new rarity
  // needs all five to fit the naming pattern.
  static constexpr Color colorUIRarityDarkCommon = detail::Rgba(64, 29, 0, 255);
  // The 2 marks an alternative shade, not a fixed step. Dark2 is darker than Dark for Rare, yet
  // Mythic's is slightly lighter, 50, 9, 6 against 45, 0, 0.
  static constexpr Color colorUIRarityDark2Common = detail::Rgba(58, 21, 3, 255);
  static constexpr Color colorUIRarityLightCommon = detail::Rgba(253, 189, 132, 255);
  static constexpr Color colorUIRarityLight2Common = detail::Rgba(255, 225, 198, 255);
  static constexpr Color colorUIRarityNormalRare = detail::Rgba(19, 203, 228, 255);
  static constexpr Color colorUIRarityDarkRare = detail::Rgba(13, 44, 79, 255);
  static constexpr Color colorUIRarityDark2Rare = detail::Rgba(7, 22, 37, 255);
  static constexpr Color colorUIRarityLightRare = detail::Rgba(178, 224, 233, 255);
  static constexpr Color colorUIRarityLight2Rare = detail::Rgba(182, 219, 253, 255);
  static constexpr Color colorUIRarityNormalEpic = detail::Rgba(226, 123, 213, 255);
  static constexpr Color colorUIRarityDarkEpic = detail::Rgba(41, 19, 54, 255);
  static constexpr Color colorUIRarityDark2Epic = detail::Rgba(16, 9, 23, 255);
  static constexpr Color colorUIRarityLightEpic = detail::Rgba(246, 228, 254, 255);
  static constexpr Color colorUIRarityLight2Epic = detail::Rgba(239, 191, 253, 255);
  // This gold and the dark brown below return as literals in the non-basic hero circles,
  // colorCircleNonBasicCharacterFrameDeselected and colorCircleNonBasicCharacterInsideDeselected.
  static constexpr Color colorUIRarityNormalLegendary = detail::Rgba(255, 202, 0, 255);
  static constexpr Color colorUIRarityDarkLegendary = detail::Rgba(60, 19, 4, 255);
  static constexpr Color colorUIRarityDark2Legendary = detail::Rgba(28, 11, 6, 255);
  static constexpr Color colorUIRarityLightLegendary = detail::Rgba(238, 221, 184, 255);
  static constexpr Color colorUIRarityLight2Legendary = detail::Rgba(254, 212, 183, 255);
  static constexpr Color colorUIRarityNormalMythic = detail::Rgba(246, 63, 63, 255);
  static constexpr Color colorUIRarityDarkMythic = detail::Rgba(45, 0, 0, 255);
  static constexpr Color colorUIRarityDark2Mythic = detail::Rgba(50, 9, 6, 255);
  static constexpr Color colorUIRarityLightMythic = detail::Rgba(255, 190, 200, 255);
  static constexpr Color colorUIRarityLight2Mythic = detail::Rgba(253, 180, 190, 255);

  // ---- Item icon glow and blink by rarity -------------------------------------------------------
  static constexpr Color colorItemIconOuterGlowCommon = detail::Rgba(253, 222, 194, 255);
  static constexpr Color colorItemIconOuterGlowRare = detail::Rgba(112, 197, 246, 255);
  static constexpr Color colorItemIconOuterGlowEpic = detail::Rgba(210, 153, 255, 255);
  static constexpr Color colorItemIconOuterGlowLegendary = detail::Rgba(255, 219, 0, 255);
  static constexpr Color colorItemIconOuterGlowMythic = detail::Rgba(244, 68, 68, 255);
  // The blink colours carry alpha 160, about 63 percent, so the icon can show through; code that
  // sets its own alpha loses this.
  static constexpr Color colorItemIconBlinkItemCommon = detail::Rgba(219, 162, 126, 160);
  static constexpr Color colorItemIconBlinkItemRare = detail::Rgba(25, 196, 219, 160);
  static constexpr Color colorItemIconBlinkItemEpic = detail::Rgba(255, 225, 206, 160);
  static constexpr Color colorItemIconBlinkItemLegendary = detail::Rgba(255, 224, 0, 160);
  static constexpr Color colorItemIconBlinkItemMythic = detail::Rgba(255, 20, 20, 160);

  // ---- Enemy tiers, currency glows and progress bars --------------------------------------------
  static constexpr Color colorTierEnemyTrooper = detail::Rgba(225, 225, 225, 255);
  // The ranks climb from Trooper's grey through green, yellow and orange to red, so the order of
  // the colours carries the order of the enemies.
  static constexpr Color colorTierEnemySoldier = detail::Rgba(68, 244, 69, 255);
  static constexpr Color colorTierEnemyGeneral = detail::Rgba(234, 244, 68, 255);
  static constexpr Color colorTierEnemyChampion = detail::Rgba(244, 167, 68, 255);
  static constexpr Color colorTierEnemyBoss = detail::Rgba(244, 68, 68, 255);
  // Several currencies share a glow with a related one: gold with survival tickets, diamonds and
  // rubies with their tokens, and skill points with special-event tickets and chest tokens. Each
  // is its own literal, so a recoloured currency matches its partners only if they are changed
  // too.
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

  // ---- Progress-map tiers: colorProgressMapTier + tier + role -----------------------------------
  static constexpr Color colorProgressMapTier0Primary = detail::Rgba(106, 54, 198, 255);
  static constexpr Color colorProgressMapTier0Secondary = detail::Rgba(249, 66, 196, 255);
  static constexpr Color colorProgressMapTier0Tertiary = detail::Rgba(206, 39, 221, 255);
  static constexpr Color colorProgressMapTier0Quaternary = detail::Rgba(255, 255, 255, 255);
  // In tiers 1 to 5 Secondary is the base colour: Primary is about a quarter of it and Tertiary
  // about half. For tier 1, 255, 90, 35 gives 64, 23, 9 and 127, 45, 17. Quaternary follows no
  // such ratio.
  static constexpr Color colorProgressMapTier1Primary = detail::Rgba(64, 23, 9, 255);
  static constexpr Color colorProgressMapTier1Secondary = detail::Rgba(255, 90, 35, 255);
  static constexpr Color colorProgressMapTier1Tertiary = detail::Rgba(127, 45, 17, 255);
  static constexpr Color colorProgressMapTier1Quaternary = detail::Rgba(255, 147, 0, 255);
  static constexpr Color colorProgressMapTier2Primary = detail::Rgba(12, 22, 64, 255);
  static constexpr Color colorProgressMapTier2Secondary = detail::Rgba(47, 88, 255, 255);
  static constexpr Color colorProgressMapTier2Tertiary = detail::Rgba(24, 44, 127, 255);
  static constexpr Color colorProgressMapTier2Quaternary = detail::Rgba(0, 189, 255, 255);
  static constexpr Color colorProgressMapTier3Primary = detail::Rgba(14, 64, 10, 255);
  static constexpr Color colorProgressMapTier3Secondary = detail::Rgba(57, 255, 41, 255);
  static constexpr Color colorProgressMapTier3Tertiary = detail::Rgba(28, 127, 20, 255);
  static constexpr Color colorProgressMapTier3Quaternary = detail::Rgba(209, 255, 0, 255);
  static constexpr Color colorProgressMapTier4Primary = detail::Rgba(62, 59, 64, 255);
  static constexpr Color colorProgressMapTier4Secondary = detail::Rgba(246, 238, 255, 255);
  static constexpr Color colorProgressMapTier4Tertiary = detail::Rgba(123, 119, 127, 255);
  static constexpr Color colorProgressMapTier4Quaternary = detail::Rgba(255, 255, 255, 255);
  static constexpr Color colorProgressMapTier5Primary = detail::Rgba(64, 8, 7, 255);
  static constexpr Color colorProgressMapTier5Secondary = detail::Rgba(255, 34, 27, 255);
  static constexpr Color colorProgressMapTier5Tertiary = detail::Rgba(127, 17, 14, 255);
  static constexpr Color colorProgressMapTier5Quaternary = detail::Rgba(255, 65, 0, 255);
  // Tiers 6 and 7 leave the quarter and half pattern, so their values cannot be recomputed from
  // Secondary.
  static constexpr Color colorProgressMapTier6Primary = detail::Rgba(34, 10, 0, 255);
  static constexpr Color colorProgressMapTier6Secondary = detail::Rgba(155, 35, 0, 255);
  static constexpr Color colorProgressMapTier6Tertiary = detail::Rgba(67, 18, 0, 255);
  static constexpr Color colorProgressMapTier6Quaternary = detail::Rgba(155, 35, 0, 255);
  // Tier 7 turns the usual contrast round: Primary is the lighter grey, 77 against 34. Its
  // Tertiary repeats the brown of tier 6.
  static constexpr Color colorProgressMapTier7Primary = detail::Rgba(77, 77, 77, 255);
  static constexpr Color colorProgressMapTier7Secondary = detail::Rgba(34, 34, 34, 255);
  static constexpr Color colorProgressMapTier7Tertiary = detail::Rgba(67, 18, 0, 255);
  static constexpr Color colorProgressMapTier7Quaternary = detail::Rgba(174, 174, 174, 255);

  // ---- Skills screen, hero circles and profile avatar -------------------------------------------
  static constexpr Color colorSkillFrameNormal = detail::Rgba(128, 187, 252, 255);
  // Selection swaps blue for orange here: frame and main colour change together, and the selected
  // hero circles repeat both orange values.
  static constexpr Color colorSkillFrameSelected = detail::Rgba(220, 92, 28, 255);
  static constexpr Color colorSkillMainNormal = detail::Rgba(83, 143, 211, 255);
  static constexpr Color colorSkillMainSelected = detail::Rgba(243, 125, 34, 255);
  static constexpr Color colorIconWindowNormal = detail::Rgba(25, 31, 67, 255);
  static constexpr Color colorIconWindowSelected = detail::Rgba(95, 35, 11, 255);
  static constexpr Color colorSkillSelected = detail::Rgba(153, 253, 70, 255);
  // Skill names switch fill and outline together: pale peach on brown when selected, pale blue on
  // navy when not. Setting only one of the two mixes the states.
  static constexpr Color colorSkillNameLabelSelected = detail::Rgba(255, 215, 184, 255);
  static constexpr Color colorSkillNameLabelOutlineSelected = detail::Rgba(96, 35, 5, 255);
  static constexpr Color colorSkillNameLabelDeselected = detail::Rgba(227, 242, 255, 255);
  static constexpr Color colorSkillNameLabelOutlineDeselected = detail::Rgba(25, 31, 67, 255);
  // A selected circle looks the same for basic and non-basic heroes. The two kinds part only when
  // deselected or unselectable, blue for basic and gold for non-basic.
  static constexpr Color colorCircleCharacterFrameSelected = detail::Rgba(220, 92, 28, 255);
  static constexpr Color colorCircleCharacterInsideSelected = detail::Rgba(243, 125, 34, 255);
  static constexpr Color colorCircleBasicCharacterFrameDeselected = detail::Rgba(130, 197, 253, 255);
  static constexpr Color colorCircleBasicCharacterInsideDeselected = detail::Rgba(25, 31, 67, 255);
  // Unselectable is a darkened version of the deselected colour, not a lower alpha, so the circle
  // does not let its background through.
  static constexpr Color colorCircleBasicCharacterFrameUnselectable = detail::Rgba(35, 51, 69, 255);
  static constexpr Color colorCircleBasicCharacterInsideUnselectable = detail::Rgba(7, 9, 18, 255);
  static constexpr Color colorCircleNonBasicCharacterFrameDeselected = detail::Rgba(255, 202, 0, 255);
  static constexpr Color colorCircleNonBasicCharacterInsideDeselected = detail::Rgba(60, 19, 4, 255);
  static constexpr Color colorCircleNonBasicCharacterFrameUnselectable = detail::Rgba(86, 68, 0, 255);
  static constexpr Color colorCircleNonBasicCharacterInsideUnselectable = detail::Rgba(28, 12, 6, 255);
  static constexpr Color colorProfileAvatarFrameNormal = detail::Rgba(130, 201, 255, 255);
  static constexpr Color colorProfileAvatarFrameLocked = detail::Rgba(200, 200, 200, 255);

  // ---- Hero name labels by class ----------------------------------------------------------------
  static constexpr Color colorLabelCharacterNameMainWarrior = detail::Rgba(225, 253, 255, 255);
  // Some classes share a fill: Archer with Paladin and Mage with Shinobi. The outline then tells
  // them apart, so a name needs both colours of its own class.
  static constexpr Color colorLabelCharacterNameMainArcher = detail::Rgba(236, 255, 201, 255);
  static constexpr Color colorLabelCharacterNameMainMage = detail::Rgba(255, 218, 202, 255);
  static constexpr Color colorLabelCharacterNameMainAssassin = detail::Rgba(255, 188, 248, 255);
  static constexpr Color colorLabelCharacterNameMainSpearman = detail::Rgba(193, 237, 255, 255);
  static constexpr Color colorLabelCharacterNameMainReaper = detail::Rgba(249, 185, 116, 255);
  static constexpr Color colorLabelCharacterNameMainPaladin = detail::Rgba(236, 255, 201, 255);
  static constexpr Color colorLabelCharacterNameMainShinobi = detail::Rgba(255, 218, 202, 255);
  // Outlines are shared too: Warrior with Paladin, Mage with Spearman, Assassin with Shinobi.
  // Across the eight classes each pair of fill and outline is still unique.
  static constexpr Color colorLabelCharacterNameOutlineWarrior = detail::Rgba(2, 32, 35, 255);
  static constexpr Color colorLabelCharacterNameOutlineArcher = detail::Rgba(3, 38, 1, 255);
  static constexpr Color colorLabelCharacterNameOutlineMage = detail::Rgba(43, 7, 12, 255);
  static constexpr Color colorLabelCharacterNameOutlineAssassin = detail::Rgba(25, 18, 57, 255);
  static constexpr Color colorLabelCharacterNameOutlineSpearman = detail::Rgba(43, 7, 12, 255);
  static constexpr Color colorLabelCharacterNameOutlineReaper = detail::Rgba(35, 12, 75, 255);
  static constexpr Color colorLabelCharacterNameOutlinePaladin = detail::Rgba(2, 32, 35, 255);
  static constexpr Color colorLabelCharacterNameOutlineShinobi = detail::Rgba(25, 18, 57, 255);

  // ---- Skin buttons, class attributes and VIP ---------------------------------------------------
  static constexpr Color colorSpriteBackgroundSkinButtonFrameNotSelected = detail::Rgba(158, 206, 254, 255);
  static constexpr Color colorSpriteBackgroundSkinButtonNormal = detail::Rgba(23, 32, 68, 255);
  static constexpr Color colorSpriteBackgroundSkinButtonRace = detail::Rgba(67, 23, 68, 255);
  // Roughly half of colorSpriteBackgroundSkinButtonRace, 67, 23, 68 becoming 35, 12, 36, so an
  // undiscovered race skin keeps its hue but looks dimmed.
  static constexpr Color colorSpriteBackgroundSkinButtonRaceUndiscovered = detail::Rgba(35, 12, 36, 255);
  static constexpr Color colorClassAttributeStrength = detail::Rgba(255, 83, 83, 255);
  static constexpr Color colorClassAttributeDexterity = detail::Rgba(83, 255, 91, 255);
  static constexpr Color colorClassAttributeMagic = detail::Rgba(217, 83, 255, 255);
  // The colour of an attribute's name, on the pickers' heroes and bonus lines.
  static constexpr Color ClassAttributeColor(EnumClassAttribute attribute) {
    // There is no default label, so compilers that check enum switches can warn when an attribute
    // is added without a colour here.
    switch (attribute) {
      case EnumClassAttribute::Strength: return colorClassAttributeStrength;
      case EnumClassAttribute::Dexterity: return colorClassAttributeDexterity;
      case EnumClassAttribute::Magic: return colorClassAttributeMagic;
    }
    // Reached only by a value that none of the cases names; it lets the function return a plain,
    // opaque colour on every path.
    return Color::white();
  }
  static constexpr Color colorVipSlotBgNormal = detail::Rgba(80, 39, 111, 255);
  // Each channel is 55 percent of the normal slot's: 80, 39, 111 becomes 44, 21, 61.
  static constexpr Color colorVipSlotBgEmpty = detail::Rgba(44, 21, 61, 255);
  static constexpr Color colorVipSlotDimmerBgBlend = detail::Rgba(136, 50, 176, 255);
  // The one see-through colour among the VIP values: black at alpha 116 hides about 45 percent of
  // what lies below.
  static constexpr Color colorVipSlotDimmerInactive = detail::Rgba(0, 0, 0, 116);
  static constexpr Color colorVipLabelStatNormal = detail::Rgba(255, 224, 34, 255);
  static constexpr Color colorVipLabelStatNew = detail::Rgba(231, 153, 14, 255);
  static constexpr Color colorVipLevelIndicatorCurrent = detail::Rgba(255, 224, 34, 255);
  static constexpr Color colorVipLevelIndicatorPreview = detail::Rgba(0, 159, 255, 255);

  // ---- Colours with a text form, RGBA in hex ----------------------------------------------------
  // The book texts lack the "#": their users wrap them as "<color=#" + text + ">".
  static constexpr Color colorBrightGreen = detail::Rgba(111, 241, 51, 255);
  // The text repeats the bytes above in hex: 111, 241, 51, 255 is 6F, F1, 33, FF. Nothing ties the
  // two together, so an edit to one has to be made to the other.
  static constexpr std::string_view colorHexBrightGreen = "#6FF133FF";
  static constexpr Color colorBrightOrange = detail::Rgba(254, 133, 10, 255);
  static constexpr std::string_view colorHexBrightOrange = "#FE850AFF";
  static constexpr Color colorLabelBookOfIce = detail::Rgba(47, 209, 234, 255);
  // Names that end in Hex hold bare digits, while the colorHex names above already include the
  // "#". Wrapping one of those in the same way would double the sign.
  static constexpr std::string_view colorLabelBookOfIceHex = "2FD1EAFF";
  static constexpr Color colorLabelBookOfElectricity = detail::Rgba(255, 235, 0, 255);
  static constexpr std::string_view colorLabelBookOfElectricityHex = "FFEB00FF";
  static constexpr Color colorLabelBookOfToxicity = detail::Rgba(170, 255, 27, 255);
  static constexpr std::string_view colorLabelBookOfToxicityHex = "AAFF1BFF";
  static constexpr Color colorLabelBookOfFire = detail::Rgba(240, 64, 29, 255);
  static constexpr std::string_view colorLabelBookOfFireHex = "F0401DFF";

  // ---- Reward-slot chest sprites by kind: position and scale, local to the slot -----------------
  static constexpr Vector3 posSpriteChestNormal() { return {0.0f, -3.0f, -0.05f}; }
  // A sprite is resized by equal factors in x and y, so it keeps its proportions; z stays 1 in
  // every scale below.
  static constexpr Vector3 scaleSpriteChestNormal() { return {0.7f, 0.7f, 1.0f}; }
  // Normal, Big and Grand chests have equal placements but separate functions, so one can be moved
  // without touching the others.
  static constexpr Vector3 posSpriteChestBig() { return {0.0f, -3.0f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestBig() { return {0.7f, 0.7f, 1.0f}; }
  static constexpr Vector3 posSpriteChestGrand() { return {0.0f, -3.0f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestGrand() { return {0.7f, 0.7f, 1.0f}; }
  static constexpr Vector3 posSpriteChestBoss() { return {0.0f, 3.0f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestBoss() { return {0.7f, 0.7f, 1.0f}; }
  // Centred on the slot in x and y, with only the depth offset kept. That -0.05 is common to every
  // chest, whereas the currencies use -0.04.
  static constexpr Vector3 posSpriteChestSparkling() { return {0.0f, 0.0f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestSparkling() { return {0.7f, 0.7f, 1.0f}; }
  static constexpr Vector3 posSpriteChestSponsor() { return {0.0f, -3.0f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestSponsor() { return {0.7f, 0.7f, 1.0f}; }
  // Item chests have a much lower y and a smaller scale than the plain ones: -49.6 and 0.55
  // instead of -3 and 0.7. The offset goes with the size, so take both from the same kind.
  static constexpr Vector3 posSpriteChestSmallItems() { return {0.0f, -49.6f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestSmallItems() { return {0.55f, 0.55f, 1.0f}; }
  static constexpr Vector3 posSpriteChestMediumItems() { return {0.0f, -49.6f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestMediumItems() { return {0.55f, 0.55f, 1.0f}; }
  // Big item chests keep the scale of the smaller two and differ in y alone, -57.2 against -49.6.
  static constexpr Vector3 posSpriteChestBigItems() { return {0.0f, -57.2f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestBigItems() { return {0.55f, 0.55f, 1.0f}; }
  static constexpr Vector3 posSpriteChestClassWarrior() { return {0.0f, -51.6f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassWarrior() { return {0.65f, 0.65f, 1.0f}; }
  // The sideways shift, 4.7 here and 6 for the Mage, occurs only in these two chests; the others
  // stay at x 0.
  static constexpr Vector3 posSpriteChestClassArcher() { return {4.7f, -51.6f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassArcher() { return {0.65f, 0.65f, 1.0f}; }
  static constexpr Vector3 posSpriteChestClassMage() { return {6.0f, -51.6f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassMage() { return {0.65f, 0.65f, 1.0f}; }
  // The five class chests from here on share one placement, y -52.2 and scale 0.54, written out
  // for each, so a common move means editing all five.
  static constexpr Vector3 posSpriteChestClassAssassin() { return {0.0f, -52.2f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassAssassin() { return {0.54f, 0.54f, 1.0f}; }
  static constexpr Vector3 posSpriteChestClassReaper() { return {0.0f, -52.2f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassReaper() { return {0.54f, 0.54f, 1.0f}; }
  static constexpr Vector3 posSpriteChestClassPaladin() { return {0.0f, -52.2f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassPaladin() { return {0.54f, 0.54f, 1.0f}; }
  static constexpr Vector3 posSpriteChestClassSpearman() { return {0.0f, -52.2f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassSpearman() { return {0.54f, 0.54f, 1.0f}; }
  static constexpr Vector3 posSpriteChestClassShinobi() { return {0.0f, -52.2f, -0.05f}; }
  static constexpr Vector3 scaleSpriteChestClassShinobi() { return {0.54f, 0.54f, 1.0f}; }

  // ---- Reward-slot currency sprites -------------------------------------------------------------
  static constexpr Vector3 posSpriteCurrencyDiamonds() { return {-4.0f, 30.2f, -0.04f}; }
  // The only currency drawn at full size; the others shrink to between 0.5 and 0.8.
  static constexpr Vector3 scaleSpriteCurrencyDiamonds() { return {1.0f, 1.0f, 1.0f}; }
  // Gold and diamonds have about half the y of the other currencies, 34 and 30.2 against 60 to 65.
  static constexpr Vector3 posSpriteCurrencyGold() { return {0.0f, 34.0f, -0.04f}; }
  static constexpr Vector3 scaleSpriteCurrencyGold() { return {0.6f, 0.6f, 1.0f}; }
  static constexpr Vector3 posSpriteCurrencyRuby() { return {0.0f, 64.0f, -0.04f}; }
  static constexpr Vector3 scaleSpriteCurrencyRuby() { return {0.5f, 0.5f, 1.0f}; }
  static constexpr Vector3 posSpriteCurrencyIngots() { return {0.0f, 60.0f, -0.04f}; }
  static constexpr Vector3 scaleSpriteCurrencyIngots() { return {0.6f, 0.6f, 1.0f}; }
  static constexpr Vector3 posSpriteCurrencySkipTokens() { return {0.0f, 65.0f, -0.04f}; }
  static constexpr Vector3 scaleSpriteCurrencySkipTokens() { return {0.8f, 0.8f, 1.0f}; }
  // The position matches the skip tokens and only the scale differs, 0.7 against 0.8.
  static constexpr Vector3 posSpriteCurrencyShared() { return {0.0f, 65.0f, -0.04f}; }
  static constexpr Vector3 scaleSpriteCurrencyShared() { return {0.7f, 0.7f, 1.0f}; }
};

}  // namespace Quenthal
