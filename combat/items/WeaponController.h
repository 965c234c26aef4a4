#pragma once
// A fighter's weapon piece. For now what equipping and the record writers
// need: its id, its wearer, its damage type and whether it is a bow or a
// staff, and the archer's quiver. Debt: hit resolution comes with the
// weapons' contacts.

#include <cstdint>
#include <string_view>

#include "balance/types/ItemStatEnums.h"
#include "combat/items/ItemBase.h"

namespace Quenthal {

class ArmorController;

class WeaponController : public ItemBase {
 public:
  int32_t WeaponID = 0;
  Engine::Handle<CharacterBase> Parent;
  EnumDamageType DamageType = EnumDamageType::Normal;
  bool IsBowOrStaff = false;
  Engine::Handle<ArmorController> Quiver;

  void Init(std::string_view statsJSON, bool forceDamageType, EnumDamageType damageType, bool isEnemy,
            bool isBowOrStaff);
  // The archer's arrows come from its quiver piece.
  void InitArrows(ArmorController* quiver);
  void UnequipItem(CharacterBase* fighter) override;
};

}  // namespace Quenthal
