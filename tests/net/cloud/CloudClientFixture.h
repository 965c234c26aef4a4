#pragma once
// The cloud client against the loopback channel server, with the module
// core started from the shipped configuration and the client's section
// pointed at the server (Local, application "0", code "c0de"). Network
// waits freeze the test clock; Pass moves it in tenths, so a reconnect or a
// ping comes only when a test lets its seconds go by.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/CloudConfig.h"
#include "tests/support/CloudChannelServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class CloudClientFixture : public ::testing::Test {
 protected:
  using Client = TarvoskCloud::Client;
  using Server = TestSupport::CloudChannelServer;

  void SetUp() override {
    ::unsetenv(TarvoskCloud::Config::ServerOverrideVariable);
    Engine::RunWideState::Reset();
    server = std::make_unique<Server>(Server::Settings{"0", "c0de"});
    RegisterServiceTypes();
    core = std::make_unique<ShippedCoreHost>();
    ASSERT_TRUE(core->Started());
    Host().SetFrameTime(0);
    section = Orvandel::Core::Config()->GetDeserializedPropertyTree<TarvoskCloud::Config>(TarvoskCloud::Config::ConfigKey);
    ASSERT_TRUE(section);
    section->environment = TarvoskCloud::Config::Environment::Local;
    section->localhost = server->Url();
    section->localApplicationId = "0";
    section->localApplicationCode = "c0de";
    Client::Disconnected += Engine::Delegate<void()>([this] { ++disconnected; });
    Client::Connected += Engine::Delegate<void()>([this] { ++connected; });
  }
  void TearDown() override {
    ::unsetenv(TarvoskCloud::Config::ServerOverrideVariable);
    Engine::RunWideState::Reset();
    core.reset();
    server.reset();
    connected = disconnected = 0;
  }

  // Types of services the core starts besides the shipped framework's.
  virtual void RegisterServiceTypes() {}
  Engine::TestHost& Host() { return core->Host(); }
  bool WaitNet(const std::function<bool()>& predicate) { return TestSupport::RunUntilNet(Host(), predicate); }
  void Settle() { TestSupport::SettleNet(Host()); }
  void Pass(double seconds) { TestSupport::PassInTenths(Host(), seconds); }
  bool Connect(const std::string& id) {
    Client::Init(id);
    return WaitNet([] { return Client::connectedToServer; });
  }
  // The value of a query parameter of an upgrade target.
  static std::string Param(const std::string& target, const std::string& key) {
    const size_t at = target.find(key + "=");
    if (at == std::string::npos) return {};
    const size_t start = at + key.size() + 1;
    return target.substr(start, target.find('&', start) - start);
  }

  TestSupport::NetworkReachabilityFake reachability;
  std::unique_ptr<Server> server;
  std::unique_ptr<ShippedCoreHost> core;
  std::shared_ptr<TarvoskCloud::Config> section;
  int connected = 0;
  int disconnected = 0;
};

// The same with one cloud module of the test's own, started before each
// test and stopped after it.
template <class Module>
class CloudModuleFixture : public CloudClientFixture {
 protected:
  void SetUp() override {
    CloudClientFixture::SetUp();
    module.Initialize();
  }
  void TearDown() override {
    module.Deinitialize();
    CloudClientFixture::TearDown();
  }

  Module module;
};

}  // namespace Quenthal::Testing
