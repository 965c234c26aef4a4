// The ground quake's hit: the checks that spare fighters in the air, the
// blow and the main opponent's stun.
#include "combat/skills/GroundQuake.h"

#include <algorithm>
#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"

namespace Quenthal::GroundQuake {

// Poses not listed count as airborne, so a new ground animation must be added here for quakes to
// reach it.
bool IsGroundPose(EnumSkeletonAnimation clip) {
  using A = EnumSkeletonAnimation;
  switch (clip) {
    case A::Attack01:
    case A::Attack02:
    case A::Attack03:
    case A::Block:
    case A::BlockLoop:
    case A::Hurt01:
    case A::Hurt02:
    case A::Idle:
    case A::Lay:
    case A::Run:
    case A::Stand: return true;
    default: return false;
  }
}

bool Reaches(const CharacterBase& target, const SkeletonController& rig) {
  if (!rig.IsVulnerable()) return false;
  // The rig's flag makes a fighter reachable in every pose; without it the current animation alone
  // decides.
  if (!rig.IsVulnurableToEarthquake && !IsGroundPose(rig.CurrentAnimation)) return false;
  if (rig.IsWhileJumpBack) return false;
  return GameManager::CurrentGameMode != GameMode::ClanFights || target.ClanFightsControlsAvailable;
}

void Hit(CharacterBase& owner, CharacterBase* target, CharacterBase* mainOpponent, size_t index,
         std::vector<bool>& isDamageDealt, float damageFraction) {
  SkeletonController* rig = target ? target->Skeleton.Get() : nullptr;
  // An opponent list that grew after the use has no flag for the newcomers.
  if (!rig || index >= isDamageDealt.size() || isDamageDealt[index] || !Reaches(*target, *rig)) return;
  // Marked before the blow, so each later check of the same use skips this opponent.
  isDamageDealt[index] = true;
  if (rig->IsWhileCharge) rig->StopSkill_StopCharge();
  rig->ReleaseBlock();

  bool isCritical = false;
  const bool noCritical = owner.IsAI && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  const float roll = owner.RandomDamage(EnumAttackType::AttackSkill, isCritical, noCritical);
  // A roll of 37 at a fraction of 0.5 deals 18, and a roll of 1 would floor to 0 but still deals
  // 1.
  const float damage = std::max(std::floor(roll * damageFraction), 1.0f);

  const SkeletonController* mainRig = mainOpponent ? mainOpponent->Skeleton.Get() : nullptr;
  // Taken from the main opponent even when another target is struck, so it sets every target's
  // lift. It is read before the blow, which therefore cannot change the stun decision below.
  const bool mainHurtStrong = mainRig && mainRig->IsVulnerableToHurtStrong;
  const float direction = owner.X() < target->X() ? 1.0f : -1.0f;
  GotDamageOptions hit;
  hit.isCritical = isCritical;
  hit.damageColor = VARNConstants::DamageColor_Basic;
  hit.isStrong = true;
  // The push away from the owner is mirrored for a flipped target: with the owner on its left, a
  // flipped target gets -1.
  hit.direction = rig->IsFlipped ? -direction : direction;
  hit.xVelocityMultiplier = KnockX;
  hit.yVelocityMultiplier = mainHurtStrong ? KnockYStrong : KnockY;
  hit.useReflect = false;
  hit.isFromSkill = true;
  target->GotDamage(&owner, damage, hit);

  if (SkeletonController* ownerRig = owner.Skeleton.Get()) {
    ownerRig->PlayPoisonEffect(target, 1);
    ownerRig->PlayLightningEffect(target, -1, false);
  }
  // Falls on the main opponent whichever target was struck; the IsWhileStun check keeps hits on
  // several targets from stacking stuns.
  if (mainOpponent && !mainHurtStrong && !mainOpponent->IsWhileStun)
    if (EffectsFactory* factory = EffectsFactory::Instance()) {
      const EffectData data{StunTime};
      factory->CreateEffect(EnumEffect::Stun, &owner, mainOpponent, &data, false);
    }
}

}  // namespace Quenthal::GroundQuake
