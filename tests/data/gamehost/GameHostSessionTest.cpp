/*
 * Checks how the client's session governs its requests: they wait for a start, fail with it, or
 * are refused when the client can't send. The tests queue replies or set a script on the fake
 * server, send through the client and then wait for callbacks, events and counts. Session ids tell
 * the starts apart: the fake hands out session-1, then session-2. Refusals come inside the call
 * and are checked without waiting, while answers that need the server are waited for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IEngineHostService.h"
#include "data/gamehost/GameHostRequestError.h"
#include "tests/data/GameHostFixture.h"
#include "tests/data/GameHostTestHelpers.h"

namespace {

using GameHostTests::Args;
using Orvandel::GameHost::GameHostClient;
using Orvandel::GameHost::GameHostResponse;
using Orvandel::GameHost::SessionState;
using TestSupport::ScriptedReply;
using Reply = std::shared_ptr<GameHostResponse>;

using GameHostSessionTest = GameHostFixture;

// A start the server turns down.
ScriptedReply Rejected() { return TestSupport::GameHostServerFake::Envelope(false, 100); }

// This client has not been initialized, so the callback has to run inside SendRequest with error
// 1, and nothing may reach the server.
TEST_F(GameHostSessionTest, RequestsBeforeInitializationAreRefusedAtOnce) {
  GameHostClient idle;
  Reply reply;
  idle.SendRequest<GameHostResponse>(Args("Any"), [&](Reply r) { reply = r; });
  ASSERT_NE(reply, nullptr);
  EXPECT_FALSE(reply->isSuccessful);
  EXPECT_EQ(reply->error, 1);
  EXPECT_EQ(reply->errorMessage, "Invalid Game Host Client State. Cannot send requests at this time.");
  EXPECT_EQ(server.Exchanges().size(), 0u);
}

TEST_F(GameHostSessionTest, RequestsWaitForTheSessionStartAndGoInArrivalOrder) {
  StartCore(ClientSection());
  Quenthal::Testing::LogCapture log;
  int answered = 0;
  for (int i = 0; i < 4; ++i) {
    auto args = Args("Step" + std::to_string(i));
    // The flag doesn't let the request pass the queue, although it asks for a session of its own.
    if (i == 3) args->useSeparateSession = true;  // waits as well
    client->SendRequest<GameHostResponse>(args, [&](Reply) { ++answered; });
    // No test code starts the session here: the first request does it, and the later ones join the
    // queue.
    if (i == 0) {
      EXPECT_TRUE(client->IsStartingSession());
    }
  }
  ASSERT_TRUE(Wait([&] { return answered == 4; }));
  // Handed to the transport in arrival order, once the start is in (the
  // exchanges themselves run side by side).
  std::vector<std::string> sent;
  // The prefix is 17 characters long, so the endpoint's name runs from index 17 up to the closing
  // quote.
  for (const auto& line : log.Lines())
    if (line.message.rfind("Sending request '", 0) == 0) sent.push_back(line.message.substr(17, line.message.find('\'', 17) - 17));
  EXPECT_EQ(sent, (std::vector<std::string>{"StartSession", "Step0", "Step1", "Step2", "Step3"}));
  auto exchanges = server.Exchanges();
  ASSERT_EQ(exchanges.size(), 5u);
  EXPECT_EQ(exchanges[0].endpoint, "StartSession");
  // Five exchanges and one start among them: even Step3, which asked for a separate session, goes
  // out with the session it waited for.
  for (size_t i = 1; i < exchanges.size(); ++i) EXPECT_EQ(exchanges[i].Field("sessid"), "session-1");
  EXPECT_EQ(client->OwnSession()->sessionId, "session-1");
}

TEST_F(GameHostSessionTest, AFailedStartAnswersEveryWaitingRequest) {
  // Retries are switched off for the start itself, so the one rejection queued below is final.
  // With the default retries the next attempt would be accepted.
  StartCore(ClientSection(R"(,"startSessionEndpointConfiguration":{"endpointName":"StartSession","useCustomConfiguration":true,"timeoutSeconds":5,"retryRequestOnFailure":false,"retryDelaySeconds":3,"retryLimit":3})"));
  server.QueueReply("StartSession", Rejected());
  std::vector<Reply> replies;
  int failed = 0, succeeded = 0;
  client->SessionStartFailed() += [&] { ++failed; };
  client->SessionStartSucceeded() += [&] { ++succeeded; };
  for (int i = 0; i < 3; ++i) client->SendRequest<GameHostResponse>(Args("Wait"), [&](Reply r) { replies.push_back(r); });
  ASSERT_TRUE(Wait([&] { return replies.size() == 3; }));
  for (const auto& r : replies) {
    EXPECT_EQ(r->error, 10500);
    EXPECT_EQ(r->errorMessage, "Unable to start session");
  }
  // Three requests waited, but there was one start, so the event is raised once and not per
  // request.
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(server.Count("Wait"), 0u);
}

TEST_F(GameHostSessionTest, ARejectedStartIsRetriedBeforeItFails) {
  StartCore(ClientSection());
  // Two rejections are used up by the first two attempts; the third gets the fake's normal answer.
  // That makes two retries and three exchanges, and the callback hears only the final result.
  for (int i = 0; i < 2; ++i) server.QueueReply("StartSession", Rejected());
  bool done = false, ok = false;
  int retries = 0;
  client->WillAutoretryRequest() += [&](const std::string& name) {
    EXPECT_EQ(name, "StartSession");
    ++retries;
  };
  client->StartSession([&](bool success) {
    done = true;
    ok = success;
  });
  ASSERT_TRUE(Wait([&] { return done; }));
  EXPECT_TRUE(ok);
  EXPECT_EQ(retries, 2);
  EXPECT_EQ(server.Count("StartSession"), 3u);
}

TEST_F(GameHostSessionTest, ASeparateSessionLeavesTheOwnOneAlone) {
  StartCore(ClientSection());
  int sessionEvents = 0;
  client->WillStartSession() += [&] { ++sessionEvents; };
  client->SessionStartSucceeded() += [&] { ++sessionEvents; };
  // Own session first.
  bool started = false;
  client->StartSession([&](bool ok) { started = ok; });
  ASSERT_TRUE(Wait([&] { return started; }));
  // One event announces the start and one its success. The count has to stay at 2 below, as a
  // separate session raises neither.
  EXPECT_EQ(sessionEvents, 2);
  auto args = Args("Other");
  args->useSeparateSession = true;
  Reply reply;
  client->SendRequest<GameHostResponse>(args, [&](Reply r) { reply = r; });
  ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
  auto exchanges = server.Exchanges();
  // The own start, the separate start and the request itself. The request carries session-2, while
  // the client goes on with session-1.
  ASSERT_EQ(exchanges.size(), 3u);
  EXPECT_EQ(exchanges[1].endpoint, "StartSession");
  EXPECT_EQ(exchanges[2].Field("sessid"), "session-2");
  EXPECT_EQ(client->OwnSession()->sessionId, "session-1");
  EXPECT_EQ(sessionEvents, 2);
}

TEST_F(GameHostSessionTest, Validation) {
  StartCore(ClientSection());
  std::vector<std::string> expired;
  int finished = 0;
  client->SessionExpired() += [&](const std::string& name) { expired.push_back(name); };
  client->SessionValidationFinished() += [&] { ++finished; };

  // Without a session the validation starts one first.
  std::optional<std::pair<bool, int>> result;
  // The callback reports validity and an error code as a pair, so an expired session (false, 0)
  // can be told from a check that failed (false and a code).
  client->ValidateSession([&](bool valid, int32_t error) { result = {valid, error}; });
  // A second validation while the first runs is refused at once.
  std::optional<std::pair<bool, int>> second;
  client->ValidateSession([&](bool valid, int32_t error) { second = {valid, error}; });
  // Checked without Wait: the refusal must arrive before ValidateSession returns, while the first
  // validation is still open.
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, std::make_pair(false, 1));
  ASSERT_TRUE(Wait([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::make_pair(true, 0));
  // The refused validation raises the finished event too, hence 2 for one real check.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(expired.empty());

  // The server forgets the session: "active" false, error 0.
  server.ExpireSessions();
  result.reset();
  client->ValidateSession([&](bool valid, int32_t error) { result = {valid, error}; });
  ASSERT_TRUE(Wait([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::make_pair(false, 0));
  // The event names the endpoint whose reply showed the expiry.
  EXPECT_EQ(expired, std::vector<std::string>{"ValidateSession"});
  // The id is kept until a new start replaces it.
  EXPECT_EQ(client->OwnSession()->sessionId, "session-1");

  // A transport failure (50) is no expiry.
  expired.clear();
  // One failure for each of the three attempts the default settings allow. With fewer, a retry
  // would reach the fake's normal answer and the result would not be 50.
  for (int i = 0; i < 3; ++i) server.QueueReply("ValidateSession", ScriptedReply::Text(500, "down"));
  result.reset();
  client->ValidateSession([&](bool valid, int32_t error) { result = {valid, error}; });
  ASSERT_TRUE(Wait([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::make_pair(false, 50));
  EXPECT_TRUE(expired.empty());
}

TEST_F(GameHostSessionTest, ResumingFromPauseValidatesTheSession) {
  StartCore(ClientSection());
  bool started = false;
  client->StartSession([&](bool ok) { started = ok; });
  ASSERT_TRUE(Wait([&] { return started; }));
  // True means going into pause, which sends no validation; only the return from it does.
  Orvandel::Core::EngineHost()->ApplicationPause().Raise(true);
  EXPECT_EQ(server.Count("ValidateSession"), 0u);
  Orvandel::Core::EngineHost()->ApplicationPause().Raise(false);
  ASSERT_TRUE(Wait([&] { return server.Count("ValidateSession") == 1; }));
}

TEST_F(GameHostSessionTest, DeinitializeCancelsRetriesAndAbortsRequests) {
  StartCore(ClientSection());
  bool started = false;
  client->StartSession([&](bool ok) { started = ok; });
  ASSERT_TRUE(Wait([&] { return started; }));
  // Fail keeps a request in the retry schedule and Hang keeps one open on the wire, the two states
  // that Deinitialize has to clear up. Other endpoints get the fake's own answer.
  server.SetScript([](const TestSupport::GameHostServerFake::Exchange& e) -> std::optional<ScriptedReply> {
    if (e.endpoint == "Fail") return ScriptedReply::Text(500, "no");
    if (e.endpoint == "Hang") {
      auto reply = ScriptedReply::Text(200, "{}", "application/json");
      reply.delay = std::chrono::milliseconds(3000);
      return reply;
    }
    return std::nullopt;
  });
  Reply failReply, hangReply;
  int failAnswers = 0;
  client->SendRequest<GameHostResponse>(Args("Fail"), [&](Reply r) {
    failReply = r;
    ++failAnswers;
  });
  // Both states must be reached before Deinitialize: first the retry is scheduled, then the server
  // has seen Hang. Otherwise the test might stop the client earlier than it means to.
  ASSERT_TRUE(Wait([&] { return client->ScheduledRetryCount() == 1; }));
  client->SendRequest<GameHostResponse>(Args("Hang"), [&](Reply r) { hangReply = r; });
  ASSERT_TRUE(Wait([&] { return server.Count("Hang") == 1; }));
  client->Deinitialize();
  EXPECT_EQ(client->ScheduledRetryCount(), 0u);
  ASSERT_TRUE(Wait([&] { return hangReply != nullptr; }));
  EXPECT_EQ(hangReply->error, 50);
  // Steps well past the moment the retry would have been due, so a retry left in the schedule
  // would show as a second exchange.
  host->StepSeconds(5);
  EXPECT_EQ(server.Count("Fail"), 1u);
  // The request waiting for its retry is answered too, once.
  ASSERT_NE(failReply, nullptr);
  EXPECT_EQ(failReply->error, 50);
  EXPECT_EQ(failAnswers, 1);
  Reply after;
  client->SendRequest<GameHostResponse>(Args("After"), [&](Reply r) { after = r; });
  // After Deinitialize the client refuses at once with error 1, just as one that was not
  // initialized.
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->error, 1);
}

}  // namespace

namespace {

using GameHostTests::Args;
using Orvandel::GameHost::GameHostResponse;
using Reply = std::shared_ptr<GameHostResponse>;

TEST_F(GameHostSessionTest, TheClientCanStartWithItsSession) {
  // There is no Wait after this: the session id is already there when StartCore returns, so
  // initialization includes the start.
  StartCore(ClientSection(R"(,"startSessionOnInitialize":true)"));
  EXPECT_TRUE(client->IsInitialized());
  EXPECT_EQ(client->OwnSession()->sessionId, "session-1");
  EXPECT_EQ(server.Count("StartSession"), 1u);
}

TEST_F(GameHostSessionTest, ARetryDueWhileTheSessionStartsIsRefused) {
  StartCore(ClientSection());
  bool started = false;
  client->StartSession([&](bool ok) { started = ok; });
  ASSERT_TRUE(Wait([&] { return started; }));
  server.QueueReply("Later", TestSupport::ScriptedReply::Text(500, "no"));
  // The next start is held by the server until the retry is due.
  auto held = TestSupport::GameHostServerFake::Envelope(true, 0, R"({"sessid":"session-x"})");
  held.delay = std::chrono::milliseconds(1500);
  server.QueueReply("StartSession", held);
  Reply reply;
  auto args = Args("Later");
  client->SendRequest<GameHostResponse>(args, [&](Reply r) { reply = r; });
  // The retry has to be scheduled before the new start begins. A request sent during a start would
  // wait in the queue, and the refusal would not be seen.
  ASSERT_TRUE(Wait([&] { return client->ScheduledRetryCount() == 1; }));
  client->StartSession();
  EXPECT_TRUE(client->IsStartingSession());
  Quenthal::Testing::LogCapture log;
  // Takes the client past the retry's due time while the start is still open. The retry is not
  // queued like a new request but ends with error 60.
  host->StepSeconds(3.1f);
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->error, 60);
  EXPECT_EQ(reply->errorMessage, "Session is being established. Cannot send requests.");
  EXPECT_TRUE(log.Contains("Cannot send request 'Later' while session is being started"));
  // The refused retry doesn't disturb the start, which still completes and replaces session-1 by
  // the held id.
  ASSERT_TRUE(Wait([&] { return !client->IsStartingSession(); }));
  EXPECT_EQ(client->OwnSession()->sessionId, "session-x");
}

TEST_F(GameHostSessionTest, WithoutATransportRequestsFailInsteadOfWaiting) {
  // No transport is registered under this name, so the start can't be sent. The waiting request
  // gets the start's error, 10500, and is not left without an answer.
  StartCore(ClientSection(R"(,"webRequestType":"Orvandel.GameHost.NoSuchTransport")"));
  Reply reply;
  client->SendRequest<GameHostResponse>(Args("Any"), [&](Reply r) { reply = r; });
  // The session start fails (after its retries), and with it the request.
  ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
  EXPECT_EQ(reply->error, 10500);
  EXPECT_EQ(server.Exchanges().size(), 0u);
}

}  // namespace
