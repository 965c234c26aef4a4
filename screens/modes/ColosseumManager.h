#pragma once
// The colosseum's state between runs. For now only its day change. Instance
// is set when created and cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ColosseumManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ColosseumManager> {
 public:
  // Debt: the colosseum's daily tickets come with the game modes; nothing
  // resets yet.
  void OnDayChange() {}

 private:
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::ColosseumOnDayChange, [this] { OnDayChange(); }};
};

}  // namespace Quenthal
