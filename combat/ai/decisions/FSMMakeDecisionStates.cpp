/*
 * Turns what the fighter did last into one transition per visit, with dice rolls weighing the
 * options. Both Reasons claim the visit's decision, then consider fleeing at low health, then
 * branch on the machine's previous state and hand over to a private helper. Those helpers offer an
 * offensive skill before the ordinary attacks, and the pick travels to the skill state through
 * SkillToUse. Some choices fire at once through SetTransition, others wait through FireAfter, so
 * each path must end in exactly one of the two.
 */
#include "combat/ai/decisions/FSMMakeDecisionStates.h"

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/FSMSystem.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/skills/FireballsController.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Beyond this horizontal gap a ranged opponent is worth a chase jump.
constexpr float kChaseJumpGapVsRanged = 300;
// A mage only chases an archer that stands farther than this.
constexpr float kMageChaseJumpGapVsArcher = 500;

// A fighter without a machine yields NullStateID, which lands in the default branch of both
// Reasons.
StateID PreviousOf(const CharacterBase* npc) {
  return npc->FSMController ? npc->FSMController->PreviousStateID : StateID::NullStateID;
}

// Dereferences AIValues unchecked, so it may run only after a Reason has tested the pointer.
float DecisionDelay(const CharacterBase* npc) {
  const AIProbabilities& values = *npc->AIValues;
  return SharedManager::RandomFloat(values.MakeDecisionMinDelay, values.MakeDecisionMaxDelay);
}

bool InReach(const CharacterBase* player, const CharacterBase* npc) { return ActionMoves::InReach(*npc, *player); }

float GapX(const CharacterBase* player, const CharacterBase* npc) {
  return ActionMoves::HorizontalDistance(*player, *npc);
}

}  // namespace

// ---- melee ----

void FSMMakeDecisionState::Reason(CharacterBase* player, CharacterBase* npc) {
  // This null test also covers the helpers below, which read AIValues without testing it again.
  if (!ClaimDecision(player, npc) || !npc->AIValues) return;
  const AIProbabilities& values = *npc->AIValues;

  // The health test stands first, so a healthy fighter spends no roll on fleeing.
  if (npc->HPPercent() <= hpPercentToRunAway && AIRoll() <= values.ChanceToDecideToRunAway) {
    npc->SetTransition(Transition::DecisionRunAway);
    return;
  }

  const EnumClass cls = npc->RigClass();
  switch (PreviousOf(npc)) {
    case StateID::Idle:
    case StateID::DoubleJumpOver:
    case StateID::RunAway:
    case StateID::BasicAttack:
    case StateID::DoubleAttack:
    case StateID::TripleAttack:
      thinkAboutAttacking(player, npc);
      return;
    // After a jump or a counter the fighter attacks at once, without the reach check, the delay or
    // the jump-over roll of thinkAboutAttacking.
    case StateID::JumpOver:
    case StateID::JumpAttack:
    case StateID::DoubleJumpAttack:
    case StateID::CounterAttack:
      chooseAttack(player, npc);
      return;
    case StateID::ChasePlayer:
    case StateID::ChaseAttacking: {
      const float roll = AIRoll();
      // The threshold is itself drawn. A roll of 0.1 jumps over when the draw is 0.15 and attacks
      // when it is 0.08.
      if (roll <= SharedManager::RandomFloat(0.05f, 0.2f))
        chooseJumpOver(npc);
      else
        chooseAttack(player, npc);
      return;
    }
    case StateID::UseOffensiveSkill:
      // One roll serves whichever branch is taken. After ShadowTeleport the assassin goes straight
      // into a double or triple attack; after another skill it chases at 0.5 or below, and a
      // ranged opponent makes it chase whatever the roll.
      if (cls == EnumClass::Assassin) {
        const float r = AIRoll();
        const SkeletonController* rig = npc->Skeleton.Get();
        if (rig && rig->lastUsedSkill == EnumSkillType::ShadowTeleport)
          npc->SetTransition(r <= 0.6f ? Transition::DecisionDoubleAttack : Transition::DecisionTripleAttack);
        else if (r <= 0.5f || player->IsRangedCharacter())
          npc->SetTransition(Transition::DecisionChaseAttacking);
        else
          thinkAboutAttacking(player, npc);
      } else if (cls == EnumClass::Spearman) {
        const float r = AIRoll();
        // A single roll is cut into shares of 0.4, 0.4 and 0.2: 0.7 gives the triple attack, 0.9
        // the chase attack.
        npc->SetTransition(r <= 0.4f   ? Transition::DecisionDoubleAttack
                           : r <= 0.8f ? Transition::DecisionTripleAttack
                                       : Transition::DecisionChaseAttacking);
      } else {
        thinkAboutAttacking(player, npc);
      }
      return;
    case StateID::UseDefensiveSkill:
      if (cls == EnumClass::Assassin)
        npc->SetTransition(AIRoll() <= 0.6f ? Transition::DecisionDoubleAttack : Transition::DecisionTripleAttack);
      else
        thinkAboutAttacking(player, npc);
      return;
    default:
      // Also taken when no previous state is known.
      npc->SetTransition(player->IsRangedCharacter() ? Transition::DecisionChaseJump : Transition::DecisionIdle);
      return;
  }
}

