#include "screens/events/HolidaysManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void HolidaysManager::Init() {
  // Debt: the holidays come with the events.
  ::Orvandel::Log::Info("HolidaysManager: no holidays to prepare yet");
}

}  // namespace Quenthal
