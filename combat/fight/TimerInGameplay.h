#pragma once
// The countdown bar of a timed fight (the world boss): the time left as
// "{0:0}:{1:00}", a bar that fills as the time passes, and the damage line
// (dealt, or in a big event still to deal). SetActive(true) shows it and, in
// a world-boss fight, takes the fight time from "_GAME_WORLD_BOSS_TIME";
// StartTimer runs the countdown one step a frame in scaled game time, and
// when the time is out it raises OnTimeEnd once. StopTimer ends it at its
// next step without the event; label and bar keep their last values.
// Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
class UIProgressBar;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class TimerInGameplay : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTime;
  ::Engine::Handle<::Engine::GameObject> progressBarObject;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  ::Engine::Event<> OnTimeEnd;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelDamageDone;
  float duration = 3;
  bool breakCountdown = false;
  int32_t lastTime = -1;

  void SetActive(bool active);
  void StartTimer();
  void StopTimer() { breakCountdown = true; }
  // The elapsed share: 0 at the start, just below 1 at the end.
  float TimeLeftPercent() const;
  void SetDamageDone(float damage);

  // Counting down: started, neither ended nor asked to stop.
  bool IsRunning() const { return countdown_.IsRunning() && !breakCountdown; }
  // The label's text for s whole seconds: minutes wrap at an hour.
  static std::string TimeText(int32_t seconds);

 private:
  ::Engine::Routine Countdown();
  void WriteTime(int32_t seconds);
  ::Engine::RoutineHandle countdown_;
};

}  // namespace Quenthal
