#pragma once
// A ground quake's hit, shared by the skills that shake the floor
// (Earthquake, a mythic Bash's landing): each check strikes the opponents
// standing on the ground once per use, knocks them up and away, and stuns
// the use's main opponent briefly unless it can be knocked down. Main
// thread.

#include <cstddef>
#include <vector>

#include "combat/records/EnumSkeletonAnimation.h"

namespace Quenthal {

class CharacterBase;
class SkeletonController;

namespace GroundQuake {

inline constexpr float StunTime = 0.5f;
inline constexpr float KnockX = 0.75f;
inline constexpr float KnockYStrong = 2.5f;
inline constexpr float KnockY = 1.5f;

// The poses of a fighter on the ground: one that has jumped and not landed
// is hit only in one of these.
bool IsGroundPose(EnumSkeletonAnimation clip);

// Whether a ground quake can reach the fighter on that rig: vulnerable, on
// the ground unless quake-proof, not leaping back, with its controls in a
// clan fight. Every quake, the skills' and the world boss's, asks this.
bool Reaches(const CharacterBase& target, const SkeletonController& rig);

// One check on `target`, entry `index` of the use's `isDamageDealt`: skips
// an opponent gone, out of reach (Reaches) or already hit; else marks it, stops its
// charge, drops its block and deals max(floor(the owner's AttackSkill roll
// x damageFraction), 1), never critical for a computer owner outside
// multi-player.
void Hit(CharacterBase& owner, CharacterBase* target, CharacterBase* mainOpponent, size_t index,
         std::vector<bool>& isDamageDealt, float damageFraction);

}  // namespace GroundQuake
}  // namespace Quenthal
