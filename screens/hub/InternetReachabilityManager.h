#pragma once
// The one reachability manager of the app: whether it considers the device
// connected, from the device's network reachability. Instance is set when
// created and cleared when destroyed. Main thread.

#include "data/datapoints/NetworkReachability.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class InternetReachabilityManager : public ::Engine::Behaviour {
 public:
  static InternetReachabilityManager* Instance() { return instance_; }

  InternetReachabilityManager() { instance_ = this; }
  ~InternetReachabilityManager() override {
    if (instance_ == this) instance_ = nullptr;
  }

  bool connectedToInternet() const { return ::Orvandel::DataPoints::NetworkReachability::IsNetworkReachable(); }

 private:
  static inline InternetReachabilityManager* instance_ = nullptr;
};

}  // namespace Quenthal
