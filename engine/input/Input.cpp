/*
 * Forwards static queries to the input system of the current runtime and answers false, zero or an
 * empty value when there is none. The system is looked up on each call and not kept, so a change
 * of runtime takes effect at the next query. The two primary pointer queries are built on the
 * other ones, joining the mouse and the touches.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Engine {

bool Input::GetKey(KeyCode key) { auto* s = InputSystem::Current(); return s && s->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { auto* s = InputSystem::Current(); return s && s->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { auto* s = InputSystem::Current(); return s && s->GetKeyUp(key); }
bool Input::AnyKey() { auto* s = InputSystem::Current(); return s && s->AnyKey(); }
bool Input::AnyKeyDown() { auto* s = InputSystem::Current(); return s && s->AnyKeyDown(); }

bool Input::GetButton(const std::string& name) { auto* s = InputSystem::Current(); return s && s->GetButton(name); }
bool Input::GetButtonDown(const std::string& name) {
  auto* s = InputSystem::Current();
  return s && s->GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) { auto* s = InputSystem::Current(); return s && s->GetButtonUp(name); }

// A name with no axis also reads 0, so a misspelt axis looks the same as a missing input system.
float Input::GetAxis(const std::string& name) { auto* s = InputSystem::Current(); return s ? s->GetAxis(name) : 0.0f; }
float Input::GetAxisRaw(const std::string& name) {
  auto* s = InputSystem::Current();
  return s ? s->GetAxisRaw(name) : 0.0f;
}

int Input::TouchCount() { auto* s = InputSystem::Current(); return s ? s->TouchCount() : 0; }
// InputSystem checks the index, so one out of range gives a default Touch.
Touch Input::GetTouch(int index) { auto* s = InputSystem::Current(); return s ? s->GetTouch(index) : Touch{}; }

Vector2 Input::MousePosition() { auto* s = InputSystem::Current(); return s ? s->MousePosition() : Vector2{}; }
Vector2 Input::MouseScrollDelta() { auto* s = InputSystem::Current(); return s ? s->MouseScrollDelta() : Vector2{}; }
bool Input::GetMouseButton(int button) { auto* s = InputSystem::Current(); return s && s->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) {
  auto* s = InputSystem::Current();
  return s && s->GetMouseButtonDown(button);
}
bool Input::PrimaryPointerWentDown() {
  // When the input system simulates the mouse from touches, the first touch already shows up here;
  // the loop below finds the finger when it doesn't.
  if (GetMouseButtonDown(0)) return true;
  for (int i = 0; i < TouchCount(); ++i) {
    const Touch touch = GetTouch(i);
    // Matched by finger id, not by place in the list, since finger 0 need not be the first entry.
    if (touch.fingerId == 0 && touch.phase == TouchPhase::Began) return true;
  }
  return false;
}

bool Input::GetMouseButtonUp(int button) {
  auto* s = InputSystem::Current();
  return s && s->GetMouseButtonUp(button);
}
bool Input::PrimaryPointerWentUp() {
  if (GetMouseButtonUp(0)) return true;
  for (int i = 0; i < TouchCount(); ++i) {
    const Touch touch = GetTouch(i);
    if (touch.fingerId == 0 && touch.phase == TouchPhase::Ended) return true;
  }
  return false;
}

std::string Input::InputString() { auto* s = InputSystem::Current(); return s ? s->InputString() : std::string(); }

}  // namespace Engine
