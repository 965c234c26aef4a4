/*
 * Runs the life of an effect on a fighter, from creation through ticks to removal. BaseInit
 * applies it, lists it on the target's HUD and lets Init adjust it; BaseUpdate then counts the
 * time down, calls the tick hook and ends the effect through EffectFinished. Kinds override the
 * hooks Init, EffectApply, EffectApplyOverTime and EffectRemove and share the damage and particle
 * helpers at the end. Destruction asked for during set-up is held back until BaseInit is done.
 */
#include "combat/effects/EffectBase.h"

#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

// ---- set-up and application ----

void EffectBase::BaseInit(CharacterBase* creator, CharacterBase* target, const EffectData* data) {
  // From here until it is cleared, DestroySelf only leaves a mark. An instant effect finishes
  // inside EffectBaseApply, yet Init must still run on it.
  inSetup_ = true;
  isFinished = false;
  isNearToFinish = false;
  EffectCreator = creator;
  EffectTarget = target;
  EffectBaseApply();
  if (EffectTimeType != EnumEffectTimeType::Instant) {
    if (target)
      if (HUDController* hud = target->ReferencedHUD.Get()) hud->AddEffect(this);
    if (!IsInfinite) {
      // Cut without adding one, unlike in BaseUpdate: a time of 5.0 gives 5, and the first frame
      // at 4.98 gives 4 + 1 = 5, so the label does not change.
      lastDisplayedTimeValue = static_cast<int32_t>(EffectTime);
      if (lastDisplayedTimeValue <= 3) isNearToFinish = true;
    }
  }
  // After the first application on purpose: Init sees the template's
  // values there and adjusts time and strength afterwards.
  Init(data);
  // Taken after Init, so it holds the adjusted time.
  effectFullTime = EffectTime;
  inSetup_ = false;
  if (destroyAfterSetup_) ::Engine::Object::Destroy(GetGameObject());
}

void EffectBase::DestroySelf() {
  if (inSetup_) {
    destroyAfterSetup_ = true;
    return;
  }
  ::Engine::Object::Destroy(GetGameObject());
}

void EffectBase::EffectBaseApply() {
  isFinished = false;
  intervalTimer = EffectInterval;
  EffectApply();
  // An instant effect ends right after its application, without waiting for BaseUpdate.
  if (EffectTimeType == EnumEffectTimeType::Instant) EffectFinished(true, false);
}

void EffectBase::Init(const EffectData*) {}
void EffectBase::EffectApply() {}
void EffectBase::EffectApplyOverTime() {}
// A kind that must undo something or linger overrides this and then owes the call to DestroySelf
// itself.
void EffectBase::EffectRemove() { DestroySelf(); }

// Also restarts the running count, so the next tick is a full new interval away.
void EffectBase::SetIntervalTime(float time) {
  EffectInterval = time;
  intervalTimer = time;
}

void EffectBase::updateTimeLabel(int32_t timeLeft) {
  if (IsInfinite) return;
  lastDisplayedTimeValue = timeLeft;
  if (timeLeft <= 3) isNearToFinish = true;
}

// ---- the clock ----

