// Channels on a bare Phoenix socket against the loopback channel server:
// pushes with and without payloads, error replies, time-outs, listeners,
// and a channel whose process failed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/Digest.h"
#include "engine/testing/TestHost.h"
#include "net/cloud/Channel.h"
#include "net/cloud/DelayedExecutor.h"
#include "net/cloud/WebsocketAdapter.h"
#include "net/cloud/WebsocketSynchronization.h"
#include "net/cloud/phoenix/Socket.h"
#include "tests/support/CloudChannelServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetWait.h"

namespace Quenthal::Testing {
namespace {

using TarvoskCloud::Channel;

// Each test gets a connected socket and a channel already joined to "svc:0:a". Members are
// destroyed in reverse order, so the channel and the socket go before the server and the host they
// use.
class ChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the frame time at 0 the network waits let no test time go by; time-outs and rejoins
    // come due only through Pass.
    host.SetFrameTime(0);
    TarvoskCloud::WebsocketSynchronization::Instance();
    Phoenix::SocketOptions options;
    // The last test's waits are fitted to this delay; a longer one needs a longer Pass there.
    options.rejoinAfter = 0.2;
    options.delayedExecutor = std::make_shared<TarvoskCloud::DelayedExecutor>();
    socket = std::make_shared<Phoenix::Socket>(std::make_shared<TarvoskCloud::WebsocketFactory>(), options);
    const std::string r = "ABCDEFGHIJKLMNOP";
    socket->Connect(server.Url() + "/socket",
                    {{"user_id", "p7"}, {"app_id", "0"}, {"r", r}, {"auth", Engine::Digest::MD5Hex("a:0:" + r + ":")}});
    ASSERT_TRUE(WaitNet([&] { return socket->IsConnected(); }));
    channel = Channel(socket->MakeChannel("svc:0:a"));
    // The count of 1 is the join made here, which later tests include when they count "phx_join"
    // frames for this topic.
    channel.Join([this] { ++joined; });
    ASSERT_TRUE(WaitNet([&] { return joined == 1; }));
  }
  void TearDown() override {
    socket->Disconnect();
    TarvoskCloud::WebsocketSynchronization::ClearQueue();
  }
  bool WaitNet(const std::function<bool()>& predicate) { return TestSupport::RunUntilNet(host, predicate); }
  void Settle() { TestSupport::SettleNet(host); }
  void Pass(double seconds) { TestSupport::PassInTenths(host, seconds); }

  Engine::TestHost host;
  TestSupport::CloudChannelServer server;
  std::shared_ptr<Phoenix::Socket> socket;
  Channel channel;
  int joined = 0;
};

// The error callback gets the reply's response as JSON text, without the "error" status. "hello"
// is pushed first on the same socket, so once the second push is answered its frame has reached
// the server and at(0) finds it.
TEST_F(ChannelTest, APushWithoutPayloadSendsAnEmptyObjectAndAnErrorReplyHandsOnItsResponse) {
  server.Answer("refuse_me", "error", R"({"reason":"x"})");
  std::vector<std::string> errors;
  int succeeded = 0;
  channel.Push("hello");
  channel.Push("refuse_me", TarvoskCloud::JObject(), [&](const TarvoskCloud::JObject&) { ++succeeded; },
               [&](const std::string& error) { errors.push_back(error); });
  ASSERT_TRUE(WaitNet([&] { return !errors.empty(); }));
  EXPECT_EQ(server.Frames("hello").at(0).payload.ToJson(), "{}");
  EXPECT_EQ(errors, std::vector<std::string>{R"({"reason":"x"})"});
  EXPECT_EQ(succeeded, 0);
}

struct Profile {
  std::string name;
  int32_t level = 0;
  // Push<Profile> reads an ok reply through this function; a reply without "level" gives 0, hence
  // "Ann/0".
  static Profile FromJson(const Engine::JsonValue& json) { return {json["name"].AsString(), json["level"].AsInt()}; }
};

