// The machine each class gets: its states in order and the tables that
// lead between them.

#include <gtest/gtest.h>

#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fighters/EnemyController.h"
#include "tests/combat/ai/AIFightFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using S = StateID;
using T = Transition;

// Checks the machine in two ways: by reading the states and their tables straight from it, and by
// driving a fighter through its transitions and looking at where it ends up.
class SetupGraphTest : public AIFightFixture {
 protected:
  // The reference points into the fighter's own controller, so it is good for as long as that
  // fighter lives. Each call makes a new fighter. The check is an EXPECT because a fatal ASSERT
  // cannot be used in a function that returns a value.
  FSMSystem& Build(EnumClass cls) {
    CharacterBase* fighter = ClassFighter(cls, 200, true);
    fighter->MakeFSM();
    EXPECT_TRUE(fighter->isAIReady);
    return *fighter->FSMController;
  }
  // Keeps the order in which the machine holds its states, since the test compares whole lists and
  // a swapped pair must fail.
  static std::vector<StateID> Ids(const FSMSystem& machine) {
    std::vector<StateID> ids;
    for (const auto& state : machine.States()) ids.push_back(state->ID());
    return ids;
  }
  // Returns the first state with that ID, still owned by the machine, or null when the class does
  // not have it.
  static const FSMState* Find(const FSMSystem& machine, StateID id) {
    for (const auto& state : machine.States())
      if (state->ID() == id) return state.get();
    return nullptr;
  }
};

