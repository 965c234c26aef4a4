#pragma once
// The inventory's equip effect: a particle burst played for one second when
// an item is put on. While it lives it is the state's equip effect. The
// particles come with the screen's effects; for now a play is counted and
// the effect counts as playing for its second. Instance is set when created
// and cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class EQManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<EQManager> {
 public:
  static constexpr double PlaySeconds = 1.0;

  // Starts the effect again from its beginning.
  void Play();
  bool IsPlaying() const { return playing_; }
  int32_t Plays() const { return plays_; }

 private:
  ::Engine::Routine StopAfterPlay();

  bool playing_ = false;
  int32_t plays_ = 0;
  ::Engine::RoutineHandle stopping_;
  NeighbourEntry<void()> playEntry_{SharedManagerNeighbours::EQManagerPlay, [this] { Play(); }};
};

}  // namespace Quenthal
