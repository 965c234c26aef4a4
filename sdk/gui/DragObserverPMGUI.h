#pragma once
// The GUI kit's touch hub, one per scene. Each frame it reads the engine's
// touches (and, where the desktop plays the editor, the mouse as slot 7),
// finds by a ray through its camera which observing collider lies under
// each new touch (the nearest hit depth first), keeps one record per
// finger, and turns each finger's life into that collider's events: touch
// down, begin move, moving, end move, touch up or cancel. A touch that
// begins on no collider raises the same events on the dispatcher (the NC
// events). Main thread.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/input/Touch.h"
#include "sdk/gui/ObserverTouchPMGUI.h"

namespace Engine {
class Camera;
}

namespace PM {

class ObserverColliderPMGUI;

class IDragObserverHitTestPMGUI {
 public:
  virtual ~IDragObserverHitTestPMGUI() = default;
  virtual ObserverColliderPMGUI* HitTest(Engine::Vector3 screenPosition) = 0;
};

class DragObserverPMGUI final : public Engine::Behaviour,
                                public IDragObserverHitTestPMGUI,
                                public Engine::SceneSingleton<DragObserverPMGUI> {
 public:
  static constexpr int MaxTouchCount = 8;
  static constexpr int MouseTouchIndex = MaxTouchCount - 1;
  using TouchEvent = Engine::Event<ObserverTouchPMGUI&>;
  using MultiTouchDispatchDelegate = Engine::Delegate<void()>;

  // Settings.
  int LayerMask = -1;
  Engine::Handle<Engine::Camera> Cam;
  bool EmulateMouse = false;
  bool enableMultitouch = true;
  float RayDepth = 300;

  TouchEvent NCTouchUp, NCTouchDown, NCBeginMove, NCMoving, NCEndMove;
  IDragObserverHitTestPMGUI* HitTestDelegate = this;
  MultiTouchDispatchDelegate DispatchDelegate;

  DragObserverPMGUI();

  bool BlockTouches() const { return blockTouches_; }
  void SetBlockTouches(bool block) { blockTouches_ = block; }
  // Blocks new touches for `holder` until the token is given back (or goes
  // with its holder); the last token given back unblocks them.
  [[nodiscard]] Engine::LockToken BlockTouchesFor(std::string holder);
  int MouseButton() const { return mouseButton_; }

  void OnNCTouchUp(ObserverTouchPMGUI& t) { NCTouchUp(t); }
  void OnNCTouchDown(ObserverTouchPMGUI& t) { NCTouchDown(t); }
  void OnNCBeginMove(ObserverTouchPMGUI& t) { NCBeginMove(t); }
  void OnNCMoving(ObserverTouchPMGUI& t) { NCMoving(t); }
  void OnNCEndMove(ObserverTouchPMGUI& t) { NCEndMove(t); }

  // The registry of colliders, for clients that want the list; dispatch
  // follows the ray, not the registry.
  void AddClient(ObserverColliderPMGUI* collider);
  void RemoveClient(ObserverColliderPMGUI* collider);
  // Drops the running touches that began on a collider being destroyed.
  void DropTouchesOf(const ObserverColliderPMGUI* collider);
  const std::vector<ObserverColliderPMGUI*>& ObserverClients() const { return observerClients_; }

  ObserverColliderPMGUI* HitTest(Engine::Vector3 screenPosition) override { return DefaultHitTest(screenPosition); }
  ObserverColliderPMGUI* DefaultHitTest(Engine::Vector3 screenPosition);
  // Screen pixels to world x, y through the camera (unchanged without one).
  Engine::Vector2 ScreenToWorld(Engine::Vector3 screenPosition) const;

  int GetFirstTouch() const { return GetNextTouch(-1); }
  int GetNextTouch(int start) const;
  int GetFirstNonMultiTouch() const { return GetNextNonMultiTouch(-1); }
  int GetNextNonMultiTouch(int start) const;
  int FindAvailableTouch() const;
  int FindObserverTouch(int fingerId) const;
  int FindObserverTouch(const ObserverColliderPMGUI* collider) const;
  ObserverMultiTouchPMGUI* CreateMultiTouch(const std::vector<int>& slots);
  void EndMultiTouch(ObserverMultiTouchPMGUI& group);
  int FindAvailableMultiTouch() const;
  int FindObserverMultiTouchPMGUI(int fingerId) const;
  void DebugLog() const;

  ObserverTouchPMGUI& Touch(int slot) { return touches_[static_cast<size_t>(slot)]; }
  ObserverMultiTouchPMGUI& MultiTouch(int group) { return multiTouches_[static_cast<size_t>(group)]; }
  const Engine::RaycastHit& LastHit() const { return lastHit_; }

  // One frame of input: the touches of the frame, then the mouse. The
  // frame's Update feeds it the engine's input.
  struct MouseFrame {
    Engine::Vector2 position;
    bool down[2] = {false, false};  // left, right went down this frame
    bool up[2] = {false, false};
    bool guiControlActive = false;
  };
  void Dispatch(const std::vector<Engine::Touch>& touches, const MouseFrame& mouse);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void HandleMouse(const MouseFrame& mouse);
  std::array<ObserverTouchPMGUI, MaxTouchCount> touches_;
  std::array<ObserverMultiTouchPMGUI, MaxTouchCount> multiTouches_;
  std::vector<ObserverColliderPMGUI*> observerClients_;
  Engine::RaycastHit lastHit_;
  int mouseButton_ = -1;
  bool blockTouches_ = false;
  Engine::LockLedger blockLedger_{[this](bool lastHeld) {
    if (lastHeld) blockTouches_ = false;
  }};
};

}  // namespace PM
