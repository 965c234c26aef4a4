/*
 * Reads and stores an event league's day and week in the device preferences under keys ending in
 * Name, raising DayEnded or WeekEnded only when StoreChangedIndex returns true.
 */
#include "net/server/EventLeagueConfig.h"

#include "engine/device/PlayerPrefs.h"
#include "state/StoredIndex.h"

namespace OPLUX {
int32_t EventLeagueConfig::Day() const { return ::Engine::PlayerPrefs::GetInt("oplux_day_" + Name, 0); }
void EventLeagueConfig::SetDay(int32_t day) {
  if (StoreChangedIndex("oplux_day_" + Name, day)) DayEnded.Raise(*this);
}

int32_t EventLeagueConfig::Week() const { return ::Engine::PlayerPrefs::GetInt("oplux_week_" + Name, 0); }
void EventLeagueConfig::SetWeek(int32_t week) {
  if (StoreChangedIndex("oplux_week_" + Name, week)) WeekEnded.Raise(*this);
}

}  // namespace OPLUX
