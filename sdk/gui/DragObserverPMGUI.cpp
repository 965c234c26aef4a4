/*
 * Turns raw touches and an emulated mouse into down, move and up messages. Update takes a snapshot
 * of the input, and Dispatch matches touches by finger id to the running records in the fixed
 * touches_ array; a new finger takes a free slot and the collider its hit test found. The record
 * then calls that collider, or the observer's own OnNC handlers, and afterwards its multi-touch
 * group if it belongs to one. Slot indexes link records and groups, and a slot is free again once
 * running is cleared.
 */
#include "sdk/gui/DragObserverPMGUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/ObserverColliderPMGUI.h"
#include "sdk/gui/UtilPMGUI.h"

namespace PM {

DragObserverPMGUI::DragObserverPMGUI() {
  // Ids equal array positions, so a record can hand its touchId to a group and the group can find
  // the record again through Touch().
  for (int i = 0; i < MaxTouchCount; ++i) {
    touches_[static_cast<size_t>(i)].touchId = i;
    touches_[static_cast<size_t>(i)].observer = this;
    multiTouches_[static_cast<size_t>(i)].MultiTouchId = i;
    multiTouches_[static_cast<size_t>(i)].Observer = this;
  }
}

void DragObserverPMGUI::Awake() {
  if (!UtilPMGUI::IsInEditor()) EmulateMouse = false;
}

void DragObserverPMGUI::Update() {
  std::vector<Engine::Touch> touches;
  const int count = Engine::Input::TouchCount();
  touches.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) touches.push_back(Engine::Input::GetTouch(i));
  MouseFrame mouse;
  mouse.position = Engine::Input::MousePosition();
  for (int b = 0; b < 2; ++b) {
    mouse.down[b] = Engine::Input::GetMouseButtonDown(b);
    mouse.up[b] = Engine::Input::GetMouseButtonUp(b);
  }
  mouse.guiControlActive = Engine::GUI::HotControl() != 0;
  Dispatch(touches, mouse);
}

void DragObserverPMGUI::AddClient(ObserverColliderPMGUI* collider) {
  if (std::find(observerClients_.begin(), observerClients_.end(), collider) == observerClients_.end()) {
    observerClients_.push_back(collider);
  }
}

void DragObserverPMGUI::RemoveClient(ObserverColliderPMGUI* collider) {
  std::erase(observerClients_, collider);
}

// Refuses new presses only: fingers already down still move and end, while an emulated mouse press
// is heard again only at its release.
Engine::LockToken DragObserverPMGUI::BlockTouchesFor(std::string holder) {
  blockTouches_ = true;
  return blockLedger_.Track(std::move(holder));
}

void DragObserverPMGUI::DropTouchesOf(const ObserverColliderPMGUI* collider) {
  // A collider that accepts several fingers can hold several slots, so the search repeats until
  // none is left. It terminates because DropTouch clears running, which the search requires.
  for (int slot = FindObserverTouch(collider); slot >= 0; slot = FindObserverTouch(collider)) Touch(slot).DropTouch();
}

ObserverColliderPMGUI* DragObserverPMGUI::DefaultHitTest(Engine::Vector3 screenPosition) {
  if (!Cam) return nullptr;
  const Engine::Vector3 origin = Cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
  std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(Engine::Ray{origin, {0, 0, 1}}, RayDepth, LayerMask);
  // Smaller z is nearer along the +z ray, so the front collider is asked first; equal depths keep
  // the order the physics returned.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.point.z < b.point.z; });
  for (const Engine::RaycastHit& hit : hits) {
    auto* observer = hit.collider->GetComponent<ObserverColliderPMGUI>();
    // A collider without an observer, or one whose observer declines the hit, lets the search go
    // on to what lies behind it. lastHit_ changes only on success, and a new press passes it to
    // BeginTouch straight after its hit test.
    if (observer && observer->HitTest(hit)) {
      lastHit_ = hit;
      return observer;
    }
  }
  return nullptr;
}

Engine::Vector2 DragObserverPMGUI::ScreenToWorld(Engine::Vector3 screenPosition) const {
  if (!Cam) return {screenPosition.x, screenPosition.y};
  const Engine::Vector3 w = Cam->ScreenToWorldPoint(screenPosition);
  return {w.x, w.y};
}