void EffectBase::BaseUpdate() {
  const CharacterBase* target = Target();
  if (!target || isFinished) return;
  if (EffectTimeType == EnumEffectTimeType::Instant || EffectTimeType == EnumEffectTimeType::None) return;
  // A dying target freezes the clock: the effect neither ticks nor expires meanwhile.
  if (const SkeletonController* rig = TargetRig(); rig && rig->IsWhileDying) return;

  const float dt = ::Engine::Time::DeltaTime();
  intervalTimer -= dt;
  if (!IsInfinite) EffectTime -= dt;

  // Shows the second in progress: 2.4 left reads 3. The near-to-finish mark therefore comes once
  // less than 3 seconds remain.
  const int32_t shown = static_cast<int32_t>(EffectTime) + 1;
  if (shown != lastDisplayedTimeValue && !IsInfinite) updateTimeLabel(shown);

  // The timer restarts from the interval: a frame's overshoot is dropped.
  if (intervalTimer <= 0 && EffectTimeType == EnumEffectTimeType::OverTime) {
    EffectApplyOverTime();
    intervalTimer = EffectInterval;
    // A tick that killed the target has ended the effect already.
    if (isFinished) return;
  }
  if (EffectTime <= 0 && !IsInfinite) {
    // With 3 seconds, an interval of 1 and frames of 0.4, ticks fall at 1.2 and 2.4, the effect
    // ends at 3.2, and the last tick is dealt there.
    const bool overTime = EffectTimeType == EnumEffectTimeType::OverTime;
    EffectFinished(true, false);
    // An over-time effect always gets its last tick at its end.
    if (overTime) EffectApplyOverTime();
  }
}

// ---- the end ----

void EffectBase::EffectFinished(bool updateTimer, bool forceDestroy) {
  // Set before the removal hooks run, so that BaseUpdate can tell after a tick that the effect has
  // ended.
  isFinished = true;
  if (EffectTimeType != EnumEffectTimeType::Instant && updateTimer && !IsInfinite) {
    lastDisplayedTimeValue = 0;
    isNearToFinish = true;
  }
  EffectRemoveFromList(forceDestroy);
}

void EffectBase::EffectRemoveFromList(bool forceDestroy) {
  CharacterBase* target = Target();
  // Effects that never count down stay registered until their HUD goes.
  if (target && (EffectTimeType == EnumEffectTimeType::Duration || EffectTimeType == EnumEffectTimeType::OverTime))
    if (HUDController* hud = target->ReferencedHUD.Get()) hud->RemoveEffect(this);
  // A forced end skips EffectRemove, and with it whatever farewell a kind has put there.
  if (forceDestroy) {
    DestroySelf();
    return;
  }
  EffectRemove();
}

// ---- creation arguments ----

float EffectBase::ArgFloat(const EffectData* data, size_t index, float fallback) {
  if (!data || index >= data->size()) return fallback;
  const EffectArg& arg = (*data)[index];
  if (const float* f = std::get_if<float>(&arg)) return *f;
  // Whole numbers are accepted where a float is expected. ArgInt does not convert the other way: a
  // float there gives the fallback.
  if (const int32_t* i = std::get_if<int32_t>(&arg)) return static_cast<float>(*i);
  return fallback;
}

int32_t EffectBase::ArgInt(const EffectData* data, size_t index, int32_t fallback) {
  if (!data || index >= data->size()) return fallback;
  const EffectArg& arg = (*data)[index];
  if (const int32_t* i = std::get_if<int32_t>(&arg)) return *i;
  return fallback;
}

bool EffectBase::ArgBool(const EffectData* data, size_t index, bool fallback) {
  if (!data || index >= data->size()) return fallback;
  if (const bool* b = std::get_if<bool>(&(*data)[index])) return *b;
  return fallback;
}

// ---- shared steps of the kinds ----

SkeletonController* EffectBase::TargetRig() const {
  const CharacterBase* target = Target();
  return target ? target->Skeleton.Get() : nullptr;
}

SkeletonController* EffectBase::CreatorRig() const {
  const CharacterBase* creator = Creator();
  return creator ? creator->Skeleton.Get() : nullptr;
}

float EffectBase::HitDirection(const CharacterBase* creator, const CharacterBase* target) {
  const SkeletonController* targetRig = target ? target->Skeleton.Get() : nullptr;
  const SkeletonController* creatorRig = creator ? creator->Skeleton.Get() : nullptr;
  // Without both rigs there is no side to compare, so the direction defaults to 1.
  if (!targetRig || !creatorRig) return 1;
  return targetRig->KnockDirection(creatorRig->GetTransform()->Position().x);
}

