/*
 * Fills a resource card by looking up the sprite name for the kind in a fixed table, then writing
 * the count and scale through the shared card base.
 */
#include "app/widgets/icons/ItemIconResource.h"

#include <array>

#include "engine/ui/Sprite.h"

namespace Quenthal {

// The enum's value is the index into the table, so the names must stay in the enum's order. Value
// 14 gives iconResourceDragonWingRed, while 15 or a negative value gives the empty string.
const char* ItemIconResource::ResourceSpriteName(ItemResourceType resourceType) {
  static constexpr std::array<const char*, 15> kNames{
      "iconResourceBeastFur",          "iconResourceBeastBossTail",   "iconResourceUndeadBone",
      "iconResourceUndeadBossHeart",   "iconResourceOrcEar",          "iconResourceOrcBossTooth",
      "iconResourceDrowMushroom",      "iconResourceDrowBossSpiderweb", "iconResourceDemonTail",
      "iconResourceDemonBossHorn",     "iconResourceChaosSoul",       "iconResourceChaosBossEye",
      "iconResourceDragonWingBlue",    "iconResourceDragonWingGreen", "iconResourceDragonWingRed"};
  const int index = static_cast<int>(resourceType);
  return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "";
}

void ItemIconResource::Setup(ItemResourceType resourceType, int64_t quantity, float scale, bool setActive,
                             bool usePlusSign) {
  SetUniformScale(scale);
  SetupSimple(resourceType);
  WriteQuantity(PlainQuantity(quantity, usePlusSign));
  SetActive(setActive);
}

void ItemIconResource::SetupSimple(ItemResourceType resourceType) {
  currentResourceType = resourceType;
  const char* name = ResourceSpriteName(resourceType);
  // The kind is recorded above even when no picture changes, so ItemIconParticlesController sees
  // the new kind either way.
  if (*name && spriteResource) spriteResource->SetSprite(name);
}

}  // namespace Quenthal
