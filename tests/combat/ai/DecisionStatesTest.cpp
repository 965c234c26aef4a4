// The decision states: what a computer fighter chooses next from what it
// did last, with the rolls scripted in the order the states draw them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ai/decisions/FSMMakeDecisionStates.h"
#include "combat/fight/GameManager.h"
#include "combat/skills/FireballsController.h"
#include "config/EnumNames.h"
#include "tests/combat/ai/DecisionFixture.h"

namespace Quenthal::Testing {
namespace {

using T = Transition;
using S = StateID;

// Puts a fighter in the decision state of its class with a chosen previous state, scripts the
// rolls and checks which state the choice leads to. Most tests call Reason once and look at the
// machine; those about delays play frames, because a delayed choice fires later than the call that
// made it.
class DecisionStatesTest : public DecisionFixture {
 protected:
  // Each choice has its edge here, since a transition without one leaves the machine in
  // MakeDecision. The melee table has the double and triple attacks and the double jump over,
  // which the ranged one lacks.
  static constexpr Pairs kMeleeTable = {
      {T::DecisionSingleAttack, S::BasicAttack},     {T::DecisionDoubleAttack, S::DoubleAttack},
      {T::DecisionTripleAttack, S::TripleAttack},    {T::DecisionJumpAttack, S::JumpAttack},
      {T::DecisionDoubleJumpAttack, S::DoubleJumpAttack}, {T::DecisionJumpOver, S::JumpOver},
      {T::DecisionChaseJump, S::ChaseJump},          {T::DecisionDoubleJumpOver, S::DoubleJumpOver},
      {T::DecisionIdle, S::Idle},                    {T::DecisionRunAway, S::RunAway},
      {T::DecisionUseOffensiveSkill, S::UseOffensiveSkill}, {T::SkillFinished, S::MakeDecision},
      {T::DecisionChase, S::ChasePlayer},            {T::DecisionChaseAttacking, S::ChaseAttacking},
  };
  // Has the edges of the ranged choices that melee fighters lack: the jump-back attack, the jump
  // forward to shoot and running away while jumping.
  static constexpr Pairs kRangedTable = {
      {T::DecisionSingleAttack, S::BasicAttack},     {T::DecisionJumpOver, S::JumpOver},
      {T::DecisionChaseJump, S::ChaseJump},          {T::DecisionRunAway, S::RunAway},
      {T::DecisionUseOffensiveSkill, S::UseOffensiveSkill}, {T::DecisionIdle, S::Idle},
      {T::DecisionDoubleJumpAttack, S::DoubleJumpAttack}, {T::DecisionJumpBackAttack, S::JumpBackAttack},
      {T::SkillFinished, S::MakeDecision},           {T::DecisionJumpForwardAndShoot, S::JumpForwardAttack},
      {T::DecisionChaseAttacking, S::ChaseAttacking}, {T::DecisionRunAwayJumping, S::RunAwayJumping},
  };

