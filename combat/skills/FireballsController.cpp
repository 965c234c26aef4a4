/*
 * Readies, launches, flies and retires a staff's fireballs, which are reused instead of destroyed
 * after each shot. Init must run first, since it sets the staff that fighter() and initFireball()
 * read and the hidden template that marks the launch pose. PrepareFireball then picks or builds a
 * fireball and keeps it in _currentFireball, ShotFireball detaches it, and Update moves it until
 * the weapon's hit callback or the end of the range calls Explosion. The flags
 * IsFireballWhilePrepare, IsFireballInUse and whileExplosion decide which of these steps may touch
 * a fireball, and TurnOffFireball clears all three.
 */
#include "combat/skills/FireballsController.h"

#include <algorithm>
#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/FireballTemplate.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

// The rig's flag is cleared both at launch and when a fireball's damage ends, so an attack that is
// cut short does not leave it set. A rig already gone is skipped.
void ClearShot(const Engine::Handle<SkeletonController>& rig) {
  if (SkeletonController* owner = rig.Get()) owner->IsWhileFireballShot = false;
}

void Show(const Engine::Handle<Engine::SpriteAnimator>& animator, bool shown) {
  if (Engine::SpriteAnimator* a = animator.Get()) a->GetGameObject()->SetActive(shown);
}

}  // namespace

// ---- one fireball ----

float FireballProjectileController::DamagePercent() const {
  // Half of the range gives 1.25 + 0.25 * 0.5 = 1.375. A maximum distance of zero would divide by
  // zero, so it earns no growth and stays at 1.25.
  if (GameManager::IsBigEvent) return 1;
  // The last frame's step may carry a fireball past its range: the bonus
  // stops at the full range, as its growth does.
  return 1.25f + 0.25f * (maxDistance > 0 ? std::min(FireballDistancePassed / maxDistance, 1.0f) : 0.0f);
}

void FireballProjectileController::Explosion() {
  // Stops the flight in updateFireballs while IsFireballInUse stays true, so the pool cannot hand
  // this fireball out again before its explosion clip has finished.
  whileExplosion = true;
  Show(FireballFly, false);
  if (Engine::SpriteAnimator* blast = FireballExplosion.Get()) {
    blast->GetGameObject()->SetActive(true);
    blast->Play();
  }
  // Scaled from the stored initial size, not the current one, so a second explosion call cannot
  // enlarge the box twice: a 50 x 50 box becomes 67.5 x 67.5 each time.
  if (Engine::BoxCollider* box = FireballCollider.Get())
    box->SetSize({initialColliderSize.x * ExplosionBoxFactor, initialColliderSize.y * ExplosionBoxFactor});
}

// With the template's events at frames 2 and 5, the first falls within LastDamageEndingFrame (3)
// and only ends the damage, while the second retires the fireball. Moving a clip event across that
// limit changes what it does.
void FireballProjectileController::OnExplosionEvent(int frame) {
  if (frame <= LastDamageEndingFrame)
    TurnOffFireballDamage();
  else
    TurnOffFireball();
}

void FireballProjectileController::TurnOffFireballDamage() {
  if (WeaponController* weapon = WeaponComponent.Get()) weapon->IsForcedActiveToDealDamage = false;
  ClearShot(owner);
}

// Returns the fireball to the pool from whatever state it is in, so it serves the end of the
// explosion as well as cancelling. It leaves parent, scale and box size alone, because prepare()
// restores those before the next use.
void FireballProjectileController::TurnOffFireball() {
  IsFireballInUse = false;
  IsFireballWhilePrepare = false;
  whileExplosion = false;
  Show(FireballFly, false);
  if (Engine::SpriteAnimator* blast = FireballExplosion.Get()) {
    blast->Stop();
    blast->GetGameObject()->SetActive(false);
  }
  GetGameObject()->SetActive(false);
  TurnOffFireballDamage();
  if (Engine::GameObject* trail = FireballsParticles.Get()) trail->SetActive(false);
}

// ---- the launcher ----

float FireballsController::FireballMaxDistance() { return VARNConstants::MageProjectileMaxDistance(); }

// Looked up through the staff on each call instead of being stored, so callers must handle null
// when the staff or its fighter is gone.
CharacterBase* FireballsController::fighter() const {
  const WeaponController* staff = weaponComponent.Get();
  return staff ? staff->Parent.Get() : nullptr;
}

