/*
 * Fixes a whole damage per tick once, in Init, and deals that same number to the target at every
 * tick. The first application comes before Init, so it only schedules a tick, and the delay lets
 * Init fill in the damage first. The precise blow's kind replaces Init alone and keeps the rest.
 */
#include "combat/effects/EffectBleeding.h"

#include <algorithm>
#include <cmath>

#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"

namespace Quenthal {
namespace {

float CreatorAverageDamage(const CharacterBase* creator) { return creator ? creator->AverageDamage() : 0.0f; }

}  // namespace

void EffectBleeding::Init(const EffectData*) {
  // An average of 50 gives 12.5, so 12 a tick; an average of 3 gives 0 after rounding and is
  // raised to 1, as is a missing creator.
  damage = std::max(1.0f, std::floor(CreatorAverageDamage(Creator()) * DamageShare));
  SetupParticle(true);
}

void EffectBleeding::EffectApply() {
  VARNUtils::WaitForSecondsGlobal(this, FirstTickDelay, [this] { EffectApplyOverTime(); });
}

void EffectBleeding::EffectApplyOverTime() {
  PlayParticle();
  DealTickDamage(damage);
}

void EffectBleeding::EffectRemove() { DestroyAfter(RemoveDelay); }

void EffectBleedingPreciseBlow::Init(const EffectData* data) {
  const float time = ArgFloat(data, 0, EffectTime);
  const float interval = ArgFloat(data, 1, EffectInterval);
  const float share = ArgFloat(data, 2, DamageShare);
  EffectTime = time;
  EffectInterval = interval;
  damage = std::floor(CreatorAverageDamage(Creator()) * share);
  if (!IsInfinite) updateTimeLabel(static_cast<int32_t>(EffectTime));
  // The running countdown takes the argument's interval too, not only the stored field.
  intervalTimer = interval;
  damage = std::max(1.0f, damage);
  SetupParticle(true);
}

void EffectLethalPoison::Init(const EffectData* data) {
  damage = std::floor(CreatorAverageDamage(Creator()) * DamageShare);
  // The factor works on the already rounded share: an average of 510 gives 25, and a factor of 1.5
  // makes that 37.
  if (ArgCount(data) > 0) damage = std::floor(ArgFloat(data, 0, 1) * damage);
  damage = std::max(1.0f, damage);
  SetupParticle(false, true);
}

void EffectLethalPoison::EffectApply() {
  VARNUtils::WaitForSecondsGlobal(this, EffectBleeding::FirstTickDelay, [this] { EffectApplyOverTime(); });
}

void EffectLethalPoison::EffectApplyOverTime() {
  PlayParticle();
  DealTickDamage(damage);
}

void EffectLethalPoison::EffectRemove() { DestroyAfter(EffectBleeding::RemoveDelay); }

}  // namespace Quenthal