  // An npc at -gap/2 facing an opponent at +gap/2, its machine in the
  // decision state of its class after `previous`.
  struct Pair {
    CharacterBase* npc;
    CharacterBase* opponent;
    FSMSystem* machine;
  };
  Pair Decider(EnumClass cls, EnumClass opponentClass, float gap, StateID previous) {
    CharacterBase* npc = Npc(cls, -gap / 2);
    CharacterBase* opponent = ClassFighter(opponentClass, gap / 2, false);
    // Archer and mage decide by the ranged state; the other classes, the spearman and paladin
    // among them, use the melee one.
    const bool ranged = cls == EnumClass::Archer || cls == EnumClass::Mage;
    FSMSystem* machine = ranged ? Machine(npc, std::make_unique<FSMMakeDecisionRangedState>(), kRangedTable)
                                : Machine(npc, std::make_unique<FSMMakeDecisionState>(), kMeleeTable);
    // The choice depends on the state the fighter came from. Setting it by hand spares playing
    // that state first, but it has to be done before Reason runs.
    machine->PreviousStateID = previous;
    // Full health, whatever the team sizes make of the maximum.
    npc->HP = npc->MaxHP();
    return {npc, opponent, machine};
  }
};

struct DecisionCase {
  std::string name;
  EnumClass cls;
  EnumClass opponent;
  float gap;
  StateID previous;
  // In the order the state draws them. Adding, dropping or moving a draw in a decision state
  // shifts the meaning of all the rolls after it.
  std::vector<float> rolls;
  StateID expected;
  // Lowers the health to 9% of the maximum and makes the chance to run away 1.
  bool lowHealth = false;
  // Count stands for no skill used before.
  EnumSkillType lastUsed = EnumSkillType::Count;
};

TEST_F(DecisionStatesTest, EachPreviousStateLeadsToItsChoiceWithTheRollsInOrder) {
  using C = EnumClass;
  // Idle in reach shows the scheme. A first roll of 0.05 stays under the bound drawn by 0.5 and
  // gives a jump over, single at 0.4 and double at 0.41. At 0.9 it fails, and the last roll picks
  // the attack: 0.3 single, 0.6 double, 0.81 triple. Pairs such as 0.6 and 0.61, or 0.8 and 0.81,
  // lie on both sides of a limit that includes its bound, so a changed chance makes a row fail.
  const std::vector<DecisionCase> cases = {
      // Think about attacking, in reach: jump-over roll, its bound, then the attack.
      {"idle, in reach, single", C::WeaponShield, C::WeaponShield, 100, S::Idle,
       {0.9f, 0.5f, 0.9f, 0.9f, 0.9f, 0.3f}, S::BasicAttack},
      {"idle, in reach, double", C::WeaponShield, C::WeaponShield, 100, S::Idle,
       {0.9f, 0.5f, 0.9f, 0.9f, 0.9f, 0.6f}, S::DoubleAttack},
      {"idle, in reach, triple", C::WeaponShield, C::WeaponShield, 100, S::Idle,
       {0.9f, 0.5f, 0.9f, 0.9f, 0.9f, 0.81f}, S::TripleAttack},
      {"idle, in reach, jump over", C::WeaponShield, C::WeaponShield, 100, S::Idle, {0.05f, 0.5f, 0.4f}, S::JumpOver},
      {"idle, in reach, double jump over", C::WeaponShield, C::WeaponShield, 100, S::Idle,
       {0.05f, 0.5f, 0.41f}, S::DoubleJumpOver},
      {"in reach, jump attack after its 0.4", C::WeaponShield, C::WeaponShield, 100, S::Idle,
       {0.9f, 0.5f, 0.9f, 0.4f, 0.1f, 0.3f}, S::JumpAttack},
      // Out of reach: a chase, here with no delay drawn.
      {"idle, out of reach, chase", C::WeaponShield, C::WeaponShield, 600, S::Idle, {0, 0.9f, 0.5f}, S::ChasePlayer},
      {"triple, out of reach, chase attacking", C::Spearman, C::WeaponShield, 600, S::TripleAttack,
       {0, 0.9f, 0.05f}, S::ChaseAttacking},
      // Choose an attack straight away.
      {"jump over, far, jump attack", C::WeaponShield, C::WeaponShield, 600, S::JumpOver,
       {0.9f, 0.1f, 0.3f}, S::JumpAttack},
      {"jump attack, far, double jump attack", C::WeaponShield, C::WeaponShield, 600, S::JumpAttack,
       {0.9f, 0.1f, 0.31f}, S::DoubleJumpAttack},
      {"counter, far, chase attacking within k", C::WeaponShield, C::WeaponShield, 600, S::CounterAttack,
       {0.9f, 0.5f, 0.8f}, S::ChaseAttacking},
      {"counter, far, single beyond k", C::WeaponShield, C::WeaponShield, 600, S::CounterAttack,
       {0.9f, 0.5f, 0.81f}, S::BasicAttack},
      {"far archer, chase jump", C::WeaponShield, C::Archer, 400, S::DoubleJumpAttack, {0.7f}, S::ChaseJump},
      {"near archer, no chase jump roll", C::WeaponShield, C::Archer, 200, S::DoubleJumpAttack,
       {0.9f, 0.9f, 0.9f, 0.1f}, S::BasicAttack},
      // After a chase: the jump-over roll is drawn before its bound.
      {"chase, jump over", C::Reaper, C::WeaponShield, 600, S::ChasePlayer, {0.05f, 0, 0.4f}, S::JumpOver},
      {"chase attacking, attack", C::Reaper, C::Mage, 200, S::ChaseAttacking,
       {0.06f, 0, 0.9f, 0.9f, 0.9f, 0.9f}, S::TripleAttack},
      // After a skill, by class: one roll r.
      {"assassin after teleport, double", C::Assassin, C::WeaponShield, 100, S::UseOffensiveSkill,
       {0.6f}, S::DoubleAttack, false, EnumSkillType::ShadowTeleport},
      {"assassin after teleport, triple", C::Assassin, C::WeaponShield, 100, S::UseOffensiveSkill,
       {0.61f}, S::TripleAttack, false, EnumSkillType::ShadowTeleport},
      {"assassin, chase attacking", C::Assassin, C::WeaponShield, 100, S::UseOffensiveSkill, {0.5f}, S::ChaseAttacking},
      {"assassin vs ranged, chase attacking", C::Assassin, C::Archer, 100, S::UseOffensiveSkill,
       {0.9f}, S::ChaseAttacking},
      {"assassin, think", C::Assassin, C::WeaponShield, 100, S::UseOffensiveSkill,
       {0.9f, 0.05f, 0.5f, 0.4f}, S::JumpOver},
      {"spearman after skill, double", C::Spearman, C::WeaponShield, 100, S::UseOffensiveSkill,
       {0.4f}, S::DoubleAttack},
      {"spearman after skill, triple", C::Spearman, C::WeaponShield, 100, S::UseOffensiveSkill,
       {0.8f}, S::TripleAttack},
      {"spearman after skill, chase attacking", C::Spearman, C::WeaponShield, 100, S::UseOffensiveSkill,
       {0.81f}, S::ChaseAttacking},
      {"assassin after defence, double", C::Assassin, C::WeaponShield, 100, S::UseDefensiveSkill,
       {0.6f}, S::DoubleAttack},
      {"assassin after defence, triple", C::Assassin, C::WeaponShield, 100, S::UseDefensiveSkill,
       {0.61f}, S::TripleAttack},
      {"paladin after defence, think", C::Paladin, C::WeaponShield, 600, S::UseDefensiveSkill,
       {0, 0.9f, 0.5f}, S::ChasePlayer},
      // Any other previous state: no roll.
      {"chase jump vs archer", C::WeaponShield, C::Archer, 100, S::ChaseJump, {}, S::ChaseJump},
      {"chase jump vs mage", C::Shinobi, C::Mage, 100, S::ChaseJump, {}, S::ChaseJump},
      {"chase jump vs spearman", C::WeaponShield, C::Spearman, 100, S::ChaseJump, {}, S::Idle},
      {"first decision", C::Paladin, C::Reaper, 100, S::NullStateID, {}, S::Idle},
      {"after the skill reaction", C::Paladin, C::Reaper, 100, S::ReactToSkill, {}, S::Idle},
      // Low health with a run-away chance.
      {"low health, run away", C::WeaponShield, C::WeaponShield, 100, S::Idle, {1}, S::RunAway, true},
      // Ranged: think about attacking (a delay drawn), then the two rolls.
      {"archer, jump back attack", C::Archer, C::WeaponShield, 300, S::Idle, {0, 0.9f, 0.1f, 0.35f}, S::JumpBackAttack},
      {"archer, double jump attack", C::Archer, C::WeaponShield, 300, S::RunAwayJumping,
       {0, 0.9f, 0.1f, 0.36f}, S::DoubleJumpAttack},
      {"mage, chase attacking", C::Mage, C::WeaponShield, 300, S::UseOffensiveSkill,
       {0, 0.9f, 0.5f, 0.65f}, S::ChaseAttacking},
      {"mage, single", C::Mage, C::WeaponShield, 300, S::UseDefensiveSkill, {0, 0.9f, 0.5f, 0.66f}, S::BasicAttack},
      {"archer after jump attack, no delay", C::Archer, C::WeaponShield, 300, S::JumpAttack,
       {0.9f, 0.5f, 0.7f}, S::BasicAttack},
      {"archer after chase, jump over", C::Archer, C::WeaponShield, 300, S::ChaseAttacking, {0.025f}, S::JumpOver},
      {"archer after chase, attack", C::Archer, C::WeaponShield, 300, S::ChasePlayer,
       {0.03f, 0.9f, 0.5f, 0.1f}, S::ChaseAttacking},
      {"mage vs far archer, chase jump", C::Mage, C::Archer, 600, S::CounterAttack, {0.7f}, S::ChaseJump},
      {"mage vs near archer, no chase jump", C::Mage, C::Archer, 450, S::CounterAttack,
       {0.9f, 0.5f, 0.1f}, S::ChaseAttacking},
      {"archer vs far archer, no chase jump", C::Archer, C::Archer, 600, S::CounterAttack,
       {0.9f, 0.5f, 0.1f}, S::ChaseAttacking},
      {"ranged after chase jump", C::Mage, C::Archer, 300, S::ChaseJump, {}, S::Idle},
      {"ranged low health, run away", C::Archer, C::WeaponShield, 300, S::Idle, {1, 0.5f}, S::RunAway, true},
      {"ranged low health, run away jumping", C::Mage, C::WeaponShield, 300, S::Idle,
       {1, 0.51f}, S::RunAwayJumping, true},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p = Decider(c.cls, c.opponent, c.gap, c.previous);
    // Matters to the assassin after an offensive skill: with the teleport 0.6 gives a double and
    // 0.61 a triple attack, while without it 0.5 gives the attacking chase.
    p.npc->Skeleton->lastUsedSkill = c.lastUsed;
    if (c.lowHealth) {
      // At full health the run-away roll is not drawn, so only the low-health rows begin with a
      // roll for it.
      p.npc->HP = p.npc->MaxHP() * 0.09f;
      // With a chance of 1 even the highest roll, 1, passes. The ranged fighters then draw another
      // roll, where 0.5 runs away and 0.51 does so jumping.
      p.npc->AIValues->ChanceToDecideToRunAway = 1;
    }
    rolls->PushValues({});
    for (float r : c.rolls) rolls->PushValue(r);
    // One call and no frames played: the choice has to fire within it, so these rows cover what is
    // chosen and not the waiting.
    p.machine->CurrentState()->Reason(p.opponent, p.npc);
    EXPECT_EQ(EnumName(p.machine->CurrentStateID()), EnumName(c.expected));
    // A roll left over means the branch drew fewer than scripted. The loop below drains it, so one
    // failing row does not upset the next.
    EXPECT_EQ(rolls->PendingValues(), 0u);
    while (rolls->PendingValues() > 0) rolls->Value();
  }
}

TEST_F(DecisionStatesTest, MageFartherThanItsFireballsFlyJumpsForwardAndShoots) {
  // Taken from the fireballs' own limit, so the case stays just out of range when that limit
  // changes.
  const float gap = FireballsController::FireballMaxDistance() + 50;
  // Both fighters have to fit into the arena at this gap; if the limit grows too far, the test
  // stops here instead of failing for another reason.
  ASSERT_LT(gap, 1800.0f) << "the arena is too small for the case";
  Pair p = Decider(EnumClass::Mage, EnumClass::Mage, gap, StateID::JumpOver);
  // One roll is enough: out of range, the mage tries the jump forward before the rolls for its
  // other attacks.
  rolls->PushValues({0.19f});
  p.machine->CurrentState()->Reason(p.opponent, p.npc);
  EXPECT_EQ(p.machine->CurrentStateID(), StateID::JumpForwardAttack);
  EXPECT_EQ(rolls->PendingValues(), 0u);
}

TEST_F(DecisionStatesTest, MeleeDecisionAfterAChaseIsNeverIdle) {
  // Unscripted rolls from the fixed stream, over every opponent and gap.
  const EnumClass opponents[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Assassin};
  // The gaps run from within reach to far away, so both the attack and the chase branches come up.
  const float gaps[] = {80, 250, 450, 900};
  for (StateID previous : {StateID::ChasePlayer, StateID::ChaseAttacking})
    for (EnumClass opponent : opponents)
      for (float gap : gaps)
        for (int i = 0; i < 5; ++i) {
          // A new pair for each draw, because a decision state decides once per visit. The loops
          // make 160 decisions in all.
          Pair p = Decider(EnumClass::Reaper, opponent, gap, previous);
          p.machine->CurrentState()->Reason(p.opponent, p.npc);
          // Idle is the fallback for previous states without a branch of their own, so reaching it
          // here would mean the chase branch was missed.
          EXPECT_NE(p.machine->CurrentStateID(), StateID::Idle) << EnumName(opponent) << " at " << gap;
          // Still being in the decision state means that no transition fired, or that the one
          // fired has no edge.
          EXPECT_NE(p.machine->CurrentStateID(), StateID::MakeDecision) << "decided nothing";
        }
}

TEST_F(DecisionStatesTest, OneDecisionPerVisit) {
  for (bool ranged : {false, true}) {
    SCOPED_TRACE(ranged ? "ranged" : "melee");
    Pair p = Decider(ranged ? EnumClass::Archer : EnumClass::WeaponShield, EnumClass::WeaponShield, 600, StateID::Idle);
    // Equal bounds fix the wait at 0.5 s whatever the delay roll is.
    p.npc->AIValues->MakeDecisionMinDelay = 0.5f;
    p.npc->AIValues->MakeDecisionMaxDelay = 0.5f;
    // Delay, then the choice.
    if (ranged)
      rolls->PushValues({0, 0.9f, 0.5f, 0.1f});
    else
      rolls->PushValues({0, 0.9f, 0.5f});
    Play(p.npc, p.opponent, 1);
    // All rolls are drawn in the first frame: the choice is made at once and only its firing
    // waits.
    EXPECT_EQ(rolls->PendingValues(), 0u);
    // A second decision of the visit would now fire at once.
    p.npc->AIValues->MakeDecisionMinDelay = 0;
    // The zero delay applies to decisions made from now on; the one already waiting keeps its 0.5
    // s.
    p.npc->AIValues->MakeDecisionMaxDelay = 0;
    Play(p.npc, p.opponent, 20);
    // After 21 frames, about 0.35 s, nothing may have fired yet.
    EXPECT_EQ(p.machine->CurrentStateID(), StateID::MakeDecision);
    Play(p.npc, p.opponent, 20);
    // After 41 frames the 0.5 s are over and the first choice fires: the last roll was 0.1 for the
    // archer, which attacks while chasing, and 0.5 for the melee fighter, which just chases.
    EXPECT_EQ(p.machine->CurrentStateID(), ranged ? StateID::ChaseAttacking : StateID::ChasePlayer);
  }
}

TEST_F(DecisionStatesTest, DelayedDecisionWaitsStandingAndFiresOnlyInTheSameVisit) {
  struct Case {
    std::string name;
    // Goes to Idle while the choice is still waiting.
    bool leave;
    // Returns to the decision before the wait is over, which makes it a new visit to the same
    // state.
    bool comeBack;
    StateID expected;
  };
  const std::vector<Case> cases = {
      {"stays", false, false, StateID::ChasePlayer},
      {"left for idle", true, false, StateID::Idle},
      {"left and came back", true, true, StateID::MakeDecision},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p = Decider(EnumClass::WeaponShield, EnumClass::WeaponShield, 600, StateID::Idle);
    DecisionTargetState* idle = Target(p.machine, StateID::Idle);
    // The way back into the decision for the last case.
    idle->AddTransition(Transition::IdleFinished, StateID::MakeDecision);
    p.npc->AIValues->MakeDecisionMinDelay = 0.5f;
    p.npc->AIValues->MakeDecisionMaxDelay = 0.5f;
    rolls->PushValues({0, 0.9f, 0.5f});
    // One frame is enough to make the choice and start its wait.
    Play(p.npc, p.opponent, 1);
    // The fighter stands still during the wait instead of going on with its last movement.
    EXPECT_EQ(p.npc->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);
    EXPECT_EQ(p.machine->CurrentStateID(), StateID::MakeDecision);
    if (c.leave) p.npc->SetTransition(Transition::DecisionIdle);
    if (c.comeBack) p.npc->SetTransition(Transition::IdleFinished);
    // Time passes; the new visit is not asked to decide.
    Frames(45);
    // The last case is the subtle one: the machine is in MakeDecision again, so checking the state
    // alone would let the old choice through. It has to belong to the visit that made it.
    EXPECT_EQ(p.machine->CurrentStateID(), c.expected);
  }
}

TEST_F(DecisionStatesTest, DelayedDecisionOfAFighterWhoseMachineWasRebuiltIsDropped) {
  Pair p = Decider(EnumClass::WeaponShield, EnumClass::WeaponShield, 600, StateID::Idle);
  p.npc->AIValues->MakeDecisionMinDelay = 0.5f;
  p.npc->AIValues->MakeDecisionMaxDelay = 0.5f;
  rolls->PushValues({0, 0.9f, 0.5f});
  // Leaves a choice waiting that was made in the first machine.
  Play(p.npc, p.opponent, 1);
  // A new opponent's set-up gives the fighter a new machine, also deciding.
  FSMSystem* rebuilt = Machine(p.npc, std::make_unique<FSMMakeDecisionState>(), kMeleeTable);
  Frames(45);
  // The waiting choice belongs to the old machine. Were only the fighter and its current state
  // looked at, it would fire into the new one, which is also deciding.
  EXPECT_EQ(rebuilt->CurrentStateID(), StateID::MakeDecision);
}

TEST_F(DecisionStatesTest, SumoChargeTowardTheNearFacedEdgeGivesNoSkill) {
  struct Case {
    std::string name;
    bool sumo;
    // A negative value puts the fighter 1200 from the faced edge.
    float roomAhead;  // from the faced edge
    bool faceLeft;
    StateID expected;
  };
  // The limit lies between 300 and 460 of room ahead. It counts only in sumo and only toward the
  // faced edge, on either side.
  const std::vector<Case> cases = {
      {"sumo, near the edge ahead", true, 300, false, StateID::BasicAttack},
      {"sumo, near the edge ahead, facing left", true, 300, true, StateID::BasicAttack},
      {"sumo, room ahead", true, 460, false, StateID::UseOffensiveSkill},
      {"sumo, far from the faced edge", true, -1, false, StateID::UseOffensiveSkill},
      {"no sumo, near the edge ahead", false, 300, false, StateID::UseOffensiveSkill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.sumo) {
      CurrentFight::CurrentGameType = GameType::SpecialGameEvent;
      CurrentFight::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
    }
    // Coming from JumpOver, the fighter chooses an attack straight away, without a delay or a
    // jump-over roll first.
    Pair p = Decider(EnumClass::WeaponShield, EnumClass::WeaponShield, 100, StateID::JumpOver);
    GiveSkill(p.npc, EnumSkillType::Charge, 1);
    // Makes the skill roll pass, so only the edge can decide against the charge.
    p.npc->AIValues->ChanceToUseOffensiveSkill = 1;
    p.npc->Skeleton->IsFlipped = c.faceLeft;
    // Place the pair so the faced edge is roomAhead away (the far edge when
    // the room is negative); the opponent stays in reach.
    const float edge = c.faceLeft ? p.npc->LeftMaxPosition() : p.npc->RightMaxPosition();
    const float ahead = c.faceLeft ? -1.0f : 1.0f;
    const float room = c.roomAhead >= 0 ? c.roomAhead : 1200;
    // Facing right with 300 of room, the fighter stands at the right edge minus 300 and the
    // opponent at minus 200; facing left the same holds from the left edge, with plus signs.
    const float x = edge - ahead * room;
    p.npc->GetTransform()->SetPosition({x, -70, 0});
    p.opponent->GetTransform()->SetPosition({x + ahead * 100, -70, 0});
    rolls->PushValue(0);
    // Picks the first candidate, and the charge is the only skill given.
    rolls->PushInt(0);
    // When the charge is dropped, the choice goes on to the ordinary attacks with three more
    // rolls, and 0.1 ends in the single attack.
    if (c.expected == StateID::BasicAttack) rolls->PushValues({0.9f, 0.9f, 0.1f});
    p.machine->CurrentState()->Reason(p.opponent, p.npc);
    EXPECT_EQ(EnumName(p.machine->CurrentStateID()), EnumName(c.expected));
    // SkillToUse is set before the edge is looked at and is not cleared afterwards, so it holds
    // the charge even when a basic attack follows.
    EXPECT_EQ(p.npc->SkillToUse, EnumSkillType::Charge) << "the pick is kept";
    EXPECT_EQ(rolls->PendingValues(), 0u);
    EXPECT_EQ(rolls->PendingInts(), 0u);
    // The game type and event are shared state; without this the case that is not sumo would still
    // run as sumo.
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    CurrentFight::CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
  }
}

TEST_F(DecisionStatesTest, SkillSelectionTakesReadyOffensiveSkillsWithPointsOnly) {
  struct Case {
    std::string name;
    // Either wait alone is enough to keep skills out of the choice.
    float skillsDelay;
    float betweenDelay;
    std::vector<float> rolls;
    StateID expected;
  };
  // Offered: Charge (ready, points), Stabs (cooling down), SpearThrow with
  // no points, ElectricField (not offensive), PowerField (default skill, -1).
  const std::vector<Case> cases = {
      {"picks among the two", 0, 0, {0.25f}, StateID::UseOffensiveSkill},
      {"chance fails", 0, 0, {0.26f, 0.9f, 0.9f, 0.1f}, StateID::BasicAttack},
      {"skills delay runs", 0.1f, 0, {0.9f, 0.9f, 0.1f}, StateID::BasicAttack},
      {"between-skills delay runs", 0, 0.1f, {0.9f, 0.9f, 0.1f}, StateID::BasicAttack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Coming from CounterAttack, the choice of an attack begins at once, and its first roll is the
    // one for a skill.
    Pair p = Decider(EnumClass::WeaponShield, EnumClass::WeaponShield, 100, StateID::CounterAttack);
    GiveSkill(p.npc, EnumSkillType::Charge, 1);
    // The last argument leaves a cool-down running, so Stabs is offered but not ready.
    GiveSkill(p.npc, EnumSkillType::Stabs, 2, 3);
    GiveSkill(p.npc, EnumSkillType::SpearThrow, 3);
    (*p.npc->SkillsDistributedPoints)[EnumSkillType::SpearThrow] = 0;
    GiveSkill(p.npc, EnumSkillType::ElectricField, 4);
    GiveSkill(p.npc, EnumSkillType::PowerField, 5);
    (*p.npc->SkillsDistributedPoints)[EnumSkillType::PowerField] = -1;
    p.npc->AIValues->SkillsTimeDelay = c.skillsDelay;
    p.npc->AIValues->BetweenSkillsDelay = c.betweenDelay;
    // The chance includes its bound: 0.25 passes and 0.26 fails and goes on to the attack rolls.
    // While a wait runs the skill roll is not drawn at all, so those rows have three rolls instead
    // of four.
    for (float r : c.rolls) rolls->PushValue(r);
    // Pushed for each case, but drawn only when a skill is being picked.
    rolls->PushInt(1);
    p.machine->CurrentState()->Reason(p.opponent, p.npc);
    EXPECT_EQ(EnumName(p.machine->CurrentStateID()), EnumName(c.expected));
    EXPECT_EQ(rolls->PendingValues(), 0u);
    if (c.expected == StateID::UseOffensiveSkill) {
      // Two candidates, in type order; the scripted index 1 is the second.
      EXPECT_EQ(p.npc->SkillToUse, EnumSkillType::PowerField);
      EXPECT_EQ(rolls->PendingInts(), 0u);
    } else {
      // Uses up the index that no pick has drawn, so it does not reach the next case.
      rolls->Range(0, 10);
    }
  }
}

}  // namespace
}  // namespace Quenthal::Testing
