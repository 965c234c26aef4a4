// The state machine on its own: adding and removing states, the transition
// tables, the transitions with their hooks, and the last state each machine
// remembers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "combat/ai/FSMSystem.h"
#include "engine/core/RunWide.h"
#include "tests/combat/ai/AIFightFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

// A state that counts its hooks and keeps one per-visit field.
class ProbeState final : public FSMState {
 public:
  explicit ProbeState(StateID id) : FSMState(id) {}
  // Zeroing the per-visit count here makes a re-entry visible from outside: two Act calls leave it
  // at 2, and only a run of this hook brings it back to 0.
  void DoBeforeEntering() override {
    ++entered;
    visitFrames = 0;
  }
  void DoBeforeLeaving() override { ++left; }
  void Reason(CharacterBase*, CharacterBase*) override {}
  // Both fighters are ignored, so the tests may call this with null pointers.
  void Act(CharacterBase*, CharacterBase*) override { ++visitFrames; }

  int entered = 0;
  int left = 0;
  int visitFrames = 0;
};

// The table is filled and the raw pointer taken before the move, because the unique_ptr is empty
// afterwards. The machine then owns the state, so the returned pointer is good only while the
// machine keeps it. After a refused add, do not dereference it.
ProbeState* Add(FSMSystem& machine, StateID id, std::initializer_list<std::pair<Transition, StateID>> table) {
  auto state = std::make_unique<ProbeState>(id);
  for (const auto& [trans, target] : table) state->AddTransition(trans, target);
  ProbeState* raw = state.get();
  machine.AddState(std::move(state));
  return raw;
}

class MachineTest : public ::testing::Test {
 protected:
  // The log of a target the machine lacks is written once per class and transition across all
  // machines, so what it remembers outlives a single machine. Resetting before and after each test
  // keeps one test from silencing another: two tests below both fail with Archer and
  // DecisionChase, and each expects its own error.
  MachineTest() { Engine::RunWideState::Reset(); }
  ~MachineTest() override { Engine::RunWideState::Reset(); }
  LogCapture log;
};

TEST_F(MachineTest, FirstStateIsCurrentWithoutEntryAndDuplicatesAreRefused) {
  FSMSystem machine;
  ProbeState* idle = Add(machine, StateID::Idle, {});
  EXPECT_EQ(machine.CurrentStateID(), StateID::Idle);
  EXPECT_EQ(machine.CurrentState(), idle);
  // The first state becomes current just by being added, and its entry hook does not run. A state
  // that prepares its fields in DoBeforeEntering cannot count on that for the machine's starting
  // state.
  EXPECT_EQ(idle->entered, 0);
  EXPECT_TRUE(log.Lines().empty());

  ProbeState* second = Add(machine, StateID::Idle, {});
  (void)second;
  // States are told apart by ID, not by object: the second probe is a different object, yet it is
  // refused and the first one stays current.
  EXPECT_EQ(machine.States().size(), 1u);
  EXPECT_EQ(machine.CurrentState(), idle);
  EXPECT_EQ(log.Count(Engine::LogType::Error,
                      "FSM ERROR: Impossible to add state Idle because state has already been added"),
            1u);

  machine.AddState(nullptr);
  EXPECT_TRUE(log.Contains("FSM ERROR: Null reference is not allowed"));
  EXPECT_EQ(machine.States().size(), 1u);
}

