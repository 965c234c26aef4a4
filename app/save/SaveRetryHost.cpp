/*
 * Turns a delay and a callback into a routine that runs on a behaviour kept across scene loads.
 */
#include "app/save/SaveRetryHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Quenthal {
namespace {
::Engine::Routine WaitThen(double seconds, std::function<void()> done) {
  co_await ::Engine::WaitForSecondsRealtime{seconds};
  done();
}
}  // namespace

SaveRetryHost* SaveRetryHost::FindOrCreate(const char* objectName) {
  if (!::Engine::Runtime::Current()) return nullptr;
  return ::Engine::GameObject::SurvivingComponent<SaveRetryHost>(objectName);
}

::Engine::RoutineHandle SaveRetryHost::After(double seconds, std::function<void()> done) {
  // The routine takes the callback by value, so its own frame keeps it alive through the wait.
  return StartRoutine(WaitThen(seconds, std::move(done)));
}

}  // namespace Quenthal
