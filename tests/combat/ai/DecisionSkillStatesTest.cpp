// The skill states, the answer to the opponent's ranged skills and the die
// state, through a fighter pair with the rolls scripted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ai/decisions/FSMDieState.h"
#include "combat/ai/decisions/FSMReactToSkillState.h"
#include "combat/ai/decisions/FSMSkillStates.h"
#include "config/EnumNames.h"
#include "tests/combat/ai/DecisionFixture.h"

namespace Quenthal::Testing {
namespace {

using T = Transition;
using S = StateID;
using K = EnumSkillType;

// Runs the real skill, reaction and die states in small hand-made machines. The skill tests start
// in a target state that stands for the decision and counts its entries, then go through Enter and
// step frame by frame; the reaction tests call Reason directly, so one call is one decision.
class DecisionSkillStatesTest : public DecisionFixture {
 protected:
  struct Pair {
    CharacterBase* npc;
    CharacterBase* opponent;
    FSMSystem* machine;
  };

  // A fighter deciding, with both skill states to go to; the opponent
  // `gap` to its right.
  Pair SkillUser(float gap, bool isEnemy = true) {
    // The pair is placed evenly around zero, so the distance is exactly the gap: 300 puts the npc
    // at -150 and the opponent at 150.
    CharacterBase* npc = Npc(EnumClass::WeaponShield, -gap / 2, isEnemy);
    CharacterBase* opponent = ClassFighter(EnumClass::WeaponShield, gap / 2, !isEnemy);
    std::vector<std::unique_ptr<FSMState>> skills;
    skills.push_back(std::make_unique<FSMOffensiveSkill>());
    skills.push_back(std::make_unique<FSMDefensiveSkill>());
    // Each skill state needs its own edge back to the decision; without it SkillFinished would
    // leave the machine where it is.
    for (auto& s : skills) s->AddTransition(T::SkillFinished, S::MakeDecision);
    // The table below belongs to this starting state. Its SkillFinished edge leads back to itself,
    // so a second SkillFinished fired in the same frame counts as another entry.
    FSMSystem* machine = Machine(npc, std::make_unique<DecisionTargetState>(S::MakeDecision),
                                 {{T::DecisionUseOffensiveSkill, S::UseOffensiveSkill},
                                  {T::DecisionUseDefensiveSkill, S::UseDefensiveSkill},
                                  {T::SkillFinished, S::MakeDecision}},
                                 std::move(skills));
    return {npc, opponent, machine};
  }

  // Enters the skill state; the entry draws whether the chase jumps.
  static void Enter(const Pair& p, bool defensive, EnumSkillType skill) {
    // The skill is set before the transition, because the state entered works with whatever
    // SkillToUse holds.
    p.npc->SkillToUse = skill;
    p.npc->SetTransition(defensive ? T::DecisionUseDefensiveSkill : T::DecisionUseOffensiveSkill);
  }

  // Reads the cool-down timer, so it tells something only for a skill given through
  // GiveCountedSkill, and the skill has to be on the rig for the lookup.
  static bool Used(const CharacterBase* npc, EnumSkillType skill) {
    return npc->Skeleton->Skills.at(skill)->Skill_CD_Timer > 0;
  }

