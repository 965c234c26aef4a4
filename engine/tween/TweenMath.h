/*
 * Gives float, int, Vector2, Vector3 and Color the same four operations (add, subtract, start plus
 * scaled change, snap), so templated code can call one name and let overloading pick the
 * arithmetic.
 */
#pragma once
// Arithmetic on the value kinds a tween can animate, so one tween type
// serves floats, whole numbers, vectors and colours.

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::detail {

inline float TweenAdd(float a, float b) { return a + b; }
inline float TweenSub(float a, float b) { return a - b; }
inline float TweenMulAdd(float start, float change, float k) { return start + change * k; }
inline float TweenSnap(float v) { return std::round(v); }

inline int TweenAdd(int a, int b) { return a + b; }
inline int TweenSub(int a, int b) { return a - b; }
// Works in float and rounds at the end, so a change of 10 from 0 at k = 0.26 gives 3; cutting off
// the fraction would give 2.
inline int TweenMulAdd(int start, int change, float k) {
  return Mathf::RoundToInt(static_cast<float>(start) + static_cast<float>(change) * k);
}
inline int TweenSnap(int v) { return v; }

inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector2 TweenSub(Vector2 a, Vector2 b) { return a - b; }
inline Vector2 TweenMulAdd(Vector2 start, Vector2 change, float k) { return start + change * k; }
inline Vector2 TweenSnap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }

inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Vector3 TweenSub(Vector3 a, Vector3 b) { return a - b; }
inline Vector3 TweenMulAdd(Vector3 start, Vector3 change, float k) { return start + change * k; }
inline Vector3 TweenSnap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color TweenSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
// The lerp wants two end points, so the end is rebuilt from start and change: 0.2 with a change of
// 0.5 runs towards 0.7.
inline Color TweenMulAdd(Color start, Color change, float k) { return Color::LerpUnclamped(start, TweenAdd(start, change), k); }
// Colours pass through unrounded, as rounding would turn a channel of 0.4 into 0.
inline Color TweenSnap(Color v) { return v; }

}  // namespace Engine::detail
