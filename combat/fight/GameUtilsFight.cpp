// The distance and state tests of GameUtils that the computer opponent and
// the fighters ask: they read the fighters and their rigs, so they are
// defined here with the fight rather than beside the rules.

#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"

namespace Quenthal {
namespace {

// A fighter without its rig yet counts as the rig's default class.

bool WithinDistance(const CharacterBase& from, const CharacterBase& to, float distance, bool onlyX) {
  const float toY = onlyX ? from.Y() : to.Y();
  return VARNUtils::DistanceBetweenPoints(from.X(), to.X(), from.Y(), toY) <= distance;
}

float WeaponDistance(const CharacterBase& fighter, bool isCloseRange) {
  return VARNConstants::MinimumDinstancePerWeapon(fighter.RigClass(), isCloseRange);
}

}  // namespace

bool GameUtils::IsMinimumDistanceReached(const CharacterBase& from, const CharacterBase& to, float distance,
                                         bool onlyX) {
  return WithinDistance(from, to, distance, onlyX);
}

bool GameUtils::IsMinimumDistanceTo_CloseRangeAttackReached(const CharacterBase& from, const CharacterBase& to,
                                                            float scale, bool onlyX) {
  return WithinDistance(from, to, WeaponDistance(from, true) * scale, onlyX);
}

bool GameUtils::IsMinimumDistanceTo_AttackReached(const CharacterBase& from, const CharacterBase& to, float scale) {
  return WithinDistance(from, to, WeaponDistance(from, false) * scale, false);
}

bool GameUtils::IsMinimumDistanceTo_JumpAttackPerformReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, WeaponDistance(from, false) * 0.9f, true);
}

bool GameUtils::IsMinimumDistance_ToJumpOverReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 350.0f / std::sqrt(from.CurrentMovementSpeed()), false);
}

bool GameUtils::IsMinimumDistanceTo_DoubleJumpOverReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 500.0f / std::sqrt(from.CurrentMovementSpeed()), false);
}

bool GameUtils::IsMinimumDistanceTo_JumpAttackReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 800.0f, false);
}

bool GameUtils::IsMinimumDistanceTo_DoubleJumpAttackReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 1400.0f, false);
}

bool GameUtils::ConditionsTo_MoveReached(const SkeletonController& rig) {
  if ((rig.IsWhileHit && !rig.IsWhileJump && !rig.IsWhileBlock) || rig.IsWhileCharge || rig.IsWhileMageCharge)
    return false;
  // Only the archer's jump attack lets it steer in the air.
  if (rig.CurrentAnimation == EnumSkeletonAnimation::AttackWhileJump && rig.Type != EnumClass::Archer) return false;
  if (rig.IsWhileJump && rig.IsWhileAttack && rig.Type == EnumClass::Mage) return false;
  return rig.CurrentAnimation != EnumSkeletonAnimation::Lay && rig.CurrentAnimation != EnumSkeletonAnimation::Stand;
}

}  // namespace Quenthal
