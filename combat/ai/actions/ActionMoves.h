#pragma once
// What the computer opponent's states share (the action states most): the
// frame time, where the opponent stands, running at it, away from it or in a
// jump direction, the direction the rig faces, the rig's jump, reach and
// edge tests, and the count-down of a planned step (a second jump, a shot,
// an attack from the air). Every move goes through the fighter's own input
// operations or the rig's jump, so the computer plays by the rules a human
// plays by.
// Main thread.

#include "balance/types/EnumClass.h"

namespace Quenthal {

class CharacterBase;
class SkeletonController;
struct AIProbabilities;

namespace ActionMoves {

// The scaled time since the last frame.
float FrameTime();

// The opponent stands to the npc's left (strictly).
bool OpponentToLeft(const CharacterBase& npc, const CharacterBase& opponent);
bool OpponentToRight(const CharacterBase& npc, const CharacterBase& opponent);
float HorizontalDistance(const CharacterBase& a, const CharacterBase& b);
// How far the npc stands from its own left or right edge.
float LeftEdgeDistance(const CharacterBase& npc);
float RightEdgeDistance(const CharacterBase& npc);

// ButtonLeft toward an opponent on the left, ButtonRight otherwise.
void RunAt(CharacterBase& npc, const CharacterBase& opponent);
// RunAt, but only while the two are more than 50 apart horizontally.
void RunAtUnlessClose(CharacterBase& npc, const CharacterBase& opponent);
// ButtonRight away from an opponent on the left, ButtonLeft otherwise.
void RunAwayFrom(CharacterBase& npc, const CharacterBase& opponent);
// ButtonLeft for a negative direction, ButtonRight otherwise.
void RunInDirection(CharacterBase& npc, float direction);

// -1 while the rig faces left, +1 otherwise.
float DirectionFromFacing(const CharacterBase& npc);
// SetProperDirection toward the opponent, then DirectionFromFacing.
float FaceOpponent(CharacterBase& npc, const CharacterBase& opponent);
// Faces the opponent and presses attack.
void FaceAndAttack(CharacterBase& npc, const CharacterBase& opponent);

// The rig's own jump, not forced: a second call in the air is its double
// jump. False when the rig refused or jumped a second time.
bool Jump(CharacterBase& npc);
// Not in the air. A fighter without a rig counts as on the ground.
bool OnGround(const CharacterBase& npc);
// Within the npc class's reach, scaled by its MinDistanceToAttackScale.
bool InReach(const CharacterBase& npc, const CharacterBase& opponent);

// The fighter's rig is of that class.
bool IsClass(const CharacterBase& fighter, EnumClass type);

// The npc's tuning, or the defaults while it has none.
const AIProbabilities& Tuning(const CharacterBase& npc);

// Counts a planned step's timer down by the frame time; true once it has
// run out.
bool RunsOut(float& timer);

}  // namespace ActionMoves
}  // namespace Quenthal