TEST_F(MachineTest, MisuseOfTablesAndStatesIsLoggedAndIgnored) {
  FSMSystem machine;
  // The single entry gives the cases both a transition that is taken, IdleFinished, and ones that
  // are free, such as GotHit and BasicAttackFinished.
  ProbeState* idle = Add(machine, StateID::Idle, {{Transition::IdleFinished, StateID::MakeDecision}});
  struct Case {
    std::function<void()> misuse;
    std::string text;
  };
  // The cases run in order on the same state and machine, so each misuse must leave no trace. If
  // GotHit were stored with its null target, the later attempt to delete GotHit would find an
  // entry and log nothing. The messages are compared in full, spacing included, so a change of
  // wording in the machine has to be repeated here.
  const Case cases[] = {
      {[&] { idle->AddTransition(Transition::NullTransition, StateID::RunAway); },
       "FSMState ERROR: NullTransition is not allowed for a real transition"},
      {[&] { idle->AddTransition(Transition::GotHit, StateID::NullStateID); },
       "FSMState ERROR: NullStateID is not allowed for a real ID"},
      {[&] { idle->AddTransition(Transition::IdleFinished, StateID::RunAway); },
       "FSMState ERROR: State Idle already has transition IdleFinishedImpossible to assign to another state"},
      {[&] { idle->DeleteTransition(Transition::NullTransition); }, "FSMState ERROR: NullTransition is not allowed"},
      {[&] { idle->DeleteTransition(Transition::GotHit); },
       "FSMState ERROR: Transition GotHit passed to Idle was not on the state's transition list"},
      {[&] { machine.DeleteState(StateID::NullStateID); }, "FSM ERROR: NullStateID is not allowed for a real state"},
      {[&] { machine.DeleteState(StateID::RunAway); },
       "FSM ERROR: Impossible to delete state RunAway. It was not on the list of states"},
      {[&] { machine.PerformTransition(Transition::NullTransition); },
       "FSM ERROR: NullTransition is not allowed for a real transition"},
      {[&] { machine.PerformTransition(Transition::BasicAttackFinished); },
       "FSM ERROR: State Idle does not have a target state  for transition BasicAttackFinished"},
  };
  for (const Case& c : cases) {
    log.Clear();
    c.misuse();
    // An ASSERT, because the next two checks index the first line and would read past the end of
    // an empty log.
    ASSERT_EQ(log.Lines().size(), 1u) << c.text;
    EXPECT_EQ(log.Lines()[0].message, c.text);
    EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Error);
  }
  // Nothing changed: the old entry stands and the machine stays put.
  EXPECT_EQ(idle->GetOutputState(Transition::IdleFinished), StateID::MakeDecision);
  EXPECT_EQ(machine.CurrentStateID(), StateID::Idle);
  // The refused transitions did not run the leaving hook either, so the checks come before any
  // hook.
  EXPECT_EQ(idle->left, 0);

  idle->DeleteTransition(Transition::IdleFinished);
  // NullStateID is the answer for a transition with no entry, which is why it cannot be accepted
  // as a real target.
  EXPECT_EQ(idle->GetOutputState(Transition::IdleFinished), StateID::NullStateID);
}

TEST_F(MachineTest, TransitionRunsHooksAndReEntryRestartsTheVisit) {
  FSMSystem machine;
  ProbeState* idle = Add(machine, StateID::Idle, {{Transition::IdleFinished, StateID::RunAway}});
  // RunAway names itself as a target, so the second transition below leaves and enters the same
  // object.
  ProbeState* run = Add(machine, StateID::RunAway, {{Transition::OpponentWhirldwind, StateID::RunAway}});

  machine.PerformTransition(Transition::IdleFinished);
  EXPECT_EQ(machine.CurrentStateID(), StateID::RunAway);
  EXPECT_EQ(machine.CurrentState(), run);
  EXPECT_EQ(idle->left, 1);
  EXPECT_EQ(run->entered, 1);

  run->Act(nullptr, nullptr);
  run->Act(nullptr, nullptr);
  // Before this call the visit count is 2. The transition runs both hooks on the same probe, so
  // left becomes 1, entered goes from 1 to 2, and the count drops to 0.
  machine.PerformTransition(Transition::OpponentWhirldwind);
  EXPECT_EQ(machine.CurrentState(), run);
  EXPECT_EQ(run->left, 1);
  EXPECT_EQ(run->entered, 2);
  EXPECT_EQ(run->visitFrames, 0);
  // A state that re-enters itself is also recorded as the previous one, so previous and current
  // may be equal.
  EXPECT_EQ(machine.PreviousStateID, StateID::RunAway);
}

