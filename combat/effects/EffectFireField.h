#pragma once
// The fire enchantment's field around its fighter: every opponent inside
// its reach burns once every tick time; one that leaves the reach (or
// cannot be hit) and comes back burns at once. Made once, for the fight.

#include <vector>

#include "combat/effects/EffectBase.h"

namespace Quenthal {

class EffectFireField : public EffectBase {
 public:
  float skillDistance = 830;
  float ticksTime = 1;
  float damageModifier = 1;
  // One countdown per opponent, in the order of the opponents' team.
  std::vector<float> timers;
  bool isLand = true;

  // Creation arguments: [tick time, damage modifier].
  void Init(const EffectData* data) override;
  void EffectApply() override;

 protected:
  void Update() override;

 private:
  void TryDamage();
  void Place(bool onLand);
};

}  // namespace Quenthal
