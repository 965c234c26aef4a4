#include "net/cloud/DelayedExecutor.h"

#include "engine/core/GameObject.h"

namespace TarvoskCloud {

DelayedExecutor::Host& DelayedExecutor::TimerHost() {
  return *::Engine::GameObject::SurvivingComponent<Host>("DelayedExecutor");
}

uint32_t DelayedExecutor::Execute(std::function<void()> action, double seconds) {
  Host& host = TimerHost();
  const uint32_t id = ++host.lastId;
  // Filed first: the routine runs at once up to its wait.
  host.timers[id] = {};
  ::Engine::RoutineHandle handle = host.StartRoutine(Run(&host, id, std::move(action), seconds));
  if (auto found = host.timers.find(id); found != host.timers.end()) found->second = handle;
  return id;
}

void DelayedExecutor::Cancel(uint32_t id) {
  Host& host = TimerHost();
  auto found = host.timers.find(id);
  if (found == host.timers.end()) return;
  ::Engine::RoutineHandle handle = found->second;
  host.timers.erase(found);
  host.StopRoutine(handle);
}

::Engine::Routine DelayedExecutor::Run(Host* host, uint32_t id, std::function<void()> action, double seconds) {
  co_await ::Engine::WaitForSecondsRealtime{seconds};
  // The routine stops with its host, so the host is alive here.
  host->timers.erase(id);
  if (action) action();
}

}  // namespace TarvoskCloud
