#include "net/server/MultiplayerState.h"

#include "engine/device/PlayerPrefs.h"

namespace OPLUX {

int32_t DayQueue::Day() const { return ::Engine::PlayerPrefs::GetInt("oplux_day_" + Name, 0); }

}  // namespace OPLUX