void FireballsController::Init(SkeletonController* rig, WeaponController* weapon) {
  // The template doubles as the mark of a finished setup: while it exists, further calls change
  // neither the staff, the owner nor the pool.
  if (!weapon || fireballPrefab) return;
  weaponComponent = weapon;
  const CharacterBase* parent = weapon->Parent.Get();
  owner = rig ? rig : (parent ? parent->Skeleton.Get() : nullptr);
  FireballTemplate::EnsureRegistered();
  if (Engine::Templates::Contains(FireballTemplatePath))
    if (Engine::GameObject* made = Engine::Templates::Instantiate(FireballTemplatePath, GetTransform())) {
      // Kept hidden under the staff as a marker: its local pose is where prepare() puts a readied
      // fireball, and its world position is where a shot starts.
      made->SetActive(false);
      Engine::Transform* t = made->GetTransform();
      t->SetLocalPosition({0, 0, 0});
      t->SetLocalEulerZ(TemplateTilt);
      t->SetLocalScale({1, 1, 1});
      // The template itself never fights: only its copies get an owner.
      if (auto* inert = made->GetComponent<FireballProjectileController>()) inert->SetEnabled(false);
      fireballPrefab = made;
    }
  const SkeletonController* body = owner.Get();
  // The rig's class wins over the weapon's own, which counts only when there is no rig. Other
  // classes get no pool here, yet PrepareFireball can still build fireballs one at a time.
  const EnumClass type = body ? body->Type : weapon->ItemClass;
  if (type == EnumClass::Mage && fireballPrefab)
    for (int i = 0; i < PoolSize; ++i) initFireball();
  fireballMaxDistance = FireballMaxDistance();
}

// Builds one fireball, wires it to the staff and adds it to the pool, hidden. It instantiates the
// registered template again instead of cloning the marker, whose controller is disabled, and takes
// only parent and pose from the marker. A copy without a controller or weapon is destroyed and
// null returned, so the pool holds only complete fireballs.
FireballProjectileController* FireballsController::initFireball() {
  const WeaponController* staff = weaponComponent.Get();
  const Engine::GameObject* prefab = fireballPrefab.Get();
  if (!staff || !prefab) return nullptr;
  const Engine::Transform* pt = prefab->GetTransform();
  Engine::GameObject* object = Engine::Templates::Instantiate(FireballTemplatePath, pt->Parent());
  auto* fireball = object ? object->GetComponent<FireballProjectileController>() : nullptr;
  WeaponController* weapon = fireball ? fireball->WeaponComponent.Get() : nullptr;
  if (!weapon) {
    if (object) Engine::Object::Destroy(object);
    return nullptr;
  }
  object->SetActive(false);
  Engine::Transform* t = object->GetTransform();
  t->SetLocalPosition(pt->LocalPosition());
  t->SetLocalEulerZ(pt->LocalEulerZ());
  t->SetLocalScale(pt->LocalScale());
  weapon->ItemType = staff->ItemType;
  weapon->ItemClass = staff->ItemClass;
  weapon->Parent = staff->Parent;
  weapon->IsSecondary = true;  // no stats of its own
  weapon->isBowOrStaff = staff->isBowOrStaff;
  weapon->ForceBypassBlock = true;
  // Its blow is a first blow of the chain, whatever the rig swings meanwhile.
  weapon->ForcedAttackType = EnumAttackType::AttackChain1;
  weapon->SetAsFireball(fireball);
  fireball->owner = owner;
  // The callbacks hold a handle, not a pointer, and look the fireball up when they run, so one
  // that fires after the fireball is destroyed does nothing.
  Engine::Handle<FireballProjectileController> self(fireball);
  weapon->OnDealDamage = [self](const std::any&, CharacterBase*) {
    if (FireballProjectileController* hit = self.Get()) hit->Explosion();
  };
  if (Engine::SpriteAnimator* blast = fireball->FireballExplosion.Get())
    blast->AnimationEventTriggered +=
        Engine::Delegate<void(Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&, int)>(
            [self](Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&, int frame) {
              if (FireballProjectileController* f = self.Get()) f->OnExplosionEvent(frame);
            });
  fireballs.emplace_back(fireball);
  return fireball;
}

// A readied fireball is not yet in use, so preparing twice without a shot can pick the same one
// again, with a new aim and damage roll. When no fireball can be found or built, _currentFireball
// keeps its former value.
void FireballsController::PrepareFireball(bool directed) {
  isLastDirected = directed;
  FireballProjectileController* fireball = nullptr;
  for (const auto& handle : fireballs)
    if (FireballProjectileController* pooled = handle.Get(); pooled && !pooled->IsFireballInUse) {
      fireball = pooled;
      break;
    }
  if (!fireball) fireball = initFireball();
  if (!fireball) return;
  _currentFireball = fireball;
  fireball->IsDirected = directed;
  prepare(*fireball);
}

