#pragma once
// The Phoenix client's timers (heartbeat, push time-outs, rejoins) as
// routines on the persistent object "DelayedExecutor", waiting real time,
// so every timer's action runs on the main thread in the frame loop.

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "net/cloud/phoenix/PhoenixTypes.h"

namespace TarvoskCloud {

class DelayedExecutor final : public ::Phoenix::IDelayedExecutor {
 public:
  uint32_t Execute(std::function<void()> action, double seconds) override;
  void Cancel(uint32_t id) override;

  // The host component; its timers go with it (a new runtime starts none).
  class Host final : public ::Engine::Behaviour {
   public:
    std::map<uint32_t, ::Engine::RoutineHandle> timers;
    uint32_t lastId = 0;
  };

 private:
  static Host& TimerHost();
  static ::Engine::Routine Run(Host* host, uint32_t id, std::function<void()> action, double seconds);
};

}  // namespace TarvoskCloud
