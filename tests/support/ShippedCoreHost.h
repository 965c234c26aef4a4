#pragma once
// A test host with the module core started from the shipped configuration,
// the plug-ins bridge registered as the program registers it, and the core's
// files in the host's data folder. Everything is forgotten when it goes: the
// core, the loaded content bundles and the data path. Given a host the test
// already runs (a fixture that builds its scene first), the core starts on
// that one instead.

#include <memory>
#include <string>

#include "engine/testing/TestHost.h"

namespace Quenthal::Testing {

class ShippedCoreHost {
 public:
  explicit ShippedCoreHost(Engine::TestHostOptions options = {});
  explicit ShippedCoreHost(Engine::TestHost& host);
  ~ShippedCoreHost();
  ShippedCoreHost(const ShippedCoreHost&) = delete;
  ShippedCoreHost& operator=(const ShippedCoreHost&) = delete;

  Engine::TestHost& Host() { return *host_; }
  // Whether the core finished starting.
  bool Started() const { return started_; }

 private:
  std::string previousDataPath_;
  void Start();

  std::unique_ptr<Engine::TestHost> ownHost_;
  Engine::TestHost* host_ = nullptr;
  bool started_ = false;
};

}  // namespace Quenthal::Testing
