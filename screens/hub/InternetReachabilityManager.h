#pragma once
// The game's one answer to "is the device online?", asked before anything
// that needs the servers. It follows the data service's network
// reachability, so tests switch both with one fake. Main thread.

#include "data/datapoints/NetworkReachability.h"
#include "engine/core/Delegate.h"

namespace Quenthal {

class InternetReachabilityManager {
 public:
  static InternetReachabilityManager& Instance() {
    static InternetReachabilityManager manager;
    return manager;
  }

  bool connectedToInternet() const { return Orvandel::DataPoints::NetworkReachability::IsNetworkReachable(); }
  // Restarts the check. The answer is read live from the data service, so
  // there is nothing to wait for: the callback (may be empty) runs at once.
  void StartCheck(::Engine::Delegate<void()> callback = {}) {
    checkRunning = true;
    callback.InvokeIfSet();
  }
  // Stops the check (the offline mode needs none) and hides the indicator.
  void StopCheck() {
    checkRunning = false;
    DisableIndicator();
  }
  // Hides the no-internet indicator. Debt: the indicator comes with the
  // hub's top bar; its state is kept for it.
  void DisableIndicator() { indicatorShown = false; }
  bool checkRunning = false;
  bool indicatorShown = false;
};

}  // namespace Quenthal
