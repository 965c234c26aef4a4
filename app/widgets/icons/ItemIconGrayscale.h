#pragma once
// Greys out an item card while its item is locked and gives a rarity its own
// colours back: the base-statistic icon, the item picture and the five
// sprites of the rarity turn grey, the level and statistic labels take the
// disabled colours. Sprites the template lacks are skipped; without the
// base-statistic icon the component does nothing at all. Main thread.

#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class SpriteGrayscale;

class ItemIconGrayscale : public ::Engine::Behaviour {
 public:
  using Grey = ::Engine::Handle<SpriteGrayscale>;
  using Label = ::Engine::Handle<Orvandel::Localization::TextMeshOutline>;

  // Grey: the statistic icon, the rarity's sprites (Common to Mythic), the
  // item picture; labels in the disabled colours.
  void Activate(EnumItemRarity itemRarity);
  // The reverse; the labels take the rarity's colours, and keep theirs for
  // a rarity outside Common to Mythic.
  void Deactivate(EnumItemRarity itemRarity);
  // Whether the base-statistic icon's object is active in the hierarchy.
  bool GrayScaleIsActive() const;
  // Grey amount of the item picture alone.
  void SetItemGrayscale(float amount);

  Grey spriteIconBaseStatistic;
  Label outlineBaseStatistic;
  Label outlineItemLevel;
  Grey spriteRarityCommonFrame, spriteRarityCommonFlag, spriteRarityCommonBgBaseStatistic,
      spriteRarityCommonBgItem, spriteRarityCommonLevelUp;
  Grey spriteRarityRareFrame, spriteRarityRareFlag, spriteRarityRareBgBaseStatistic, spriteRarityRareBgItem,
      spriteRarityRareLevelUp;
  Grey spriteRarityEpicFrame, spriteRarityEpicFlag, spriteRarityEpicBgBaseStatistic, spriteRarityEpicBgItem,
      spriteRarityEpicLevelUp;
  Grey spriteRarityLegendaryFrame, spriteRarityLegendaryFlag, spriteRarityLegendaryBgBaseStatistic,
      spriteRarityLegendaryBgItem, spriteRarityLegendaryLevelUp;
  Grey spriteRarityMythicFrame, spriteRarityMythicFlag, spriteRarityMythicBgBaseStatistic,
      spriteRarityMythicBgItem, spriteRarityMythicLevelUp;
  Grey spriteItem;

 private:
  void SetRarityGrey(EnumItemRarity itemRarity, float amount);
};

}  // namespace Quenthal
