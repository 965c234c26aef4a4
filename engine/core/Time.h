#pragma once
// Frame time, as game code reads it. The runtime owns one TimeState; the
// static Time facade reads the running runtime's.

#include <cstdint>

namespace Engine {

struct TimeState {
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;
  double realtime = 0;           // clock seconds since start, never clamped
  double fixedTime = 0;
  double sceneLoadTime = 0;      // time when the last scene finished loading
  float deltaTime = 0;           // scaled frame time (fixed step inside fixed updates)
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float CurrentTime();            // scaled seconds since start
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static float FixedTime();
  static float TimeSinceLevelLoad();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static int64_t FrameCount();
  static bool InFixedTimeStep();
};

}  // namespace Engine
