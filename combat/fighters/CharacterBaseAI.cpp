// CharacterBase: computer-opponent hooks (see the header's section list):
// set-up, the per-frame step and the jump budget.

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/FSMSystem.h"
#include "combat/ai/actions/FSMIdleState.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Time.h"
#include "state/SharedManager.h"

namespace Quenthal {

void CharacterBase::SetInactiveAI() {
  FSMController = std::make_shared<FSMSystem>();
  FSMController->AddState(std::make_unique<FSMIdleState>());
  AIValues = std::make_shared<AIProbabilities>();
}

void CharacterBase::InitAI() {
  AIValues = std::make_shared<AIProbabilities>();
  MakeFSM();
  IsAI = true;
  chooseDifficulty();
}

void CharacterBase::InitAIPlayer() {
  AIValues = std::make_shared<AIProbabilities>();
  MakeFSM();
  setupAI_Difficulty(AIDifficulty::VeryHard);
  IsAI = true;
  IsPlayerControlledByAI = true;
}

bool CharacterBase::IsComputerControlled() const {
  return IsPlayerControlledByAI ? GameManager::SimulateAI : IsAI;
}

void CharacterBase::SetTransition(Transition transition) {
  if (FSMController && FSMController->CurrentStateID() != StateID::DieSelf)
    FSMController->PerformTransition(transition);
}

void CharacterBase::stepMachine(CharacterBase* opponent) {
  // With no opponent (between waves, or the fight manager gone) the states
  // have no one to read; the delays still run down.
  FSMState* state = FSMController && opponent ? FSMController->CurrentState() : nullptr;
  if (state) {
    // A state that fired a transition has handed over: the next one acts
    // from the next frame on (a re-entry of the same state acts now).
    const StateID before = state->ID();
    state->Reason(opponent, this);
    FSMState* current = FSMController->CurrentState();
    if (current && current->ID() == before) current->Act(opponent, this);
  }
  if (AIValues) {
    const float dt = Engine::Time::DeltaTime();
    if (AIValues->SkillsTimeDelay >= 0) AIValues->SkillsTimeDelay -= dt;
    if (AIValues->BetweenSkillsDelay >= 0) AIValues->BetweenSkillsDelay -= dt;
  }
}

void CharacterBase::AIUpdateEnemy(CharacterBase* player) {
  if (!isAIReady) return;
  if (const GameManager* fight = GameManager::Instance(); fight && fight->IsGameFinished) return;
  stepMachine(player);
  UpdateJumpTimers();
}

void CharacterBase::AIUpdatePlayer(CharacterBase* enemy) {
  if (!isAIReady) return;
  used_autofight = true;
  stepMachine(enemy);
  UpdateJumpTimersPlayerAI();
}

// ---- the jump budget ----

namespace {

// The budget runs down only on the ground.
void runDownJumpTimer(CharacterBase& fighter) {
  const SkeletonController* rig = fighter.Skeleton.Get();
  if (fighter.EnemyJumpTimer > 0 && !(rig && rig->IsWhileJump)) fighter.EnemyJumpTimer -= Engine::Time::DeltaTime();
}

}  // namespace

void CharacterBase::UpdateJumpTimers() {
  if (IsAI && IsEnemy) runDownJumpTimer(*this);
}

void CharacterBase::UpdateJumpTimersPlayerAI() {
  if (!IsEnemy && GameManager::SimulateAI && isAIReady) runDownJumpTimer(*this);
}

void CharacterBase::OnJumpPerformed() {
  // The auto-battle hero's budget only runs down from its start value.
  if (IsAI && IsEnemy && AIValues) EnemyJumpTimer += AIValues->JumpTimeCost;
}

void CharacterBase::ReactToOpponentJump() {
  if (!IsAI || !AIValues) return;
  if (AIRoll() <= AIValues->ChanceToCounterJump) SetTransition(Transition::CounterOpponentJump);
}

// ---- skill cool-downs ----

void CharacterBase::SetFullCDOnSkills() {
  if (SkeletonController* rig = Skeleton.Get()) rig->SetFullCDOnSkills();
}

void CharacterBase::RefreshCDOnSkills() {
  if (SkeletonController* rig = Skeleton.Get()) rig->RefreshCDOnSkills();
}

}  // namespace Quenthal
