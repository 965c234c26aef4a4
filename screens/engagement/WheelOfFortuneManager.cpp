/*
 * Reads and writes the free spins straight through the save, keeping no copy here, so each read
 * gives the save's current value. Loading the wheel only writes a log line for now.
 */
#include "screens/engagement/WheelOfFortuneManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"

namespace Quenthal {

void WheelOfFortuneManager::LoadWheelOfFortune() {
  // Debt: the slots and spins come with the wheel.
  ::Orvandel::Log::Info("WheelOfFortuneManager: no saved wheel to read yet");
}

int32_t WheelOfFortuneManager::freeDiamondSpin() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(FreeDiamondSpinKey, 1);
}

void WheelOfFortuneManager::SetfreeDiamondSpin(int32_t spins) {
  VARNSaveLoadManager::Instance().SetIntFromCore(FreeDiamondSpinKey, spins);
}

}  // namespace Quenthal
