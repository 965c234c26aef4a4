#pragma once
// The game's one answer to "is the device online?", asked before anything
// that needs the servers. It follows the data service's network
// reachability, so tests switch both with one fake. Main thread.

#include "data/datapoints/NetworkReachability.h"

namespace Quenthal {

class InternetReachabilityManager {
 public:
  static InternetReachabilityManager& Instance() {
    static InternetReachabilityManager manager;
    return manager;
  }

  bool connectedToInternet() const { return Orvandel::DataPoints::NetworkReachability::IsNetworkReachable(); }
};

}  // namespace Quenthal