// Out of reach the fighter hesitates before closing in; in reach it acts in the same frame.
void FSMMakeDecisionState::thinkAboutAttacking(CharacterBase* player, CharacterBase* npc) {
  if (!InReach(player, npc)) {
    chooseChase(npc, DecisionDelay(npc));
    return;
  }
  const float roll = AIRoll();
  if (roll <= SharedManager::RandomFloat(0.05f, 0.15f))
    chooseJumpOver(npc);
  else
    chooseAttack(player, npc);
}

void FSMMakeDecisionState::chooseJumpOver(CharacterBase* npc) {
  npc->SetTransition(AIRoll() <= 0.4f ? Transition::DecisionJumpOver : Transition::DecisionDoubleJumpOver);
}

void FSMMakeDecisionState::chooseChase(CharacterBase* npc, float delay) {
  // The skill is written to SkillToUse now, although the transition may fire later. Without a
  // skill, about one chase in twenty attacks on the run.
  Transition t = Transition::DecisionUseOffensiveSkill;
  if (!SelectOffensiveSkill(npc, true))
    t = AIRoll() <= 0.05f ? Transition::DecisionChaseAttacking : Transition::DecisionChase;
  FireAfter(npc, t, delay);
}

void FSMMakeDecisionState::chooseAttack(CharacterBase* player, CharacterBase* npc) {
  const AIProbabilities& values = *npc->AIValues;
  // The roll comes last and is made only against a ranged opponent beyond 300. At a gap of 250 the
  // choice moves on to the skills.
  if (player->IsRangedCharacter() && GapX(player, npc) > kChaseJumpGapVsRanged &&
      AIRoll() < values.ChanceToChaseJumpingVSRanged) {
    npc->SetTransition(Transition::DecisionChaseJump);
    return;
  }
  if (SelectOffensiveSkill(npc, true)) {
    npc->SetTransition(Transition::DecisionUseOffensiveSkill);
    return;
  }
  const bool inReach = InReach(player, npc);
  // In reach the jump attack must pass an extra 0.4 roll. With a configured chance of 0.5 it comes
  // up in about 0.2 of the cases in reach and 0.5 out of reach.
  if ((!inReach || AIRoll() <= 0.4f) && AIRoll() < values.ChanceToDecideToJumpAttack) {
    npc->SetTransition(AIRoll() <= 0.3f ? Transition::DecisionJumpAttack : Transition::DecisionDoubleJumpAttack);
    return;
  }
  // k is zero in reach and so doubles as the out-of-reach mark below. With an increaser of 0.3,
  // rolls up to 0.35 chase and the rest make a single attack. An increaser of zero sends the
  // fighter on to the combo roll even out of reach.
  const float k = inReach ? 0 : values.ChaseChanceIncreaserWhileGotHitDecision;
  if (AIRoll() <= k + 0.05f) {
    npc->SetTransition(Transition::DecisionChaseAttacking);
    return;
  }
  if (k != 0) {
    npc->SetTransition(Transition::DecisionSingleAttack);
    return;
  }
  const float r = AIRoll();
  npc->SetTransition(r <= 0.5f   ? Transition::DecisionSingleAttack
                     : r <= 0.8f ? Transition::DecisionDoubleAttack
                                 : Transition::DecisionTripleAttack);
}

