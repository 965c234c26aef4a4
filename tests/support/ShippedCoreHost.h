#pragma once
// A test host with the module core started from the shipped configuration,
// the plug-ins bridge registered as the program registers it, and the core's
// files in the host's data folder. Everything is forgotten when it goes: the
// core, the loaded content bundles and the data path.

#include <memory>
#include <string>

#include "engine/testing/TestHost.h"

namespace Quenthal::Testing {

class ShippedCoreHost {
 public:
  explicit ShippedCoreHost(Engine::TestHostOptions options = {});
  ~ShippedCoreHost();
  ShippedCoreHost(const ShippedCoreHost&) = delete;
  ShippedCoreHost& operator=(const ShippedCoreHost&) = delete;

  Engine::TestHost& Host() { return *host_; }
  // Whether the core finished starting.
  bool Started() const { return started_; }

 private:
  std::string previousDataPath_;
  std::unique_ptr<Engine::TestHost> host_;
  bool started_ = false;
};

}  // namespace Quenthal::Testing