TEST_F(MachineTest, InactiveMachineIgnoresEverything) {
  FSMSystem machine;
  ProbeState* idle = Add(machine, StateID::Idle, {{Transition::IdleFinished, StateID::RunAway}});
  Add(machine, StateID::RunAway, {});
  machine.isActive = false;
  machine.PerformTransition(Transition::IdleFinished);
  // An active machine logs an error for NullTransition. The empty log below shows that the active
  // flag is checked before the argument.
  machine.PerformTransition(Transition::NullTransition);
  EXPECT_EQ(machine.CurrentStateID(), StateID::Idle);
  EXPECT_EQ(idle->left, 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MachineTest, EachMachineKeepsItsOwnPreviousState) {
  FSMSystem enemy;
  FSMSystem hero;
  // Both machines get the same states and tables, so a difference between them can only come from
  // the transitions each one performed.
  for (FSMSystem* machine : {&enemy, &hero}) {
    Add(*machine, StateID::Idle, {{Transition::IdleFinished, StateID::MakeDecision}});
    Add(*machine, StateID::MakeDecision, {{Transition::DecisionRunAway, StateID::RunAway}});
    Add(*machine, StateID::RunAway, {{Transition::RunAwayFinished, StateID::MakeDecision}});
  }
  EXPECT_EQ(enemy.PreviousStateID, StateID::NullStateID);

  enemy.PerformTransition(Transition::IdleFinished);
  enemy.PerformTransition(Transition::DecisionRunAway);
  // Leaving MakeDecision keeps what was left before it.
  EXPECT_EQ(enemy.PreviousStateID, StateID::Idle);
  // RunAway is an ordinary state, so leaving it replaces the remembered Idle.
  enemy.PerformTransition(Transition::RunAwayFinished);
  EXPECT_EQ(enemy.PreviousStateID, StateID::RunAway);

  // The enemy has made three transitions by now; a value shared between machines would show up
  // here.
  EXPECT_EQ(hero.PreviousStateID, StateID::NullStateID);
  hero.PerformTransition(Transition::IdleFinished);
  EXPECT_EQ(hero.PreviousStateID, StateID::Idle);
  EXPECT_EQ(enemy.PreviousStateID, StateID::RunAway);
}

TEST_F(MachineTest, TargetTheMachineLacksGoesToMakeDecisionLoggedOncePerClassAndTransition) {
  // MakeDecision is added first and is therefore current. Its table points to ChaseJump and
  // ChasePlayer, which are never added, so the table lookup succeeds and only the search for the
  // state fails. The owner class is set because the message names it and the once-only rule
  // depends on it.
  const auto build = [](FSMSystem& machine, EnumClass cls) {
    machine.OwnerClass = cls;
    ProbeState* decision = Add(machine, StateID::MakeDecision, {{Transition::DecisionChaseJump, StateID::ChaseJump},
                                                                {Transition::DecisionChase, StateID::ChasePlayer}});
    Add(machine, StateID::Idle, {{Transition::DecisionChase, StateID::ChasePlayer}});
    return decision;
  };
  const std::string archerLog =
      "FSM ERROR: Archer has no state ChaseJump for transition DecisionChaseJump; going to MakeDecision";

  FSMSystem first;
  ProbeState* decision = build(first, EnumClass::Archer);
  first.PerformTransition(Transition::DecisionChaseJump);
  // A full re-entry: the decision is made again instead of waiting.
  EXPECT_EQ(first.CurrentStateID(), StateID::MakeDecision);
  EXPECT_EQ(first.CurrentState(), decision);
  // Adding the state did not count as an entry, so the single leave and single entry both come
  // from the fallback.
  EXPECT_EQ(decision->left, 1);
  EXPECT_EQ(decision->entered, 1);
  // The repeat is no longer logged, but the fallback still runs in full.
  first.PerformTransition(Transition::DecisionChaseJump);
  EXPECT_EQ(decision->entered, 2);

  FSMSystem second;
  build(second, EnumClass::Archer);
  second.PerformTransition(Transition::DecisionChaseJump);
  // Three identical failures on two machines give one line, so the rule is per class and not per
  // machine.
  EXPECT_EQ(log.Count(Engine::LogType::Error, archerLog), 1u);

  // Another transition, or another class, is logged on its own.
  second.PerformTransition(Transition::DecisionChase);
  FSMSystem mage;
  build(mage, EnumClass::Mage);
  mage.PerformTransition(Transition::DecisionChaseJump);
  // The three are Archer with DecisionChaseJump, Archer with DecisionChase, and Mage with
  // DecisionChaseJump.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
  EXPECT_TRUE(
      log.Contains("FSM ERROR: Mage has no state ChaseJump for transition DecisionChaseJump; going to MakeDecision"));
  EXPECT_TRUE(log.Contains("Archer has no state ChasePlayer for transition DecisionChase"));

  // Leaving any other state for MakeDecision this way remembers that state.
  FSMSystem fromIdle;
  fromIdle.OwnerClass = EnumClass::Archer;
  ProbeState* idle = Add(fromIdle, StateID::Idle, {{Transition::DecisionChase, StateID::ChasePlayer}});
  Add(fromIdle, StateID::MakeDecision, {});
  fromIdle.PerformTransition(Transition::DecisionChase);
  EXPECT_EQ(fromIdle.CurrentStateID(), StateID::MakeDecision);
  EXPECT_EQ(fromIdle.PreviousStateID, StateID::Idle);
  EXPECT_EQ(idle->left, 1);
  // Archer with DecisionChase was already logged by the second machine, so the total stays at 3
  // although this machine has just fallen back for the first time.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
}

TEST_F(MachineTest, MissingTargetWithoutDecisionStateChangesNothing) {
  FSMSystem machine;
  machine.OwnerClass = EnumClass::Archer;
  ProbeState* idle = Add(machine, StateID::Idle, {{Transition::DecisionChase, StateID::ChasePlayer}});
  machine.PerformTransition(Transition::DecisionChase);
  EXPECT_EQ(machine.CurrentStateID(), StateID::Idle);
  // With no MakeDecision to fall back on, the machine stays in Idle and does not call the leaving
  // hook, so a destination has to be settled before any hook runs.
  EXPECT_EQ(idle->left, 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

class MachineFighterTest : public AIFightFixture {};

TEST_F(MachineFighterTest, SetTransitionIgnoresFightersWithoutMachineAndMachinesInDieSelf) {
  CharacterBase* npc = ClassFighter(EnumClass::WeaponShield, 200, true);
  npc->SetTransition(Transition::GotHit);  // no machine: nothing happens

  // The machine is built by hand so that its states are probes whose hooks can be counted.
  npc->FSMController = std::make_shared<FSMSystem>();
  Add(*npc->FSMController, StateID::Idle, {{Transition::DieSelf, StateID::DieSelf}});
  // DieSelf has a valid way out through GotHit. Staying in it is therefore the doing of
  // SetTransition, not of a table without an entry.
  ProbeState* dead = Add(*npc->FSMController, StateID::DieSelf, {{Transition::GotHit, StateID::Idle}});
  npc->SetTransition(Transition::DieSelf);
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::DieSelf);
  // This fixture has no log member of its own, so the capture starts here and covers only the
  // ignored hit. The silence shows that hitting a dead fighter is treated as normal, not as an
  // error.
  LogCapture log;
  npc->SetTransition(Transition::GotHit);
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::DieSelf);
  EXPECT_EQ(dead->left, 0);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Quenthal::Testing
