/*
 * Turns one finger's position into a deflection between press and release. Start must run first,
 * since it measures the knob's travel that Update clamps to and divides by. A press records the
 * finger and the ring's new centre, and Update then reads both each frame until release clears the
 * held state.
 */
#include "combat/fight/ThumbstickController.h"

#include "combat/fight/FollowedTouch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/StringFormat.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"

namespace Quenthal {

std::string ThumbstickValue::ToString() const { return Engine::Format("X = {0} Y = {1}", X, Y); }

// Without a ring sprite the held flag answers instead.
bool ThumbstickController::IsIdle() const {
  const Engine::Sprite* base = Base.Get();
  return base ? !base->GetGameObject()->ActiveSelf() : !isDown;
}

void ThumbstickController::ShowBase(bool shown) {
  if (Engine::Sprite* base = Base.Get()) base->GetGameObject()->SetActive(shown);
}

void ThumbstickController::Start() {
  ShowBase(false);
  const Engine::Sprite* base = Base.Get();
  const Engine::Sprite* circle = Circle.Get();
  // Half the ring less half the knob, so the knob's edge stops at the ring's edge: widths 200 and
  // 80 give 100 - 40 = 60.
  maxDistance = (base ? base->LocalBounds().width / 2 : 0) - (circle ? circle->LocalBounds().width / 2 : 0);
  const Engine::Camera* camera = Camera.Get();
  if (Engine::UIHitArea* area = GetGameObject()->GetComponent<Engine::UIHitArea>()) {
    // The area is measured in screen pixels; our UI cameras need not show
    // one unit per pixel, so the pixels go through the camera's scale.
    const float unitsPerPixel = camera ? camera->UnitsPerPixel() : 1;
    // With XScale 0.5, a 1920 pixel screen and 0.01 units per pixel, the width is 9.6 units.
    area->SetSize({XScale * static_cast<float>(Engine::Screen::Width()) * unitsPerPixel,
                   YScale * static_cast<float>(Engine::Screen::Height()) * unitsPerPixel, 0});
  }
  if (!camera) Engine::Debug::LogError(CameraMissingError);
}

void ThumbstickController::downThumbstick() {
  if (!IsEnabled) return;
  // When no touch has just begun, the earlier index and finger id stay in use.
  if (const auto began = FollowedTouch::FirstBegan()) {
    currentTouchIndex = *began;
    fingerID = Engine::Input::GetTouch(*began).fingerId;
  }
  // Set before the camera check, so a press without a camera still counts as held and shows the
  // ring.
  isDown = true;
  ShowBase(true);
  const Engine::Camera* camera = Camera.Get();
  const auto screen = FollowedTouch::PointerPosition(currentTouchIndex, fingerID);
  if (!camera || !screen) return;
  const Engine::Vector2 world = FollowedTouch::ToWorld(*camera, *screen);
  const Engine::Sprite* circle = Circle.Get();
  // Taking the knob's z makes the distance in Update purely a matter of x and y.
  initialPosition = {world.x, world.y, circle ? circle->GetTransform()->Position().z : 0};
  if (Engine::Sprite* base = Base.Get()) {
    Engine::Transform* t = base->GetTransform();
    // The knob is the ring's child and moves along with it.
    t->SetPosition({initialPosition.x, initialPosition.y, t->Position().z});
  }
}

void ThumbstickController::Update() {
  if (!IsEnabled || !isDown) return;
  const Engine::Camera* camera = Camera.Get();
  Engine::Sprite* circle = Circle.Get();
  const auto screen = FollowedTouch::PointerPosition(currentTouchIndex, fingerID);
  // With no pointer position this frame, the knob and Value keep their last state.
  if (!camera || !circle || !screen) return;
  const Engine::Vector2 world = FollowedTouch::ToWorld(*camera, *screen);
  Engine::Transform* knob = circle->GetTransform();
  knob->SetPosition({world.x, world.y, knob->Position().z});
  if (Engine::Vector3::Distance(knob->Position(), initialPosition) >= maxDistance) {
    // On the rim, in the ring's plane: the knob keeps its own depth.
    const Engine::Vector3 local = knob->LocalPosition();
    // A local offset of (120, 160) with maxDistance 60 becomes (36, 48), and Value then reads
    // (0.6, 0.8).
    const Engine::Vector2 onRim = Engine::Vector2{local.x, local.y}.normalized() * maxDistance;
    knob->SetLocalPosition({onRim.x, onRim.y, local.z});
  }
  // Guards the division below; Value is left as it was.
  if (maxDistance <= 0) return;
  // Read again because the rim step may have moved the knob.
  const Engine::Vector3 local = knob->LocalPosition();
  Value = {local.x / maxDistance, local.y / maxDistance};
}

void ThumbstickController::releaseThumbstick() {
  if (!IsEnabled) return;
  isDown = false;
  Value = {};
  ShowBase(false);
  if (Engine::Sprite* circle = Circle.Get()) circle->GetTransform()->SetLocalPosition({0, 0, 0});
}

}  // namespace Quenthal
