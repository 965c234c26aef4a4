/*
 * Forwards the static Time calls to the TimeState of the current runtime, which is looked up on
 * each access, so no time values are kept here and a runtime must be current.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
TimeState& State() { return Runtime::Require().GetTime(); }
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::CurrentTime() { return static_cast<float>(State().time); }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
// Subtracts before the cast, so rounding to float touches only the difference.
float Time::TimeSinceLevelLoad() { return static_cast<float>(State().time - State().sceneLoadTime); }
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0: -0.5 stores 0, while 0 itself is accepted.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero or negative steps are ignored rather than clamped; the previous step stays.
  if (seconds > 0) State().fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) State().maximumDeltaTime = seconds;
}
int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedTimeStep() { return State().inFixedStep; }

}  // namespace Engine
