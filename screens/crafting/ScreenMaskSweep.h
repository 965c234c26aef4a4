#pragma once
// The screen-wide mask the crafting screens (the enchanting screen, the
// mythic forge, the potion cauldron) sweep across themselves as they come
// and go, with two particle trails riding on it. In: the mask comes on and
// sweeps from off screen to cover the screen in Seconds while the trails
// stream; as it arrives the trails run out. Out: the mask comes on, the
// trails stream again at OutParticlesAt, the mask sweeps back off screen
// from OutMaskAt and the trails run out at OutParticlesStopAt; the run lasts
// to OutEnd. Whoever plays the run switches the mask off at its end.
//
// A part missing from the template is skipped. The trails are driven as
// state (loop, simulation speed), so their run-out follows the sequence's
// clock. Main thread.

#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Sequence;
class Transform;
}  // namespace Engine

namespace Quenthal {

struct ScreenMaskSweep {
  static constexpr float HiddenX = 1310, ShownX = 0;
  static constexpr float Seconds = 0.5f;
  static constexpr float OutParticlesAt = 0.1f;
  static constexpr float OutMaskAt = 0.3f;
  static constexpr float OutParticlesStopAt = 0.5f;
  static constexpr float OutEnd = OutMaskAt + Seconds;
  // Trail speeds: streaming (the two trails), running out in, running out out.
  static constexpr float TrailSpeedA = 8, TrailSpeedB = 6;
  static constexpr float RunOutIn = 8, RunOutOut = 12;

  // How the trails run out: looping off, the cycle under way finishing; or
  // their emission stopped as well, only the live particles finishing.
  enum class RunOut { FinishCycle, StopEmitting };

  ::Engine::Handle<::Engine::Transform> mask;
  ::Engine::Handle<::Engine::ParticleSystem> trailA, trailB;
  RunOut runOut = RunOut::FinishCycle;

  // The mask off at `hiddenX`.
  void Hide(float hiddenX = HiddenX) const;
  void SwitchOff() const;
  // The mask on and its trails streaming now; the sweep to `shownX` and the
  // trails' run-out go into `run`, timed from its start.
  void AddEntrance(::Engine::Sequence& run, float shownX = ShownX) const;
  // The mask on now; the trails, the sweep back to `hiddenX` and the end
  // mark go into `run`, timed from its start. The sweep is inserted at
  // OutMaskAt, and a Join follows what was inserted last: add the screen's
  // joined rows first.
  void AddExit(::Engine::Sequence& run, float hiddenX = HiddenX) const;

 private:
  void Stream() const;
  void RunOutAt(float speed) const;
};

}  // namespace Quenthal
