// CharacterBase: computer-opponent hooks (see the header's section list).

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMIdleState.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

void CharacterBase::SetInactiveAI() {
  fsm = std::make_shared<FSMSystem>();
  fsm->AddState(std::make_unique<FSMIdleState>());
  AIValues = std::make_shared<AIProbabilities>();
}

void CharacterBase::InitAI() { SetInactiveAI(); }

void CharacterBase::InitAIPlayer() { SetInactiveAI(); }

void CharacterBase::AIUpdatePlayer(CharacterBase* enemy) {
  if (fsm) fsm->Step(this, enemy);
}

void CharacterBase::AIUpdateEnemy(CharacterBase* player) {
  if (fsm) fsm->Step(this, player);
}

}  // namespace Quenthal
