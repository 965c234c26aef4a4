#pragma once
// The builders' tests against the loopback game server: the shipped core
// started, the client pointed at the fake, and a request run until it ends.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "net/cloud/CloudClient.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/OPLUXRequest.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class BuildersFixture : public ::testing::Test {
 protected:
  using Fake = TestSupport::GameServerFake;

  static std::string ConfiguredSecret() {
    auto property = Orvandel::Core::Config()->GetProperty("OPLUX/sessionSecret");
    return property ? property->Value() : std::string();
  }
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    fake = std::make_unique<Fake>(Fake::Settings{"7001", "c0de-7001", ConfiguredSecret()});
    OPLUX::Configuration::SetEnviroment(fake->ServerUrl() + "/", "7001", "c0de-7001");
    ASSERT_TRUE(fake->DeclareFromTable("StartSession", {}));
  }
  void TearDown() override {
    Engine::RunWideState::Reset();
    OPLUX::Configuration::Clear();
  }
  // Sends the request and waits until it ends; whether it succeeded.
  bool Run(const std::shared_ptr<OPLUX::Request<>>& request) {
    std::optional<bool> ok;
    request->Send([&](bool result) { ok = result; });
    EXPECT_TRUE(TestSupport::RunUntilNet(core.Host(), [&] { return ok.has_value(); }));
    return ok.value_or(false);
  }

  // Declares the endpoint with these values, sends, and expects one post
  // that the server accepted.
  void ExpectPosted(const char* endpoint, const std::map<std::string, std::string>& values,
                    const std::shared_ptr<OPLUX::OPLUXRequest>& request) {
    SCOPED_TRACE(endpoint);
    const size_t before = fake->ExchangeCount(endpoint);
    ASSERT_TRUE(fake->DeclareFromTable(endpoint, values)) << "a value under a key the endpoint lacks";
    EXPECT_TRUE(Run(request));
    const auto exchanges = fake->Exchanges(endpoint);
    ASSERT_EQ(exchanges.size(), before + 1);
    EXPECT_EQ(exchanges.back().verdict, Fake::Verdict::Accepted)
        << "received " << exchanges.back().body << "\nexpected " << exchanges.back().expectedBody;
  }

  ShippedCoreHost core;
  std::unique_ptr<Fake> fake;
};

// The same with a session open for the registered player "P-5", the cloud
// connection up and the device's language put back afterwards.
class PlayerBuildersFixture : public BuildersFixture {
 protected:
  void SetUp() override {
    BuildersFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run(OPLUX::OPLUXRequests::StartSession({})));
    fake->IssuePlayerId("P-5");
    OPLUX::Configuration::SetPlayerId("P-5");
    TarvoskCloud::Client::connectedToServer = true;
  }
  void TearDown() override {
    Engine::Device::SetCurrentCultureName(std::nullopt);
    BuildersFixture::TearDown();
  }
};

}  // namespace Quenthal::Testing
