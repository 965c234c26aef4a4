// The decision, skill and die states inside the machine a fighter's class
// gets, driven by the fighter's own per-frame step.

#include <gtest/gtest.h>

#include "combat/ai/FSMSystem.h"
#include "config/EnumNames.h"
#include "tests/combat/ai/DecisionFixture.h"

namespace Quenthal::Testing {
namespace {

// Uses the machine that MakeFSM builds for the class instead of a hand-made table, so these tests
// also cover the states and edges a fighter gets in play.
class DecisionGraphTest : public DecisionFixture {
 protected:
  // A melee enemy with its class machine, deciding after the walk-in.
  CharacterBase* Enemy(float x) {
    CharacterBase* npc = Npc(EnumClass::WeaponShield, x);
    npc->MakeFSM();
    // The walk-in leaves Idle as the previous state, and the decision picks its branch by that
    // state.
    npc->SetTransition(Transition::EnterArenaMakeDecision);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
    return npc;
  }
};

TEST_F(DecisionGraphTest, DelayedChaseFiresAfterItsDelayOnTheFightersStep) {
  CharacterBase* npc = Enemy(-300);
  CharacterBase* opponent = ClassFighter(EnumClass::WeaponShield, 300, false);
  EXPECT_EQ(npc->FSMController->PreviousStateID, StateID::Idle);
  npc->AIValues->MakeDecisionMinDelay = 0.5f;
  npc->AIValues->MakeDecisionMaxDelay = 0.5f;
  // Both delay bounds are 0.5, so the wait is half a second whatever is drawn. The pair stands 600
  // apart, out of reach, and the last roll picks the plain chase.
  rolls->PushValues({0, 0.9f, 0.5f});
  int frames = 0;
  // The cap of 60 frames ends the loop if the choice does not fire.
  while (npc->FSMController->CurrentStateID() == StateID::MakeDecision && frames < 60) {
    npc->AIUpdateEnemy(opponent);
    host.Step();
    ++frames;
  }
  EXPECT_EQ(EnumName(npc->FSMController->CurrentStateID()), EnumName(StateID::ChasePlayer));
  // Half a second comes to about 30 frames; the bounds leave room for rounding but catch a choice
  // fired without its wait.
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 32);
  EXPECT_EQ(rolls->PendingValues(), 0u);
}

TEST_F(DecisionGraphTest, SkillStateEnteredWhileSkillsWaitReturnsToTheDecision) {
  CharacterBase* npc = Enemy(-300);
  CharacterBase* opponent = ClassFighter(EnumClass::WeaponShield, 300, false);
  // A skill wait still running makes the state leave on its first update instead of using the
  // skill.
  npc->AIValues->SkillsTimeDelay = 1;
  npc->SkillToUse = EnumSkillType::Charge;
  rolls->PushValue(0.9f);
  npc->SetTransition(Transition::DecisionUseOffensiveSkill);
  ASSERT_EQ(npc->FSMController->CurrentStateID(), StateID::UseOffensiveSkill);
  npc->AIUpdateEnemy(opponent);
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::MakeDecision);
  EXPECT_EQ(npc->FSMController->PreviousStateID, StateID::UseOffensiveSkill);
  EXPECT_EQ(rolls->PendingValues(), 0u);
}

TEST_F(DecisionGraphTest, DeadFightersMachineStaysInDieSelf) {
  CharacterBase* npc = Enemy(-300);
  CharacterBase* opponent = ClassFighter(EnumClass::WeaponShield, 300, false);
  npc->SetTransition(Transition::DieSelf);
  ASSERT_EQ(npc->FSMController->CurrentStateID(), StateID::DieSelf);
  // An update follows each transition, so neither an outside event nor the state's own step may
  // leave DieSelf.
  for (Transition t : {Transition::GotHit, Transition::EnterArenaMakeDecision, Transition::OpponentGlacialCube,
                       Transition::DecisionUseDefensiveSkill, Transition::DieSelf}) {
    npc->SetTransition(t);
    npc->AIUpdateEnemy(opponent);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::DieSelf) << EnumName(t);
  }
}

}  // namespace
}  // namespace Quenthal::Testing
