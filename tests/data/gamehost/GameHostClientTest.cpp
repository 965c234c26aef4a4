/*
 * The tests send requests through the game-host client to a fake server and compare what arrives
 * there with what the caller gets back. They cover the order and signature of the form fields, the
 * decoding of the reply envelope, and the retries after a failed attempt. The client starts a
 * session by itself when a request needs one, so exchange counts include StartSession unless they
 * are taken per endpoint. Replies come through callbacks while Wait runs the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gamehost/GameHostRequestError.h"
#include "engine/core/Time.h"
#include "tests/data/GameHostFixture.h"
#include "tests/support/ClosedLoopbackPort.h"

namespace {

using Orvandel::GameHost::GameHostRequestArgs;
using Orvandel::GameHost::GameHostResponse;
using Orvandel::GameHost::Configuration::EndpointConfiguration;
using Reply = std::shared_ptr<GameHostResponse>;

// Builds the arguments for one request, with the fields added in the order given. The false flag
// means the endpoint has no settings of its own, so the client's default timeout and retry values
// apply to it.
std::shared_ptr<GameHostRequestArgs> Args(const std::string& endpoint,
                                          std::vector<std::pair<std::string, std::string>> fields = {}) {
  Engine::HttpForm form;
  for (auto& [k, v] : fields) form.AddField(k, v);
  return std::make_shared<GameHostRequestArgs>(EndpointConfiguration(endpoint, false), std::move(form));
}

using GameHostClientTest = GameHostFixture;

TEST_F(GameHostClientTest, FieldsArriveInOrderAndTheSignatureChecksOut) {
  StartCore(ClientSection(R"(,"customParameters":[{"key":"ver","value":"7"},{"key":"plat","value":"x"}])"));
  Reply reply;
  client->SendRequest<GameHostResponse>(Args("Echo", {{"a", "1"}, {"b", "two words"}}), [&](Reply r) { reply = r; });
  ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
  auto exchanges = server.Exchanges();
  // One call gives two exchanges: the client opened a session first and then sent "Echo" with the
  // id it received, "session-1".
  ASSERT_EQ(exchanges.size(), 2u);
  EXPECT_EQ(exchanges[0].endpoint, "StartSession");
  EXPECT_EQ(exchanges[0].FieldNames(), (std::vector<std::string>{"ver", "plat", "r", "auth"}));
  const auto& echo = exchanges[1];
  EXPECT_EQ(echo.endpoint, "Echo");
  // The caller's fields come first, then the session id, the configured parameters, the random
  // string and the signature. StartSession has the same tail but no "sessid", as there is no
  // session yet.
  EXPECT_EQ(echo.FieldNames(), (std::vector<std::string>{"a", "b", "sessid", "ver", "plat", "r", "auth"}));
  EXPECT_EQ(echo.Field("b"), "two words");
  EXPECT_EQ(echo.Field("sessid"), "session-1");
  for (const auto& e : exchanges) EXPECT_TRUE(e.signatureValid) << e.endpoint << ": " << e.signatureProblem;
  // Each request draws its own random string, so two requests differ in "r" even within one
  // session.
  EXPECT_NE(exchanges[0].Field("r"), echo.Field("r"));
}

TEST_F(GameHostClientTest, EnvelopeDecoding) {
  StartCore(ClientSection());
  using TestSupport::ScriptedReply;
  // Each row is a raw reply body with the result it must decode to. An Err that is absent or not a
  // number counts as 0 and leaves the success flag alone, whereas a body that is not complete JSON
  // fails with 70 even if it begins with a true Ss.
  struct Case {
    const char* title;
    ScriptedReply reply;
    bool success;
    int error;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"True in any case", ScriptedReply::Text(200, R"({"Ss":"tRuE","Err":"0"})", "application/json"), true, 0, ""},
      {"JSON false and number 105", ScriptedReply::Text(200, R"({"Ss":false,"Err":105})", "application/json"), false,
       105, "Invalid session"},
      {"no Err", ScriptedReply::Text(200, R"({"Ss":"True"})", "application/json"), true, 0, ""},
      {"Err not a number", ScriptedReply::Text(200, R"({"Ss":"True","Err":"x1"})", "application/json"), true, 0, ""},
      {"html", ScriptedReply::Text(200, "<html>oops</html>", "text/html"), false, 70, "Invalid Response Format"},
      {"broken JSON", ScriptedReply::Text(200, R"({"Ss": })", "application/json"), false, 70, "Invalid Response Format"},
      // A body cut after its first member is no success.
      {"cut short", ScriptedReply::Text(200, R"({"Ss":"True")", "application/json"), false, 70,
       "Invalid Response Format"},
      {"cut inside the data", ScriptedReply::Text(200, R"({"Ss":"True","Err":0,"Data":{"sessid":"s)", "application/json"),
       false, 70, "Invalid Response Format"},
  };
  for (const auto& c : cases) {
    Quenthal::Testing::LogCapture log;
    std::vector<std::string> expired;
    Engine::Delegate<void(const std::string&)> onExpired = [&](const std::string& name) { expired.push_back(name); };
    // The handler captures this round's vector by reference and the client lives on through all
    // rounds, so the handler is removed again before the vector goes out of scope.
    client->SessionExpired() += onExpired;
    server.QueueReply("Probe", c.reply);
    Reply reply;
    client->SendRequest<GameHostResponse>(Args("Probe"), [&](Reply r) { reply = r; });
    ASSERT_TRUE(Wait([&] { return reply != nullptr; })) << c.title;
    EXPECT_EQ(reply->isSuccessful, c.success) << c.title;
    EXPECT_EQ(reply->error, c.error) << c.title;
    EXPECT_EQ(reply->errorMessage, c.message) << c.title;
    // Only error 105 announces an expired session, once and with the endpoint's name; a format
    // failure such as 70 must leave the session alone.
    EXPECT_EQ(expired, c.error == 105 ? std::vector<std::string>{"Probe"} : std::vector<std::string>{}) << c.title;
    if (std::string(c.title) == "html") {
      // The reply may hold saved contents: only its size and digest are logged.
      EXPECT_TRUE(log.Contains("Invalid response content type 'text/html'. Response text is: 17 bytes (sha256 "));
      EXPECT_FALSE(log.Contains("oops"));
    }
    if (c.error == 105) {
      EXPECT_TRUE(log.Contains("Invalid session"));
    }
    client->SessionExpired() -= onExpired;
  }
}

// Counts the attempts the client sends, from its log.
std::vector<float> SentAt(const Quenthal::Testing::LogCapture& log, const std::string& endpoint) {
  std::vector<float> sentAt;
  // The time follows the opening quote directly. The number parser stops at the closing quote, so
  // the rest of the line does not matter.
  const std::string prefix = "Sending request '" + endpoint + "' at '";
  for (const auto& line : log.Lines())
    if (line.message.rfind(prefix, 0) == 0) sentAt.push_back(std::stof(line.message.substr(prefix.size())));
  return sentAt;
}

TEST_F(GameHostClientTest, AFailingRequestIsTriedThreeTimesThreeSecondsApart) {
  struct Case {
    const char* title;
    bool closedPort;  // nothing listens: a network error
    bool networkError;
  };
  // Both rounds expect the same retries and the same error 50. They differ in whether attempts
  // reach the server and in which failure flag is set.
  for (const Case& c : {Case{"server answers 503", false, false}, Case{"nothing listens", true, true}}) {
    SCOPED_TRACE(c.title);
    const TestSupport::ClosedLoopbackPort closed;
    const std::string closedFormat = closed.BaseUrl() + "/api/{0}";
    StartCore(ClientSection());
    // A session first, so only the request itself fails.
    bool started = false;
    client->StartSession([&](bool ok) { started = ok; });
    ASSERT_TRUE(Wait([&] { return started; }));
    // The address is changed only after the session has been opened through the working one;
    // otherwise StartSession would fail and "Lost" would not be tried.
    if (c.closedPort) Orvandel::GameHost::GameHostClient::ConfigNode()->serverEndpointUrlFormat = closedFormat;
    server.SetScript([](const TestSupport::GameHostServerFake::Exchange& e) -> std::optional<TestSupport::ScriptedReply> {
      // Returning no reply leaves other endpoints to the fake's normal handling, so only "Lost" is
      // answered with 503.
      if (e.endpoint != "Lost") return std::nullopt;
      return TestSupport::ScriptedReply::Text(503, "busy");
    });

    std::vector<float> retriesAt;
    std::vector<std::string> errors;
    client->WillAutoretryRequest() += [&](const std::string& name) {
      EXPECT_EQ(name, "Lost");
      retriesAt.push_back(Engine::Time::RealtimeSinceStartup());
    };
    client->WebRequestError() += [&](const std::string& name) { errors.push_back(name); };
    Quenthal::Testing::LogCapture log;
    // The server is shared by both rounds, so the second one starts with the three "Lost" requests
    // of the first already counted.
    const size_t before = server.Count("Lost");
    Reply reply;
    client->SendRequest<GameHostResponse>(Args("Lost"), [&](Reply r) { reply = r; });
    ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
    // With the closed port no attempt arrives, which is why the attempts are also counted from the
    // client's log below, where both rounds show three.
    EXPECT_EQ(server.Count("Lost") - before, c.closedPort ? 0u : 3u);
    // Three attempts have two gaps between them. The third failure is final: it raises the error
    // event once and answers the caller instead of announcing another retry.
    EXPECT_EQ(retriesAt.size(), 2u);
    EXPECT_EQ(errors, std::vector<std::string>{"Lost"});
    EXPECT_FALSE(reply->isSuccessful);
    EXPECT_EQ(reply->error, 50);
    ASSERT_TRUE(client->LastFailedWebRequestData());
    EXPECT_EQ(client->LastFailedWebRequestData()->isNetworkError, c.networkError);
    EXPECT_EQ(client->LastFailedWebRequestData()->isHttpError, !c.networkError);

    // Each retry is sent 3 s of real time after the failure before it.
    const auto sentAt = SentAt(log, "Lost");
    ASSERT_EQ(sentAt.size(), 3u);
    // The retry event marks the failure and the log marks the next send, so retriesAt[0] is paired
    // with sentAt[1] and retriesAt[1] with sentAt[2]. A failure at 5.0 s, for example, puts the
    // next send at about 8.0 s.
    for (size_t i = 0; i < retriesAt.size(); ++i) EXPECT_NEAR(sentAt[i + 1] - retriesAt[i], 3.0f, 0.11f) << i;
    // Every attempt carried one fresh signature.
    for (const auto& e : server.Exchanges("Lost")) EXPECT_TRUE(e.signatureValid) << e.signatureProblem;
    server.SetScript({});
    // The core goes before the host it runs on, and both go while the locals captured by the event
    // handlers still exist. The next round then starts a fresh core.
    Orvandel::Core::Reset();
    host.reset();
  }
}

}  // namespace
