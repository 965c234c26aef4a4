#include "screens/engagement/WheelOfFortuneManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void WheelOfFortuneManager::LoadWheelOfFortune() {
  // Debt: the slots and spins come with the wheel.
  ::Orvandel::Log::Info("WheelOfFortuneManager: no saved wheel to read yet");
}

}  // namespace Quenthal
