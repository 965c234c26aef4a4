#pragma once
// The game-server client on its scene object against the loopback game
// server, with the module core started from the shipped configuration and
// the client's node pointed at the fake (Local environment). Network waits
// freeze the test clock; Pass moves it in tenths, so a retry or a re-poll
// comes only when a test lets its seconds go by.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class ClientFixture : public ::testing::Test {
 protected:
  using Fake = TestSupport::GameServerFake;
  using Client = OPLUX::Client;

  static std::string ConfiguredSecret() {
    auto property = Orvandel::Core::Config()->GetProperty("OPLUX/sessionSecret");
    return property ? property->Value() : std::string();
  }

  void SetUp() override {
    Forget();
    ASSERT_TRUE(core.Started());
    host.SetFrameTime(0);
    fake = std::make_unique<Fake>(Fake::Settings{"4242", "c0de-4242", ConfiguredSecret()});
    fake->Declare("StartSession", {Fake::FormKind::Session, {}});
    fake->Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
    OPLUX::OPLUXConfig& config = Client::Config();
    config.environment = OPLUX::OPLUXConfig::Environment::Local;
    config.localhost = fake->ServerUrl() + "/";
    config.localApplicationId = "4242";
    config.localApplicationCode = "c0de-4242";
    Engine::Random::SetSource(random);
  }
  void TearDown() override {
    Client::Deinitialize();
    host.Step();
    Engine::Random::SetSource(nullptr);
    Forget();
  }
  static void Forget() {
    Engine::RunWideState::Reset();
    Client::Reset();
  }

  Client* Start() {
    Client::Initialize();
    return Client::Instance();
  }
  bool WaitNet(const std::function<bool()>& predicate) { return TestSupport::RunUntilNet(host, predicate); }
  // Frames for a moment of real time, so that a reply on its way gets in.
  void Settle() { TestSupport::RunUntilNet(host, [] { return false; }, 50); }
  // Seconds of test time, in tenths.
  void Pass(double seconds) {
    host.SetFrameTime(0.1f);
    host.StepSeconds(seconds);
    host.SetFrameTime(0);
  }
  bool WaitForPosts(const std::string& endpoint, size_t count) {
    return WaitNet([&] { return fake->ExchangeCount(endpoint) >= count; });
  }

  RemoteParametersFake plugins;
  ShippedCoreHost core;
  Engine::TestHost& host = core.Host();
  std::unique_ptr<Fake> fake;
  // Re-poll waits draw their random part from here: 0 unless a test pushes.
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>();
};

}  // namespace Quenthal::Testing
