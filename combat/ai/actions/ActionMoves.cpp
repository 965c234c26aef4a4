/*
 * Small helpers through which the states read positions and press a fighter's controls. They keep
 * no state of their own between calls; a countdown's timer belongs to the caller.
 */
#include "combat/ai/actions/ActionMoves.h"

#include <cmath>

#include "balance/utils/GameUtils.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Time.h"

namespace Quenthal::ActionMoves {

namespace {
// Closer than this horizontally, a chase stops pressing toward the opponent.
constexpr float kCloseEnoughToStop = 50;
}  // namespace

float FrameTime() { return Engine::Time::DeltaTime(); }

bool OpponentToLeft(const CharacterBase& npc, const CharacterBase& opponent) { return opponent.X() < npc.X(); }

bool OpponentToRight(const CharacterBase& npc, const CharacterBase& opponent) { return opponent.X() > npc.X(); }

float HorizontalDistance(const CharacterBase& a, const CharacterBase& b) { return std::fabs(a.X() - b.X()); }

// An absolute distance: a fighter 40 beyond its edge reads 40, the same as one 40 inside it.
float LeftEdgeDistance(const CharacterBase& npc) { return std::fabs(npc.X() - npc.LeftMaxPosition()); }

float RightEdgeDistance(const CharacterBase& npc) { return std::fabs(npc.X() - npc.RightMaxPosition()); }

void RunAt(CharacterBase& npc, const CharacterBase& opponent) {
  if (OpponentToLeft(npc, opponent))
    npc.ButtonLeft();
  else
    npc.ButtonRight();
}

void RunAtUnlessClose(CharacterBase& npc, const CharacterBase& opponent) {
  // Strictly greater: at exactly 50 apart nothing is pressed.
  if (HorizontalDistance(npc, opponent) > kCloseEnoughToStop) RunAt(npc, opponent);
}

void RunAwayFrom(CharacterBase& npc, const CharacterBase& opponent) {
  // At equal X neither side counts as left, so this presses left where RunAt presses right; the
  // two stay opposite.
  if (OpponentToLeft(npc, opponent))
    npc.ButtonRight();
  else
    npc.ButtonLeft();
}

void RunInDirection(CharacterBase& npc, float direction) {
  if (direction < 0)
    npc.ButtonLeft();
  else
    npc.ButtonRight();
}

float DirectionFromFacing(const CharacterBase& npc) {
  const SkeletonController* rig = npc.Skeleton.Get();
  return rig && rig->IsFlipped ? -1.0f : 1.0f;
}

float FaceOpponent(CharacterBase& npc, const CharacterBase& opponent) {
  // Turn first, then read the facing: the other way round would return the direction from before
  // the turn.
  npc.SetProperDirection(&opponent);
  return DirectionFromFacing(npc);
}

void FaceAndAttack(CharacterBase& npc, const CharacterBase& opponent) {
  npc.SetProperDirection(&opponent);
  npc.ButtonAttack();
}

bool Jump(CharacterBase& npc) {
  SkeletonController* rig = npc.Skeleton.Get();
  return rig && rig->Jump(false, false, false);
}

bool OnGround(const CharacterBase& npc) {
  const SkeletonController* rig = npc.Skeleton.Get();
  return !rig || !rig->IsWhileJump;
}

bool InReach(const CharacterBase& npc, const CharacterBase& opponent) {
  return GameUtils::IsMinimumDistanceTo_AttackReached(npc, opponent, npc.MinDistanceToAttackScale);
}

bool IsClass(const CharacterBase& fighter, EnumClass type) {
  const SkeletonController* rig = fighter.Skeleton.Get();
  // Without a rig the fighter matches no class, so callers need no null check of their own.
  return rig && rig->Type == type;
}

const AIProbabilities& Tuning(const CharacterBase& npc) {
  // Static so that the returned reference outlives the call; all fighters without tuning share
  // this one object.
  static const AIProbabilities defaults;
  return npc.AIValues ? *npc.AIValues : defaults;
}

bool RunsOut(float& timer) {
  // Each call takes off a whole frame, so call it once per frame for each timer. With 0.016
  // frames, a timer of 0.02 falls to 0.004 (false), then to -0.012 (true). It isn't reset here and
  // keeps returning true until the caller sets it again.
  timer -= FrameTime();
  return timer <= 0;
}

}  // namespace Quenthal::ActionMoves
