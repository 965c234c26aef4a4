/*
 * Counts frames in Update and turns them into rates in a routine, so the figures are kept up
 * whether or not the box is drawn. Measure waits out the refresh period, then CloseWindow divides
 * the frames by their seconds, stores the rate and a frame/time mark in two rings and opens the
 * next window. Set-up claims the single instance and fills two static hooks, which OnDestroy
 * clears again; remote parameters are applied once the plug-in manager is ready.
 */
#include "sdk/testing/FPSCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

using Handler = ::Engine::Delegate<void()>;

float Now() { return ::Engine::Time::RealtimeSinceStartup(); }
int FrameCount() { return static_cast<int>(::Engine::Time::FrameCount()); }

}  // namespace

// ---------------------------------------------------------------- [SECTION] set-up

void FPSCounter::Initialize(::Engine::Transform* parent) {
  if (!IsInitialized) Initialize();
  if (parent) GetTransform()->SetParent(parent, false);
  // The running loop is stopped before a new one starts, so a second call does not leave two loops
  // closing windows. An inactive object gets its parent but no measuring.
  if (measuring_) StopRoutine(measuring_);
  if (GetGameObject()->ActiveInHierarchy()) measuring_ = StartRoutine(Measure());
}

void FPSCounter::Initialize() {
  // Reset calls this while IsInitialized is false, so the second flag keeps a reset fired during
  // the set-up from recursing.
  if (IsInitialized || initializing) return;
  if (QZLogger::DEBUG()) QZLogger::Info(std::string("Initialize v.") + ScriptVersion, this);
  ClaimInstance();
  PlatformPluginManager::RecalculateFPSCounterSize = [] { RecalculateScreenSize(); };
  PMProvidersManager::FrameRateAllowsNextStart = [] {
    const FPSCounter* counter = Instance();
    return !counter || counter->AllowsNextProviderStart();
  };
  displayLinesCount = 5;
  counterWidthRatio = 0.21f;
  defaultPosition = DisplayPositionEnum::BottomRight;
  displayPosition = PositionFromParameter(PositionKey, defaultPosition);
  // The first window starts now, not at the application's start.
  lastRealTime = Now();
  // The rings are members, so a show or reset during the base set-up
  // already finds them.
  Counter::Initialize();
  frameTimeTable.fill({0, 0});
  SetPosition(displayPosition);
  fpsTable.fill(0);
  Reset();
  FollowReadiness();
}

// Runs the ready step at once if the manager is already up; otherwise it subscribes, and the flag
// keeps a repeated call from adding the handler twice.
void FPSCounter::FollowReadiness() {
  if (PluginManager::IsPluginManagerReady()) {
    OnPluginManagerReady();
    return;
  }
  if (followsReadiness_) return;
  PluginManager::PluginManagerIsReadyEvent().Add(Handler::Bind(this, &FPSCounter::OnPluginManagerReady));
  followsReadiness_ = true;
}

void FPSCounter::OnPluginManagerReady() {
  if (followsReadiness_) {
    PluginManager::PluginManagerIsReadyEvent().Remove(Handler::Bind(this, &FPSCounter::OnPluginManagerReady));
    followsReadiness_ = false;
  }
  // The minimum forgets the start-up's slow frames at 5, 10 and 15 s.
  ResetMinFPS(5, 3);
  UpdateParameters();
}

void FPSCounter::OnDestroy() {
  if (followsReadiness_)
    PluginManager::PluginManagerIsReadyEvent().Remove(Handler::Bind(this, &FPSCounter::OnPluginManagerReady));
  followsReadiness_ = false;
  if (IsInstance()) {
    PlatformPluginManager::RecalculateFPSCounterSize = nullptr;
    PMProvidersManager::FrameRateAllowsNextStart = nullptr;
    ReleaseInstance();
  }
  Counter::OnDestroy();
}

void FPSCounter::UpdateParameters() {
  const std::string frequency = PluginManager::GetRemoteParameter(FrequencyKey);
  // Text that does not parse, or is not above zero, leaves the former period in force; Measure
  // picks up a new one at its next wait.
  if (!frequency.empty())
    if (const auto seconds = ::Engine::ParseFloat(frequency); seconds && *seconds > 0) refreshFrequency = *seconds;
  displayPosition = PositionFromParameter(PositionKey, defaultPosition);
  if (::Engine::ToUpperInvariant(PluginManager::GetRemoteParameter(ShowKey)) == "TRUE") {
    SetPosition(displayPosition);
    Show();
  } else {
    Hide();
  }
}

// ---------------------------------------------------------------- [SECTION] measuring

void FPSCounter::Update() {
  // Frames are counted before the show test, so a hidden counter still feeds the windows and the
  // provider start gate.
  timePassed = Now() - lastRealTime;
  ++frames;
  if (!show) return;
  Counter::Update();
  RebuildText();
}

void FPSCounter::RebuildText() {
  displayString = "FPS: " + ::Engine::FormatNumber(currentFps, "F") + "\nMAX FPS: " +
                  ::Engine::FormatNumber(maxFPS, "F") + "\nMIN FPS: " + ::Engine::FormatNumber(minFPS, "F") +
                  "\nAVG FPS: <b>" + ::Engine::FormatNumber(averageFPS, "F1") +
                  "</b>\nMIN FPS(t): " + ::Engine::FormatNumber(minFPSt, "F");
}

