#pragma once
// The game-server client's shared state: whether it is initialised, the
// server's named week queues, the time left in the server day, and the
// player's identity and profile. Plain state, written by the client. Main
// thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "net/oplux/OPLUXTypes.h"

namespace OPLUX {

// A named week counter of the server; the week last seen is kept on the
// device under "oplux_week_" and the name.
class WeekQueue {
 public:
  explicit WeekQueue(std::string name) : Name(std::move(name)) {}
  std::string Name;
  int32_t Week() const;
  void SetWeek(int32_t week);
};

class MultiplayerState {
 public:
  static inline bool isInitialized = false;
  static inline std::vector<WeekQueue> queues;
  // Raised with the queue whose week changed.
  static inline ::Engine::Event<const WeekQueue&> QueuedWeekEnded;
  // Seconds left in the server day.
  static inline int32_t remainingDayTime = 0;
};

class OPLUXRequests {
 public:
  // The player's id on the game server.
  static inline std::string playerID;
  // Where failed requests are reported.
  static inline ErrorHandler errorDelegate;
};

class PlayerProfile {
 public:
  static inline std::string myNickname;
  // Index of the player's league; 0 is the first.
  static inline int32_t league = 0;
};

}  // namespace OPLUX