  // Gives the skill with a cool-down, so a use shows on its timer.
  static void GiveCountedSkill(CharacterBase* npc, EnumSkillType skill, int32_t button) {
    GiveSkill(npc, skill, button);
    // Five is far longer than the few frames a test plays, so the timer is still above zero when
    // it is checked.
    npc->Skeleton->Skills.at(skill)->Skill_CD = 5;
  }
};

TEST_F(DecisionSkillStatesTest, EnteredWhileADelayRunsLeavesInItsFirstReason) {
  struct Case {
    bool defensive;
    float skillsDelay;
    float betweenDelay;
    int decisionEntries;  // both delays: the second firing re-enters
  };
  // With both delays running, the first check fires SkillFinished and enters the decision, then
  // the second check fires it again from there, which makes two entries. With one delay there is a
  // single entry. Both skill states follow the same rule.
  const std::vector<Case> cases = {
      {false, 1, 0, 1}, {false, 0, 1, 1}, {false, 1, 1, 2},
      {true, 1, 0, 1},  {true, 0, 1, 1},  {true, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.defensive ? "defensive" : "offensive") << " " << c.skillsDelay << "/"
                                    << c.betweenDelay);
    Pair p = SkillUser(300);
    GiveCountedSkill(p.npc, K::PowerField, 1);
    p.npc->AIValues->SkillsTimeDelay = c.skillsDelay;
    p.npc->AIValues->BetweenSkillsDelay = c.betweenDelay;
    // A roll of 0.9 means no jump on the chase, while 0.5 in the jump test means one. The entry
    // draws it even though the state leaves at once.
    rolls->PushValue(0.9f);
    Enter(p, c.defensive, K::PowerField);
    ASSERT_EQ(p.machine->CurrentStateID(), c.defensive ? S::UseDefensiveSkill : S::UseOffensiveSkill);
    Step(p.npc, p.opponent);
    EXPECT_EQ(p.machine->CurrentStateID(), S::MakeDecision);
    EXPECT_EQ(Target(p.machine, S::MakeDecision)->entries, c.decisionEntries);
    // Leaving because of a delay must not spend the skill.
    EXPECT_FALSE(Used(p.npc, K::PowerField));
    EXPECT_EQ(rolls->PendingValues(), 0u);
  }
}

TEST_F(DecisionSkillStatesTest, SetUpDecidesHowCloseToGetAndWhenTheSkillGoesOff) {
  // Negative, so it cannot be mistaken for a distance.
  constexpr float kAtOnce = -1;  // used in the set-up frame
  struct Case {
    std::string name;
    bool defensive;
    EnumSkillType skill;
    // The side matters for the offensive nova: an enemy draws a roll for it, a hero draws none and
    // takes the plain reach of 400.
    bool isEnemy;
    std::vector<float> setupRolls;
    // The distance within which the skill goes off once the chase has begun.
    float reach;
  };
  // The nova rows trace its rolls. For an offensive enemy 0.09 uses it at once, 0.44 draws a
  // second roll whose 0.5 gives a reach of 600, and 0.45 falls to the plain 400. The defensive
  // nova draws for a hero too, and there the drawn reach holds up to 0.64, with 0.5 giving 700.
  // Precise blow differs between the states: the offensive one closes to 150, the defensive one
  // uses it at once.
  const std::vector<Case> cases = {
      {"offensive charge", false, K::Charge, true, {}, 750},
      {"offensive electric field", false, K::ElectricField, true, {}, kAtOnce},
      {"offensive whirlwind", false, K::Whirldwind, true, {}, kAtOnce},
      {"offensive power field", false, K::PowerField, true, {}, kAtOnce},
      {"offensive precise blow", false, K::PreciseBlow, true, {}, 150},
      {"offensive nova, enemy, at once", false, K::Nova, true, {0.09f}, kAtOnce},
      {"offensive nova, enemy, drawn reach", false, K::Nova, true, {0.44f, 0.5f}, 600},
      {"offensive nova, enemy, plain reach", false, K::Nova, true, {0.45f}, 400},
      {"offensive nova, hero", false, K::Nova, false, {}, 400},
      {"offensive stabs", false, K::Stabs, true, {}, 250},
      {"offensive bash", false, K::Bash, true, {}, 500},
      {"offensive charm", false, K::Charm, true, {}, 200},
      {"offensive other", false, K::SuperShot, true, {}, kAtOnce},
      {"defensive charge", true, K::Charge, true, {}, 750},
      {"defensive electric field", true, K::ElectricField, true, {}, kAtOnce},
      {"defensive whirlwind", true, K::Whirldwind, true, {}, kAtOnce},
      {"defensive power field", true, K::PowerField, true, {}, kAtOnce},
      {"defensive precise blow", true, K::PreciseBlow, true, {}, kAtOnce},
      {"defensive nova, at once", true, K::Nova, false, {0.09f}, kAtOnce},
      {"defensive nova, drawn reach", true, K::Nova, false, {0.64f, 0.5f}, 700},
      {"defensive nova, plain reach", true, K::Nova, false, {0.65f}, 400},
      {"defensive stabs", true, K::Stabs, true, {}, 250},
      {"defensive bash", true, K::Bash, true, {}, 500},
      {"defensive charm", true, K::Charm, true, {}, 200},
      {"defensive other", true, K::Heal, true, {}, kAtOnce},
  };
  // Beyond and within the reach by more than the steps the npc takes.
  constexpr float kMargin = 60;
  // A quick match: the opponent's skill starts without the story fights'
  // warning, so a use shows on its timer in the frame it is asked for.
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  for (const Case& c : cases) {
    for (bool within : {false, true}) {
      // A skill used in the set-up frame has no reach to test from both sides, so one run is
      // enough.
      if (c.reach == kAtOnce && within) continue;
      SCOPED_TRACE(c.name + (c.reach == kAtOnce ? "" : within ? ", within" : ", beyond"));
      // For the charge's reach of 750 this gives gaps of 810 and 690.
      const float gap = c.reach == kAtOnce ? 300 : c.reach + (within ? -kMargin : kMargin);
      Pair p = SkillUser(gap, c.isEnemy);
      GiveCountedSkill(p.npc, c.skill, 1);
      // Scripted rolls are drawn in the order they are pushed, so the entry's jump roll has to
      // come before those of the set-up.
      rolls->PushValue(0.9f);  // no jumps on the chase
      for (float r : c.setupRolls) rolls->PushValue(r);
      Enter(p, c.defensive, c.skill);
      Step(p.npc, p.opponent);
      // The set-up takes its rolls in the first frame, before any chasing.
      EXPECT_EQ(rolls->PendingValues(), 0u);
      if (c.reach == kAtOnce) {
        EXPECT_TRUE(Used(p.npc, c.skill)) << "in the set-up frame";
        continue;
      }
      // Even a fighter already within reach does not use the skill in the set-up frame; it takes
      // the chase step that follows.
      EXPECT_FALSE(Used(p.npc, c.skill)) << "after the chase only";
      Step(p.npc, p.opponent);
      // At a gap of 690 the charge goes off in this frame; at 810 the fighter is still on its way.
      EXPECT_EQ(Used(p.npc, c.skill), within);
      // Used after reaching: the next Reason finishes.
      Step(p.npc, p.opponent);
      // Checked both ways: beyond the reach the state must still be chasing, not finished without
      // having used the skill.
      EXPECT_EQ(p.machine->CurrentStateID() == S::MakeDecision, within);
    }
  }
}

TEST_F(DecisionSkillStatesTest, ChaseJumpsOnceTheRigAcceptsAndPlansTheSecondJumpThen) {
  for (bool refusedFirst : {false, true}) {
    SCOPED_TRACE(refusedFirst ? "first press refused" : "first press taken");
    // The gap is far beyond the charge's reach of 750, so the state keeps chasing through all the
    // frames played here.
    Pair p = SkillUser(1400);
    GiveCountedSkill(p.npc, K::Charge, 1);
    SkeletonController* rig = p.npc->Skeleton.Get();
    rolls->PushValue(0.5f);  // jumps on the chase
    Enter(p, false, K::Charge);
    Step(p.npc, p.opponent);  // set-up
    // The jump was decided on entry, but the set-up frame does not press it yet.
    EXPECT_FALSE(rig->IsWhileJump);
    rolls->PushValues({0.5f, 0});  // a second jump, 0.25 s later
    if (refusedFirst) {
      // Makes the rig turn the press down, so the state has to try again in a later frame.
      rig->IsJumpAvailable = false;
      Step(p.npc, p.opponent);
      EXPECT_FALSE(rig->IsWhileJump);
      EXPECT_EQ(rolls->PendingValues(), 2u) << "a refused jump plans nothing";
      rig->IsJumpAvailable = true;
    }
    // This is the press the rig takes. The second jump is planned in the same frame, so both rolls
    // are gone right after it.
    Step(p.npc, p.opponent);
    EXPECT_TRUE(rig->IsWhileJump);
    EXPECT_EQ(rolls->PendingValues(), 0u);
  }
}

TEST_F(DecisionSkillStatesTest, SkillWithoutDurationUsedAtOnceFinishesNextFrame) {
  for (bool defensive : {false, true}) {
    SCOPED_TRACE(defensive ? "defensive" : "offensive");
    Pair p = SkillUser(300);
    GiveCountedSkill(p.npc, K::PowerField, 1);
    rolls->PushValue(0.9f);
    Enter(p, defensive, K::PowerField);
    Step(p.npc, p.opponent);
    // The skill went off in this frame, but the state looks for the end only in its next Reason,
    // so even a skill without duration holds the state for one more frame.
    EXPECT_NE(p.machine->CurrentStateID(), S::MakeDecision);
    Step(p.npc, p.opponent);
    EXPECT_EQ(p.machine->CurrentStateID(), S::MakeDecision);
  }
}

TEST_F(DecisionSkillStatesTest, DefensiveStateAskedForASkillTheRigLacksFinishesAtOnce) {
  Pair p = SkillUser(300);
  rolls->PushValue(0.9f);
  // Bash has not been given to this rig. The state has to finish in its first frame, since waiting
  // for a skill that cannot go off would hold the fighter there.
  Enter(p, true, K::Bash);
  Step(p.npc, p.opponent);
  EXPECT_EQ(p.machine->CurrentStateID(), S::MakeDecision);
  EXPECT_EQ(rolls->PendingValues(), 0u);
}

TEST_F(DecisionSkillStatesTest, SynergySkillGoesOffWhenItsRollAllows) {
  struct Case {
    std::string name;
    EnumSkillType skill;
    // The partner skill that may go off during the set-up of the skill asked for; the test looks
    // at this one's timer.
    EnumSkillType paired;
    bool pairedOnRig;
    std::vector<float> rolls;
    bool pressed;
  };
  // The chance includes its bound: 0.7 presses the partner and 0.71 does not. Precise blow and
  // shadow jump are partners in both directions.
  const std::vector<Case> cases = {
      {"precise blow, roll at the chance", K::PreciseBlow, K::ShadowJump, true, {0.7f}, true},
      {"precise blow, roll above", K::PreciseBlow, K::ShadowJump, true, {0.71f}, false},
      {"shadow jump pairs back", K::ShadowJump, K::PreciseBlow, true, {0.1f}, true},
      {"shuriken toss, teleport", K::ShurikenToss, K::ShadowTeleport, true, {0.1f}, true},
      {"pair not on the rig: no roll", K::PreciseBlow, K::ShadowJump, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At this distance precise blow, with its reach of 150, is still chasing, so a partner used
    // now comes from the synergy roll.
    Pair p = SkillUser(1000);
    GiveCountedSkill(p.npc, c.skill, 1);
    if (c.pairedOnRig) GiveCountedSkill(p.npc, c.paired, 2);
    rolls->PushValue(0.9f);
    for (float r : c.rolls) rolls->PushValue(r);
    Enter(p, false, c.skill);
    Step(p.npc, p.opponent);
    // Without the partner on the rig there is no timer to look up.
    if (c.pairedOnRig) {
      EXPECT_EQ(Used(p.npc, c.paired), c.pressed);
    }
    EXPECT_EQ(rolls->PendingValues(), 0u);
  }
}

TEST_F(DecisionSkillStatesTest, SkillReactionByClass) {
  struct Case {
    std::string name;
    EnumClass cls;
    bool sumo;
    std::vector<EnumSkillType> ready;
    // Given with a cool-down of 2 already running, so the skill is on the rig but not ready.
    std::vector<EnumSkillType> coolingDown;
    std::vector<float> rolls;
    StateID expected;
    // Count stands for no skill expected, and SkillToUse is then not checked.
    EnumSkillType skill = K::Count;
  };
  using C = EnumClass;
  // A roll is drawn only for a skill that can be used: the shield with its charge cooling down
  // goes to the chase jump without drawing, while a ready charge passes at 0.75 and fails at 0.76.
  // The spearman rolls for the jump-back attack first and for the skill second, so 0.66 then 0.65
  // ends in the skill. The assassin and the shinobi try the charge, then the field, each with a
  // roll of its own.
  const std::vector<Case> cases = {
      {"shield charges", C::WeaponShield, false, {K::Charge}, {}, {0.75f}, S::UseOffensiveSkill, K::Charge},
      {"shield's charge roll fails", C::WeaponShield, false, {K::Charge}, {}, {0.76f}, S::ChaseJump},
      {"shield's charge cooling down", C::WeaponShield, false, {}, {K::Charge}, {}, S::ChaseJump},
      {"shield in sumo raises its field", C::WeaponShield, true, {K::Charge, K::PowerField}, {},
       {0.5f}, S::UseOffensiveSkill, K::PowerField},
      {"shield in sumo without a field", C::WeaponShield, true, {K::Charge}, {}, {}, S::ChaseJump},
      {"spearman jumps back", C::Spearman, false, {K::JumpBack}, {}, {0.65f}, S::JumpBackAttack},
      {"spearman's jump-back skill", C::Spearman, false, {K::JumpBack}, {},
       {0.66f, 0.65f}, S::UseOffensiveSkill, K::JumpBack},
      {"archer without its skill", C::Archer, false, {}, {}, {0.66f}, S::ChaseJump},
      {"archer's skill roll fails", C::Archer, false, {K::JumpBack}, {}, {0.9f, 0.66f}, S::ChaseJump},
      {"reaper jumps back", C::Reaper, false, {}, {}, {0.6f}, S::JumpBackAttack},
      {"mage chase jumps", C::Mage, false, {}, {}, {0.7f}, S::ChaseJump},
      {"paladin jumps back", C::Paladin, false, {}, {}, {0.65f}, S::JumpBackAttack},
      {"assassin charges", C::Assassin, false, {K::Charge, K::PowerField}, {}, {0.7f}, S::UseOffensiveSkill, K::Charge},
      {"shinobi falls back on its field", C::Shinobi, false, {K::PowerField}, {K::Charge},
       {0.7f}, S::UseOffensiveSkill, K::PowerField},
      {"assassin, both rolls fail", C::Assassin, false, {K::Charge, K::PowerField}, {}, {0.8f, 0.8f}, S::ChaseJump},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sumo needs both values set: the special event as game type and sumo as the event.
    if (c.sumo) {
      CurrentFight::CurrentGameType = GameType::SpecialGameEvent;
      CurrentFight::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
    }
    CharacterBase* npc = Npc(c.cls, -150);
    CharacterBase* opponent = ClassFighter(EnumClass::Mage, 150, false);
    FSMSystem* machine = Machine(npc, std::make_unique<FSMReactToSkillState>(),
                                 {{T::DecisionUseOffensiveSkill, S::UseOffensiveSkill},
                                  {T::DecisionChaseJump, S::ChaseJump},
                                  {T::DecisionJumpBackAttack, S::JumpBackAttack}});
    int button = 1;
    for (EnumSkillType s : c.ready) GiveSkill(npc, s, button++);
    for (EnumSkillType s : c.coolingDown) GiveSkill(npc, s, button++, 2);
    // Both waits start above zero to show that the reaction clears them. Otherwise the skill state
    // it leads to would leave on its first Reason without using the skill.
    npc->AIValues->SkillsTimeDelay = 1;
    npc->AIValues->BetweenSkillsDelay = 1;
    for (float r : c.rolls) rolls->PushValue(r);
    // Reason is called directly, so the state reached does not get a step of its own before the
    // check.
    machine->CurrentState()->Reason(opponent, npc);
    EXPECT_EQ(EnumName(machine->CurrentStateID()), EnumName(c.expected));
    if (c.skill != K::Count) {
      EXPECT_EQ(EnumName(npc->SkillToUse), EnumName(c.skill));
    }
    EXPECT_EQ(npc->AIValues->SkillsTimeDelay, 0);
    EXPECT_EQ(npc->AIValues->BetweenSkillsDelay, 0);
    EXPECT_EQ(rolls->PendingValues(), 0u);
    // These values are shared by all fights, so they are put back before the next case, which may
    // not be sumo.
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    CurrentFight::CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
  }
}

TEST_F(DecisionSkillStatesTest, SkillReactionDecidesOncePerVisit) {
  CharacterBase* npc = Npc(EnumClass::Reaper, -150);
  CharacterBase* opponent = ClassFighter(EnumClass::Mage, 150, false);
  // A table without the jump-back attack: the choice fires and stays put.
  FSMSystem* machine = Machine(npc, std::make_unique<FSMReactToSkillState>(), {{T::DecisionChaseJump, S::ChaseJump}});
  // For a reaper 0.6 picks the jump-back attack, as in the table of reactions above.
  rolls->PushValues({0.6f});
  machine->CurrentState()->Reason(opponent, npc);
  ASSERT_EQ(machine->CurrentStateID(), S::ReactToSkill);
  // A second decision in the same visit would draw this roll, so it has to be still pending after
  // the call.
  rolls->PushValues({0.9f});
  machine->CurrentState()->Reason(opponent, npc);
  EXPECT_EQ(machine->CurrentStateID(), S::ReactToSkill);
  EXPECT_EQ(rolls->PendingValues(), 1u);
  // Takes the unspent roll out of the script.
  rolls->Value();
}

TEST_F(DecisionSkillStatesTest, DieStateHoldsAgainstEveryTransitionFiredThroughTheFighter) {
  CharacterBase* npc = Npc(EnumClass::WeaponShield, -150);
  CharacterBase* opponent = ClassFighter(EnumClass::WeaponShield, 150, false);
  // The table does have ways out for GotHit and DecisionIdle, so staying in DieSelf is not just a
  // matter of missing edges.
  FSMSystem* machine = Machine(npc, std::make_unique<FSMDieState>(),
                               {{T::GotHit, S::MakeDecision}, {T::DecisionIdle, S::Idle}});
  for (Transition t : {T::GotHit, T::DecisionIdle, T::DieSelf, T::OpponentGlacialCube}) {
    npc->SetTransition(t);
    Step(npc, opponent);
    EXPECT_EQ(machine->CurrentStateID(), S::DieSelf) << EnumName(t);
  }
  EXPECT_EQ(rolls->PendingValues(), 0u);
  // The shadow jump's direct call is the one way out.
  machine->PerformTransition(T::GotHit);
  // The same GotHit edge that did nothing through the fighter's SetTransition works on the machine
  // itself, so the hold does not lie in the machine's table.
  EXPECT_EQ(machine->CurrentStateID(), S::MakeDecision);
}

}  // namespace
}  // namespace Quenthal::Testing
