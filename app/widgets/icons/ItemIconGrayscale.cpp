/*
 * Switches an item card between a grey look and the colours of its rarity. Activate and Deactivate
 * mirror each other: both pick the rarity's five sprites through SetRarityGrey and recolour two
 * labels through Colour. Only the sprites of the rarity passed in are touched, so a pair of calls
 * needs the same one: Activate with Rare followed by Deactivate with Epic leaves the Rare sprites
 * grey.
 */
#include "app/widgets/icons/ItemIconGrayscale.h"

#include <array>

#include "app/widgets/SpriteGrayscale.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

namespace {

// The amount runs from 0 for full colour to 1 for grey in the calls made here; an empty handle is
// skipped.
void SetGrey(const ItemIconGrayscale::Grey& sprite, float amount) {
  if (SpriteGrayscale* s = sprite.Get()) s->SetGrayscaleAmount(amount);
}

// A difference in either colour writes both; when both already match, the label is left untouched.
void Colour(const ItemIconGrayscale::Label& label, Engine::Color text, Engine::Color outline) {
  // Each colour change recolours every outline copy.
  if (auto* l = label.Get(); l && (l->Color() != text || l->OutlineColor() != outline)) {
    l->SetColor(text);
    l->SetOutlineColor(outline);
  }
}

struct RarityLabelColours {
  Engine::Color text, outline;
};

// Common to Mythic; other rarities have no colours of their own.
const RarityLabelColours* LabelColours(EnumItemRarity rarity) {
  static constexpr std::array<RarityLabelColours, 5> kColours{{
      {UIConstants::colorUIRarityLight2Common, UIConstants::colorUIRarityDark2Common},
      {UIConstants::colorUIRarityLight2Rare, UIConstants::colorUIRarityDark2Rare},
      {UIConstants::colorUIRarityLight2Epic, UIConstants::colorUIRarityDark2Epic},
      {UIConstants::colorUIRarityLight2Legendary, UIConstants::colorUIRarityDark2Legendary},
      {UIConstants::colorUIRarityLight2Mythic, UIConstants::colorUIRarityDark2Mythic},
  }};
  // The row is the distance from Common, so Common takes row 0 and Mythic has to come out as 4.
  // This relies on the five rarities having consecutive enum values in the order of the table.
  const int index = static_cast<int>(rarity) - static_cast<int>(EnumItemRarity::Common);
  return index >= 0 && index < 5 ? &kColours[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void ItemIconGrayscale::SetRarityGrey(EnumItemRarity itemRarity, float amount) {
  // Starts as five null pointers. Each case fills all five and the default returns early, so the
  // loop below can dereference them without a check.
  std::array<Grey*, 5> sprites{};
  switch (itemRarity) {
    case EnumItemRarity::Common:
      sprites = {&spriteRarityCommonFrame, &spriteRarityCommonFlag, &spriteRarityCommonBgBaseStatistic,
                 &spriteRarityCommonBgItem, &spriteRarityCommonLevelUp};
      break;
    case EnumItemRarity::Rare:
      sprites = {&spriteRarityRareFrame, &spriteRarityRareFlag, &spriteRarityRareBgBaseStatistic,
                 &spriteRarityRareBgItem, &spriteRarityRareLevelUp};
      break;
    case EnumItemRarity::Epic:
      sprites = {&spriteRarityEpicFrame, &spriteRarityEpicFlag, &spriteRarityEpicBgBaseStatistic,
                 &spriteRarityEpicBgItem, &spriteRarityEpicLevelUp};
      break;
    case EnumItemRarity::Legendary:
      sprites = {&spriteRarityLegendaryFrame, &spriteRarityLegendaryFlag, &spriteRarityLegendaryBgBaseStatistic,
                 &spriteRarityLegendaryBgItem, &spriteRarityLegendaryLevelUp};
      break;
    case EnumItemRarity::Mythic:
      sprites = {&spriteRarityMythicFrame, &spriteRarityMythicFlag, &spriteRarityMythicBgBaseStatistic,
                 &spriteRarityMythicBgItem, &spriteRarityMythicLevelUp};
      break;
    default: return;
  }
  for (Grey* sprite : sprites) SetGrey(*sprite, amount);
}

void ItemIconGrayscale::Activate(EnumItemRarity itemRarity) {
  // The base-statistic icon decides for the whole card: without it neither labels nor rarity
  // sprites change.
  if (!spriteIconBaseStatistic) return;
  SetGrey(spriteIconBaseStatistic, 1);
  Colour(outlineBaseStatistic, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
  Colour(outlineItemLevel, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
  SetRarityGrey(itemRarity, 1);
  SetGrey(spriteItem, 1);
}

void ItemIconGrayscale::Deactivate(EnumItemRarity itemRarity) {
  if (!spriteIconBaseStatistic) return;
  SetGrey(spriteIconBaseStatistic, 0);
  SetRarityGrey(itemRarity, 0);
  // Null for a rarity outside the table; after an Activate the labels then stay in the disabled
  // colours.
  if (const RarityLabelColours* colours = LabelColours(itemRarity)) {
    Colour(outlineBaseStatistic, colours->text, colours->outline);
    Colour(outlineItemLevel, colours->text, colours->outline);
  }
  SetGrey(spriteItem, 0);
}

// Reads the activity of the object, not the grey amount that Activate and Deactivate set.
bool ItemIconGrayscale::GrayScaleIsActive() const {
  const SpriteGrayscale* s = spriteIconBaseStatistic.Get();
  return s && s->GetGameObject()->ActiveInHierarchy();
}

// Works without the base-statistic icon, unlike the two calls above. A later Activate or
// Deactivate overwrites the amount with 1 or 0 when that icon is present.
void ItemIconGrayscale::SetItemGrayscale(float amount) { SetGrey(spriteItem, amount); }

}  // namespace Quenthal
