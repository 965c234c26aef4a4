#pragma once
// Plays the first fight's tutorial overlay in a run nobody plays (headless,
// or a windowed run that only takes a screenshot): one second of game time
// after the overlay's next-step button shows, it logs "Tutorial overlay:
// <step>" (the first fight's step it taps at) and taps the button, so the
// run goes on through every screen into the fight. Main thread.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class TutorialOverlayAutoTap : public Engine::Behaviour {
 public:
  static constexpr float TapDelay = 1.0f;

  // An object of its own that survives scene loads.
  static void Install();

 protected:
  void Update() override;

 private:
  float shownFor_ = 0;
};

}  // namespace Quenthal
