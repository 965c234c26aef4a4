#include "combat/skills/FireballsController.h"

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Quenthal {

namespace {

CharacterBase* FighterOf(const Engine::Handle<SkeletonController>& rig) {
  const SkeletonController* owner = rig.Get();
  return owner ? owner->ReferencedCharacter.Get() : nullptr;
}

void ClearShot(const Engine::Handle<SkeletonController>& rig) {
  if (SkeletonController* owner = rig.Get()) owner->IsWhileFireballShot = false;
}

}  // namespace

// ---- one fireball ----

void FireballProjectileController::Explosion() {
  whileExplosion = true;
  if (Engine::BoxCollider* box = FireballCollider.Get())
    box->SetSize({initialColliderSize.x * BurstBoxFactor, initialColliderSize.y * BurstBoxFactor});
  // The burst itself: the fireball swells for its short life.
  GetTransform()->SetLocalScale({BurstBoxFactor, BurstBoxFactor, 1});
  TurnOffFireballDamage();
  Engine::Handle<FireballProjectileController> self(this);
  VARNUtils::WaitForSecondsGlobal(this, BurstTime, [self] {
    if (FireballProjectileController* fireball = self.Get()) fireball->TurnOffFireball();
  });
}

void FireballProjectileController::TurnOffFireballDamage() {
  if (WeaponController* weapon = WeaponComponent.Get()) weapon->IsForcedActiveToDealDamage = false;
  ClearShot(owner);
}

void FireballProjectileController::TurnOffFireball() {
  IsFireballInUse = false;
  IsFireballWhilePrepare = false;
  whileExplosion = false;
  TurnOffFireballDamage();
  GetGameObject()->SetActive(false);
}

// ---- the launcher ----

float FireballsController::FireballMaxDistance() { return VARNConstants::MageProjectileMaxDistance(); }

void FireballsController::Init(SkeletonController* rig, WeaponController* weapon) {
  if (!weapon || !fireballs.empty()) return;
  const CharacterBase* fighter = rig ? rig->ReferencedCharacter.Get() : weapon->Parent.Get();
  const SkeletonController* fighterRig = fighter ? fighter->Skeleton.Get() : rig;
  const EnumClass type = fighterRig ? fighterRig->Type : weapon->ItemClass;
  weaponComponent = weapon;
  owner = rig ? rig : (fighter ? fighter->Skeleton.Get() : nullptr);
  maxDistance_ = FireballMaxDistance();
  if (type != EnumClass::Mage) return;
  for (int i = 0; i < PoolSize; ++i) initFireball();
}

FireballProjectileController* FireballsController::initFireball() {
  const WeaponController* staff = weaponComponent.Get();
  if (!staff) return nullptr;
  Engine::GameObject* object = Engine::GameObject::Create("Fireball", GetTransform());
  auto* weapon = object->AddComponent<WeaponController>();
  weapon->ItemType = staff->ItemType;
  weapon->ItemClass = staff->ItemClass;
  weapon->Parent = staff->Parent;
  weapon->IsSecondary = true;  // no stats of its own
  weapon->isBowOrStaff = staff->isBowOrStaff;
  weapon->ForceBypassBlock = true;
  // Its blow is a first blow of the chain, whatever the rig swings meanwhile.
  weapon->ForcedAttackType = EnumAttackType::AttackChain1;
  auto* box = object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, FireballBoxSize, true);
  weapon->WeaponCollider = box;
  auto* fireball = object->AddComponent<FireballProjectileController>();
  fireball->WeaponComponent = weapon;
  fireball->FireballCollider = box;
  fireball->owner = owner;
  weapon->SetAsFireball(fireball);
  Engine::Handle<FireballProjectileController> self(fireball);
  weapon->OnDealDamage = [self](const std::any&, CharacterBase*) {
    if (FireballProjectileController* hit = self.Get()) hit->Explosion();
  };
  object->SetActive(false);
  fireballs.emplace_back(fireball);
  return fireball;
}

