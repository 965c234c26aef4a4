#pragma once
// The transport against the loopback game server, with the module core
// running (replies while it is down are dropped). Network waits freeze the
// test clock, so the seconds that pass are only those a test steps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Digest.h"
#include "engine/net/HttpForm.h"
#include "net/server/requests/WWWRequest.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class TransportFixture : public ::testing::Test {
 protected:
  using Fake = TestSupport::GameServerFake;
  using Fields = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    ASSERT_TRUE(core.Started());
    host.SetFrameTime(0);
  }

  // Frames with the clock standing still, until the predicate holds.
  bool WaitNet(const std::function<bool()>& predicate) { return TestSupport::RunUntilNet(host, predicate); }
  // Frames for a moment of real time, so a reply on its way gets in.
  void Settle() { TestSupport::RunUntilNet(host, [] { return false; }, 50); }
  // Seconds of test time, in tenths.
  void Pass(double seconds) {
    host.SetFrameTime(0.1f);
    host.StepSeconds(seconds);
    host.SetFrameTime(0);
  }
  bool WaitForPosts(const std::string& endpoint, size_t count) {
    return WaitNet([&] { return fake.ExchangeCount(endpoint) >= count; });
  }

  // A game-server form as the client signs it, for a session the fake issued.
  Engine::HttpForm SignedForm(const Fields& own) {
    Engine::HttpForm form;
    const std::string r = Engine::Digest::MD5Hex("form" + std::to_string(++forms_)).substr(0, 16);
    form.AddField("r", r);
    form.AddField("auth", Engine::Digest::MD5Hex("a:" + settings.appId + ":" + r + ":" + settings.code));
    form.AddField("Ap", settings.appId);
    form.AddField("sessid", session);
    for (const auto& [name, value] : own) form.AddField(name, value);
    return form;
  }
  // A game-server request (two re-sends) of the endpoint, declared to the fake.
  std::shared_ptr<OPLUX::WWWRequest> GameServerRequest(const std::string& endpoint, const Fields& own = {{"C", "1"}}) {
    fake.Declare(endpoint, {Fake::FormKind::Anonymous, own});
    auto request = std::make_shared<OPLUX::WWWRequest>(fake.Address(endpoint), SignedForm(own));
    request->maxRetries = 2;
    return request;
  }

  ShippedCoreHost core;
  Engine::TestHost& host = core.Host();
  Fake::Settings settings{"quenthal-test", "c0de", "session-secret-of-thirty-one-ch"};
  Fake fake{settings};
  std::string session = fake.IssueSession();

 private:
  int forms_ = 0;
};

// Everything one typed form request reported, in order.
struct Reports {
  std::vector<std::string> lines;
  explicit Reports(OPLUX::WWWRequest& request) {
    request.RequestSucceeded +=
        Engine::Delegate<void(const std::string&)>([this](const std::string& body) { lines.push_back("success " + body); });
    request.RequestFailed += OPLUX::ErrorHandler([this](OPLUX::ErrorType type, const std::string& error, const OPLUX::Request<>&) {
      lines.push_back("failure " + std::to_string(static_cast<int>(type)) + " " + error);
    });
    request.Canceled += Engine::Delegate<void()>([this] { lines.push_back("canceled"); });
  }
};

}  // namespace Quenthal::Testing
