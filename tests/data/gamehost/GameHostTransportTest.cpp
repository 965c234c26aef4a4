/*
 * Runs the same checks over both transports of the client, the engine's and the core's, so that
 * they can be swapped by configuration. Some tests go through the client, with its session and
 * retries; others create the transport by name and send one exchange directly, where raw flags and
 * bodies can be seen. The one accepted difference is the error code for an oversized reply. The
 * last test feeds the gzip handler by hand, without a server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reflection/ReflectionUtility.h"
#include "core/web/WebRequest.h"
#include "data/gamehost/GameHostCoreWebRequest.h"
#include "data/gamehost/GzipDownloadHandler.h"
#include "tests/data/GameHostFixture.h"
#include "tests/data/GameHostTestHelpers.h"
#include "tests/support/ClosedLoopbackPort.h"

namespace {

using GameHostTests::Args;
using Orvandel::GameHost::GameHostResponse;
using Orvandel::GameHost::StartSessionResponse;
using TestSupport::ScriptedReply;
using Reply = std::shared_ptr<GameHostResponse>;

// These names serve as the configured webRequestType and for creation by reflection. The word
// Engine in the first also selects the expected error and the suite's name below.
const char* const kTransports[] = {"Orvandel.GameHost.GameHostEngineWebRequest",
                                   "Orvandel.GameHost.GameHostCoreWebRequest"};

class GameHostTransportTest : public GameHostFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // The extra text follows the closing quote of the transport's name, so it too has to begin with
  // a comma.
  void Start(const std::string& extra = "") {
    StartCore(ClientSection(std::string(R"(,"webRequestType":")") + GetParam() + "\"" + extra));
  }
  // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. After a
  // time-out the result is null, so callers check it.
  Reply Send(std::shared_ptr<Orvandel::GameHost::GameHostRequestArgs> args) {
    Reply reply;
    client->SendRequest<GameHostResponse>(std::move(args), [&](Reply r) { reply = r; });
    EXPECT_TRUE(Wait([&] { return reply != nullptr; }));
    return reply;
  }
};

TEST_P(GameHostTransportTest, GzipBodiesAndRepliesBothWays) {
  Start();
  // One repeated character compresses far better than ten to one, which the size check below
  // relies on: under 1000 bytes for 10000.
  const std::string big(10000, 'q');
  for (bool gzip : {false, true}) {
    SCOPED_TRACE(gzip ? "gzip" : "plain");
    auto args = Args("Probe", {{"payload", big}});
    args->compressRequest = gzip;
    args->acceptCompressedResponse = gzip;
    server.QueueReply("Probe", TestSupport::GameHostServerFake::Envelope(true, 0, R"({"sessid":"x-1"})"));
    Quenthal::Testing::LogCapture log;
    StartSessionResponse* decoded = nullptr;
    std::shared_ptr<StartSessionResponse> reply;
    client->SendRequest<StartSessionResponse>(args, [&](std::shared_ptr<StartSessionResponse> r) { reply = r; });
    ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
    decoded = reply.get();
    EXPECT_TRUE(decoded->isSuccessful);
    EXPECT_EQ(decoded->sessionId, "x-1");
    // Exchanges pile up over the two rounds, so the last one belongs to this round.
    const auto probe = server.Exchanges("Probe").back();
    EXPECT_EQ(probe.gzipBody, gzip);
    EXPECT_EQ(probe.acceptsGzip, gzip);
    // The fake reads the body through zlib's own inflate.
    EXPECT_TRUE(probe.signatureValid) << probe.signatureProblem;
    EXPECT_EQ(probe.Field("payload"), big);
    if (gzip) {
      ASSERT_GE(probe.rawBody.size(), 2u);
      // 0x1f 0x8b are the two bytes that open a gzip stream, so the body really was compressed and
      // not just labelled so.
      EXPECT_EQ(static_cast<unsigned char>(probe.rawBody[0]), 0x1f);
      EXPECT_EQ(static_cast<unsigned char>(probe.rawBody[1]), 0x8b);
      EXPECT_LT(probe.rawBody.size(), big.size() / 10);
    }
    // Works both ways: the line must be there with gzip and must be missing without it.
    EXPECT_EQ(log.Contains("Compressing request data. Data size after compression is "), gzip);
  }
}

TEST_P(GameHostTransportTest, AnOversizedGzipReplyIsAnError) {
  Start(R"(,"defaultEndpointConfiguration":{"timeoutSeconds":5,"retryRequestOnFailure":false,"retryDelaySeconds":3,"retryLimit":3})");
  // The limits are static and shared by the whole process. They are restored before the first
  // ASSERT, which would leave the test early and pass 4096 on to later tests.
  const size_t savedHandler = Orvandel::GameHost::GzipDownloadHandler::MaxDecodedSize;
  const size_t savedRequest = Orvandel::Web::WebRequest::MaxDecodedResponseSize;
  Orvandel::GameHost::GzipDownloadHandler::MaxDecodedSize = 4096;
  Orvandel::Web::WebRequest::MaxDecodedResponseSize = 4096;
  // A run of 100000 equal characters shrinks to a few hundred bytes at most, far below 4096. Only
  // the decoded size breaks the limit, so the check must act while or after inflating.
  auto big = TestSupport::GameHostServerFake::Envelope(true, 0, "{\"pad\":\"" + std::string(100000, 'a') + "\"}");
  server.QueueReply("Big", big);
  auto args = Args("Big");
  args->acceptCompressedResponse = true;
  Reply reply = Send(args);
  Orvandel::GameHost::GzipDownloadHandler::MaxDecodedSize = savedHandler;
  Orvandel::Web::WebRequest::MaxDecodedResponseSize = savedRequest;
  ASSERT_NE(reply, nullptr);
  EXPECT_FALSE(reply->isSuccessful);
  // The engine transport hands on no body (an unreadable reply); the core
  // transport reports the exchange as failed.
  EXPECT_EQ(reply->error, std::string(GetParam()).find("Engine") != std::string::npos ? 70 : 50);
}

TEST_P(GameHostTransportTest, AnEmptyFormSendsNoBody) {
  Start();
  Quenthal::Testing::LogCapture log;
  // StartSession carries only the signature; a form of no fields at all is
  // sent by the transport directly.
  auto args = Args("Nothing");
  args->compressRequest = true;
  args->requestApiUrlFormat = server.EndpointUrlFormat();
  auto prototype = Orvandel::Utility::ReflectionUtility::CreateInstance<Orvandel::GameHost::IWebRequest>(GetParam());
  ASSERT_NE(prototype, nullptr);
  // Create gets a bare pointer, so args stays in this scope until the exchange is over.
  auto attempt = prototype->Create(args.get());
  bool done = false;
  attempt->Send([&](Orvandel::GameHost::IWebRequest&) { done = true; });
  ASSERT_TRUE(Wait([&] { return done; }));
  const auto received = server.Exchanges("Nothing").back();
  EXPECT_TRUE(received.rawBody.empty());
  // Compression was asked for, but gzip of nothing would still be a header and trailer of about 20
  // bytes, so an empty body has to stay empty.
  EXPECT_FALSE(received.gzipBody);
  EXPECT_FALSE(log.Contains("Compressing request data"));
}

TEST_P(GameHostTransportTest, OutcomeFlags) {
  Start();
  // Nothing listens on this port, so the connection itself fails: code 0 and a network error, not
  // an HTTP error.
  const TestSupport::ClosedLoopbackPort closed;
  const std::string closedFormat = closed.BaseUrl() + "/api/{0}";
  struct Case {
    const char* title;
    std::optional<ScriptedReply> reply;  // nothing: no server
    int64_t code;
    bool http;
    bool network;
  };
  const std::vector<Case> cases = {
      {"ok", ScriptedReply::Text(200, "{}", "application/json"), 200, false, false},
      {"not found", ScriptedReply::Text(404, "gone"), 404, true, false},
      {"no server", std::nullopt, 0, false, true},
  };
  auto prototype = Orvandel::Utility::ReflectionUtility::CreateInstance<Orvandel::GameHost::IWebRequest>(GetParam());
  for (const auto& c : cases) {
    auto args = Args("Flags", {{"a", "b"}});
    args->requestApiUrlFormat = c.reply ? server.EndpointUrlFormat() : closedFormat;
    if (c.reply) server.QueueReply("Flags", *c.reply);
    auto attempt = prototype->Create(args.get());
    bool done = false;
    attempt->Send([&](Orvandel::GameHost::IWebRequest&) { done = true; });
    ASSERT_TRUE(Wait([&] { return done; })) << c.title;
    EXPECT_EQ(attempt->ResponseCode(), c.code) << c.title;
    EXPECT_EQ(attempt->IsHttpError(), c.http) << c.title;
    EXPECT_EQ(attempt->IsNetworkError(), c.network) << c.title;
    // An error text must be present exactly when one of the two flags is set. For 404 both sides
    // are false, for 200 both are true.
    EXPECT_EQ(attempt->Error().value_or("").empty(), !c.http && !c.network) << c.title;
  }
}

TEST_P(GameHostTransportTest, RequestsUnderWayWhenTheCoreStopsAnswerOnceWithError50) {
  Start();
  ASSERT_TRUE(Send(Args("Warmup")) != nullptr) << "a session first, so the next request goes out at once";
  server.QueueReply("Probe", TestSupport::GameHostServerFake::StalledReply());
  std::vector<Reply> replies;
  client->SendRequest<GameHostResponse>(Args("Probe"), [&](Reply r) { replies.push_back(r); });
  // The request has to be on the server before the core stops; only then is it one that is under
  // way.
  ASSERT_TRUE(Wait([&] { return server.Count("Probe") == 1; }));

  bool stopped = false;
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(Wait([&] { return stopped && !replies.empty(); }));
  host->Step(20);  // a second answer would come by now
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_FALSE(replies[0]->isSuccessful);
  EXPECT_EQ(replies[0]->error, 50);
  EXPECT_EQ(server.Count("Probe"), 1u) << "an aborted request is not retried";
}

// Test names may hold only letters, digits and underscores, so the dotted type names can't be used
// as they are.
INSTANTIATE_TEST_SUITE_P(Transports, GameHostTransportTest, ::testing::ValuesIn(kTransports),
                         [](const auto& info) {
                           return std::string(info.param).find("Engine") != std::string::npos ? std::string("Engine")
                                                                                              : std::string("Core");
                         });

TEST(GzipDownloadHandlerTest, RefusesEmptyBlocksAndDecodesWhatItGathered) {
  Orvandel::GameHost::GzipDownloadHandler handler;
  // A null block is refused even with a length, and the next call shows that a valid pointer with
  // length 0 is refused as well.
  EXPECT_FALSE(handler.ReceiveData(nullptr, 3));
  const uint8_t one = 1;
  EXPECT_FALSE(handler.ReceiveData(&one, 0));
  std::string body = "hello, gzip";
  ASSERT_TRUE(Orvandel::GameHost::GzipDownloadHandler::CompressBody(body));
  // The split at 5 falls inside the gzip header, which is at least 10 bytes long. No part can be
  // decoded on its own, so the handler must join the blocks in order.
  EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(body.data()), 5));
  EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(body.data()) + 5, body.size() - 5));
  EXPECT_EQ(handler.Text(), "hello, gzip");
  EXPECT_FALSE(handler.Error());
}

}  // namespace
