#pragma once
// The holiday decorations and offers of the calendar's holidays. For now
// only its set-up; the holidays themselves come with the events. Instance
// is set when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class HolidaysManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<HolidaysManager> {
 public:
  // Works out which holiday runs and prepares it.
  void Init();

 private:
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::HolidaysInit, [this] { Init(); }};
};

}  // namespace Quenthal