void FireballsController::prepare(FireballProjectileController& fireball) {
  // The size is read once, before the first explosion can enlarge the box. Reading it on every use
  // would take a blast's enlarged box for the normal one.
  if (!fireball.isFireballColliderSizeSet) {
    if (const Engine::BoxCollider* box = fireball.FireballCollider.Get()) fireball.initialColliderSize = box->Size();
    fireball.isFireballColliderSizeSet = true;
  }
  const SkeletonController* rig = owner.Get();
  const bool flipped = rig && rig->IsFlipped;
  fireball.maxDistance = fireballMaxDistance;
  Engine::GameObject* object = fireball.GetGameObject();
  object->SetActive(true);
  fireball.IsFireballWhilePrepare = true;
  fireball.FireballDistancePassed = 0;
  // Set to level flight first, because aim() multiplies by FireballDirection and returns without
  // changes when it finds no target.
  fireball.FireballDirection = fireball.fireballDirectionX = flipped ? -1.0f : 1.0f;
  fireball.fireballDirectionY = 0;
  if (fireball.IsDirected) aim(fireball);

  if (const Engine::GameObject* prefab = fireballPrefab.Get()) {
    const Engine::Transform* pt = prefab->GetTransform();
    Engine::Transform* t = object->GetTransform();
    // A fireball that has flown is a root object, so it must go back under the staff before the
    // local pose below means anything.
    t->SetParent(pt->Parent(), false);
    Engine::Vector3 local = pt->LocalPosition();
    local.z += flipped ? fireballZOrderFlipped : fireballZOrder;
    t->SetLocalPosition(local);
    t->SetLocalEulerZ(pt->LocalEulerZ());
    t->SetLocalScale(pt->LocalScale());
  }
  Show(fireball.FireballFly, true);
  if (Engine::SpriteAnimator* fly = fireball.FireballFly.Get()) fly->Play();
  Show(fireball.FireballExplosion, false);
  if (Engine::BoxCollider* box = fireball.FireballCollider.Get()) box->SetSize(fireball.initialColliderSize);

  // The damage is rolled now, at the staff: a first blow of the chain, never
  // critical for a computer mage outside multiplayer.
  CharacterBase* mage = fighter();
  WeaponController* weapon = fireball.WeaponComponent.Get();
  if (weapon) {
    bool isCritical = false;
    const bool noCritical = mage && mage->IsAI && GameManager::CurrentGameMode != GameMode::MultiPlayer;
    weapon->ForcedDamage = true;
    weapon->ForcedDamageValue = mage ? mage->RandomDamage(EnumAttackType::AttackChain1, isCritical, noCritical) : 1;
    weapon->ForcedCritical = isCritical;
    weapon->ForcedStrong = false;
    // Stays off while the fireball sits at the staff; ShotFireballHelper turns it on at launch.
    weapon->IsForcedActiveToDealDamage = false;
  }
  fireball.whileExplosion = false;
}

// Splits the flight by the horizontal gap h and the drop v, so that c + d = 1. With h = 300 and v
// = 100, c is 0.75 and d 0.25, and the factor 1.3 gives 0.975 forward and 0.325 down. A target
// level with or above the mage gives v = 0 and a flat shot at normal speed. The sign comes from
// the facing alone, so a target behind does not turn the shot.
void FireballsController::aim(FireballProjectileController& fireball) const {
  SkeletonController* rig = owner.Get();
  const CharacterBase* mage = fighter();
  if (!rig || !mage) return;
  const GameManager* fight = GameManager::Instance();
  const CharacterBase* target = rig->IsEnemy ? (fight ? fight->Player.Get() : nullptr) : rig->GetNearestEnemy();
  if (!target) return;
  const float h = std::fabs(target->X() - mage->X());
  const float v = std::max(mage->YCenter() - target->YCenter(), 0.0f);
  float c = 1;
  float d = 0;
  if (h + v > 0) {
    c = h / (h + v);
    d = v / (h + v);
  }
  // Never steeper than this: a fireball always travels forward too.
  if (c < 0.2f) {
    c = 0.2f;
    d = 0.8f;
  }
  const float k = d == 0 ? 1.0f : 1.3f;
  fireball.fireballDirectionX = fireball.FireballDirection * c * k;
  fireball.fireballDirectionY = -d * k;
}

