#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "net/server/requests/RequestQueue.h"
#include "net/server/requests/WebConnection.h"
#include "tests/net/server/requests/TransportFixture.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

class ResendTest : public TransportFixture {};

TEST_F(ResendTest, TheFirstAttemptAnsweredAfterSevenSecondsDecidesAndNoThirdIsMade) {
  Fake::Hold first, second;
  fake.Script("GetUTC", Fake::Reply::Success("{\"UTC\":\"first\"}").HeldBy(first));
  fake.Script("GetUTC", Fake::Reply::Success("{\"UTC\":\"second\"}").HeldBy(second));
  auto request = GameServerRequest("GetUTC");
  Reports reports(*request);
  request->Send();
  ASSERT_TRUE(WaitForPosts("GetUTC", 1));
  Pass(4.9);
  EXPECT_EQ(fake.ExchangeCount("GetUTC"), 1u);
  Pass(0.2);
  ASSERT_TRUE(WaitForPosts("GetUTC", 2)) << "the re-send at 5 s";
  Pass(1.9);
  first.Release();
  ASSERT_TRUE(WaitNet([&] { return !reports.lines.empty(); }));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"success {\"Ss\":true,\"Data\":{\"UTC\":\"first\"}}"});
  EXPECT_EQ(request->response, "{\"Ss\":true,\"Data\":{\"UTC\":\"first\"}}");

  second.Release();
  Settle();
  Pass(10);
  Settle();
  EXPECT_EQ(reports.lines.size(), 1u) << "the second reply is ignored";
  EXPECT_EQ(fake.ExchangeCount("GetUTC"), 2u) << "no third attempt";
  EXPECT_EQ(request->response, "{\"Ss\":true,\"Data\":{\"UTC\":\"first\"}}");
}

TEST_F(ResendTest, OnlyTheSecondAttemptAnsweredAfterThreeSecondsDecides) {
  Fake::Hold never, second;
  fake.Script("GetUTC", Fake::Reply::Success("\"first\"").HeldBy(never));
  fake.Script("GetUTC", Fake::Reply::Success("\"second\"").HeldBy(second));
  auto request = GameServerRequest("GetUTC");
  Reports reports(*request);
  request->Send();
  ASSERT_TRUE(WaitForPosts("GetUTC", 1));
  Pass(5.05);
  ASSERT_TRUE(WaitForPosts("GetUTC", 2));
  Pass(3);
  second.Release();
  ASSERT_TRUE(WaitNet([&] { return !reports.lines.empty(); }));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"success {\"Ss\":true,\"Data\":\"second\"}"});
  Pass(5);
  Settle();
  EXPECT_EQ(fake.ExchangeCount("GetUTC"), 2u) << "no third attempt";
  never.Release();
  Settle();
  EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(ResendTest, ThreeAttemptsCarryTheSameFormWithLimitsOfFifteenTenAndFiveSeconds) {
  Fake::Hold hold;
  for (int i = 0; i < 3; ++i) fake.Script("GetUTC", Fake::Reply::Success().HeldBy(hold));
  auto request = GameServerRequest("GetUTC");
  request->Send();
  std::vector<int32_t> limits;
  for (size_t attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(WaitForPosts("GetUTC", attempt));
    limits.push_back(request->AttemptTimeLimit());
    Pass(5.05);
  }
  Pass(10);
  Settle();
  EXPECT_EQ(limits, (std::vector<int32_t>{15, 10, 5}));
  const std::vector<Fake::Exchange> posts = fake.Exchanges("GetUTC");
  ASSERT_EQ(posts.size(), 3u) << "never a fourth";
  for (const Fake::Exchange& post : posts) {
    EXPECT_EQ(post.verdict, Fake::Verdict::Accepted) << post.body;
    EXPECT_EQ(post.r, posts.front().r);
    EXPECT_EQ(post.body, posts.front().body);
  }
  hold.Release();
}

TEST_F(ResendTest, APlainRequestPostsOnceWithATenSecondLimit) {
  const Fields fields = {{"V", "1"}};
  fake.Declare("GetGhostData", {Fake::FormKind::Plain, fields});
  Fake::Hold hold;
  fake.Script("GetGhostData", Fake::Reply::Success().HeldBy(hold));
  Engine::HttpForm form;
  form.AddField("V", "1");
  auto request = std::make_shared<OPLUX::WWWRequest>(fake.Address("GetGhostData"), form);
  Reports reports(*request);
  request->Send();
  ASSERT_TRUE(WaitForPosts("GetGhostData", 1));
  EXPECT_EQ(request->AttemptTimeLimit(), 10);
  Pass(20);
  Settle();
  EXPECT_EQ(fake.ExchangeCount("GetGhostData"), 1u);
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return !reports.lines.empty(); }));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"success {\"Ss\":true,\"Data\":null}"});
  EXPECT_EQ(fake.Exchanges("GetGhostData").front().verdict, Fake::Verdict::Accepted);
}