// ---- archer and mage ----

void FSMMakeDecisionRangedState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (!ClaimDecision(player, npc) || !npc->AIValues) return;
  const AIProbabilities& values = *npc->AIValues;

  if (npc->HPPercent() <= hpPercentToRunAway && AIRoll() <= values.ChanceToDecideToRunAway) {
    // A second roll splits the flight evenly between running and jumping away.
    npc->SetTransition(AIRoll() <= 0.5f ? Transition::DecisionRunAway : Transition::DecisionRunAwayJumping);
    return;
  }

  switch (PreviousOf(npc)) {
    case StateID::Idle:
    case StateID::DoubleJumpOver:
    case StateID::RunAway:
    case StateID::BasicAttack:
    case StateID::DoubleAttack:
    case StateID::TripleAttack:
    case StateID::UseOffensiveSkill:
    case StateID::UseDefensiveSkill:
    case StateID::RunAwayJumping:
      // These states are followed by a random pause; the jumps, the counter and the chases below
      // pass a delay of 0 and attack at once.
      chooseRangedAttack(player, npc, DecisionDelay(npc));
      return;
    case StateID::JumpOver:
    case StateID::JumpAttack:
    case StateID::DoubleJumpAttack:
    case StateID::CounterAttack:
      chooseRangedAttack(player, npc, 0);
      return;
    case StateID::ChasePlayer:
    case StateID::ChaseAttacking:
      if (AIRoll() <= values.ChanceToJumpOverRanged)
        npc->SetTransition(Transition::DecisionJumpOver);
      else
        chooseRangedAttack(player, npc, 0);
      return;
    default:
      npc->SetTransition(Transition::DecisionIdle);
      return;
  }
}

// The delay applies only to the final choice; the two jumps toward a distant opponent fire
// immediately.
void FSMMakeDecisionRangedState::chooseRangedAttack(CharacterBase* player, CharacterBase* npc, float delay) {
  const AIProbabilities& values = *npc->AIValues;
  const bool mage = npc->RigClass() == EnumClass::Mage;
  const float gap = GapX(player, npc);
  // Beyond the fireball's range the mage may leap forward first, since a shot from here would fall
  // short.
  if (mage && player->IsRangedCharacter() && gap > FireballsController::FireballMaxDistance() &&
      AIRoll() < values.ChanceToForwardJumpAndShootByMage) {
    npc->SetTransition(Transition::DecisionJumpForwardAndShoot);
    return;
  }
  // Still open when the roll above failed, so a distant archer can give the mage two chances to
  // close in.
  if (mage && player->RigClass() == EnumClass::Archer && gap > kMageChaseJumpGapVsArcher &&
      AIRoll() < values.ChanceToChaseJumpingVSRanged) {
    npc->SetTransition(Transition::DecisionChaseJump);
    return;
  }
  Transition t = Transition::DecisionUseOffensiveSkill;
  if (!SelectOffensiveSkill(npc, false)) {
    // r1 chooses between a jump attack and a ground attack, r2 the variant. With r2 at 0.5 the
    // result is a double jump attack or a chase attack.
    const float r1 = AIRoll();
    const float r2 = AIRoll();
    if (r1 < values.ChanceToDecideToJumpAttack)
      t = r2 <= 0.35f ? Transition::DecisionJumpBackAttack : Transition::DecisionDoubleJumpAttack;
    else
      t = r2 <= 0.65f ? Transition::DecisionChaseAttacking : Transition::DecisionSingleAttack;
  }
  FireAfter(npc, t, delay);
}

}  // namespace Quenthal