TEST_F(ChannelTest, AnOkReplyIsReadAsItsTypeAndNoReplyForTenSecondsIsATimeout) {
  server.Answer("profile", "ok", R"({"name":"Ann"})");
  std::vector<std::string> got;
  channel.Push<Profile>("profile", [&](const Profile& p) { got.push_back(p.name + "/" + std::to_string(p.level)); },
                        [&](const std::string& error) { got.push_back(error); });
  ASSERT_TRUE(WaitNet([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<std::string>{"Ann/0"}) << "a missing field stays empty";

  got.clear();
  channel.Push<Profile>("unanswered", [&](const Profile&) { got.push_back("success"); },
                        [&](const std::string& error) { got.push_back(error); });
  // The push must have reached the server before time is moved, so that the silence that follows
  // is the server's.
  ASSERT_TRUE(WaitNet([&] { return server.Count("unanswered") == 1; }));
  // 9.8 seconds stay short of the ten-second limit and the next 0.4 bring the total to 10.2, which
  // pins the time-out between the two.
  Pass(9.8);
  EXPECT_TRUE(got.empty());
  Pass(0.4);
  EXPECT_EQ(got, std::vector<std::string>{"timeout"});
}

// The replacement holds although the two listeners differ in kind, one without a payload and one
// with. The same event on topic "svc:0:b" must not reach this channel.
TEST_F(ChannelTest, ASecondListenerForAnEventReplacesTheFirst) {
  std::vector<std::string> heard;
  channel.AttachListener("news", [&] { heard.push_back("first"); });
  channel.AttachListener<TarvoskCloud::JObject>("news", [&](const TarvoskCloud::JObject& payload) {
    heard.push_back("second " + payload.ToString());
  });
  channel.AttachListener("never", [&] { heard.push_back("never"); });
  server.Send("svc:0:a", "news", R"({"n":1})");
  server.Send("svc:0:b", "news", R"({"n":2})");
  ASSERT_TRUE(WaitNet([&] { return !heard.empty(); }));
  // The wait ends at the first event heard; settling gives a wrongly delivered second one the time
  // to show up.
  Settle();
  EXPECT_EQ(heard, std::vector<std::string>{R"(second {"n":1})"});
}

// A channel error is answered with a leave and one error line that names the topic.
TEST_F(ChannelTest, AChannelErrorLeavesTheChannelForGoodAndALaterPushDoesNotRejoin) {
  LogCapture log;
  server.Send("svc:0:a", "phx_error", R"({"reason":"crashed"})");
  ASSERT_TRUE(WaitNet([&] { return server.Count("phx_leave", "svc:0:a") == 1; }));
  EXPECT_TRUE(log.Contains("svc:0:a"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  std::vector<std::string> errors;
  channel.Push("after", TarvoskCloud::JObject(), nullptr, [&](const std::string& error) { errors.push_back(error); });
  // One second is five times the rejoin delay, so a rejoin would have shown by now; the single
  // join counted below is the one from SetUp.
  Pass(1);
  Settle();
  EXPECT_EQ(server.Count("phx_join", "svc:0:a"), 1u);
  EXPECT_EQ(server.Count("after"), 0u);
  // The push was never sent, yet its time-out still runs: 1 + 10 seconds pass the ten-second limit
  // and the caller hears of it.
  Pass(10);
  EXPECT_EQ(errors, std::vector<std::string>{"timeout"});
}

TEST_F(ChannelTest, ARefusedJoinRunsNoCallbackAndIsTriedAgainWhileTheSocketIsOpen) {
  server.RefuseTopic("svc:0:closed");
  Channel refused(socket->MakeChannel("svc:0:closed"));
  int refusedJoins = 0;
  refused.Join([&] { ++refusedJoins; });
  ASSERT_TRUE(WaitNet([&] { return server.Count("phx_join", "svc:0:closed") == 1; }));
  // The rejoin is timed from the refusal's arrival.
  ASSERT_TRUE(WaitNet([&] { return refused.channel->GetState() == Phoenix::Channel::State::Errored; }));
  // 0.3 seconds pass the 0.2 second rejoin delay. The count below is a lower bound, since a rejoin
  // that is refused may be followed by another.
  Pass(0.3);
  EXPECT_TRUE(WaitNet([&] { return server.Count("phx_join", "svc:0:closed") >= 2; })) << "rejoined after 200 ms";
  EXPECT_EQ(refusedJoins, 0);
  EXPECT_FALSE(refused.IsJoined());
}

}  // namespace
}  // namespace Quenthal::Testing