void FireballsController::PrepareFireball(bool directed) {
  isLastDirected = directed;
  FireballProjectileController* fireball = nullptr;
  for (const auto& handle : fireballs) {
    FireballProjectileController* pooled = handle.Get();
    if (pooled && !pooled->IsFireballInUse && !pooled->IsFireballWhilePrepare) {
      fireball = pooled;
      break;
    }
  }
  if (!fireball) fireball = initFireball();
  if (!fireball) return;
  _currentFireball = fireball;
  fireball->IsDirected = directed;
  if (!fireball->isFireballColliderSizeSet) {
    if (const Engine::BoxCollider* box = fireball->FireballCollider.Get()) fireball->initialColliderSize = box->Size();
    fireball->isFireballColliderSizeSet = true;
  }
  const SkeletonController* rig = owner.Get();
  const bool flipped = rig && rig->IsFlipped;
  fireball->maxDistance = maxDistance_;
  fireball->IsFireballWhilePrepare = true;
  fireball->IsFireballInUse = false;
  fireball->whileExplosion = false;
  fireball->FireballDistancePassed = 0;
  fireball->FireballDirection = fireball->fireballDirectionX = flipped ? -1.0f : 1.0f;
  fireball->fireballDirectionY = 0;
  Engine::GameObject* object = fireball->GetGameObject();
  Engine::Transform* t = object->GetTransform();
  t->SetParent(GetTransform(), false);
  t->SetLocalPosition({0, 0, flipped ? fireballZOrderFlipped : fireballZOrder});
  t->SetLocalEulerZ(0);
  t->SetLocalScale({1, 1, 1});
  if (Engine::BoxCollider* box = fireball->FireballCollider.Get()) box->SetSize(fireball->initialColliderSize);
  object->SetActive(true);

  // The damage is rolled now, at the staff: a first blow of the chain, never
  // critical for a computer mage outside multiplayer.
  CharacterBase* fighter = FighterOf(owner);
  WeaponController* weapon = fireball->WeaponComponent.Get();
  if (!weapon) return;
  bool isCritical = false;
  const bool noCritical = fighter && fighter->IsAI && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  weapon->ForcedDamage = true;
  weapon->ForcedDamageValue = fighter ? fighter->RandomDamage(EnumAttackType::AttackChain1, isCritical, noCritical) : 1;
  weapon->ForcedCritical = isCritical;
  weapon->ForcedStrong = false;
  weapon->IsForcedActiveToDealDamage = false;
}

void FireballsController::ShotFireball() {
  FireballProjectileController* fireball = _currentFireball.Get();
  if (!fireball || !fireball->IsFireballWhilePrepare) return;
  CharacterBase* fighter = FighterOf(owner);
  if (fighter) fighter->PlaySounds(CharacterBase::EnumCharacterSounds::WHOOSH, EnumClass::Count, false);
  const SkeletonController* rig = owner.Get();
  const bool flipped = rig && rig->IsFlipped;
  Engine::Transform* t = fireball->GetTransform();
  Engine::Vector3 start = GetTransform()->Position();
  start.z += fireballZOrder;
  // A root object of its own: its box is in world units from here on.
  t->SetParent(nullptr, false);
  t->SetPosition(start);
  t->SetLocalScale({1, 1, 1});
  t->SetLocalEulerZ(flipped ? 180.0f : 0.0f);
  fireball->IsFireballInUse = true;
  fireball->IsFireballWhilePrepare = false;
  fireball->FireballDirection = fireball->fireballDirectionX = flipped ? -1.0f : 1.0f;
  if (WeaponController* weapon = fireball->WeaponComponent.Get()) weapon->IsForcedActiveToDealDamage = true;
  ClearShot(owner);
  _currentFireball = nullptr;
}

void FireballsController::StopCurrentFireball() {
  if (FireballProjectileController* fireball = _currentFireball.Get()) fireball->TurnOffFireball();
  _currentFireball = nullptr;
}

void FireballsController::StopAllFireballs() {
  for (const auto& handle : fireballs)
    if (FireballProjectileController* fireball = handle.Get()) fireball->TurnOffFireball();
  _currentFireball = nullptr;
}

void FireballsController::Update() {
  const float steps = Engine::Time::DeltaTime() * 60;
  for (const auto& handle : fireballs)
    if (FireballProjectileController* fireball = handle.Get()) updateFireball(*fireball, steps);
}

void FireballsController::updateFireball(FireballProjectileController& fireball, float steps) {
  if (!fireball.IsFireballInUse || fireball.whileExplosion) return;
  fireball.GetTransform()->Translate(
      {fireball.fireballDirectionX * FireballSpeed * steps, fireball.fireballDirectionY * FireballSpeed * steps, 0});
  fireball.FireballDistancePassed += steps * FireballSpeed;
  if (fireball.FireballDistancePassed < fireball.maxDistance) return;
  fireball.Explosion();
  if (CharacterBase* fighter = FighterOf(owner))
    fighter->PlaySounds(CharacterBase::EnumCharacterSounds::MAGE_NOT_IMPACT, EnumClass::Count, false);
}

void FireballsController::OnDestroy() {
  // Flying fireballs are root objects: they go with their launcher.
  for (const auto& handle : fireballs)
    if (FireballProjectileController* fireball = handle.Get()) Engine::Object::Destroy(fireball->GetGameObject());
}

}  // namespace Quenthal