// The search starts after the given slot, so -1 begins a walk and each answer feeds the next call:
// with only slots 0 and 1 running it gives 0, then 1, then -1.
int DragObserverPMGUI::GetNextTouch(int start) const {
  for (int i = start + 1; i < MaxTouchCount; ++i) {
    if (touches_[static_cast<size_t>(i)].running) return i;
  }
  return -1;
}

int DragObserverPMGUI::GetNextNonMultiTouch(int start) const {
  for (int i = start + 1; i < MaxTouchCount; ++i) {
    const ObserverTouchPMGUI& t = touches_[static_cast<size_t>(i)];
    if (t.running && !t.multiTouch) return i;
  }
  return -1;
}

int DragObserverPMGUI::FindAvailableTouch() const {
  for (int i = 0; i < MaxTouchCount; ++i) {
    if (!touches_[static_cast<size_t>(i)].running) return i;
  }
  return -1;
}

int DragObserverPMGUI::FindObserverTouch(int fingerId) const {
  for (int i = 0; i < MaxTouchCount; ++i) {
    const ObserverTouchPMGUI& t = touches_[static_cast<size_t>(i)];
    // An ended record keeps its old finger id, so running must be checked too, or a stale slot
    // could match a reused id.
    if (t.running && t.fingerId == fingerId) return i;
  }
  return -1;
}

int DragObserverPMGUI::FindObserverTouch(const ObserverColliderPMGUI* collider) const {
  if (!collider) return -1;
  for (int i = 0; i < MaxTouchCount; ++i) {
    const ObserverTouchPMGUI& t = touches_[static_cast<size_t>(i)];
    if (t.running && t.touchCollider.Get() == collider) return i;
  }
  return -1;
}

int DragObserverPMGUI::FindAvailableMultiTouch() const {
  for (int i = 0; i < MaxTouchCount; ++i) {
    if (!multiTouches_[static_cast<size_t>(i)].Running) return i;
  }
  return -1;
}

// Answers the touch slot, not the group's index; the group is reached through the record's
// multiTouchId.
int DragObserverPMGUI::FindObserverMultiTouchPMGUI(int fingerId) const {
  for (int i = 0; i < MaxTouchCount; ++i) {
    const ObserverTouchPMGUI& t = touches_[static_cast<size_t>(i)];
    if (t.running && t.fingerId == fingerId && t.multiTouch) return i;
  }
  return -1;
}

// Claims a free group for touches already in slots and links both ways: the record stores the
// group's index, the group a pointer to the record. Answers null when every group is in use;
// entries beyond MaxTouchCount are ignored. The group makes no call until its TouchDelegate is
// set.
ObserverMultiTouchPMGUI* DragObserverPMGUI::CreateMultiTouch(const std::vector<int>& slots) {
  const int free = FindAvailableMultiTouch();
  if (free < 0) return nullptr;
  ObserverMultiTouchPMGUI& group = multiTouches_[static_cast<size_t>(free)];
  group.Running = true;
  group.TouchCount = static_cast<int>(std::min<size_t>(slots.size(), MaxTouchCount));
  for (int i = 0; i < group.TouchCount; ++i) {
    ObserverTouchPMGUI& member = touches_[static_cast<size_t>(slots[static_cast<size_t>(i)])];
    member.multiTouch = true;
    member.multiTouchId = free;
    group.Touches[static_cast<size_t>(i)] = &member;
  }
  return &group;
}

void DragObserverPMGUI::EndMultiTouch(ObserverMultiTouchPMGUI& group) {
  group.TouchDelegate = {};
  group.Running = false;
  for (int i = 0; i < group.TouchCount; ++i) {
    if (ObserverTouchPMGUI* member = group.Touches[static_cast<size_t>(i)]) member->multiTouch = false;
  }
}

void DragObserverPMGUI::DebugLog() const {
  int running = 0, groups = 0;
  for (const auto& t : touches_) running += t.running ? 1 : 0;
  for (const auto& g : multiTouches_) groups += g.Running ? 1 : 0;
  Engine::Debug::Log("Touches: " + std::to_string(running) + "; MultiTouches: " + std::to_string(groups));
}

