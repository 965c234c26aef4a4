// Charge: the dash, its close-range shortcut and its healing hit.
#include "combat/skills/SkillController_Charge.h"

#include <cmath>

#include "balance/utils/GameUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

// Turns the shared dash into Charge by adding a second effect sprite, a shortcut for targets
// already in reach and a heal on hit. PlaySkill starts the full dash first and then, if the target
// is close, replaces it with a lunge and an immediate hit. The inherited dash does the timing and
// the clean-up.
void SkillController_Charge::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Charge;
  FindEffectSprites();
}

void SkillController_Charge::PostSetup(CharacterBase* parent) {
  if (parent) {
    isMythic = parent->isMythic;
    // Set before the base setup runs, so that setup already sees it.
    if (isMythic) useCounter = true;
  }
  SkillController_Dash::PostSetup(parent);
}

void SkillController_Charge::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                       const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                       bool flipX, bool world, Callback onFinished, bool forced) {
  if (!BeginUse(parent, opponent, opponents, skillID, std::move(onFinished), forced)) return;
  charge(flipX);
  playSkillChargeAnimation(0, flipX, world);
  ShowEffectSpriteLater(1, SecondSpriteDelay, flipX, world);
  ArmSafetyEnds();

  CharacterBase* owner = Owner.Get();
  CharacterBase* target = Opponent.Get();
  SkeletonController* rig = OwnerRig();
  SkeletonController* targetRig = target ? target->Skeleton.Get() : nullptr;
  if (!owner || !rig || !targetRig || targetRig->IsWhileJump ||
      !GameUtils::IsMinimumDistanceTo_CloseRangeAttackReached(*owner, *target, 1, true))
    return;
  // Already in reach: a short lunge and the hit at once.
  const float direction = rig->IsFlipped ? -1.0f : 1.0f;
  Engine::Tweens::BlendableLocalMoveBy(owner->GetTransform(),
                                       {direction * owner->MovementSpeed() * LungeDistancePerSpeed, 0, 0}, LungeTime)
      .SetEase(Engine::Ease::InOutSine)
      .SetId(LungeTweenId);
  // The hit comes first, then the flag is cleared. The cleared flag keeps the second sprite from
  // appearing at 0.2 s and turns the later safety ends into no-ops.
  if (WeaponController* weapon = owner->Weapon.Get()) weapon->DealDamage(targetRig, false);
  rig->IsWhileCharge = false;
  // Kills the dash tween by its id; the lunge has its own id and runs on.
  StopSkill();
}

void SkillController_Charge::onDealDamage() {
  CharacterBase* owner = Owner.Get();
  if (!IsMaxLevel || !owner) return;
  // Rounded down to whole points: a share of 0.05 of 1230 HP is 61.5 and heals 61.
  owner->GotHealing(std::trunc(Skill_HealPercent * owner->MaxHP()));
}

}  // namespace Quenthal
