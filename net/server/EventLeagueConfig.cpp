#include "net/server/EventLeagueConfig.h"

#include "engine/device/PlayerPrefs.h"

namespace OPLUX {
namespace {

// Stores a changed value and saves at once; whether it changed.
bool Store(const std::string& key, int32_t value) {
  if (::Engine::PlayerPrefs::GetInt(key, 0) == value) return false;
  ::Engine::PlayerPrefs::SetInt(key, value);
  ::Engine::PlayerPrefs::Save();
  return true;
}

}  // namespace

int32_t EventLeagueConfig::Day() const { return ::Engine::PlayerPrefs::GetInt("oplux_day_" + Name, 0); }
void EventLeagueConfig::SetDay(int32_t day) {
  if (Store("oplux_day_" + Name, day)) DayEnded.Raise(*this);
}

int32_t EventLeagueConfig::Week() const { return ::Engine::PlayerPrefs::GetInt("oplux_week_" + Name, 0); }
void EventLeagueConfig::SetWeek(int32_t week) {
  if (Store("oplux_week_" + Name, week)) WeekEnded.Raise(*this);
}

}  // namespace OPLUX
