#pragma once
// Keys of the keyboard (and of the device buttons that arrive as keys, such
// as the Android back key, which reads as Escape). The mouse buttons are keys
// too, so GetKey(KeyCode::Mouse0) works like GetMouseButton(0).

#include <cstddef>
#include <cstdint>

namespace Engine {

enum class KeyCode : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  KeypadEnter, Menu,
  Mouse0, Mouse1, Mouse2,
  Count
};

constexpr size_t KeyCodeCount = static_cast<size_t>(KeyCode::Count);

}  // namespace Engine
