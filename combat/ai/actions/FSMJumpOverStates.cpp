#include "combat/ai/actions/FSMJumpOverStates.h"

#include <cmath>

#include "balance/utils/GameUtils.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/GameMode.h"
#include "combat/records/SpecialGameEventType.h"
#include "state/SharedManager.h"

namespace Quenthal {

using namespace ActionMoves;

namespace {
// An opponent this close to its own edge leaves no room to land behind it.
constexpr float kOpponentEdgeRoom = 100;
// A ranged fighter this far from the opponent and this far off the arena's
// centre has nothing to jump over.
constexpr float kRangedFarFromOpponent = 100;
constexpr float kRangedOffCentre = 300;
}  // namespace

void FSMJumpOverBaseState::DoBeforeEntering() { ResetJumping(); }

void FSMJumpOverBaseState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !player || !npc) return;
  if (!OnGround(*npc)) return;
  if (!IsJumpAvailable(player, npc) && !isJumpPerformed)
    npc->SetTransition(finished);
  else if (npc->IsRangedCharacter() && HorizontalDistance(*npc, *player) > kRangedFarFromOpponent &&
           std::fabs(npc->X()) > kRangedOffCentre)
    npc->SetTransition(finished);
  else if (isJumpPerformed)
    npc->SetTransition(finished);
}

bool FSMJumpOverBaseState::IsJumpSkipped(const CharacterBase& player, const CharacterBase& npc) const {
  if (!npc.IsRangedCharacter() &&
      (std::fabs(player.X() - player.LeftMaxPosition()) <= kOpponentEdgeRoom ||
       std::fabs(player.X() - player.RightMaxPosition()) <= kOpponentEdgeRoom))
    return true;
  const bool sumo =
      CurrentFight::CurrentGameMode == GameMode::SinglePlayer && CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo);
  if (sumo && npc.X() > 0 && player.X() > npc.X()) return true;
  return npc.X() < 0 && player.X() < npc.X();
}

bool FSMJumpOverBaseState::IsNearEnough(const CharacterBase& player, const CharacterBase& npc) const {
  return withSecondJump ? GameUtils::IsMinimumDistanceTo_DoubleJumpOverReached(npc, player)
                        : GameUtils::IsMinimumDistance_ToJumpOverReached(npc, player);
}

void FSMJumpOverBaseState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  if (IsJumpSkipped(*player, *npc)) {
    isJumpPerformed = true;
    return;
  }
  HoldDirection(*npc, *player);
  // Once near enough it keeps running the same way, through the opponent.
  if (!RunUpThenOn(*npc, *player, [&] { return IsNearEnough(*player, *npc); })) return;
  if (!isJumpPerformed) {
    JumpFirst(*npc, [this] { return withSecondJump; });
    return;
  }
  SecondJumpWhenDue(*npc);
}

}  // namespace Quenthal
