// Game-server calls against a loopback server: how each reply envelope
// ends the request, the order of its events, binding into the typed record,
// handlers that throw, and what the log shows of the exchange.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json/Json.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/RequestCreator.h"
#include "net/server/api/SignedWWWForm.h"
#include "net/server/api/TypedOPLUXRequest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using OPLUX::ErrorType;
using OPLUX::GetNewDayFlagArgs;
using OPLUX::OPLUXRequest;
using NewDayRequest = OPLUX::TypedOPLUXRequest<GetNewDayFlagArgs>;

// What one request reported, in the order it happened.
struct Outcome {
  // Handlers of several levels append to this one list, which makes their relative order
  // comparable as a whole.
  std::vector<std::string> events;
  // Stays empty when the typed handler did not run, and also when it ran with a record that has no
  // flag.
  std::optional<int32_t> newDayFlag;
  std::optional<ErrorType> errorType;
  std::string error;
  // A count instead of a flag, so that a completion called twice can be told from one called once.
  int completions = 0;
  bool succeeded = false;
};

class ReplyEnvelopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    // The handler reads status and body when a request arrives, so a test can change them between
    // two sends without adding a new route.
    server.Route("POST", "/api/GetNewDayFlag", [this](const TestSupport::ReceivedRequest&) {
      return TestSupport::ScriptedReply::Text(status, body, "application/json");
    });
    server.Start();
    // The address comes from the running server, and GetURL builds request addresses from this
    // setting, so it has to be in place before a test creates a request.
    OPLUX::Configuration::SetEnviroment(server.BaseUrl(), "7001", "c0de-7001");
  }
  // The server stops before the run-wide state is reset, so nothing is served while that state is
  // being cleared.
  void TearDown() override {
    server.Stop();
    Engine::RunWideState::Reset();
  }

  // Sends a typed request and runs frames until it completes.
  std::shared_ptr<NewDayRequest> Run(Outcome& outcome) {
    // The handlers keep a reference to the outcome, so the caller's outcome must live as long as
    // the returned request may still raise events.
    auto request = std::make_shared<NewDayRequest>(
        OPLUXRequest::GetURL("GetNewDayFlag"), OPLUX::SignedWWWForm(),
        [&outcome](const GetNewDayFlagArgs& args) {
          outcome.events.push_back("typed");
          outcome.newDayFlag = args.newDayFlag;
        },
        [&outcome](ErrorType type, const std::string& message, const OPLUX::Request<>&) {
          outcome.events.push_back("error handler");
          outcome.errorType = type;
          outcome.error = message;
        });
    // Several base classes each have an event named RequestSucceeded. Going through a reference to
    // one base picks the event meant: the payload here, the text and the untyped ones below.
    OPLUXRequest& base = *request;
    base.RequestSucceeded += [&outcome](const Engine::JsonValue& payload) {
      outcome.events.push_back(payload.IsNull() ? "payload null" : "payload " + payload.ToJson());
    };
    base.RequestFailed += [&outcome](ErrorType, const std::string&, const OPLUXRequest&) {
      outcome.events.push_back("request failed");
    };
    static_cast<OPLUX::WWWRequest&>(*request).RequestSucceeded +=
        [&outcome](const std::string&) { outcome.events.push_back("text"); };
    static_cast<OPLUX::Request<>&>(*request).RequestSucceeded += [&outcome] { outcome.events.push_back("untyped"); };
    static_cast<OPLUX::Request<>&>(*request).RequestFailed += [&outcome] {
      outcome.events.push_back("untyped failed");
    };
    request->Send([&outcome](bool ok) {
      outcome.events.push_back("completion");
      ++outcome.completions;
      outcome.succeeded = ok;
    });
    // Frames run until the first completion, so checks made after Run see the events raised up to
    // that point. If the wait fails, the expectation reports it and the request is still returned.
    EXPECT_TRUE(TestSupport::RunUntilNet(core.Host(), [&] { return outcome.completions > 0; }));
    return request;
  }

  // Members are destroyed in reverse order, so the server goes before the core host it was started
  // after.
  Quenthal::Testing::ShippedCoreHost core;
  TestSupport::LoopbackHttpServer server;
  int status = 200;
  std::string body;
};