int FireballsController::ShotCount() const {
  const CharacterBase* mage = fighter();
  if (!mage) return 1;
  // These fights ignore the fighter's own bonus and read the forced one. In both branches the
  // bonus counts extra fireballs, so 2 means three in all.
  if (GameManager::CurrentGameType == GameType::Competitive || GameManager::IsBigEvent)
    return mage->IS_FORCED_MULTISHOT ? mage->FORCED_MULTISHOT + 1 : 1;
  return mage->E_Multishot >= 1 ? mage->E_Multishot + 1 : 1;
}

void FireballsController::ShotFireball() {
  const FireballProjectileController* readied = _currentFireball.Get();
  if (!readied || !readied->IsFireballWhilePrepare) return;
  const int count = ShotCount();
  ShotFireballHelper();
  Engine::Handle<FireballsController> self(this);
  // Extra shots leave at 0.05 s, 0.10 s and so on. Each is prepared only when its delay ends, so
  // it takes the mage's position, facing and damage roll of that moment.
  for (int i = 1; i < count; ++i)
    VARNUtils::WaitForSecondsGlobal(this, static_cast<float>(i) * MultishotInterval, [self] {
      if (FireballsController* launcher = self.Get()) {
        launcher->PrepareFireball(launcher->isLastDirected);
        launcher->ShotFireballHelper();
      }
    });
}

void FireballsController::ShotFireballHelper() {
  FireballProjectileController* fireball = _currentFireball.Get();
  if (!fireball || !fireball->IsFireballWhilePrepare) return;
  if (CharacterBase* mage = fighter()) mage->PlaySounds(CharacterBase::EnumCharacterSounds::WHOOSH, EnumClass::Count, false);
  const SkeletonController* rig = owner.Get();
  const bool flipped = rig && rig->IsFlipped;
  Engine::Transform* t = fireball->GetTransform();
  Engine::Vector3 start = fireballPrefab ? fireballPrefab->GetTransform()->Position() : GetTransform()->Position();
  start.z += fireballZOrder;
  // A root object of its own: its box is in world units from here on.
  t->SetParent(nullptr, false);
  fireball->IsFireballInUse = true;
  fireball->IsFireballWhilePrepare = false;
  if (WeaponController* weapon = fireball->WeaponComponent.Get()) weapon->IsForcedActiveToDealDamage = true;
  fireball->FireballDirection = flipped ? -1.0f : 1.0f;
  t->SetPosition(start);
  if (Engine::GameObject* trail = fireball->FireballsParticles.Get()) trail->SetActive(true);
  t->SetLocalEulerZ(flipped ? 180.0f : 0.0f);
  ClearShot(owner);
  // From here StopCurrentFireball can no longer reach this fireball; only StopAllFireballs ends it
  // early.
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

void FireballsController::Update() { updateFireballs(); }

void FireballsController::updateFireballs() {
  // Counts sixtieths of a second, so speed does not depend on the frame rate: a frame of 1/30 s
  // makes 2 steps and moves a level shot 60 units.
  const float steps = Engine::Time::DeltaTime() * 60;
  for (const auto& handle : fireballs) {
    FireballProjectileController* fireball = handle.Get();
    if (!fireball || !fireball->IsFireballInUse || fireball->whileExplosion) continue;
    Engine::Transform* t = fireball->GetTransform();
    t->Translate({fireball->fireballDirectionX * FireballSpeed * steps,
                  fireball->fireballDirectionY * FireballSpeed * steps, 0});
    // Counts speed times time, not the path covered, so an aimed shot, which moves faster,
    // explodes after the same time as a level one. With a maximum of 400 at 60 fps, that is the
    // 14th frame (420).
    fireball->FireballDistancePassed += steps * FireballSpeed;
    const float share =
        fireball->maxDistance > 0 ? std::min(fireball->FireballDistancePassed / fireball->maxDistance, 1.0f) : 1.0f;
    const float size = FireballMinSize + (FireballMaxSize - FireballMinSize) * share;
    t->SetLocalScale({size, size, 1});
    if (fireball->FireballDistancePassed >= fireball->maxDistance) {
      fireball->Explosion();
      if (CharacterBase* mage = fighter())
        mage->PlaySounds(CharacterBase::EnumCharacterSounds::MAGE_NOT_IMPACT, EnumClass::Count, false);
    }
  }
}

void FireballsController::OnDestroy() {
  // Flying fireballs are root objects: they go with their launcher.
  for (const auto& handle : fireballs)
    if (FireballProjectileController* fireball = handle.Get()) Engine::Object::Destroy(fireball->GetGameObject());
}

}  // namespace Quenthal
