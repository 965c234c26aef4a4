#pragma once
// One finger's record in the touch dispatcher, reused for every touch of its
// slot, and the groups that bundle fingers into one gesture.

#include <array>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace PM {

class DragObserverPMGUI;
class ObserverColliderPMGUI;
class ObserverMultiTouchPMGUI;

enum class FingerState : int32_t { Disabled = -1, Idle = 0, FingerDown = 1, Ended = 2, FingerMove = 3, Canceled = 4 };

class ObserverTouchPMGUI {
 public:
  bool running = false;
  int fingerId = 0;
  int systemTouchId = -1;  // index in this frame's touch list; -1 for the mouse
  int multiTouchId = 0;
  int touchId = 0;         // own slot, fixed
  Engine::Vector3 startPosition;
  Engine::Vector3 position;
  Engine::Vector2 startWorldPosition;
  Engine::Vector2 worldPosition;
  Engine::Vector2 deltaWorldPosition;
  // The collider may be destroyed while the finger is down.
  Engine::Handle<ObserverColliderPMGUI> touchCollider;
  FingerState currentState = FingerState::Idle;
  bool multiTouch = false;
  bool sendMessagesWhileMultiTouch = true;
  DragObserverPMGUI* observer = nullptr;
  Engine::RaycastHit hit;
  bool isWithinCollider = true;

  // Whether the collider (or the no-collider events) hear of this touch.
  bool SendMessage() const { return !multiTouch || sendMessagesWhileMultiTouch; }

  void BeginTouch(int finger, int systemTouch, Engine::Vector3 start, ObserverColliderPMGUI* collider,
                  const Engine::RaycastHit& startHit);
  void MoveTouch(int systemTouch, Engine::Vector3 at);
  void EndTouch(int systemTouch, Engine::Vector3 at) { EndTouch(systemTouch, at, true); }
  void EndTouch(int systemTouch, Engine::Vector3 at, bool inside);
  // The collider went while the finger was on it: the rest of this finger's
  // life is heard by nobody.
  void DropTouch();

 private:
  void UpdateWorld(Engine::Vector3 at);
  // Sends to the no-collider events rather than the collider.
  bool ToDispatcher() const { return !touchCollider || (multiTouch && !sendMessagesWhileMultiTouch); }
  ObserverMultiTouchPMGUI* Group() const;
};

class ObserverMultiTouchPMGUI {
 public:
  using MultiTouchDelegate = Engine::Delegate<void(ObserverMultiTouchPMGUI&)>;
  bool Running = false;
  bool Start = false;  // true only while the delegate runs for a member's begin
  int ModifiedTouchIdx = 0;
  int TouchCount = 0;
  int MultiTouchId = 0;
  std::array<ObserverTouchPMGUI*, 8> Touches{};
  MultiTouchDelegate TouchDelegate;
  DragObserverPMGUI* Observer = nullptr;

  ObserverTouchPMGUI& ModifiedTouch() const;
  void BeginMultiTouch(int slot);
  void MultiTouch(int slot);
};

}  // namespace PM
