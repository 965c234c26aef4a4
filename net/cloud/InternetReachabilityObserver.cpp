/*
 * Turns the platform's reachability, pause and quit callbacks into the static Connected and
 * Disconnected events, and runs the routine that watches for missing pongs. Update and
 * OnApplicationPause share internetReachability as the last state seen, while Pong and the monitor
 * share lastPong. A monitor that finds the pong overdue calls the client directly and raises no
 * event.
 */
#include "net/cloud/InternetReachabilityObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "net/cloud/CloudClient.h"

namespace TarvoskCloud {
namespace {

constexpr const char* kObjectName = "InternetReachabilityObserver";

bool Reachable(::Engine::NetworkReachability reachability) {
  return reachability != ::Engine::NetworkReachability::NotReachable;
}

}  // namespace

InternetReachabilityObserver& InternetReachabilityObserver::Instance() {
  return *::Engine::GameObject::SurvivingComponent<InternetReachabilityObserver>(kObjectName);
}

InternetReachabilityObserver* InternetReachabilityObserver::Existing() {
  if (!::Engine::Runtime::Current()) return nullptr;
  ::Engine::GameObject* carrier = ::Engine::GameObject::Find(kObjectName);
  return carrier ? carrier->GetComponent<InternetReachabilityObserver>() : nullptr;
}

double InternetReachabilityObserver::Now() {
  ::Engine::Runtime* runtime = ::Engine::Runtime::Current();
  return runtime ? runtime->GetTime().realtime : 0;
}

void InternetReachabilityObserver::Awake() { internetReachability = ::Engine::Device::InternetReachability(); }

void InternetReachabilityObserver::Update() {
  const ::Engine::NetworkReachability now = ::Engine::Device::InternetReachability();
  // Only a change raises an event; a change from one reachable value to another raises Connected
  // again.
  if (now == internetReachability) return;
  internetReachability = now;
  if (Reachable(now)) Connected.Raise();
  else Disconnected.Raise();
}

void InternetReachabilityObserver::OnApplicationPause(bool paused) {
  const std::shared_ptr<Config> config = Client::Config();
  if (!config || !config->disconnectOnEnterBackground) return;
  // Stored here so that the next Update does not report the same state a second time. A resume
  // without network raises nothing; Update raises Connected once the network returns.
  internetReachability = ::Engine::Device::InternetReachability();
  if (paused) Disconnected.Raise();
  else if (Reachable(internetReachability)) Connected.Raise();
}

void InternetReachabilityObserver::OnApplicationQuit() { Disconnected.Raise(); }

void InternetReachabilityObserver::StartMonitor() {
  // Without this stamp a monitor started after a long silence would find the old pong overdue on
  // its first check.
  lastPong = Now();
  StopMonitor();
  monitor_ = StartRoutine(MonitorRoutine());
}

void InternetReachabilityObserver::StopMonitor() {
  if (monitor_) StopRoutine(monitor_);
  monitor_ = {};
}

void InternetReachabilityObserver::Pong() { lastPong = Now(); }

::Engine::Routine InternetReachabilityObserver::MonitorRoutine() {
  for (;;) {
    co_await ::Engine::NextFrame{};
    // With a pong at 100 s, the check still passes at 170 s and fails on the first frame after it.
    // The initial +infinity never counts as overdue.
    if (Now() - lastPong <= PongTimeout) continue;
    // An attempt that starts replaces this routine with a fresh one.
    Client::OpenSocketConnection();
    // lastPong is still stale here, so without the wait another attempt would be asked for every
    // frame.
    co_await ::Engine::WaitForSeconds{RetryWait};
  }
}

}  // namespace TarvoskCloud
