#pragma once
// The game-server client's state: whether it has been initialised, the
// server's named week queues (its highscore reset timers), the event
// league's configuration and the time left in the server day and the league.
// Set by the client; read by the game. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "state/WeekQueue.h"

namespace OPLUX {

// A named day counter of the game server (the event league's), beside the
// week queues; the day is kept on the device under "oplux_day_" followed by
// the name.
class DayQueue {
 public:
  explicit DayQueue(std::string name) : Name(std::move(name)) {}

  std::string Name;
  int32_t Day() const;
};

class MultiplayerState {
 public:
  static inline bool isInitialized = false;
  static inline std::vector<WeekQueue> queues;
  // Raised with the queue whose week changed.
  static inline ::Engine::Event<const WeekQueue&> QueuedWeekEnded;
  // Raised when the server day has ended.
  static inline ::Engine::Event<> DayEnded;
  // The event league's configuration; none until the server sends it.
  static constexpr const char* EventLeagueConfigName = "eventLeagueConfig";
  static inline std::optional<DayQueue> EventLeagueConfig;
  // Raised when a day of the event league ends.
  static inline ::Engine::Event<> EventLeagueDayEnded;
  // Seconds left in the server day and in the league week.
  static inline int32_t remainingDayTime = 0;
  static inline int32_t remainingLeagueTime = 0;
  // The server's clock in seconds since 1970; 0 until the server has sent it.
  static inline int64_t currentTime = 0;
  // The server day's index; 0 until the server has sent one.
  static inline int32_t day = 0;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isInitialized,     remainingDayTime, remainingLeagueTime,
                                           currentTime,       day,              queues,
                                           DayEnded,          EventLeagueConfig, EventLeagueDayEnded};
};

}  // namespace OPLUX
