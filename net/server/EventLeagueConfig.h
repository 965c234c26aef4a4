#pragma once
// The event league: a second server calendar of days and weeks for timed
// events, filled from every application-information reply. Day and week
// are kept on the device under "oplux_day_" and "oplux_week_" followed by
// the name, so a change while the game was closed is announced at the
// first reply after the start. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "state/Timer.h"

namespace OPLUX {

class EventLeagueConfig {
 public:
  static constexpr const char* DefaultName = "eventLeagueConfig";

  explicit EventLeagueConfig(std::string name = DefaultName) : Name(std::move(name)) {}

  std::string Name;
  int32_t CurrentEvent = 0;
  std::string EventCategory;
  Timer timer;
  // Raised with the instance when the stored day or week changes.
  ::Engine::Event<const EventLeagueConfig&> DayEnded;
  ::Engine::Event<const EventLeagueConfig&> WeekEnded;

  int32_t Day() const;
  void SetDay(int32_t day);
  int32_t Week() const;
  void SetWeek(int32_t week);
  int32_t RemainingTime() const { return static_cast<int32_t>(timer.RemainingTime()); }
  void SetRemainingTime(int32_t seconds) { timer.CountDown(static_cast<float>(seconds)); }
};

}  // namespace OPLUX
