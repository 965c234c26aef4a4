#pragma once
// A network-reachability answer the test switches, installed for the
// lifetime of the object.

#include <atomic>
#include <memory>

#include "data/datapoints/NetworkReachability.h"

namespace TestSupport {

class NetworkReachabilityFake {
 public:
  NetworkReachabilityFake() : answer_(std::make_shared<Answer>()) {
    Orvandel::DataPoints::NetworkReachability::SetCurrent(answer_);
  }
  ~NetworkReachabilityFake() { Orvandel::DataPoints::NetworkReachability::SetCurrent(nullptr); }
  NetworkReachabilityFake(const NetworkReachabilityFake&) = delete;
  NetworkReachabilityFake& operator=(const NetworkReachabilityFake&) = delete;

  void Set(bool reachable) { answer_->reachable = reachable; }

 private:
  struct Answer : Orvandel::DataPoints::INetworkReachability {
    std::atomic<bool> reachable{true};
    bool IsNetworkReachable() const override { return reachable; }
  };
  std::shared_ptr<Answer> answer_;
};

}  // namespace TestSupport
