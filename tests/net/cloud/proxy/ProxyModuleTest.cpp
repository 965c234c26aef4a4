// The proxy module on a connected cloud client: its signatures, the score
// report's keys and their order under any locale, the tunnel's routing by
// request id, and what a report does while the channel is not joined.

#include <locale>
#include <string>
#include <vector>

#include "engine/crypto/Digest.h"
#include "net/cloud/proxy/ProxyModule.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using TarvoskCloud::Proxy::ProxyModule;

// A device whose language writes "1.234,5".
struct CommaDecimals : std::numpunct<char> {
  // With the grouping below, a stream under this locale would write 1234 as "1.234", so the test
  // can tell a locale-formatted number from a plain one.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class ProxyModuleTest : public CloudClientFixture {
 protected:
  // The client fixture comes up first and the module second; TearDown undoes them in reverse, so
  // the module never outlives the client it was initialised on.
  void SetUp() override {
    CloudClientFixture::SetUp();
    proxy.Initialize();
  }
  void TearDown() override {
    proxy.Deinitialize();
    CloudClientFixture::TearDown();
  }
  // A successful Connect is not enough for a report: the channel's join is answered later over the
  // network. The pointer is tested first because there may be no channel yet while the wait is
  // polling.
  bool ConnectProxy() {
    return Connect("p7") && WaitNet([&] { return proxy.channel && proxy.channel->IsJoined(); });
  }
  // Keeps the order of the members, so comparing with a list checks the order of the keys as well
  // as their presence.
  static std::vector<std::string> Keys(const Engine::JsonValue& payload) {
    std::vector<std::string> keys;
    for (const Engine::JsonMember& member : payload.Members()) keys.push_back(member.key);
    return keys;
  }

  ProxyModule proxy;
};

TEST_F(ProxyModuleTest, AScoreReportIsSignedWithTheCounterAndKeepsItsKeysInOrderUnderAnyLocale) {
  // Fixes the random half of "r", so the digests below can be computed in advance. The other half
  // is the report's counter.
  Client::fixedRandomString = [] { return std::string("QWERTYUIOPASDFGH"); };
  ASSERT_TRUE(ConnectProxy());
  EXPECT_EQ(server->Count("phx_join", "proxy:0:p7"), 1u);
  // The locale takes ownership of the new facet and deletes it with its last copy. The previous
  // global locale is put back before the next ASSERT, which could otherwise return early and leave
  // commas to later tests.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_TRUE(proxy.ReportScore(1234, "event", "s1"));
  EXPECT_TRUE(proxy.ReportScore(5, "event", "s1"));
  std::locale::global(previous);
  ASSERT_TRUE(WaitNet([&] { return server->Count("report_score") == 2; }));

  const std::vector<Server::Frame> reports = server->Frames("report_score");
  const Engine::JsonValue& first = reports[0].payload;
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"score", "score_text", "category", "session_id", "user_id", "app",
                                                   "r", "auth"}));
  EXPECT_EQ(first["score"].NumberText(), "1234");
  EXPECT_EQ(first["score_text"].AsString(), "1234");
  EXPECT_EQ(first["category"].AsString(), "event");
  EXPECT_EQ(first["session_id"].AsString(), "s1");
  EXPECT_EQ(first["user_id"].AsString(), "p7");
  EXPECT_EQ(first["app"].AsString(), "0");
  // The counter starts at 0: report 0 hashes "0QWERTYUIOPASDFGH" and report 1 "1QWERTYUIOPASDFGH",
  // and "r" is the first 16 of the 32 hex digits.
  for (size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string r = reports[i].payload["r"].AsString();
    EXPECT_EQ(r, Engine::Digest::MD5Hex(std::to_string(i) + "QWERTYUIOPASDFGH").substr(0, 16)) << "counter text " << i;
    EXPECT_EQ(r.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The signature is recomputed from the "r" that arrived, so a wrong counter shows in the check
    // of "r" and not here too.
    EXPECT_EQ(reports[i].payload["auth"].AsString(), Engine::Digest::MD5Hex("a:0:" + r + ":c0de"));
  }
}

