#pragma once
// A network-reachability answer the test switches, installed for the
// lifetime of the object: the data points' answer and the engine's (a local
// network while reachable).

#include <atomic>
#include <memory>

#include "data/datapoints/NetworkReachability.h"
#include "engine/device/Device.h"

namespace TestSupport {

class NetworkReachabilityFake {
 public:
  NetworkReachabilityFake() : answer_(std::make_shared<Answer>()) {
    Orvandel::DataPoints::NetworkReachability::SetCurrent(answer_);
    Set(true);
  }
  ~NetworkReachabilityFake() {
    Orvandel::DataPoints::NetworkReachability::SetCurrent(nullptr);
    Engine::Device::SetInternetReachability(std::nullopt);
  }
  NetworkReachabilityFake(const NetworkReachabilityFake&) = delete;
  NetworkReachabilityFake& operator=(const NetworkReachabilityFake&) = delete;

  void Set(bool reachable) {
    answer_->reachable = reachable;
    Engine::Device::SetInternetReachability(reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : Engine::NetworkReachability::NotReachable);
  }

 private:
  struct Answer : Orvandel::DataPoints::INetworkReachability {
    std::atomic<bool> reachable{true};
    bool IsNetworkReachable() const override { return reachable; }
  };
  std::shared_ptr<Answer> answer_;
};

}  // namespace TestSupport
