#include "state/WeekQueue.h"

#include "engine/device/PlayerPrefs.h"

namespace OPLUX {

int32_t WeekQueue::Week() const { return ::Engine::PlayerPrefs::GetInt("oplux_week_" + Name, 0); }
void WeekQueue::SetWeek(int32_t week) { ::Engine::PlayerPrefs::SetInt("oplux_week_" + Name, week); }

}  // namespace OPLUX
