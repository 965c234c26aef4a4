#pragma once
// Moves the camera up while an on-screen keyboard is open and back when it
// closes; the screen-anchored UI anchors move the other way, so they stay
// where they were on screen. Nothing in the game opens the keyboard shift,
// so it stays at offset 0; the central game state hides it when its
// keyboard closes. Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class CameraPositionController : public ::Engine::Behaviour,
                                 public ::Engine::SceneSingleton<CameraPositionController> {
 public:
  // The id of every keyboard-shift tween.
  static constexpr const char* AnimationsId = "CameraAnimations";
  static constexpr float AwakeTime = 0.3f;

  // The UI anchors that move with the camera.
  std::vector<::Engine::Handle<::Engine::Transform>> cameraAnchors;
  // Tween duration, seconds.
  float time = 1;
  // The last shift.
  float offset = 0;

  static inline ::Engine::Event<float> showKeyboard;
  static inline ::Engine::Event<> hideKeyboard;
  static inline bool isWhileHiding = false;
  static inline bool IsShown = false;
  static inline bool IsWhileAnimation = false;

  // Raise the show (with the shift) and hide events, once each until the
  // other has run, and only while a camera listens.
  static void ShowKeyboard(float offset);
  static void HideKeyboard();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MoveUp(float by);
  void MoveDown();

  static inline ::Engine::RunWide runWide_{isWhileHiding, IsShown, IsWhileAnimation};
  NeighbourEntry<void()> hideKeyboardEntry_{SharedManagerNeighbours::HideKeyboard, [] { HideKeyboard(); }};
};

}  // namespace Quenthal
