#pragma once
// The cloud client's watch on the device: the platform's reachability each
// frame, the application's pause, resume and quit, and the pong monitor,
// which starts a new connection attempt when no health reply came for 70 s
// of real time. The persistent object "InternetReachabilityObserver" also
// runs the client's own routines (the delayed reconnect, the health pings).

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/device/NetworkReachability.h"

namespace TarvoskCloud {

class InternetReachabilityObserver final : public ::Engine::Behaviour {
 public:
  static constexpr double PongTimeout = 70;
  static constexpr double RetryWait = 30;

  // The object, made on first use and kept across scene loads.
  static InternetReachabilityObserver& Instance();
  // The object if it was made in this runtime.
  static InternetReachabilityObserver* Existing();

  // Raised when the device becomes reachable or resumes, and when it loses
  // the network, pauses or quits.
  static inline ::Engine::Event<> Connected;
  static inline ::Engine::Event<> Disconnected;
  static inline ::Engine::NetworkReachability internetReachability = ::Engine::NetworkReachability::NotReachable;

  // Real time since start-up at the last pong; +infinity before the first.
  double lastPong = std::numeric_limits<double>::infinity();

  // Stamps lastPong now and starts a fresh monitor in place of the running one.
  void StartMonitor();
  void StopMonitor();
  void Pong();

  // Public, so that the frame loop calls only the phase this overrides.
  void Update() override;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static double Now();
  ::Engine::Routine MonitorRoutine();
  ::Engine::RoutineHandle monitor_;
};

}  // namespace TarvoskCloud
