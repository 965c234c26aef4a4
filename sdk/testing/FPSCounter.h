#pragma once
// The frame-rate counter: counts frames in windows of real time (0.5 s by
// default) and keeps the current, minimum, maximum, start-up-smallest and
// average frame rate, the average over the last 40 windows. It measures
// whether shown or not, so the provider registry can hold back its next
// provider while the game stutters; shown, it reads out all five. Both
// rings are allocated once and overwritten in place, and the text is built
// only while shown. One instance, reached through Instance(); while it
// lives it fills the registry's frame-rate gate and the platform engine's
// resolution hook. Main thread.

#include <array>
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "sdk/testing/Counter.h"
#include "sdk/utilities/PMPair.h"

namespace Engine {
class Transform;
}

namespace PM {

class FPSCounter final : public Counter,
                         public ::Engine::SceneSingleton<FPSCounter, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* ScriptVersion = "2.5.0";
  static constexpr const char* ObjectName = "FPSCounter";
  static constexpr int measurePointsCount = 40;
  static constexpr const char* ShowKey = "PM_SHOW_FPS";
  static constexpr const char* FrequencyKey = "PM_FPS_FRQ";
  static constexpr const char* PositionKey = "PM_FPS_POS";
  // The registry's staggered start: the frame rate the next provider waits
  // for; 0 or less waits for a rate near the average instead.
  static constexpr const char* ProviderInitFpsKey = "PM_PROVIDER_INIT_FPS";
  static constexpr float DefaultProviderInitFps = 27;

  // Sets the counter up if needed, puts it under the parent (when given)
  // and starts measuring.
  void Initialize(::Engine::Transform* parent);
  // The set-up: the counter's figures, the base set-up, the rings cleared.
  void Initialize() override;

  // Frames of the current window over its seconds; 0 before time passed.
  float Fps() const { return timePassed > 0 ? static_cast<float>(frames) / timePassed : 0; }
  float AverageFPS() const { return averageFPS; }
  float MinFPS() const { return minFPS; }
  float MaxFPS() const { return maxFPS; }

  void Reset() override;
  void UpdateParameters() override;
  // After each of `times` waits of `delay` game seconds the minimum
  // forgets the lows so far; at once when there is no delay or the
  // counter is not running.
  void ResetMinFPS(float delay, int times);
  // Ends the current window: its rate goes into the rings and the
  // figures. The measuring routine's step; allocates nothing.
  void CloseWindow();
  // Whether the frame rate lets the registry start its next provider.
  bool AllowsNextProviderStart() const;

  // The tester tools' handles on the one counter.
  static void ShowFPS();
  static void HideFPS();
  static bool IsFpsShown();
  static void ResetMinimumFPS(float delay, int times);
  static void RecalculateScreenSize();

  int frames = 0;
  float currentFps = 0;
  float averageFPS = 0;
  float minFPS = 0;
  float minFPSt = 0;
  float maxFPS = 0;
  float lastRealTime = 0;
  float timePassed = 0;
  float refreshFrequency = 0.5f;
  std::array<PMPair<int, float>, measurePointsCount> frameTimeTable{};
  int frameTimeIndex = 0;
  int frameTimesNoted = 0;
  std::array<float, measurePointsCount> fpsTable{};
  int fpsTableIndex = 0;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  float Average() const;
  void OnPluginManagerReady();
  void FollowReadiness();
  ::Engine::Routine Measure();
  ::Engine::Routine ResetMinAfterDelays(float delay, int times);
  void RebuildText();

  ::Engine::RoutineHandle measuring_;
  bool followsReadiness_ = false;
};

}  // namespace PM
