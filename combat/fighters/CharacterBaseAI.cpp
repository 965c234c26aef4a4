// CharacterBase: computer-opponent hooks (see the header's section list).

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/ai/actions/FSMIdleState.h"
#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

void CharacterBase::SetInactiveAI() {
  FSMController = std::make_shared<FSMSystem>();
  FSMController->AddState(std::make_unique<FSMIdleState>());
  AIValues = std::make_shared<AIProbabilities>();
}

void CharacterBase::InitAI() { SetInactiveAI(); }

void CharacterBase::InitAIPlayer() { SetInactiveAI(); }

void CharacterBase::SetTransition(Transition transition) {
  if (FSMController && FSMController->CurrentStateID() != StateID::DieSelf)
    FSMController->PerformTransition(transition);
}

static void StepMachine(FSMSystem* machine, CharacterBase* self, CharacterBase* opponent) {
  FSMState* state = machine ? machine->CurrentState() : nullptr;
  if (!state) return;
  const StateID before = state->ID();
  state->Reason(opponent, self);
  if (machine->CurrentState()->ID() == before) machine->CurrentState()->Act(opponent, self);
}

void CharacterBase::AIUpdatePlayer(CharacterBase* enemy) { StepMachine(FSMController.get(), this, enemy); }

void CharacterBase::AIUpdateEnemy(CharacterBase* player) { StepMachine(FSMController.get(), this, player); }

}  // namespace Quenthal