// Covers the accepted envelopes, the server's own refusals and the malformed replies. Each must
// end in exactly one completion.
TEST_F(ReplyEnvelopeTest, EachEnvelopeEndsTheRequestOnceWithItsOutcome) {
  struct Case {
    const char* body;
    bool ok;
    const char* error;  // for a failure of kind OPLUX
    std::optional<int32_t> newDayFlag;
  };
  // "Ss" must be a JSON boolean: "true" and 1 are both turned down. "Data" may be an object, null
  // or missing, but not an array or a string. A refusal needs "Err" as a string, so the number 105
  // makes the whole envelope unusable. Inside "Data" binding is looser, and the text "0" becomes
  // the number 0.
  const Case cases[] = {
      {R"({"Ss":true,"Data":{"NDF":1}})", true, "", 1},
      {R"({"Ss":true,"Data":{"NDF":"0"},"Extra":[1]})", true, "", 0},
      {R"({"Ss":true,"Data":null})", true, "", std::nullopt},
      {R"({"Ss":true})", true, "", std::nullopt},
      {R"({"Ss":false,"Err":"105"})", false, "105", std::nullopt},
      {R"({"Ss":false,"Err":"340","Data":{"NDF":1}})", false, "340", std::nullopt},
      {"", false, "no response", std::nullopt},
      {"<html><body>Bad gateway</body></html>", false, "oplux server unavailable", std::nullopt},
      {R"({"Data":{"NDF":1}})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":null})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":"true","Data":{}})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":1,"Data":{}})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":true,"Data":[1,2]})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":true,"Data":"x"})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":false})", false, "oplux server unavailable", std::nullopt},
      {R"({"Ss":false,"Err":105})", false, "oplux server unavailable", std::nullopt},
      {R"([{"Ss":true}])", false, "oplux server unavailable", std::nullopt},
  };
  for (const Case& c : cases) {
    body = c.body;
    Outcome outcome;
    auto request = Run(outcome);
    SCOPED_TRACE(c.body);
    EXPECT_EQ(outcome.completions, 1);
    EXPECT_EQ(outcome.succeeded, c.ok);
    // Also covers the refusal "340", which carries a valid "Data": the payload of a failed
    // envelope must not reach the typed handler.
    EXPECT_EQ(outcome.newDayFlag, c.newDayFlag);
    // The raw text is kept on the request whatever the outcome, even when it is empty or HTML.
    EXPECT_EQ(request->response, c.body);
    if (c.ok) {
      EXPECT_FALSE(outcome.errorType);
    } else {
      // An optional that holds nothing never equals a value, so this fails too when no error
      // handler was called.
      EXPECT_EQ(outcome.errorType, ErrorType::OPLUX);
      EXPECT_EQ(outcome.error, c.error);
    }
  }
}

// The order runs from the most specific listener to the most general, with the completion last.
// Code in a completion can therefore rely on the handlers having run.
TEST_F(ReplyEnvelopeTest, EventsComeTypedFirstThenPayloadTextUntypedAndTheCompletion) {
  body = R"({"Ss":true,"Data":{"NDF":1}})";
  Outcome success;
  Run(success);
  EXPECT_EQ(success.events,
            (std::vector<std::string>{"typed", R"(payload {"NDF":1})", "text", "untyped", "completion"}));

  // Null data leaves nothing to bind, so "typed" is missing from the list, yet the payload event
  // is raised with a null value and the rest follows as usual.
  body = R"({"Ss":true,"Data":null})";
  Outcome empty;
  Run(empty);
  EXPECT_EQ(empty.events, (std::vector<std::string>{"payload null", "text", "untyped", "completion"}));

  body = R"({"Ss":false,"Err":"105"})";
  Outcome failure;
  Run(failure);
  EXPECT_EQ(failure.events,
            (std::vector<std::string>{"error handler", "request failed", "untyped failed", "completion"}));

  // An HTTP error status is the transport's failure, not an envelope.
  status = 500;
  // The very body that succeeded above. With status 500 it must not be read as a success, and the
  // error kind becomes HTTP instead of OPLUX.
  body = R"({"Ss":true,"Data":{"NDF":1}})";
  Outcome http;
  Run(http);
  EXPECT_EQ(http.errorType, ErrorType::HTTP);
  EXPECT_EQ(http.completions, 1);
}

