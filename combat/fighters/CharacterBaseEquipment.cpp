#include "combat/fighters/CharacterBase.h"

// Stand-ins until the equipment set-up lands.
namespace Quenthal {

void CharacterBase::SetupItems(const Engine::JsonValue&, bool, bool) {}
void CharacterBase::SetupItem(int32_t, int64_t, bool, bool, EnumItemType, int32_t, EnumItemRarity, EnchantmentType,
                              int32_t, const std::string&, int32_t, bool) {}
void CharacterBase::SetupWeapon(int32_t, int64_t, bool, bool, EnumClass, EnumItemRarity, EnchantmentType, int32_t,
                                int32_t, const std::string&, int32_t, bool) {}
void CharacterBase::setupMainWeapon(int32_t, int64_t, bool, bool, EnumClass, EnumItemRarity, EnchantmentType, int32_t,
                                    int32_t, const std::string&, int32_t, bool, bool) {}
void CharacterBase::SetupShield(int32_t, bool, bool, EnumItemRarity, EnchantmentType, int32_t, int32_t,
                                const std::string&, bool, int32_t) {}
void CharacterBase::SetItemsParameters() {}
void CharacterBase::UnequipAllItems() {}

}  // namespace Quenthal
