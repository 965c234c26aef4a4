#pragma once
// A named queue of the game server with its own week and countdown. The
// week last seen is kept on the device under "oplux_week_" followed by the
// name, so a week that changed while the game was closed is announced at
// the first reply after the start. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "state/Timer.h"

namespace OPLUX {

class WeekQueue {
 public:
  explicit WeekQueue(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::string weekMode;
  Timer timer;
  // Raised with the queue when its stored week changes.
  ::Engine::Event<const WeekQueue&> WeekEnded;

  int32_t Week() const;
  // A different week is stored (and the store saved) and raises WeekEnded;
  // the same week does nothing.
  void SetWeek(int32_t week);
  // Whole seconds left, truncated.
  int32_t RemainingTime() const;
  void SetRemainingTime(int32_t seconds);
};

}  // namespace OPLUX
