/*
 * Formats fighter positions as text and hands local inputs to the networking layer, using one
 * shared flag to hold back further inputs while one is pending.
 */
#include "net/realtime/RealTimeInputController.h"

#include "config/tuning/FightsTunables.h"
#include "engine/text/GeneralFormat.h"
#include "net/realtime/Networking.h"

namespace Quenthal {

std::string RealTimeInputController::GetSynchronizationData() {
  return SynchronizationText(FighterPositions ? FighterPositions() : SynchronizationPositions{});
}

std::string RealTimeInputController::SynchronizationText(const SynchronizationPositions& positions) {
  return Engine::FloatToText(positions.player.x) + ";" + Engine::FloatToText(positions.player.y) + ";" +
         Engine::FloatToText(positions.enemy.x) + ";" + Engine::FloatToText(positions.enemy.y);
}

void RealTimeInputController::AddInput(const CharacterGameInput& input) {
  if (isNetworkingInputDirty) return;
  // Set before the send, so an input run during that call can still clear it; set afterwards, it
  // would stay dirty and block later inputs.
  isNetworkingInputDirty = true;
  Networking::AddInput(std::make_shared<CharacterGameInput>(input));
}

bool RealTimeInputController::UseFpsBasedMovement() {
  // Being optional, a switch read as false still counts as read.
  if (!useFpsBasedMovement_)
    useFpsBasedMovement_ = PMBindings::Tuning::Read(PMBindings::Tuning::Fights::REAL_TIME_PVP_USE_FPS_MOVEMENT);
  return *useFpsBasedMovement_;
}

}  // namespace Quenthal
