/*
 * Shared damage path for props: a caller takes the defaults from Options, changes what it needs
 * and hands them to Deal.
 */
#include "combat/skills/props/PropHit.h"

#include "balance/constants/VARNConstants.h"
#include "combat/rig/SkeletonController.h"

namespace Quenthal::PropHit {

GotDamageOptions Options() {
  GotDamageOptions options;
  options.damageColor = VARNConstants::DamageColor_Basic;
  options.doHurtAnimation = false;
  options.shouldIncreaseCombo = false;
  return options;
}

// Without an owner the damage still lands, but no poison or lightning follows, as those come from
// the owner's rig.
void Deal(CharacterBase& target, CharacterBase* owner, float damage, const GotDamageOptions& options) {
  target.GotDamage(owner, damage, options);
  if (SkeletonController* rig = owner ? owner->Skeleton.Get() : nullptr) {
    rig->PlayPoisonEffect(&target, 1);
    rig->PlayLightningEffect(&target, -1, false);
  }
}

}  // namespace Quenthal::PropHit
