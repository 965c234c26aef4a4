#pragma once
// The few scalar functions the small value types need inline. They are the
// compiler's built-ins rather than <cmath>'s, whose special functions add about
// 10k preprocessed lines to every unit that includes a vector, a colour or a
// tween.

namespace Engine::BuiltinMath {

inline float Sqrt(float v) { return __builtin_sqrtf(v); }
inline long LRound(float v) { return __builtin_lroundf(v); }
inline double Floor(double v) { return __builtin_floor(v); }

}  // namespace Engine::BuiltinMath
