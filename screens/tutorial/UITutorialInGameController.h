#pragma once
// The tutorial's overlay inside the first fight. It dims the scene and
// presents, one screen at a time, the player's fighter and bar, the
// opponent and its bar, the controls and the skill buttons, each waiting for
// a tap on the next-step button; after the last tap it sets the first
// fight's track to EntryFight, goes inactive and runs the finished callback
// (the fight's start). It keeps no step of its own: the track is its state.
// Main thread.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UITutorialInGameController : public ::Engine::Behaviour {
 public:
  // The overlay's object template, which the tutorial manager instantiates.
  static constexpr const char* TemplatePath = "Prefabs/Tutorial/UITutorialInGame";

  // Content: the next-step button.
  ::Engine::Handle<::Engine::GameObject> buttonNextStep;

  // Starts the flow; the callback runs once when it ends.
  void InitializeFlow(std::function<void()> actionOnInGameTutorialFlowFinished);

  // The next-step button shows and takes taps.
  void EnableButtonNextStep();
  bool IsButtonNextStepEnabled() const;

 private:
  std::function<void()> actionOnInGameTutorialFlowFinished_;
  bool executeInitializeWhenEnabled_ = false;
};

// Registers the overlay's template under UITutorialInGameController::TemplatePath.
void RegisterTutorialInGameTemplate();

}  // namespace Quenthal
