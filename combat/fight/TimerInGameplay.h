#pragma once
// The in-fight countdown of timed fights (the world boss). Debt: the count
// and its end event come with the world-boss fight; for now the timer keeps
// whether it runs and how long it was given. Main thread.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class TimerInGameplay : public ::Engine::Behaviour {
 public:
  float timeLeft = 0;

  void StartTimer(float seconds) {
    timeLeft = seconds;
    running_ = true;
  }
  void StopTimer() { running_ = false; }
  bool IsRunning() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace Quenthal
