#pragma once
// Moves the camera up while an on-screen keyboard is open and back when it
// closes. Nothing in the game opens the shift yet, so hiding only reports
// it. While it lives it is the central state's way to hide the keyboard.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class CameraPositionController : public ::Engine::Behaviour,
                                 public ::Engine::SceneSingleton<CameraPositionController> {
 public:
  bool IsShown = false;
  // Raised when the camera starts moving back.
  ::Engine::Event<> KeyboardHidden;

  void HideKeyboard();

 protected:
  void OnDestroy() override { ReleaseInstance(); }

 private:
  NeighbourEntry<void()> hideKeyboardEntry_{SharedManagerNeighbours::HideKeyboard, [this] { HideKeyboard(); }};
};

}  // namespace Quenthal
