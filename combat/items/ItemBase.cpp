#include "combat/items/ItemBase.h"

// Stand-ins until the pieces land.
namespace Quenthal {

void ItemBase::BaseInit(std::string_view, bool) {}
void ItemBase::BaseInit(const Engine::JsonValue*, bool) {}
void ItemBase::FindSprites() {}
void ItemBase::EquipItem(CharacterBase*, bool) {}
void ItemBase::UnequipItem(CharacterBase*) {}
void ItemBase::SoftUnequip(CharacterBase*) {}
void ItemBase::PlayBlinkAnimation() {}
void ItemBase::StopBlink() {}
void ItemBase::Update() {}
void ItemBase::UpdateBlink() {}
void ItemBase::AddStats(CharacterBase&) {}
void ItemBase::SubtractStats(CharacterBase&) {}

}  // namespace Quenthal