// Binding trouble is reported on an event of its own and does not turn the call into a failure:
// the server did accept the request.
TEST_F(ReplyEnvelopeTest, APayloadThatDoesNotFitRaisesParsingFailedAndTheRequestStillSucceeds) {
  std::vector<std::string> failures;
  OPLUXRequest::ParsingFailed += [&](const std::string& request, const std::string& failure) {
    failures.push_back(failure);
    EXPECT_NE(request.find("/api/GetNewDayFlag"), std::string::npos) << request;
    // The request text handed to listeners has its digest masked, so a listener may pass it on
    // without showing it.
    EXPECT_NE(request.find("auth=***"), std::string::npos) << request;
  };
  Quenthal::Testing::LogCapture log;
  // Neither value fits a whole number: 7.5 has a fraction and null is no number at all.
  for (const char* data : {R"({"NDF":7.5})", R"({"NDF":null})"}) {
    body = std::string(R"({"Ss":true,"Data":)") + data + "}";
    Outcome outcome;
    Run(outcome);
    EXPECT_TRUE(outcome.succeeded) << data;
    EXPECT_EQ(outcome.newDayFlag, std::nullopt) << data;
    // "typed" would come first in a normal success. With binding failed it is skipped, and the
    // payload event heads the list with the data as sent.
    EXPECT_EQ(outcome.events.front(), std::string("payload ") + data);
  }
  ASSERT_EQ(failures.size(), 2u);
  // The failure names the record and the member, which tells a reader of the log which field did
  // not fit.
  EXPECT_NE(failures[0].find("GetNewDayFlagArgs.newDayFlag"), std::string::npos) << failures[0];
  EXPECT_TRUE(log.Contains("OnParsingFailed: "));
}

// Two handlers at different levels throw. Each exception has to be caught on its own, or the first
// would cost the later events and the completion.
TEST_F(ReplyEnvelopeTest, AThrowingSuccessHandlerIsLoggedAndTheRestStillRuns) {
  body = R"({"Ss":true,"Data":{"NDF":1}})";
  Quenthal::Testing::LogCapture log;
  auto request = std::make_shared<NewDayRequest>(OPLUXRequest::GetURL("GetNewDayFlag"), OPLUX::SignedWWWForm(),
                                                 [](const GetNewDayFlagArgs&) { throw std::runtime_error("typed"); });
  std::vector<std::string> events;
  // Records its name before it throws, so the list shows that it was reached even though the typed
  // handler had already thrown.
  static_cast<OPLUXRequest&>(*request).RequestSucceeded += [&](const Engine::JsonValue&) {
    events.push_back("payload");
    throw std::runtime_error("payload");
  };
  static_cast<OPLUX::Request<>&>(*request).RequestSucceeded += [&] { events.push_back("untyped"); };
  int completions = 0;
  request->Send([&](bool ok) {
    EXPECT_TRUE(ok);
    ++completions;
  });
  ASSERT_TRUE(TestSupport::RunUntilNet(core.Host(), [&] { return completions > 0; }));
  EXPECT_EQ(events, (std::vector<std::string>{"payload", "untyped"}));
  EXPECT_EQ(completions, 1);
  // One logged exception for each of the two throws. The typed handler adds nothing to the events,
  // so this count is the proof that it ran.
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 2u);
}

TEST_F(ReplyEnvelopeTest, LogsShowNoSessionIdButTheServerSeesTheWholeForm) {
  // Set before Run, because the form takes the session id when it is constructed there.
  OPLUX::Configuration::SetSessionId("sess-secret-77");
  // The reply carries a second, new session id, so both directions are covered: the id sent in the
  // form and the id received in the payload.
  body = R"({"Ss":true,"Data":{"sessid":"new-sess-secret-88","NDF":1}})";
  Quenthal::Testing::LogCapture log;
  Outcome outcome;
  Run(outcome);
  ASSERT_TRUE(outcome.succeeded);
  EXPECT_TRUE(log.Contains("OPLUX Success!")) << "envelopes are logged";
  EXPECT_TRUE(log.Contains(R"("sessid":"***")"));
  EXPECT_FALSE(log.Contains("new-sess-secret-88"));
  EXPECT_FALSE(log.Contains("sess-secret-77"));
  ASSERT_EQ(server.RequestCount(), 1u);
  // Masking is for the log alone. The form that reaches the server must still hold the real id.
  EXPECT_NE(server.Requests()[0].body.find("sessid=sess-secret-77"), std::string::npos);

  // Masking works on text that need not be valid JSON. An escaped quote does not end the value, a
  // repeated key is masked each time, and a value cut off midway is masked to the end of the text.
  // The word "sessid" as a value or an array element is left as it is.
  const struct {
    const char* text;
    const char* logged;
  } envelopes[] = {
      {R"({"Ss":true,"Data":{"sessid" : "a\"b","x":"sessid"}})", R"({"Ss":true,"Data":{"sessid" : "***","x":"sessid"}})"},
      {R"({"sessid":"a","sessid":"b"})", R"({"sessid":"***","sessid":"***"})"},
      {R"({"Ss":true,"Data":{"sessid":"cut-)", R"({"Ss":true,"Data":{"sessid":"***")"},
      {R"(["sessid","x"])", R"(["sessid","x"])"},
  };
  for (const auto& e : envelopes) EXPECT_EQ(OPLUXRequest::LoggedEnvelope(e.text), e.logged) << e.text;
}

