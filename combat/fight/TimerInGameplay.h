#pragma once
// The in-fight countdown of timed fights (the world boss): StartTimer gives
// it its seconds, and when they have run out in game time it stops and
// raises OnTimeEnd, once. Debt: the bar's picture and its "{0:0}:{1:00}"
// text come with the world-boss fight. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace Quenthal {

class TimerInGameplay : public ::Engine::Behaviour {
 public:
  float timeLeft = 0;
  ::Engine::Event<> OnTimeEnd;

  void StartTimer(float seconds) {
    timeLeft = seconds;
    running_ = true;
  }
  void StopTimer() { running_ = false; }
  bool IsRunning() const { return running_; }

 protected:
  void Update() override {
    if (!running_) return;
    timeLeft -= ::Engine::Time::DeltaTime();
    if (timeLeft > 0) return;
    timeLeft = 0;
    running_ = false;
    OnTimeEnd.Raise();
  }

 private:
  bool running_ = false;
};

}  // namespace Quenthal
