#pragma once
// Runs callbacks handed over from any thread on the main thread, once each,
// on the next frame.

#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::HttpRemoteConfig {

class ThreadFix : public ::Engine::Behaviour {
 public:
  // Any thread.
  void AddUpdated(std::function<void()> callback);
  void RemoveUpdated();
  void Update() override;

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> updated_;
};

}  // namespace Orvandel::HttpRemoteConfig
