#include "combat/records/PlayersDataController.h"

namespace Quenthal {

EnumItemRarity PlayersDataController::GetHelmetRarity(EnumClass heroClass, bool ignoreMythic) {
  auto found = helmets_.find(heroClass);
  const EnumItemRarity rarity = found == helmets_.end() ? EnumItemRarity::Common : found->second;
  return ignoreMythic && rarity == EnumItemRarity::Mythic ? EnumItemRarity::Legendary : rarity;
}

int32_t PlayersDataController::GetOutfit(EnumClass heroClass) {
  auto found = outfits_.find(heroClass);
  return found == outfits_.end() || found->second < 0 ? 0 : found->second;
}

EnumSkeleton PlayersDataController::GetSkeletonType(EnumClass heroClass) {
  auto found = bodies_.find(heroClass);
  if (found != bodies_.end()) return found->second;
  switch (heroClass) {
    case EnumClass::Archer: return EnumSkeleton::HumanFemale;
    case EnumClass::Mage: return EnumSkeleton::HumanMale2;
    case EnumClass::Spearman: return EnumSkeleton::HumanMale3;
    case EnumClass::Assassin: return EnumSkeleton::HumanFemale2;
    case EnumClass::Reaper: return EnumSkeleton::HumanMale4;
    case EnumClass::Paladin: return EnumSkeleton::HumanMale5;
    case EnumClass::Shinobi: return EnumSkeleton::HumanMale6;
    default: return EnumSkeleton::HumanMale;
  }
}

void PlayersDataController::Reset() {
  helmets_.clear();
  outfits_.clear();
  bodies_.clear();
}

}  // namespace Quenthal
