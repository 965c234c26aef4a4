// The rig's vulnerability, its knock direction and the one way the rig
// pushes its fighter's body.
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

}  // namespace Quenthal