void EffectBase::SetupParticle(bool resetRotation, bool mirrored) {
  ::Engine::ParticleSystem* p = particle.Get();
  const SkeletonController* rig = TargetRig();
  if (!p || !rig) return;
  ::Engine::Transform* t = p->GetTransform();
  // Parenting comes before the depth is set, because keeping the local values under a new parent
  // changes the world position.
  if (::Engine::GameObject* container = rig->EffectsContainer.Get()) t->SetParent(container->GetTransform(), false);
  t->SetLocalScale({1, 1, 1});
  if (mirrored) {
    // A flipped rig turns local depth around, so the sign is reversed to keep the particle on the
    // same side of the fighter.
    if (rig->IsFlipped) {
      ::Engine::Vector3 local = t->LocalPosition();
      local.z = -local.z;
      t->SetLocalPosition(local);
    }
  } else {
    ::Engine::Vector3 world = t->Position();
    world.z = ForegroundDepth();
    t->SetPosition(world);
  }
  if (resetRotation) t->SetLocalEulerZ(0);
  p->GetGameObject()->SetActive(true);
}

float EffectBase::ForegroundDepth() const {
  // The rig lies 2.5 behind its fighter with its parts within one unit of
  // it: this is nearer than all of them.
  constexpr float kInFrontOfTheFighter = 1.5f;
  const CharacterBase* target = Target();
  // Smaller z is nearer. For a fighter at 10 this gives 8.5, while the rig's parts lie between
  // 11.5 and 13.5.
  return (target ? target->GetTransform()->Position().z : 0.0f) - kInFrontOfTheFighter;
}

void EffectBase::PlayParticle() {
  if (::Engine::ParticleSystem* p = particle.Get()) p->Play();
}

void EffectBase::DestroyAfter(float seconds) {
  VARNUtils::WaitForSecondsGlobal(this, seconds, [this] {
    // The particle may hang under the rig's container, out of reach of the effect's own
    // destruction. Its handle is read when the wait ends, so one already gone is skipped.
    if (::Engine::ParticleSystem* p = particle.Get()) ::Engine::Object::Destroy(p->GetGameObject());
    DestroySelf();
  });
}

// Ticks hurt quietly: no hurt animation interrupts the target and the combo does not grow.
void EffectBase::DealTickDamage(float damage) {
  CharacterBase* target = Target();
  if (!target) return;
  GotDamageOptions hit;
  hit.damageColor = VARNConstants::DamageColor_Basic;
  hit.direction = HitDirection();
  hit.doHurtAnimation = false;
  hit.shouldIncreaseCombo = false;
  target->GotDamage(Creator(), damage, hit);
}

void EffectBase::DealEnchantmentDamage(CharacterBase* target, float factor, bool forcedHurt) {
  CharacterBase* creator = Creator();
  const SkeletonController* rig = target ? target->Skeleton.Get() : nullptr;
  if (!creator || !rig || !rig->IsVulnerable()) return;
  bool critical = false;
  // The damage is a share of a fresh first-chain blow by the creator, rounded down: a blow of 37
  // at factor 0.25 deals 9.
  const float blow = creator->RandomDamage(EnumAttackType::AttackChain1, critical, false);
  GotDamageOptions hit;
  hit.isCritical = critical;
  hit.damageColor = VARNConstants::DamageColor_Basic;
  hit.direction = HitDirection(creator, target);
  hit.noHurtAnimationWhenLaying = true;
  hit.forcedHurt = forcedHurt;
  target->GotDamage(creator, std::floor(blow * factor), hit);
}

void EffectBase::OnDestroy() {
  // A particle still under the effect goes with it; one moved to the rig would otherwise stay
  // behind on the fighter.
  if (::Engine::ParticleSystem* p = particle.Get(); p && !p->GetTransform()->IsChildOf(GetTransform()))
    ::Engine::Object::Destroy(p->GetGameObject());
}

}  // namespace Quenthal
