// The looks of the worn pieces (the mythic lightning of helmet and armour,
// the enchantment visuals), turning the rig, and the one way the rig pushes
// its fighter's body.
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

bool SkeletonController::IsShieldClass(EnumClass type) {
  return type == EnumClass::WeaponShield || type == EnumClass::Spearman || type == EnumClass::Paladin;
}

bool SkeletonController::IsVulnerable() const {
  if (!isVulnerable || IsWhileCharge || IsProtectedByShield) return false;
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter) return true;
  if (fighter->GoIntoScreen || fighter->GoOutOfScreen) return false;
  // Outside a fight (menus) every fighter counts as the active one. In a
  // fight, the active fighter of its team: in the survival tower every enemy
  // of the wave on the arena is one, not only the fight's current Enemy.
  return !GameManager::Instance() || fighter->IsMainCharacter;
}

float SkeletonController::KnockDirection(float attackerX, std::optional<float> forced) const {
  const float d = forced ? *forced : (attackerX < GetTransform()->Position().x ? 1.0f : -1.0f);
  return IsFlipped ? -d : d;
}

void SkeletonController::PushBody(Engine::Vector2 force) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  if (!body) return;
  body->SetVelocity(Engine::Vector2{0, 0});
  body->Sleep();
  body->AddForce(force, Engine::ForceMode::Force);
}

// ---- looks ----

void SkeletonController::PutLightning(const std::vector<Engine::Sprite*>& sprites) {
  for (Engine::Sprite* sprite : sprites) {
    Engine::GameObject* object = sprite->GetGameObject();
    auto* effect = object->GetComponent<ArmorEffect_Lightning>();
    if (!effect) effect = object->AddComponent<ArmorEffect_Lightning>();
    effect->SetEffect(sprite, 35, 0);
  }
}

void SkeletonController::SetHelmetEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* helmet = fighter ? fighter->GetItem(EnumItemType::Helmet) : nullptr;
  if (!helmet || helmet->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  const Engine::GameObject* head = HeadContainer.Get();
  if (!head) return;
  // The rig's own head sprites, not the worn pieces hanging there.
  std::vector<Engine::Sprite*> sprites;
  for (const auto* list : {&skinSprites, &otherSprites})
    for (const auto& handle : *list)
      if (Engine::Sprite* s = handle.Get(); s && (s->GetTransform() == head->GetTransform() ||
                                                  s->GetTransform()->IsChildOf(head->GetTransform())))
        sprites.push_back(s);
  PutLightning(sprites);
}

void SkeletonController::SetArmorEffect() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const ArmorController* armor = fighter ? fighter->GetItem(EnumItemType::Armor) : nullptr;
  if (!armor || armor->Rarity != EnumItemRarity::Mythic || OutfitID == 0) return;
  std::vector<Engine::Sprite*> sprites;
  for (const auto& handle : skinSprites)
    if (Engine::Sprite* s = handle.Get()) sprites.push_back(s);
  PutLightning(sprites);
}

// Debt: the main weapon's enchantment visuals (aura, fire field, bubbles)
// come with the enchantment effects; nothing shows yet.
void SkeletonController::SetupEnchantments() {}

// ---- turning ----

void SkeletonController::ApplyFlipScale() {
  Engine::Transform* t = GetTransform();
  Engine::Vector3 scale = t->LocalScale();
  const float turn = IsFlipped ? -1.0f : 1.0f;
  scale.x = std::fabs(scale.x) * turn;
  scale.z = std::fabs(scale.z) * turn;
  t->SetLocalScale(scale);
  for (const auto& [bone, depth] : authoredDepths_) {
    Engine::Transform* b = bone.Get();
    if (!b) continue;
    Engine::Vector3 p = b->LocalPosition();
    p.z = depth * turn;
    b->SetLocalPosition(p);
  }
}

void SkeletonController::SetFlipX(bool value, bool force) {
  if (isWorldBoss) return;
  if (!force && (value == IsFlipped || flipTimer_ > 0)) return;
  IsFlipped = value;
  ApplyFlipScale();
  flipTimer_ = flipSideDelay;
  RefreshHeadPosition();
  if (const CharacterBase* fighter = ReferencedCharacter.Get())
    for (const auto& [type, piece] : fighter->Items)
      if (ArmorController* armor = piece.Get()) armor->NotifyFlipChanged(value);
  if (WeaponController* weapon = MainWeapon.Get()) weapon->NotifyFlipChanged(value);
}

}  // namespace Quenthal
