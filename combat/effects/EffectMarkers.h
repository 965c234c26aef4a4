#pragma once
// Effects that only mark time: a running electric field or whirlwind (its
// time from the creation argument; while the whirlwind is listed the rig
// reports the spin), and rage, which has no fight rule yet.

#include "combat/effects/EffectBase.h"

namespace Quenthal {

// Creation arguments: [time].
class EffectElectricField : public EffectBase {
 public:
  void Init(const EffectData* data) override;
};

// Creation arguments: [time].
class EffectWhirldwind : public EffectElectricField {};

class EffectRage : public EffectBase {
 public:
  void EffectApply() override;
};

}  // namespace Quenthal
