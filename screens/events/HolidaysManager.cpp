#include "screens/events/HolidaysManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"

namespace Quenthal {

void HolidaysManager::Init() {
  if (PMBindings::PM_RemoteParameters::HOLIDAYS_TYPE() == PMBindings::PM_RemoteParameters::HolidaysType::none) {
    VARNSaveLoadManager::Instance().SetIntFromCore(CurrentHolidaysDayKey, 0);
    return;
  }
  // Debt: the holidays come with the events.
  ::Orvandel::Log::Info("HolidaysManager: no holidays to prepare yet");
}

bool HolidaysManager::holidayButtonIsActive() {
  return VARNSaveLoadManager::Instance().GetIntFromCore(HolidayButtonActiveKey, 0) == 1;
}

void HolidaysManager::GoToChristmasScene() {
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) {
    ::Orvandel::Log::Error("HolidaysManager.GoToChristmasScene: there is no scene manager to load the holiday with");
    return;
  }
  scenes->LoadLevel(HolidayScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f,
                    0.25f);
}

}  // namespace Quenthal