TEST_F(ProxyModuleTest, TheSecretsOfAReportAreMaskedInTheLogButSentAsTheyAre) {
  ASSERT_TRUE(ConnectProxy());
  LogCapture log;
  proxy.ReportScore(7, "event", "session-secret-42");
  ASSERT_TRUE(WaitNet([&] { return server->Count("report_score") == 1; }));
  EXPECT_EQ(server->Frames("report_score")[0].payload["session_id"].AsString(), "session-secret-42");
  EXPECT_TRUE(log.Contains(R"("session_id":"***")"));
  EXPECT_FALSE(log.Contains("session-secret-42"));
  // Read back from the sent frame, so the test works whatever random string went into the
  // signature.
  EXPECT_FALSE(log.Contains(server->Frames("report_score")[0].payload["auth"].AsString()));
}

TEST_F(ProxyModuleTest, AReportWhileTheChannelIsNotJoinedIsNotSentAndSaysSo) {
  LogCapture log;
  EXPECT_FALSE(proxy.ReportScore(1, "event", "s1")) << "never connected";
  ASSERT_TRUE(ConnectProxy());
  Client::Disconnect();
  EXPECT_FALSE(proxy.ReportScore(1, "event", "s1")) << "the channel was left";
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
  // Gives a frame sent by mistake time to reach the server; without it a count of 0 would prove
  // little.
  Settle();
  EXPECT_EQ(server->Count("report_score"), 0u);
}

TEST_F(ProxyModuleTest, TheTunnelRoutesItsResponseByRequestIdAndADisconnectDropsTheWaiting) {
  ASSERT_TRUE(ConnectProxy());
  std::vector<std::string> answered;
  // Makes a callback that notes its name and the data it got. The name is copied because the
  // argument is a temporary, gone long before a response arrives.
  auto answer = [&](const std::string& name) {
    return [&answered, name](const Engine::JsonValue& data) { answered.push_back(name + ":" + data.ToJson()); };
  };
  EXPECT_FALSE(proxy.SendRequest(answer("none"), "GetThing", {{"auth", "x"}})) << "without r";
  EXPECT_TRUE(proxy.callbacks.empty());
  // Started after the refusal without "r", and counted before the one for "endpoint", so the two
  // warnings belong to the two duplicates of r1.
  LogCapture log;
  EXPECT_TRUE(proxy.SendRequest(answer("a"), "GetThing", {{"r", "r1"}, {"auth", "x-secret"}, {"sessid", "y-secret"}}));
  EXPECT_FALSE(proxy.SendRequest(answer("b"), "GetThing", {{"r", "r1"}})) << "r1 is waiting";
  EXPECT_FALSE(proxy.SendRequest(nullptr, "GetThing", {{"r", "r1"}})) << "r1 is waiting, even for no answer";
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
  // The module appends "endpoint" itself, as the frame below shows, so a caller may not bring its
  // own.
  EXPECT_FALSE(proxy.SendRequest(answer("c"), "GetThing", {{"r", "r2"}, {"endpoint", "e"}}));
  ASSERT_TRUE(WaitNet([&] { return server->Count("oplux_request") == 1; }));
  Settle();
  EXPECT_EQ(server->Count("oplux_request"), 1u);
  EXPECT_EQ(server->Frames("oplux_request")[0].payload.ToJson(),
            R"({"r":"r1","auth":"x-secret","sessid":"y-secret","endpoint":"GetThing"})");
  EXPECT_TRUE(log.Contains(R"("auth":"***","sessid":"***")"));
  EXPECT_FALSE(log.Contains("x-secret"));
  EXPECT_FALSE(log.Contains("y-secret"));

  // The first response has an id nobody waits for. The second finds "a" under r1 and uses the
  // entry up, so the third, with the same id, finds nothing and v 3 is never reported.
  server->Send("proxy:0:p7", "proxy_response", R"({"oplux_data":{"v":2},"request_id":"other"})");
  server->Send("proxy:0:p7", "proxy_response", R"({"oplux_data":{"v":1},"request_id":"r1"})");
  server->Send("proxy:0:p7", "proxy_response", R"({"oplux_data":{"v":3},"request_id":"r1"})");
  ASSERT_TRUE(WaitNet([&] { return !answered.empty(); }));
  Settle();
  EXPECT_EQ(answered, std::vector<std::string>{R"(a:{"v":1})"});

  EXPECT_TRUE(proxy.SendRequest(answer("d"), "GetThing", {{"r", "r3"}}));
  Client::Disconnect();
  EXPECT_TRUE(proxy.callbacks.empty()) << "its reply will not come";
}

}  // namespace
}  // namespace Quenthal::Testing
