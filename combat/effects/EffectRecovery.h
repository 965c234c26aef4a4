#pragma once
// The effects that help their target: HP regeneration (a tick of the
// creator's regeneration every remote interval, its clock paused at full
// health), an instant heal of a tenth of the creator's maximum HP, and an
// instant cleanse that ends every negative effect of the target.

#include "combat/effects/EffectBase.h"

namespace Quenthal {

class EffectHPRegen : public EffectBase {
 public:
  void Init(const EffectData* data) override;
  void EffectApplyOverTime() override;
  void EffectRemove() override;

 protected:
  // The clock runs only while the target can use the healing.
  void Update() override;
};

class EffectHeal : public EffectBase {
 public:
  static constexpr float MaxHPShare = 0.1f;

  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectRemove() override;
};

class EffectCleanse : public EffectBase {
 public:
  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectRemove() override;
};

}  // namespace Quenthal