// Here the envelope is handed over already parsed and no Send takes place, so the events that
// belong to a send are absent.
TEST_F(ReplyEnvelopeTest, AnEnvelopeFromAProxyChannelRaisesItsEventsWithoutACompletion) {
  struct Case {
    const char* envelope;
    std::vector<std::string> events;
    const char* error;
  };
  // The third envelope lacks "Ss" and is unusable, as it would be over HTTP, but the message names
  // the proxy server instead of the oplux server.
  const Case cases[] = {
      {R"({"Ss":true,"Data":{"NDF":1}})", {"typed", R"(payload {"NDF":1})"}, ""},
      {R"({"Ss":false,"Err":"105"})", {"error handler", "request failed"}, "105"},
      {R"({"Data":{"NDF":1}})", {"error handler", "request failed"}, "proxy server unavailable"},
  };
  for (const Case& c : cases) {
    Outcome outcome;
    NewDayRequest request(
        OPLUXRequest::GetURL("GetNewDayFlag"), OPLUX::SignedWWWForm(),
        [&](const GetNewDayFlagArgs&) { outcome.events.push_back("typed"); },
        [&](ErrorType, const std::string& message, const OPLUX::Request<>&) {
          outcome.events.push_back("error handler");
          outcome.error = message;
        });
    static_cast<OPLUXRequest&>(request).RequestSucceeded += [&](const Engine::JsonValue& payload) {
      outcome.events.push_back("payload " + payload.ToJson());
    };
    static_cast<OPLUXRequest&>(request).RequestFailed += [&](ErrorType, const std::string&, const OPLUXRequest&) {
      outcome.events.push_back("request failed");
    };
    // Attached to show that it stays silent: "untyped" appears in none of the expected lists.
    static_cast<OPLUX::Request<>&>(request).RequestSucceeded += [&] { outcome.events.push_back("untyped"); };
    auto tree = Orvandel::Serialization::Json::Json::GetPropertyTreeFromJson(c.envelope);
    ASSERT_TRUE(tree);
    // Called straight on a request that was never sent. The events are raised before it returns,
    // so no frames have to run before the comparison.
    request.OnProxyResponse(*tree);
    EXPECT_EQ(outcome.events, c.events) << c.envelope;
    EXPECT_EQ(outcome.error, c.error) << c.envelope;
  }
}

// The id is read from the form the request was built with, so it equals the form's own "r".
TEST_F(ReplyEnvelopeTest, TheRequestIdReadsBackFromASignedFormOnly) {
  OPLUX::SignedWWWForm form;
  OPLUXRequest signedRequest(OPLUXRequest::GetURL("GetNewDayFlag"), form);
  EXPECT_EQ(signedRequest.GetR(), form.Get("r"));
  EXPECT_EQ(signedRequest.r(), form.Get("r"));
  EXPECT_EQ(signedRequest.maxRetries, 2);
  EXPECT_EQ(signedRequest.adress, server.BaseUrl() + "/api/GetNewDayFlag");

  OPLUXRequest ghost("http://127.0.0.1:9/ghost", OPLUX::RequestCreator::GetGhostData());
  // The ghost form has no "r" field, and the result is an empty optional, not an empty string.
  EXPECT_EQ(ghost.GetR(), std::nullopt);
}

}  // namespace
