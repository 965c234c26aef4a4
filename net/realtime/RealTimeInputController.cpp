#include "net/realtime/RealTimeInputController.h"

#include "config/tuning/FightsTunables.h"
#include "engine/text/GeneralFormat.h"

namespace Quenthal {

std::string RealTimeInputController::GetSynchronizationData() {
  return SynchronizationText(FighterPositions ? FighterPositions() : SynchronizationPositions{});
}

std::string RealTimeInputController::SynchronizationText(const SynchronizationPositions& positions) {
  return Engine::FloatToText(positions.player.x) + ";" + Engine::FloatToText(positions.player.y) + ";" +
         Engine::FloatToText(positions.enemy.x) + ";" + Engine::FloatToText(positions.enemy.y);
}

bool RealTimeInputController::UseFpsBasedMovement() {
  if (!useFpsBasedMovement_)
    useFpsBasedMovement_ = PMBindings::Tuning::Read(PMBindings::Tuning::Fights::REAL_TIME_PVP_USE_FPS_MOVEMENT);
  return *useFpsBasedMovement_;
}

void RealTimeInputController::AddInput(const CharacterGameInput& input) {
  if (isNetworkingInputDirty) return;
  isNetworkingInputDirty = true;
  sentInputs_.push_back(input);
  if (sentInputs_.size() > SentInputsKept) sentInputs_.pop_front();
}

}  // namespace Quenthal