void DragObserverPMGUI::Dispatch(const std::vector<Engine::Touch>& touches, const MouseFrame& mouse) {
  for (size_t index = 0; index < touches.size(); ++index) {
    const Engine::Touch& touch = touches[index];
    const int systemId = static_cast<int>(index);
    const Engine::Vector3 at{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
      case Engine::TouchPhase::Ended:
      case Engine::TouchPhase::Canceled: {
        const int slot = FindObserverTouch(touch.fingerId);
        if (slot >= 0 && Touch(slot).currentState != FingerState::Canceled) Touch(slot).EndTouch(systemId, at, true);
        break;
      }
      case Engine::TouchPhase::Moved: {
        const int slot = FindObserverTouch(touch.fingerId);
        if (slot < 0) break;
        ObserverTouchPMGUI& record = Touch(slot);
        if (record.currentState == FingerState::Canceled) break;
        const ObserverColliderPMGUI* collider = record.touchCollider.Get();
        // Leaving an area-only collider ends the touch at once with inside false. Landing on
        // nothing or on another collider in front counts as leaving too. The finger's later phases
        // then find no running record, so sliding back does not revive it.
        if (collider && collider->registerInAreaOnly && HitTestDelegate->HitTest(at) != collider) {
          record.EndTouch(systemId, at, false);
        } else {
          record.MoveTouch(systemId, at);
        }
        break;
      }
      case Engine::TouchPhase::Stationary: break;
      case Engine::TouchPhase::Began: {
        if (blockTouches_) break;
        // A finger without a free slot stays unheard for its whole life:
        // its later phases find no record of its id.
        const int slot = FindAvailableTouch();
        if (slot < 0) break;
        ObserverColliderPMGUI* collider = HitTestDelegate->HitTest(at);
        // A second finger on a single-touch collider still gets a slot but no collider, so the
        // first finger keeps that collider to itself.
        if (collider && !collider->isMultitouch && FindObserverTouch(collider) >= 0) collider = nullptr;
        Touch(slot).BeginTouch(touch.fingerId, systemId, at, collider, lastHit_);
        break;
      }
    }
  }
  // Real touches win: in a frame that has any, even a stationary one, the mouse is ignored, so one
  // gesture cannot arrive by both paths.
  if (!touches.empty() || !EmulateMouse) return;
  if (!blockTouches_ && !mouse.guiControlActive) {
    HandleMouse(mouse);
  } else if ((mouse.up[0] || mouse.up[1]) && Touch(MouseTouchIndex).running) {
    // A press that began before an immediate-mode control took the pointer
    // (or before touches were blocked) still ends with its release.
    MouseFrame release = mouse;
    // HandleMouse tests presses before releases, so a button pressed in the same frame would
    // otherwise start a new touch here.
    release.down[0] = release.down[1] = false;
    HandleMouse(release);
  }
}

void DragObserverPMGUI::HandleMouse(const MouseFrame& mouse) {
  const Engine::Vector2 p = mouse.position;
  if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Engine::Screen::Width()) ||
      p.y > static_cast<float>(Engine::Screen::Height())) {
    return;
  }
  const Engine::Vector3 at{p.x, p.y, 0};
  ObserverTouchPMGUI& record = Touch(MouseTouchIndex);
  if (mouse.down[0] || mouse.down[1]) {
    ObserverColliderPMGUI* collider = HitTestDelegate->HitTest(at);
    mouseButton_ = mouse.down[0] ? 0 : 1;
    record.BeginTouch(0, -1, at, collider, lastHit_);
  } else if ((mouse.up[0] || mouse.up[1]) && record.currentState != FingerState::Canceled) {
    record.EndTouch(-1, at, true);
    mouseButton_ = -1;
  } else if (mouseButton_ < 0 || record.currentState == FingerState::Canceled) {
  } else if (const ObserverColliderPMGUI* collider = record.touchCollider.Get();
             collider && collider->registerInAreaOnly && HitTestDelegate->HitTest(at) != collider) {
    record.EndTouch(-1, at, false);
  } else if (!(at == record.position)) {
    // The mouse has no stationary phase, so an unmoved pointer is filtered out above; otherwise
    // holding still would send a begin-move.
    record.MoveTouch(-1, at);
  }
}

// The finger's record.

ObserverMultiTouchPMGUI* ObserverTouchPMGUI::Group() const {
  return multiTouch && observer ? &observer->MultiTouch(multiTouchId) : nullptr;
}

void ObserverTouchPMGUI::UpdateWorld(Engine::Vector3 at) {
  const Engine::Vector2 world = observer ? observer->ScreenToWorld(at) : Engine::Vector2{at.x, at.y};
  // The delta must be taken before worldPosition is overwritten: from (2, 1) to (5, 1) it is (3,
  // 0).
  deltaWorldPosition = world - worldPosition;
  worldPosition = world;
}

