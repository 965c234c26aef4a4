#pragma once
// Static facade over the current runtime's input system. With no runtime or
// no input system installed, nothing is pressed and every axis reads 0.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Input {
 public:
  // The device's back key (Android's back button arrives as Escape).
  static constexpr KeyCode BackKey = KeyCode::Escape;

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();

  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);

  // Smoothed towards the held direction (-1..1).
  static float GetAxis(const std::string& name);
  // -1, 0 or 1 from the keys held this frame.
  static float GetAxisRaw(const std::string& name);

  static int TouchCount();
  static Touch GetTouch(int index);

  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // The primary pointer went down this frame: the mouse's left button or the
  // first finger.
  static bool PrimaryPointerWentDown();
  // The primary pointer was released this frame; a cancelled touch is no
  // release.
  static bool PrimaryPointerWentUp();

  // UTF-8 characters typed this frame.
  static std::string InputString();
};

}  // namespace Engine
