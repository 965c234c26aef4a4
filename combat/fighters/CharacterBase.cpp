#include "combat/fighters/CharacterBase.h"

#include <algorithm>

#include "combat/items/ArmorController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {

CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

ArmorController* CharacterBase::GetItem(EnumItemType type) const {
  for (const auto& [key, piece] : Items)
    if (key == type) return piece.Get();
  return nullptr;
}

void CharacterBase::SetItem(EnumItemType type, ArmorController* piece) {
  for (auto& [key, held] : Items) {
    if (key != type) continue;
    held = piece;
    return;
  }
  Items.emplace_back(type, piece);
}

void CharacterBase::RemoveItem(EnumItemType type) {
  std::erase_if(Items, [type](const auto& entry) { return entry.first == type; });
}

Engine::Rigidbody* CharacterBase::Body() {
  if (!body_) body_ = GetGameObject()->GetComponent<Engine::Rigidbody>();
  return body_.Get();
}

// Stand-ins until the fighter's record road lands.
void CharacterBase::BaseInitializeFromSave(const Engine::JsonValue&, bool, int32_t, bool, bool, bool, bool) {}
void CharacterBase::InitializeFromJson(const Engine::JsonValue&, bool, EnumSkeleton, int32_t, bool, bool, bool,
                                       bool) {}
void CharacterBase::InitializeSkeleton(EnumSkeleton, int32_t, bool, const Engine::JsonValue&, bool, bool) {}
void CharacterBase::BaseInit(std::string_view) {}
void CharacterBase::BaseInit(const Engine::JsonValue&) {}
void CharacterBase::ResetForcedStats(bool) {}
void CharacterBase::SetupBoss(const Engine::JsonValue&) {}
void CharacterBase::SetupFinished() {}
void CharacterBase::RefreshMaxHp() {}
Engine::JsonValue CharacterBase::ToJSON(CharacterBase&) { return Engine::JsonValue::MakeObject(); }
Engine::JsonValue CharacterBase::ToSaveJSON(CharacterBase&, int32_t) { return Engine::JsonValue::MakeObject(); }
std::string CharacterBase::ToString() const { return {}; }
bool CharacterBase::IsAlive() const { return HP > 0; }
bool CharacterBase::IsAliveBypassGoIntoScreen() const { return HP > 0; }
bool CharacterBase::CheckAlive(bool bypass) const { return bypass ? IsAliveBypassGoIntoScreen() : IsAlive(); }
bool CharacterBase::IsRangedCharacter() const { return false; }
void CharacterBase::updateLifeBar(bool, bool, std::function<void()>) {}
std::shared_ptr<const CharacterVoicesController> CharacterBase::LoadVoices() const { return nullptr; }
void CharacterBase::UsedSkill(int32_t) {}
void CharacterBase::StartTalkAnimation() {}
void CharacterBase::StopTalkAnimation() {}
void CharacterBase::SetOpponentName() {}
void CharacterBase::BaseStart() {}
void CharacterBase::OnDestroy() {}

}  // namespace Quenthal
