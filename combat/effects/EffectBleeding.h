#pragma once
// Bleeding: damage over time from the creator's average damage, a first
// tick a quarter second after it starts, then one at every elapsed interval
// and one at its end; never less than 1 a tick. The precise blow's bleeding
// takes its time, interval and damage share from its creation arguments.

#include "combat/effects/EffectBase.h"

namespace Quenthal {

class EffectBleeding : public EffectBase {
 public:
  // The share of the creator's average damage a tick deals.
  static constexpr float DamageShare = 0.25f;
  // The first tick after the start.
  static constexpr float FirstTickDelay = 0.25f;
  static constexpr float RemoveDelay = 1;

  float damage = 0;

  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectApplyOverTime() override;
  void EffectRemove() override;
};

// Creation arguments: [time, interval, damage share].
class EffectBleedingPreciseBlow : public EffectBleeding {
 public:
  void Init(const EffectData* data) override;
};

// Lethal poison: as bleeding, from a twentieth of the creator's average
// damage, or that times the creation argument's factor.
class EffectLethalPoison : public EffectBase {
 public:
  static constexpr float DamageShare = 0.05f;

  float damage = 0;

  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectApplyOverTime() override;
  void EffectRemove() override;
};

}  // namespace Quenthal
