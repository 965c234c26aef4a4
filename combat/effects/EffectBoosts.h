#pragma once
// The pre-fight boosts: more damage or more HP for the target or its whole
// team, as a share the fighters keep after the effect has gone.

#include <vector>

#include "combat/effects/EffectBase.h"

namespace Quenthal {

// Creation arguments of both: [boost level (int), value (float), all team (bool)].
class EffectBoostedDamage : public EffectBase {
 public:
  void Init(const EffectData* data) override;

 protected:
  // The target, or with allTeam every fighter of its side.
  std::vector<CharacterBase*> Boosted(bool allTeam) const;
};

class EffectBoostedHP : public EffectBoostedDamage {
 public:
  void Init(const EffectData* data) override;
};

}  // namespace Quenthal