::Engine::Routine FPSCounter::Measure() {
  for (;;) {
    if (refreshFrequency > 0)
      co_await ::Engine::WaitForSecondsRealtime{refreshFrequency};
    else
      co_await ::Engine::NextFrame{};
    CloseWindow();
  }
}

void FPSCounter::CloseWindow() {
  // With no Update since the last close there is neither time nor frames; leaving here avoids
  // dividing by zero.
  if (timePassed <= 0 || frames <= 0) return;
  const float now = Now();
  currentFps = static_cast<float>(frames) / timePassed;
  fpsTable[fpsTableIndex] = currentFps;
  fpsTableIndex = (fpsTableIndex + 1) % measurePointsCount;
  frames = 0;
  timePassed = 0;
  lastRealTime = now;
  if (currentFps <= 0) return;
  // The mark is stored before Average runs and the index moves on only afterwards, because Average
  // takes frameTimeIndex as the newest mark.
  frameTimeTable[frameTimeIndex] = {FrameCount(), now};
  averageFPS = Average();
  // The smallest rate the ring holds, from its first slot on (0 while that
  // slot is still empty).
  float smallest = fpsTable[0];
  for (const float rate : fpsTable)
    if (rate > 0 && rate < smallest) smallest = rate;
  minFPSt = smallest;
  frameTimesNoted = std::min(frameTimesNoted + 1, measurePointsCount);
  frameTimeIndex = (frameTimeIndex + 1) % measurePointsCount;
  // Zero stands for no minimum yet, so the first rate is taken whatever its size.
  if (minFPS == 0 || minFPS > currentFps) minFPS = currentFps;
  if (currentFps > maxFPS) maxFPS = currentFps;
}

// Divides the frames between the oldest and newest marks by the seconds between them. In a full
// ring the slot after the newest is the oldest: frame 1200 at 20 s against frame 30 at 0.5 s gives
// 1170 / 19.5 = 60. Until then slot 0 is the oldest, and with no marks noted the average covers
// the whole run.
float FPSCounter::Average() const {
  if (frameTimesNoted == 0) {
    const float sinceStart = Now();
    return sinceStart > 0 ? static_cast<float>(FrameCount()) / sinceStart : averageFPS;
  }
  const PMPair<int, float>& newest = frameTimeTable[frameTimeIndex];
  const PMPair<int, float>& oldest = frameTimesNoted >= measurePointsCount
                                         ? frameTimeTable[(frameTimeIndex + 1) % measurePointsCount]
                                         : frameTimeTable[0];
  const float seconds = newest.value - oldest.value;
  return seconds > 0 ? static_cast<float>(newest.key - oldest.key) / seconds : averageFPS;
}

void FPSCounter::Reset() {
  if (!IsInitialized) Initialize();
  // The old frame marks stay in their table: with frameTimesNoted at 0, each slot is rewritten
  // before Average reads it. The open window goes on, since frames and lastRealTime are kept.
  fpsTableIndex = 0;
  frameTimeIndex = 0;
  frameTimesNoted = 0;
  fpsTable.fill(0);
  averageFPS = Average();
  minFPS = 0;
  maxFPS = 0;
}

void FPSCounter::ResetMinFPS(float delay, int times) {
  // Asked at set-up too, before the first enable: the object's state counts.
  if (delay > 0 && Enabled() && GetGameObject()->ActiveInHierarchy()) {
    StartRoutine(ResetMinAfterDelays(delay, times));
    return;
  }
  // The maximum stands in as the new minimum until a slower window brings it down.
  minFPS = maxFPS;
  RecalculateScreen();
}

::Engine::Routine FPSCounter::ResetMinAfterDelays(float delay, int times) {
  for (int i = 0; i < times; ++i) {
    co_await ::Engine::WaitForSeconds{delay};
    minFPS = maxFPS;
    if (ScreenChanged()) RecalculateScreen();
  }
}

bool FPSCounter::AllowsNextProviderStart() const {
  const std::string text = PluginManager::GetRemoteParameter(ProviderInitFpsKey);
  float threshold = DefaultProviderInitFps;
  if (!text.empty())
    if (const auto parsed = ::Engine::ParseFloat(text)) threshold = *parsed;
  // Fps() reads the window still open, not the last closed one. Without a positive threshold the
  // rate must beat the average less a quarter of its gap to the minimum: average 60 and minimum 20
  // give 50.
  const float fps = Fps();
  if (threshold > 0) return fps >= threshold;
  return fps > averageFPS - 0.25f * (averageFPS - minFPS);
}

// ---------------------------------------------------------------- [SECTION] the tester tools' handles

void FPSCounter::ShowFPS() {
  if (!Instance()) ::Engine::GameObject::Create(ObjectName)->AddComponent<FPSCounter>()->Initialize(nullptr);
  if (FPSCounter* counter = Instance()) counter->Show();
}

void FPSCounter::HideFPS() {
  if (FPSCounter* counter = Instance()) counter->Hide();
}

bool FPSCounter::IsFpsShown() {
  const FPSCounter* counter = Instance();
  return counter && counter->show;
}

void FPSCounter::ResetMinimumFPS(float delay, int times) {
  if (FPSCounter* counter = Instance()) counter->ResetMinFPS(delay, times);
}

void FPSCounter::RecalculateScreenSize() {
  if (FPSCounter* counter = Instance()) counter->RecalculateScreen();
}

}  // namespace PM
