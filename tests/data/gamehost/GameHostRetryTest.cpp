/*
 * Runs the client against a scripted fake server and checks how often a failed request is sent
 * again, what each attempt carries and what reaches the log. The fixture opens a session first, so
 * the request under test can go out at once. A script on the server then picks the answers, and
 * Wait runs until the reply callback has fired. Expected counts are exchanges seen by the server
 * and so include the first send.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/data/GameHostFixture.h"
#include "tests/data/GameHostTestHelpers.h"

namespace {

using GameHostTests::Args;
using Orvandel::GameHost::GameHostResponse;
using TestSupport::GameHostServerFake;
using TestSupport::ScriptedReply;
using Reply = std::shared_ptr<GameHostResponse>;

class GameHostRetryTest : public GameHostFixture {
 protected:
  // The extra text is raw JSON appended to the client section, so it has to begin with a comma. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void StartWithSession(const std::string& extra = "") {
    StartCore(ClientSection(extra));
    bool started = false;
    client->StartSession([&](bool ok) { started = ok; });
    ASSERT_TRUE(Wait([&] { return started; }));
  }
  // The endpoints named fail with 500 this many times, then answer.
  void FailTimes(std::map<std::string, int> failures) {
    // The script outlives this call, so it shares ownership of the counters and of the mutex,
    // which could not be copied into it.
    auto left = std::make_shared<std::map<std::string, int>>(std::move(failures));
    auto mutex = std::make_shared<std::mutex>();
    server.SetScript([left, mutex](const GameHostServerFake::Exchange& e) -> std::optional<ScriptedReply> {
      std::lock_guard lock(*mutex);
      auto it = left->find(e.endpoint);
      // An unlisted endpoint or a count used up succeeds. A negative count is not decremented
      // below, so it fails for good. With 2 the answers run 500, 500, success.
      if (it == left->end() || it->second == 0) return GameHostServerFake::Envelope(true, 0);
      if (it->second > 0) --it->second;
      return ScriptedReply::Text(500, "no");
    });
  }
};

TEST_F(GameHostRetryTest, EachAttemptCarriesOneFreshSignature) {
  StartWithSession(R"(,"customParameters":[{"key":"ver","value":"7"}])");
  FailTimes({{"Again", 2}});
  Reply reply;
  client->SendRequest<GameHostResponse>(Args("Again", {{"a", "1"}}), [&](Reply r) { reply = r; });
  ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
  EXPECT_TRUE(reply->isSuccessful);
  const auto attempts = server.Exchanges("Again");
  ASSERT_EQ(attempts.size(), 3u);
  std::set<std::string> randoms;
  for (const auto& a : attempts) {
    // The whole list is compared in order, so a retry that added sessid, r or auth to the fields
    // of the attempt before it would fail here.
    EXPECT_EQ(a.FieldNames(), (std::vector<std::string>{"a", "sessid", "ver", "r", "auth"}));
    EXPECT_TRUE(a.signatureValid) << a.signatureProblem;
    randoms.insert(a.Field("r").value_or(""));
  }
  // The set drops duplicates: three entries mean that no two attempts shared a value.
  EXPECT_EQ(randoms.size(), 3u);
}

TEST_F(GameHostRetryTest, RetriesAreCountedPerRequest) {
  StartWithSession();
  // Both fail twice and get through on their third attempt; one counter
  // shared by both would end the second early.
  FailTimes({{"First", 2}, {"Second", 2}});
  Reply first, second;
  client->SendRequest<GameHostResponse>(Args("First"), [&](Reply r) { first = r; });
  client->SendRequest<GameHostResponse>(Args("Second"), [&](Reply r) { second = r; });
  ASSERT_TRUE(Wait([&] { return first && second; }));
  EXPECT_TRUE(first->isSuccessful);
  EXPECT_TRUE(second->isSuccessful);
  EXPECT_EQ(server.Count("First"), 3u);
  EXPECT_EQ(server.Count("Second"), 3u);
}

TEST_F(GameHostRetryTest, EndpointSettingsDecideTheRetries) {
  struct Case {
    const char* title;
    std::string defaults;  // the section's defaultEndpointConfiguration
    bool custom;
    uint32_t ownLimit;
    bool ownRetry;
    int failures;  // -1: always
    size_t attempts;
    bool success;
  };
  const std::string limitZero =
      R"(,"defaultEndpointConfiguration":{"timeoutSeconds":30,"retryRequestOnFailure":true,"retryDelaySeconds":0.5,"retryLimit":0})";
  // In the last row six failures and the success make 7 attempts, well past the endpoint's own
  // limit of 3, which is ignored because the endpoint is not custom.
  const std::vector<Case> cases = {
      {"default settings override the endpoint's own", "", false, 1, false, -1, 3, false},
      {"a custom endpoint keeps its own limit", "", true, 1, true, -1, 1, false},
      {"a custom endpoint without retries", "", true, 3, false, -1, 1, false},
      {"limit 0 retries until it gets through", limitZero, false, 3, true, 6, 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    StartWithSession(c.defaults);
    FailTimes({{"E", c.failures}});
    auto args = Args("E", {}, c.custom);
    args->endpointConfiguration.retryLimit = c.ownLimit;
    args->endpointConfiguration.retryRequestOnFailure = c.ownRetry;
    args->endpointConfiguration.retryDelaySeconds = 0.2f;
    // The server is used through all rounds, so only the growth of the count belongs to this one.
    const size_t before = server.Count("E");
    Reply reply;
    client->SendRequest<GameHostResponse>(args, [&](Reply r) { reply = r; });
    ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
    EXPECT_EQ(server.Count("E") - before, c.attempts);
    EXPECT_EQ(reply->isSuccessful, c.success);
    // Without the script the next round's StartSession gets the fake's own answer again, not the
    // bare envelope FailTimes gives to unlisted endpoints. Core and host go too, as StartCore runs
    // anew.
    server.SetScript({});
    Orvandel::Core::Reset();
    host.reset();
  }
}

TEST_F(GameHostRetryTest, TheDefaultTimeOutAppliesToEndpointsWithoutTheirOwn) {
  StartWithSession(
      R"(,"defaultEndpointConfiguration":{"timeoutSeconds":1,"retryRequestOnFailure":false,"retryDelaySeconds":3,"retryLimit":3})");
  server.SetScript([](const GameHostServerFake::Exchange& e) -> std::optional<ScriptedReply> {
    if (e.endpoint != "Slow") return std::nullopt;
    auto reply = GameHostServerFake::Envelope(true, 0);
    reply.delay = std::chrono::milliseconds(2500);
    return reply;
  });
  auto args = Args("Slow");
  args->endpointConfiguration.timeoutSeconds = 30;  // not custom: ignored
  Reply reply;
  const auto started = std::chrono::steady_clock::now();
  client->SendRequest<GameHostResponse>(args, [&](Reply r) { reply = r; });
  ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
  // The bound lies between the 1 second time-out and the 2.5 second delay, so a reply this early
  // can't be the server's late answer.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2400));
  EXPECT_EQ(reply->error, 50);
}

TEST_F(GameHostRetryTest, SecretsSessionIdsAndSignaturesStayOutOfTheLog) {
  // Captured from before the session start, so the lines of the start are searched as well.
  Quenthal::Testing::LogCapture log;
  StartWithSession();
  Reply reply;
  client->SendRequest<GameHostResponse>(Args("Probe"), [&](Reply r) { reply = r; });
  ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
  std::vector<std::string> secrets = {server.Settings().secret, "session-1"};
  // The fallback must not be empty: an empty text is found in any line and would fail the search
  // below.
  for (const auto& e : server.Exchanges()) secrets.push_back(e.Field("auth").value_or("<none>"));
  for (const auto& line : log.Lines())
    for (const auto& secret : secrets) EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
  // An empty log would pass the loop above without proving anything.
  EXPECT_GT(log.Lines().size(), 3u);
}

}  // namespace
