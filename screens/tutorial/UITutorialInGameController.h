#pragma once
// The tutorial's overlay inside a fight. Its steps come with the tutorial;
// what it has so far is the button that moves the tutorial on, which stays
// off until the step allows it. The overlay shows while its object is active.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UITutorialInGameController : public ::Engine::Behaviour {
 public:
  // Content: the next-step button.
  ::Engine::Handle<::Engine::GameObject> buttonNextStep;

  // The next-step button shows and takes taps.
  void EnableButtonNextStep();
  bool IsButtonNextStepEnabled() const;
};

}  // namespace Quenthal