TEST_F(SetupGraphTest, EachClassHoldsItsStatesInOrderWithIdleCurrentAndNothingLogged) {
  // The ten states that open the list of each class. Each class's own states follow them, so the
  // position of a shared state is the same in all machines.
  const std::vector<StateID> common = {S::Idle,           S::RunAway,           S::ChaseAttacking, S::BasicAttack,
                                       S::UseDefensiveSkill, S::UseOffensiveSkill, S::DieSelf,     S::ReactToSkill,
                                       S::JumpOver,       S::DoubleJumpOver};
  // Works on a copy of common, so the lists built one after another do not grow into each other.
  const auto with = [&](std::vector<StateID> own) {
    std::vector<StateID> all = common;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  // Eight own states after the ten common ones make 18. The Archer adds four for 14, the Mage six
  // for 16. The size checks at the end guard these expected lists themselves against a slip in the
  // typing.
  const std::vector<StateID> melee = with({S::ChasePlayer, S::ChaseJump, S::DoubleAttack, S::TripleAttack,
                                           S::JumpAttack, S::DoubleJumpAttack, S::CounterAttack, S::MakeDecision});
  const std::vector<StateID> archer = with({S::MakeDecision, S::RunAwayJumping, S::JumpBackAttack, S::DoubleJumpAttack});
  const std::vector<StateID> mage = with({S::ChaseJump, S::JumpForwardAttack, S::MakeDecision, S::RunAwayJumping,
                                          S::JumpBackAttack, S::DoubleJumpAttack});
  const struct {
    EnumClass cls;
    // A reference, so the six melee classes share one list. The lists are declared before the
    // table and outlive it.
    const std::vector<StateID>& states;
  } cases[] = {
      {EnumClass::WeaponShield, melee}, {EnumClass::Spearman, melee}, {EnumClass::Reaper, melee},
      {EnumClass::Assassin, melee},     {EnumClass::Paladin, melee},  {EnumClass::Shinobi, melee},
      {EnumClass::Archer, archer},      {EnumClass::Mage, mage},
  };
  for (const auto& c : cases) {
    // A new capture for each class, opened before Build, so that it takes in what building the
    // machine logs and a line from one class is not blamed on the next.
    LogCapture log;
    const FSMSystem& machine = Build(c.cls);
    EXPECT_EQ(Ids(machine), c.states) << EnumName(c.cls);
    EXPECT_EQ(machine.CurrentStateID(), S::Idle);
    // Compares the pointers, not just the IDs: the current state must be the very object at the
    // front of the list, not a second Idle made beside it.
    EXPECT_EQ(machine.CurrentState(), machine.States().front().get());
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << EnumName(c.cls) << ": " << log.Lines().front().message;
  }
  EXPECT_EQ(melee.size(), 18u);
  EXPECT_EQ(archer.size(), 14u);
  EXPECT_EQ(mage.size(), 16u);
}

// Each row asks one state for the target of one transition. This is a lookup in the table and
// moves nothing, so the state need not be the current one, and rows do not influence each other.
TEST_F(SetupGraphTest, TablesLeadWhereTheClassNeeds) {
  // NullStateID as the target means that the transition leads nowhere from that state. Such rows
  // are as important as the rest: they show that a class has not picked up a way that belongs to
  // another, such as DecisionJumpBackAttack for WeaponShield or DecisionDoubleAttack for the
  // Archer.
  const struct {
    EnumClass cls;
    StateID state;
    Transition trans;
    StateID target;
  } cases[] = {
      // Defaults, in every state of every class.
      {EnumClass::WeaponShield, S::Idle, T::DieSelf, S::DieSelf},
      {EnumClass::Archer, S::DieSelf, T::GotHit, S::MakeDecision},
      {EnumClass::Mage, S::JumpOver, T::GotHitCounterWithDefensiveSkill, S::UseDefensiveSkill},
      {EnumClass::Reaper, S::MakeDecision, T::DecisionUseDefensiveSkill, S::UseDefensiveSkill},
      {EnumClass::Spearman, S::BasicAttack, T::OpponentWhirldwind, S::RunAway},
      {EnumClass::Archer, S::RunAway, T::OpponentElectricField, S::RunAway},
      {EnumClass::Paladin, S::ChasePlayer, T::OpponentCharge, S::ChaseJump},
      {EnumClass::Shinobi, S::ChaseJump, T::OpponentEarthquake, S::ChaseJump},
      {EnumClass::Archer, S::Idle, T::OpponentSpearThrow, S::ChaseJump},
      {EnumClass::Mage, S::ReactToSkill, T::OpponentGlacialCube, S::ReactToSkill},
      {EnumClass::Assassin, S::Idle, T::OpponentSpinningAxe, S::ReactToSkill},
      {EnumClass::Archer, S::JumpBackAttack, T::OpponentZombieFall, S::ReactToSkill},
      {EnumClass::Mage, S::MakeDecision, T::DecisionChase, S::ChasePlayer},
      {EnumClass::WeaponShield, S::UseOffensiveSkill, T::DecisionChaseAttacking, S::ChaseAttacking},
      {EnumClass::Archer, S::Idle, T::EnterArenaAttack, S::ChaseAttacking},
      {EnumClass::Reaper, S::Idle, T::EnterArenaJump, S::DoubleJumpAttack},
      {EnumClass::Mage, S::Idle, T::CounterGotHitWithJumpAttack, S::DoubleJumpAttack},
      {EnumClass::Spearman, S::TripleAttack, T::CounterOpponentJump, S::DoubleJumpAttack},
      {EnumClass::Archer, S::Idle, T::EnterArenaMakeDecision, S::MakeDecision},
      {EnumClass::WeaponShield, S::Idle, T::CounterGotHitWithCounterAttack, S::CounterAttack},
      {EnumClass::Archer, S::Idle, T::CounterGotHitWithCounterAttack, S::RunAwayJumping},
      {EnumClass::Mage, S::BasicAttack, T::CounterGotHitWithCounterAttack, S::RunAwayJumping},
      {EnumClass::Mage, S::Idle, T::DecisionRunAwayJumping, S::RunAwayJumping},
      {EnumClass::WeaponShield, S::Idle, T::DecisionRunAwayJumping, S::NullStateID},
      // Own transitions.
      {EnumClass::Paladin, S::Idle, T::IdleFinished, S::MakeDecision},
      {EnumClass::Archer, S::RunAway, T::RunAwayFinished, S::MakeDecision},
      {EnumClass::Mage, S::ChaseAttacking, T::PlayerChaseAttackingFinished, S::MakeDecision},
      {EnumClass::Archer, S::BasicAttack, T::BasicAttackFinished, S::MakeDecision},
      {EnumClass::Spearman, S::UseDefensiveSkill, T::SkillFinished, S::MakeDecision},
      {EnumClass::Spearman, S::UseOffensiveSkill, T::SkillFinished, S::MakeDecision},
      {EnumClass::Archer, S::ReactToSkill, T::DecisionJumpBackAttack, S::JumpBackAttack},
      {EnumClass::Spearman, S::ReactToSkill, T::DecisionChaseJump, S::ChaseJump},
      {EnumClass::Mage, S::ReactToSkill, T::DecisionUseOffensiveSkill, S::UseOffensiveSkill},
      {EnumClass::Reaper, S::ReactToSkill, T::PlayerCounterAttackFinished, S::MakeDecision},
      {EnumClass::Assassin, S::JumpOver, T::JumpOverFinished, S::MakeDecision},
      {EnumClass::Archer, S::DoubleJumpOver, T::DoubleJumpOverFinished, S::MakeDecision},
      {EnumClass::WeaponShield, S::ChasePlayer, T::PlayerChaseTimeFinished, S::ChaseJump},
      {EnumClass::WeaponShield, S::ChasePlayer, T::PlayerChaseFinished, S::MakeDecision},
      {EnumClass::Shinobi, S::ChaseJump, T::PlayerChaseJumpFinished, S::ChasePlayer},
      {EnumClass::Mage, S::ChaseJump, T::PlayerChaseJumpFinished, S::MakeDecision},
      {EnumClass::Reaper, S::DoubleAttack, T::DoubleAttackFinished, S::MakeDecision},
      {EnumClass::Reaper, S::TripleAttack, T::TripleAttackFinished, S::MakeDecision},
      {EnumClass::Paladin, S::JumpAttack, T::JumpAttackFinished, S::MakeDecision},
      {EnumClass::Archer, S::DoubleJumpAttack, T::DoubleJumpAttackDecidedToJumpOver, S::DoubleJumpOver},
      {EnumClass::Spearman, S::DoubleJumpAttack, T::DoubleJumpAttackFinished, S::MakeDecision},
      {EnumClass::Assassin, S::CounterAttack, T::SkillFinished, S::MakeDecision},
      {EnumClass::WeaponShield, S::MakeDecision, T::DecisionTripleAttack, S::TripleAttack},
      {EnumClass::WeaponShield, S::MakeDecision, T::DecisionDoubleJumpOver, S::DoubleJumpOver},
      {EnumClass::WeaponShield, S::MakeDecision, T::DecisionIdle, S::Idle},
      {EnumClass::WeaponShield, S::MakeDecision, T::SkillFinished, S::MakeDecision},
      {EnumClass::WeaponShield, S::MakeDecision, T::DecisionJumpBackAttack, S::NullStateID},
      {EnumClass::Archer, S::MakeDecision, T::DecisionJumpBackAttack, S::JumpBackAttack},
      {EnumClass::Archer, S::MakeDecision, T::DecisionDoubleAttack, S::NullStateID},
      {EnumClass::Archer, S::MakeDecision, T::DecisionJumpForwardAndShoot, S::NullStateID},
      {EnumClass::Mage, S::MakeDecision, T::DecisionJumpForwardAndShoot, S::JumpForwardAttack},
      {EnumClass::Archer, S::RunAwayJumping, T::RunAwayJumpingFinished, S::ChaseAttacking},
      {EnumClass::Mage, S::JumpBackAttack, T::JumpBackAttackFinished, S::MakeDecision},
      {EnumClass::Mage, S::JumpForwardAttack, T::JumpForwardAttackFinished, S::MakeDecision},
      // Reserved transitions lead nowhere.
      {EnumClass::WeaponShield, S::Idle, T::OpponentChargeUseDefensiveSkill, S::NullStateID},
      {EnumClass::Mage, S::MakeDecision, T::DecitionAttackWhileJump, S::NullStateID},
  };
  for (const auto& c : cases) {
    // Build returns a reference to a machine that the fighter holds, not a temporary, so the state
    // found in it is still there after this statement.
    const FSMState* state = Find(Build(c.cls), c.state);
    // Has to be an ASSERT, because the next check dereferences the pointer. A class without the
    // named state ends the test here with its names in the message.
    ASSERT_NE(state, nullptr) << EnumName(c.cls) << " " << EnumName(c.state);
    EXPECT_EQ(state->GetOutputState(c.trans), c.target)
        << EnumName(c.cls) << " " << EnumName(c.state) << " " << EnumName(c.trans);
  }
}

// Follows the tables with real transitions on the fighter: Idle, DoubleJumpAttack, MakeDecision,
// JumpForwardAttack. The Mage is used because the last step exists in its table and not, for
// example, in the Archer's.
TEST_F(SetupGraphTest, BuiltMachineFollowsItsTablesFromIdle) {
  CharacterBase* npc = ClassFighter(EnumClass::Mage, 200, true);
  npc->MakeFSM();
  FSMSystem& machine = *npc->FSMController;
  npc->SetTransition(T::EnterArenaJump);
  EXPECT_EQ(machine.CurrentStateID(), S::DoubleJumpAttack);
  // The ID and the state object are kept side by side in the machine, so both are checked after
  // the change.
  EXPECT_EQ(machine.CurrentState()->ID(), S::DoubleJumpAttack);
  EXPECT_EQ(machine.PreviousStateID, S::Idle);
  // The finished jump leads to MakeDecision, and only from there does DecisionJumpForwardAndShoot
  // lead on. The two calls cannot change places.
  npc->SetTransition(T::DoubleJumpAttackFinished);
  npc->SetTransition(T::DecisionJumpForwardAndShoot);
  EXPECT_EQ(machine.CurrentState()->ID(), S::JumpForwardAttack);
  // MakeDecision lay between the two attacks, yet the previous state is still DoubleJumpAttack.
  // Passing through MakeDecision does not overwrite it, so a state can tell which action came
  // before the decision.
  EXPECT_EQ(machine.PreviousStateID, S::DoubleJumpAttack);
}

// The end of an enemy's walk into the arena opens its machine with the
// drawn entry: 3 in 10 decide, 3 in 10 chase and attack, 4 in 10 a double
// jump attack.
TEST_F(SetupGraphTest, TheEndOfTheWalkInOpensTheMachineWithTheDrawnEntry) {
  // roll is one whole number from 0 to 9. The cases take the ends of each share: 0 and 2 decide, 3
  // and 5 chase and attack, 6 and 9 jump.
  struct Case {
    int32_t roll;
    StateID entered;
  };
  for (const Case c : {Case{0, S::MakeDecision}, Case{2, S::MakeDecision}, Case{3, S::ChaseAttacking},
                       Case{5, S::ChaseAttacking}, Case{6, S::DoubleJumpAttack}, Case{9, S::DoubleJumpAttack}}) {
    // Starts at x 700, from where it has to walk in. An EnemyController is needed here, where the
    // other tests use the fighter that ClassFighter makes.
    auto* enemy = Fighter<EnemyController>(700, true);
    // The class has to be set before InitAI, which builds the machine and tunes the chances by
    // class.
    enemy->Skeleton->Type = EnumClass::WeaponShield;
    enemy->InitAI();
    // Puts the enemy into its walk with the controls off. The flag going false again is what the
    // test waits for, as the sign that the walk is over.
    enemy->GoIntoScreen = true;
    enemy->SetIsControlsAvailable(false);
    // Pushed after InitAI, so that nothing drawn during the setup can take the number meant for
    // the entry.
    rolls->PushInt(c.roll);
    // The limit of 200 turns a walk that does not end into a failed test, not an endless loop. The
    // state is read right after the walk ends, before later updates can lead away from the entry.
    ASSERT_TRUE(host.RunUntil([&] { return !enemy->GoIntoScreen; }, 200)) << c.roll;
    EXPECT_EQ(enemy->FSMController->CurrentStateID(), c.entered) << c.roll;
    // Takes this enemy out of the fight before the next one is made. The list and the Enemy
    // pointer are cleared as well, or the following pass would run with references to a destroyed
    // fighter. The extra step lets a frame pass in between.
    Engine::Object::Destroy(enemy->GetGameObject());
    fight->Enemies.clear();
    fight->Enemy = nullptr;
    host.Step();
  }
}

// Between waves a computer fighter has no opponent: its machine waits where
// it is (no state reads a missing opponent) and its skill delays run down.
TEST_F(SetupGraphTest, WithoutAnOpponentTheMachineWaitsAndItsDelaysRunDown) {
  CharacterBase* npc = ClassFighter(EnumClass::Spearman, 300, true);
  npc->InitAI();
  // Leaves Idle first, so that the machine waits in MakeDecision, a state whose work depends on an
  // opponent. Staying put there says more than staying in Idle.
  npc->SetTransition(Transition::EnterArenaMakeDecision);
  npc->AIValues->SkillsTimeDelay = 1;
  // Thirty frames of 1/60 s are 0.5 s, which brings the skill delay from 1 down to 0.5 while the
  // state stays the same.
  for (int frame = 0; frame < 30; ++frame) {
    host.Step();
    npc->AIUpdateEnemy(nullptr);
  }
  EXPECT_EQ(npc->FSMController->CurrentStateID(), S::MakeDecision);
  EXPECT_NEAR(npc->AIValues->SkillsTimeDelay, 0.5f, 1e-4);
}

}  // namespace
}  // namespace Quenthal::Testing