void ObserverTouchPMGUI::BeginTouch(int finger, int systemTouch, Engine::Vector3 start,
                                    ObserverColliderPMGUI* collider, const Engine::RaycastHit& startHit) {
  fingerId = finger;
  systemTouchId = systemTouch;
  running = true;
  currentState = FingerState::FingerDown;
  // A reused slot must not inherit its last group. Group() is asked after the down message, so it
  // finds one only if a handler formed it meanwhile.
  multiTouch = false;
  sendMessagesWhileMultiTouch = true;
  touchCollider = collider;
  startPosition = position = start;
  hit = startHit;
  isWithinCollider = true;
  startWorldPosition = worldPosition = observer ? observer->ScreenToWorld(start) : Engine::Vector2{start.x, start.y};
  deltaWorldPosition = {};
  if (observer && observer->DispatchDelegate) observer->DispatchDelegate();
  if (ToDispatcher()) {
    if (observer) observer->OnNCTouchDown(*this);
  } else {
    touchCollider->OnTouchDown(*this);
  }
  if (ObserverMultiTouchPMGUI* group = Group()) group->BeginMultiTouch(touchId);
}

void ObserverTouchPMGUI::MoveTouch(int systemTouch, Engine::Vector3 at) {
  position = at;
  systemTouchId = systemTouch;
  UpdateWorld(at);
  // Read before the state changes: the first move after a press sends begin-move, the following
  // ones send moving.
  const bool moving = currentState == FingerState::FingerMove;
  currentState = FingerState::FingerMove;
  if (ToDispatcher()) {
    if (observer) moving ? observer->OnNCMoving(*this) : observer->OnNCBeginMove(*this);
  } else {
    ObserverColliderPMGUI* collider = touchCollider.Get();
    moving ? collider->OnMoving(*this) : collider->OnBeginMove(*this);
  }
  if (ObserverMultiTouchPMGUI* group = Group()) group->MultiTouch(touchId);
}

void ObserverTouchPMGUI::EndTouch(int systemTouch, Engine::Vector3 at, bool inside) {
  systemTouchId = systemTouch;
  position = at;
  isWithinCollider = inside;
  UpdateWorld(at);
  const bool send = SendMessage();
  if (ObserverColliderPMGUI* collider = touchCollider.Get()) {
    if (send && currentState == FingerState::FingerMove) collider->OnEndMove(*this);
    // An end-move handler may destroy the collider's object: destruction
    // waits for the end of the frame, so it still hears the release.
    if (send) {
      // A collider that is not area-only gets its release wherever the finger lifts; an area-only
      // one gets a cancel when the finger left it.
      if (!collider->registerInAreaOnly || inside) {
        collider->OnTouchUp(*this);
        currentState = FingerState::Ended;
      } else {
        collider->OnTouchCancel(*this);
        currentState = FingerState::Canceled;
      }
    }
  } else {
    if (send && currentState == FingerState::FingerMove && observer) observer->OnNCEndMove(*this);
    if (send && observer) observer->OnNCTouchUp(*this);
    currentState = FingerState::Ended;
  }
  // The group hears the end while running is still set, so its delegate sees the final state and
  // no new touch can take the slot during the call.
  if (ObserverMultiTouchPMGUI* group = Group()) group->MultiTouch(touchId);
  running = false;
}

// Silent: no handler is called. Canceled matters for the mouse, whose path ignores the record's
// moves and release in that state until the next press sets FingerDown again.
void ObserverTouchPMGUI::DropTouch() {
  touchCollider.Reset();
  currentState = FingerState::Canceled;
  running = false;
}

ObserverTouchPMGUI& ObserverMultiTouchPMGUI::ModifiedTouch() const { return Observer->Touch(ModifiedTouchIdx); }

void ObserverMultiTouchPMGUI::BeginMultiTouch(int slot) {
  ModifiedTouchIdx = slot;
  // Start is true only for the length of this call, so one delegate can tell a joining finger from
  // a later move or end.
  Start = true;
  if (TouchDelegate) TouchDelegate(*this);
  Start = false;
}

void ObserverMultiTouchPMGUI::MultiTouch(int slot) {
  ModifiedTouchIdx = slot;
  if (TouchDelegate) TouchDelegate(*this);
}

}  // namespace PM
