// CharacterBase: building the computer opponent's machine, the states of
// the fighter's class with their transition tables.

#include <memory>

#include "combat/ai/FSMSystem.h"
#include "combat/ai/actions/FSMAttackStates.h"
#include "combat/ai/actions/FSMChaseStates.h"
#include "combat/ai/actions/FSMIdleState.h"
#include "combat/ai/actions/FSMJumpAttackStates.h"
#include "combat/ai/actions/FSMJumpOverStates.h"
#include "combat/ai/actions/FSMRunAwayStates.h"
#include "combat/ai/decisions/FSMDieState.h"
#include "combat/ai/decisions/FSMMakeDecisionStates.h"
#include "combat/ai/decisions/FSMReactToSkillState.h"
#include "combat/ai/decisions/FSMSkillStates.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"

namespace Quenthal {

namespace {

using T = Transition;
using S = StateID;

// Builds a state that knows only its own exits, mostly what follows when its action ends. The
// exits common to all states are added later by the three helpers below; no table passed in here
// repeats one of theirs.
template <class State>
std::unique_ptr<FSMState> makeState(std::initializer_list<std::pair<Transition, StateID>> own) {
  auto state = std::make_unique<State>();
  for (const auto& [trans, target] : own) state->AddTransition(trans, target);
  return state;
}

}  // namespace

// Exits every state gets, so a hit, a death or an arena entry can interrupt whatever the fighter
// is doing. Targets are ids, which lets a table name a state that is added to the machine later.
// The die state receives these exits too, so its table alone does not hold a fallen fighter there.
void CharacterBase::addDefaultStates(FSMState& state) {
  state.AddTransition(T::DieSelf, S::DieSelf);
  state.AddTransition(T::GotHit, S::MakeDecision);
  state.AddTransition(T::GotHitCounterWithDefensiveSkill, S::UseDefensiveSkill);
  state.AddTransition(T::DecisionUseDefensiveSkill, S::UseDefensiveSkill);
  state.AddTransition(T::DecisionChase, S::ChasePlayer);
  state.AddTransition(T::DecisionChaseAttacking, S::ChaseAttacking);
  state.AddTransition(T::EnterArenaAttack, S::ChaseAttacking);
  state.AddTransition(T::EnterArenaJump, S::DoubleJumpAttack);
  state.AddTransition(T::CounterGotHitWithJumpAttack, S::DoubleJumpAttack);
  state.AddTransition(T::CounterOpponentJump, S::DoubleJumpAttack);
  state.AddTransition(T::EnterArenaMakeDecision, S::MakeDecision);
}

// A ranged fighter answers a hit by jumping away, a melee one by striking back. IsRangedCharacter
// has to agree with the switch in addStatesPerClass, because the jumping escape is added only for
// Mage and Archer and the counterattack only for the other classes.
void CharacterBase::addDefaultStatesPerClass(FSMState& state) {
  if (IsRangedCharacter()) {
    state.AddTransition(T::CounterGotHitWithCounterAttack, S::RunAwayJumping);
    state.AddTransition(T::DecisionRunAwayJumping, S::RunAwayJumping);
  } else {
    state.AddTransition(T::CounterGotHitWithCounterAttack, S::CounterAttack);
  }
}

// These exits are fired by ReactToOpponentSkill once its roll succeeds, and several skills share
// one: Pull and Pliers use the spear throw's, Bash and LifeDrain the charge's. The two leading to
// RunAway must keep that target, since the reaction sets the run timer only if the machine is in
// RunAway after the transition.
void CharacterBase::addReactionsToSkillsToState(FSMState& state) {
  state.AddTransition(T::OpponentWhirldwind, S::RunAway);
  state.AddTransition(T::OpponentElectricField, S::RunAway);
  state.AddTransition(T::OpponentCharge, S::ChaseJump);
  state.AddTransition(T::OpponentEarthquake, S::ChaseJump);
  state.AddTransition(T::OpponentSpearThrow, S::ChaseJump);
  state.AddTransition(T::OpponentGlacialCube, S::ReactToSkill);
  state.AddTransition(T::OpponentSpinningAxe, S::ReactToSkill);
  state.AddTransition(T::OpponentZombieFall, S::ReactToSkill);
}

// Builds a new machine in three steps: the states all classes share, the controller that takes
// ownership of them, and the states of the fighter's class. Calling it again replaces the previous
// controller.
void CharacterBase::MakeFSM() {
  std::unique_ptr<FSMState> common[] = {
      makeState<FSMIdleState>({{T::IdleFinished, S::MakeDecision}}),
      makeState<FSMRunAwayState>({{T::RunAwayFinished, S::MakeDecision}}),
      makeState<FSMChaseAttackingState>({{T::PlayerChaseAttackingFinished, S::MakeDecision}}),
      makeState<FSMAttackState>({{T::BasicAttackFinished, S::MakeDecision}}),
      makeState<FSMDefensiveSkill>({{T::SkillFinished, S::MakeDecision}}),
      makeState<FSMOffensiveSkill>({{T::SkillFinished, S::MakeDecision}}),
      makeState<FSMDieState>({}),
      makeState<FSMReactToSkillState>({{T::DoubleJumpAttackFinished, S::MakeDecision},
                                       {T::SkillFinished, S::MakeDecision},
                                       {T::PlayerCounterAttackFinished, S::MakeDecision},
                                       {T::DecisionUseOffensiveSkill, S::UseOffensiveSkill},
                                       {T::DecisionChaseJump, S::ChaseJump},
                                       {T::DecisionJumpBackAttack, S::JumpBackAttack}}),
      makeState<FSMJumpOverState>({{T::JumpOverFinished, S::MakeDecision}}),
      makeState<FSMDoubleJumpOverState>({{T::DoubleJumpOverFinished, S::MakeDecision}}),
  };
  // Has to finish before the states are moved into the controller, because the pointers in this
  // array are null afterwards.
  for (auto& state : common) {
    addDefaultStates(*state);
    addDefaultStatesPerClass(*state);
    addReactionsToSkillsToState(*state);
  }
  // The controller must exist before addStatesPerClass runs, as addClassState hands its states
  // straight to it. The owner's class is set before the first state is added.
  FSMController = std::make_shared<FSMSystem>();
  FSMController->OwnerClass = RigClass();
  for (auto& state : common) FSMController->AddState(std::move(state));
  addStatesPerClass();
  // Set last, so the flag does not announce a machine that still lacks its class states.
  isAIReady = true;
}

// A Mage gets two sets, its own and the one it shares with the Archer. Any class not named here,
// Reaper included, fights with the melee set, so a new ranged class needs its own case.
void CharacterBase::addStatesPerClass() {
  switch (RigClass()) {
    case EnumClass::Mage:
      addStates_Mage();
      addStates_ArcherAndMage();
      break;
    case EnumClass::Archer:
      addStates_ArcherAndMage();
      break;
    default:
      addStates_MeleHero();
      break;
  }
}

// Gives a class state the same three groups of exits that MakeFSM gives the common ones, then
// passes ownership to the controller. The tables must be completed first, since the state is gone
// from this pointer after the move.
void CharacterBase::addClassState(std::unique_ptr<FSMState> state) {
  addDefaultStates(*state);
  addDefaultStatesPerClass(*state);
  addReactionsToSkillsToState(*state);
  FSMController->AddState(std::move(state));
}

// The decision state is the hub: it picks an action, and the action's finished transition leads
// back to it. Chasing is the exception. When the chase time runs out the fighter jumps, and the
// finished jump resumes the chase, so the loop ChasePlayer, ChaseJump, ChasePlayer goes on until
// PlayerChaseFinished or one of the shared exits breaks it.
void CharacterBase::addStates_MeleHero() {
  std::unique_ptr<FSMState> states[] = {
      makeState<FSMChasePlayerState>({{T::PlayerChaseTimeFinished, S::ChaseJump},
                                      {T::PlayerChaseFinished, S::MakeDecision}}),
      makeState<FSMChaseJumpOrDoubleState>({{T::PlayerChaseJumpFinished, S::ChasePlayer}}),
      makeState<FSMDoubleAttackState>({{T::DoubleAttackFinished, S::MakeDecision}}),
      makeState<FSMTripleAttackState>({{T::TripleAttackFinished, S::MakeDecision}}),
      makeState<FSMJumpAttackState>({{T::JumpAttackFinished, S::MakeDecision}}),
      makeState<FSMDoubleJumpAttackState>({{T::DoubleJumpAttackFinished, S::MakeDecision},
                                           {T::DoubleJumpAttackDecidedToJumpOver, S::DoubleJumpOver}}),
      makeState<FSMCounterAttackState>({{T::DoubleJumpAttackFinished, S::MakeDecision},
                                        {T::SkillFinished, S::MakeDecision},
                                        {T::PlayerCounterAttackFinished, S::MakeDecision}}),
      makeState<FSMMakeDecisionState>({{T::DecisionSingleAttack, S::BasicAttack},
                                       {T::DecisionDoubleAttack, S::DoubleAttack},
                                       {T::DecisionTripleAttack, S::TripleAttack},
                                       {T::DecisionJumpAttack, S::JumpAttack},
                                       {T::DecisionDoubleJumpAttack, S::DoubleJumpAttack},
                                       {T::DecisionJumpOver, S::JumpOver},
                                       {T::DecisionChaseJump, S::ChaseJump},
                                       {T::DecisionDoubleJumpOver, S::DoubleJumpOver},
                                       {T::DecisionIdle, S::Idle},
                                       {T::DecisionRunAway, S::RunAway},
                                       {T::DecisionUseOffensiveSkill, S::UseOffensiveSkill},
                                       {T::SkillFinished, S::MakeDecision}}),
  };
  for (auto& state : states) addClassState(std::move(state));
}

// The same jump state as in the melee set, but it ends in a new decision: the chase state it
// returns to there is added only by addStates_MeleHero.
void CharacterBase::addStates_Mage() {
  addClassState(makeState<FSMChaseJumpOrDoubleState>({{T::PlayerChaseJumpFinished, S::MakeDecision}}));
  addClassState(makeState<FSMJumpForwardAttackState>({{T::JumpForwardAttackFinished, S::MakeDecision}}));
}

// For Mage and Archer the ranged decision state takes the hub's place. It offers no double, triple
// or single jump attack, and adds the backward jump shot instead.
void CharacterBase::addStates_ArcherAndMage() {
  const bool mage = RigClass() == EnumClass::Mage;
  auto decision = makeState<FSMMakeDecisionRangedState>({{T::DecisionSingleAttack, S::BasicAttack},
                                                         {T::DecisionJumpOver, S::JumpOver},
                                                         {T::DecisionChaseJump, S::ChaseJump},
                                                         {T::DecisionRunAway, S::RunAway},
                                                         {T::DecisionUseOffensiveSkill, S::UseOffensiveSkill},
                                                         {T::DecisionIdle, S::Idle},
                                                         {T::DecisionDoubleJumpAttack, S::DoubleJumpAttack},
                                                         {T::DecisionJumpBackAttack, S::JumpBackAttack},
                                                         {T::SkillFinished, S::MakeDecision}});
  // Only the Mage gets this exit, because its target state is added in addStates_Mage; an Archer's
  // machine has no such state to enter.
  if (mage) decision->AddTransition(T::DecisionJumpForwardAndShoot, S::JumpForwardAttack);
  addClassState(std::move(decision));
  // Unlike the other actions here, the jumping escape does not return to the decision but goes
  // straight into a chasing attack. A ranged fighter thus retreats from a hit and then presses
  // forward again without a new choice.
  addClassState(makeState<FSMRunAwayJumpingState>({{T::RunAwayJumpingFinished, S::ChaseAttacking}}));
  addClassState(makeState<FSMJumpBackAttackState>({{T::JumpBackAttackFinished, S::MakeDecision}}));
  addClassState(makeState<FSMDoubleJumpAttackState>({{T::DoubleJumpAttackFinished, S::MakeDecision},
                                                     {T::DoubleJumpAttackDecidedToJumpOver, S::DoubleJumpOver}}));
}

}  // namespace Quenthal
