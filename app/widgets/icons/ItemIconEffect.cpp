/*
 * Fills a badge with a stat's icon and a rarity's frame, both set by sprite name. SetEffect
 * switches the badge's own object and asks FrameName for the frame, while GetStatIconColor is a
 * separate lookup that SetEffect does not use.
 */
#include "app/widgets/icons/ItemIconEffect.h"

#include "combat/records/ItemStats.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

const char* ItemIconEffect::FrameName(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Basic:
    // Basic has no frame of its own and shares the one of Common.
    case EnumItemRarity::Common: return "1_stats_frame2";
    case EnumItemRarity::Rare: return "2_stats_frame2";
    case EnumItemRarity::Epic: return "3_stats_frame2";
    case EnumItemRarity::Legendary: return "4_stats_frame2";
    case EnumItemRarity::Mythic: return "5_stats_frame2";
    default: return "";
  }
}

void ItemIconEffect::SetEffect(bool enable, EnumItemRarity rarity, EnumItemStat stat) {
  GetGameObject()->SetActive(enable);
  // A badge switched off keeps its old icon and frame; they are replaced when it is next enabled.
  if (!enable) return;
  if (spriteIcon) spriteIcon->SetSprite(ItemStats::GetStatIconName(stat));
  const char* frame = FrameName(rarity);
  // An empty name stands for no frame and must not reach SetSprite, or the badge would lose the
  // frame it has.
  if (*frame && spriteFrame) spriteFrame->SetSprite(frame);
}

::Engine::Color ItemIconEffect::GetStatIconColor(EnumItemStat enumStat) {
  using C = ::Engine::Color;
  switch (enumStat) {
    case EnumItemStat::HP:
    // Zero in the fourth byte too, where the other stats have 255, so these two differ from the
    // white default.
    case EnumItemStat::Damage: return C::FromBytes(0, 0, 0, 0);
    case EnumItemStat::HPRegeneration: return C::FromBytes(30, 104, 11, 255);
    case EnumItemStat::MovementSpeed: return C::FromBytes(0, 28, 139, 255);
    case EnumItemStat::SlowChance: return C::FromBytes(148, 107, 2, 255);
    case EnumItemStat::DecreaseSkillCooldown: return C::FromBytes(160, 61, 0, 255);
    case EnumItemStat::StunChance: return C::FromBytes(19, 122, 160, 255);
    case EnumItemStat::LifeSteal: return C::FromBytes(44, 11, 104, 255);
    case EnumItemStat::LethalPoisonChance: return C::FromBytes(66, 11, 104, 255);
    case EnumItemStat::BleedingChance: return C::FromBytes(139, 0, 68, 255);
    case EnumItemStat::AttackSpeed: return C::FromBytes(68, 0, 0, 255);
    default: return C::FromBytes(255, 255, 255, 255);
  }
}

}  // namespace Quenthal
