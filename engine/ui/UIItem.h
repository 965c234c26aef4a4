#pragma once
// A touchable button item. The UI manager presses it when a pointer goes
// down on its object's hit area (UIHitArea) and it is the front-most one.
// Events, in order:
//   OnDown     the pointer went down on the item, or came back over it;
//   OnUp       the pointer left the item, or was lifted over it;
//   OnClick    the pointer was lifted over the item it went down on;
//   OnRelease  the pointer that went down on the item was lifted anywhere
//              (or its press was cancelled).
// A child item (isChildOfAnotherUIItem with parentUIItem set) passes every
// event on to its parent as well, so a list can scroll by a drag that starts
// on one of its buttons.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class UIManager;

class UIItem final : public Behaviour {
 public:
  static constexpr int NoPointer = -2;
  static constexpr int MousePointer = -1;

  Event<> OnDown;
  Event<> OnUp;
  Event<> OnClick;
  Event<> OnRelease;

  bool isChildOfAnotherUIItem = false;
  Handle<UIItem> parentUIItem;
  // The object that the item's owner sends its messages to (a text field
  // reports its changes there); the item itself only keeps it.
  Handle<GameObject> sendMessageTarget;

  // Held by a pointer and the pointer is over the item.
  bool IsPressed() const { return pressed_; }
  // Held by a pointer, over the item or not.
  bool IsHeld() const { return pointerId_ != NoPointer; }
  // The finger id (or MousePointer) holding the item; NoPointer when none.
  int PointerId() const { return pointerId_; }
  // Screen positions of the holding pointer: where it went down, where it is.
  Vector2 PressPosition() const { return pressPosition_; }
  Vector2 PointerPosition() const { return pointerPosition_; }
  // The camera through which the press was seen (null when simulated).
  Camera* PressCamera() const { return pressCamera_.Get(); }

  // Runs a whole tap at once: down, up, click, release.
  void SimulateClick();

 protected:
  void OnDisable() override;

 private:
  friend class UIManager;
  bool Press(int pointerId, Vector2 position, Camera* camera, int depth = 0);
  void Hover(bool over, Vector2 position, int depth = 0);
  void Release(Vector2 position, int depth = 0);
  void Exit(int depth = 0);
  // Lets go without a click and without telling the parent, which keeps
  // the press.
  void ExitAlone();
  UIItem* ForwardTarget(int depth) const;

  bool pressed_ = false;
  int pointerId_ = NoPointer;
  bool forwarded_ = false;
  Vector2 pressPosition_, pointerPosition_;
  Handle<Camera> pressCamera_;
};

}  // namespace Engine
