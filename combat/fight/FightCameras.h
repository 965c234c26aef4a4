#pragma once
// The fight scene's cameras: the shift that makes room for the on-screen
// keyboard, and the death camera. Main thread.

#include <functional>
#include <optional>

#include "combat/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// Moves the camera up while an on-screen keyboard is open and back when it
// closes. Nothing in the game opens the shift yet, so hiding only reports
// it. While it lives it is the central state's way to hide the keyboard.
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

// The camera that follows a fighter's death.
class GamePlayCameraManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<GamePlayCameraManager> {
 public:
  // What the death camera was last asked to show.
  struct DeathShot {
    ::Engine::Handle<CharacterBase> fighter;
    bool doZoomAndFlash = false;
    bool doResultScreen = false;
  };

  // Debt: the zoom and flash come with the fight's cameras; for now the death
  // camera keeps what it was asked and calls back (the result screen is the
  // fight flow's, once it exists).
  void ZoomToPlayerWithDieAnimation(CharacterBase* fighter, bool doZoomAndFlash, bool doResultScreen,
                                    std::function<void()> callback = {});
  const std::optional<DeathShot>& LastDeathShot() const { return lastDeathShot_; }

 protected:
  void OnDestroy() override { ReleaseInstance(); }

 private:
  std::optional<DeathShot> lastDeathShot_;
};

}  // namespace Quenthal