TEST_F(ResendTest, ARequestClearedFromTheQueueStillPostsItsResendsAndReportsNothing) {
  Fake::Hold hold;
  for (int i = 0; i < 3; ++i) fake.Script("GetUTC", Fake::Reply::Success().HeldBy(hold));
  auto request = GameServerRequest("GetUTC");
  Reports reports(*request);
  int untyped = 0, completed = 0;
  request->Request<>::RequestSucceeded += Engine::Delegate<void()>([&] { ++untyped; });
  request->Request<>::RequestFailed += Engine::Delegate<void()>([&] { ++untyped; });
  OPLUX::RequestQueue queue;
  queue.Add(request);
  ASSERT_TRUE(WaitForPosts("GetUTC", 1));
  queue.CancelAll();
  Pass(5.05);
  ASSERT_TRUE(WaitForPosts("GetUTC", 2));
  Pass(5);
  ASSERT_TRUE(WaitForPosts("GetUTC", 3));
  hold.Release();
  Settle();
  Pass(10);
  Settle();
  EXPECT_EQ(fake.ExchangeCount("GetUTC"), 3u);
  EXPECT_TRUE(reports.lines.empty());
  EXPECT_EQ(untyped + completed, 0);
}

TEST_F(ResendTest, HowAnExchangeEndsDecidesTheOutcomeAtOnce) {
  const struct {
    const char* name;
    Fake::Reply reply;
    std::string report;
    std::string response;
  } cases[] = {
      // First, on a fresh connection: a reused one that closes unanswered is tried again by the HTTP library.
      {"a dropped connection", Fake::Reply::Success().Dropped(), "failure 1 ", ""},
      {"an error page", Fake::Reply{TestSupport::ScriptedReply::Text(503, "<html>busy</html>", "text/html")},
       "failure 1 ", "<html>busy</html>"},
      {"an answer", Fake::Reply::Success("1"), "success {\"Ss\":true,\"Data\":1}", "{\"Ss\":true,\"Data\":1}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.Script("GetUTC", c.reply);
    const size_t before = fake.ExchangeCount("GetUTC");
    auto request = GameServerRequest("GetUTC");
    Reports reports(*request);
    request->Send();
    ASSERT_TRUE(WaitNet([&] { return !reports.lines.empty(); }));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines.front().substr(0, c.report.size()), c.report) << reports.lines.front();
    EXPECT_EQ(request->response, c.response);
    Pass(15);
    Settle();
    EXPECT_EQ(fake.ExchangeCount("GetUTC"), before + 1) << "the first end decides; nothing is re-sent";
  }
}

TEST_F(ResendTest, AnUnreachableServerFailsAtOnceWithoutResends) {
  auto request = GameServerRequest("GetUTC");
  fake.SetReachable(false);
  Reports reports(*request);
  request->Send();
  ASSERT_TRUE(WaitNet([&] { return !reports.lines.empty(); }));
  EXPECT_EQ(reports.lines.front().substr(0, 10), "failure 1 ");
  Pass(15);
  Settle();
  EXPECT_EQ(reports.lines.size(), 1u);
  fake.SetReachable(true);
  EXPECT_EQ(fake.ExchangeCount("GetUTC"), 0u);
}

TEST_F(ResendTest, APostEndsAtItsTimeLimitAsAnError) {
  fake.Declare("GetUTC", {Fake::FormKind::Plain, {}});
  fake.Script("GetUTC", Fake::Reply::Success().Stalled());
  bool ended = false;
  OPLUX::WebExchange result;
  OPLUX::WebConnection::Send(
      [&](const OPLUX::WebExchange& exchange) {
        ended = true;
        result = exchange;
      },
      fake.Address("GetUTC"), 1, Engine::HttpForm());
  ASSERT_TRUE(WaitNet([&] { return ended; }));
  EXPECT_TRUE(result.finished);
  EXPECT_TRUE(result.error.has_value());
}

TEST_F(ResendTest, AReplyWhileTheCoreIsDownIsDropped) {
  Fake::Hold hold;
  fake.Script("GetUTC", Fake::Reply::Success().HeldBy(hold));
  auto request = GameServerRequest("GetUTC");
  Reports reports(*request);
  request->Send();
  ASSERT_TRUE(WaitForPosts("GetUTC", 1));
  Orvandel::Core::Deinitialize();
  ASSERT_TRUE(WaitNet([] { return !Orvandel::Core::IsInitialized(); }));
  hold.Release();
  Settle();
  EXPECT_TRUE(reports.lines.empty());
  EXPECT_FALSE(request->done);
}

}  // namespace
}  // namespace Quenthal::Testing
