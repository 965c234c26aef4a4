/*
 * Sends web requests to a loopback HTTP or HTTPS server and checks what comes back and what the
 * server received. The fixture starts a server without routes, each test adds those it needs, and
 * SendAndWait steps the host until the callback given to Send has run, returning the events in the
 * order they fired. The decoding cap and the certificate authority file are static settings shared
 * by all requests, so the tests that change them put them back before they end.
 */
#include "core/web/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/threading/ThreadUtility.h"
#include "core/web/UrlEncodedPayload.h"
#include "engine/compression/Compression.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/ClosedLoopbackPort.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/TestCertificates.h"

namespace Orvandel::Web {
namespace {

using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkTypes();
    Utility::ThreadUtility::Install(host.GetRuntime());
    server.Start();
  }
  // Fixture members are destroyed only after TearDown, so the server stops while the host still
  // exists.
  void TearDown() override { server.Stop(); }

  // Sends and runs frames until the request is finalised on the main thread.
  std::vector<std::string> SendAndWait(const std::shared_ptr<WebRequest>& request) {
    std::vector<std::string> events;
    request->DispatchEventsInMainThread = true;
    // These handlers come after any the test has already added, which matters when an earlier one
    // throws.
    request->Succeeded() += [&] { events.push_back("succeeded"); };
    request->Failed() += [&] { events.push_back("failed"); };
    request->Executed() += [&] { events.push_back("executed"); };
    // A plain bool is enough because the callback runs on the main thread, the same one that steps
    // the host and reads it.
    bool called = false;
    request->Send([&] {
      events.push_back("callback");
      called = true;
    });
    // The callback is the last step of a request, so once it has run the list is complete.
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return called; }));
    return events;
  }

  Engine::TestHost host{{.frameTime = 0.1f}};
  TestSupport::LoopbackHttpServer server;
};

// Only values are escaped. The key "k y" keeps its space, while the value "a b&c" becomes
// "a%20b%26c", so its "&" cannot be taken for a separator.
TEST(UrlEncodedPayloadTest, QueriesKeepKeysAndEscapeValues) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string query;
  };
  // In "-._~/" just the slash is escaped, as the other four are unreserved in URLs. Escaping works
  // byte by byte: the two UTF-8 bytes C3 A9 become "%C3%A9".
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"q", "a b&c"}}, "?q=a%20b%26c"},
      {{{"k y", "x"}, {"second", "-._~/"}}, "?k y=x&second=-._~%2F"},
      {{{"u", "\xC3\xA9"}}, "?u=%C3%A9"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncodedPayload::CreateFromDictionary(c.parameters).Payload(), c.query);
  // An empty parameter list leaves the address untouched, without even a trailing "?".
  WebRequest plain("http://h/p", std::vector<std::pair<std::string, std::string>>{});
  EXPECT_EQ(plain.FullUrl(), "http://h/p");
  EXPECT_EQ(plain.Method, "GET");
  WebRequest withQuery("http://h/p", {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(withQuery.FullUrl(), "http://h/p?a=1&b=2");
}

TEST_F(WebRequestTest, OutcomesReachTheEventsInOrder) {
  server.Route("GET", "/ok", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "fine"); });
  server.Route("GET", "/missing", [](const ReceivedRequest&) { return ScriptedReply::Text(404, "no such page"); });
  server.Route("GET", "/empty", [](const ReceivedRequest&) { return ScriptedReply::Text(204, ""); });
  struct Case {
    std::string url;
    std::vector<std::string> events;
    int code;
    bool success;
    std::optional<std::string> text;
    bool hasMessage;
  };
  // A 404 counts as a failure but still keeps its body as text beside the message. A 204 is a
  // success whose Text is nullopt and not an empty string.
  const std::vector<Case> cases = {
      {server.Url("/ok?x=1"), {"succeeded", "executed", "callback"}, 200, true, "fine", false},
      {server.Url("/missing"), {"failed", "executed", "callback"}, 404, false, "no such page", true},
      {server.Url("/empty"), {"succeeded", "executed", "callback"}, 204, true, std::nullopt, false},
  };
  for (const auto& c : cases) {
    auto request = std::make_shared<WebRequest>(c.url);
    EXPECT_EQ(SendAndWait(request), c.events) << c.url;
    // An assertion, because the lines below dereference Response.
    ASSERT_TRUE(request->HasResponse());
    EXPECT_TRUE(request->Sent);
    EXPECT_EQ(request->Response->code, c.code) << c.url;
    EXPECT_EQ(request->Response->success, c.success) << c.url;
    EXPECT_EQ(request->Response->Text, c.text) << c.url;
    EXPECT_EQ(request->Response->message.has_value(), c.hasMessage) << c.url;
  }
}

TEST_F(WebRequestTest, AThrowingOutcomeHandlerStillFinalisesTheRequestOnce) {
  server.Route("GET", "/ok", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "fine"); });
  server.Route("GET", "/missing", [](const ReceivedRequest&) { return ScriptedReply::Text(404, "no"); });
  for (const std::string& url : {server.Url("/ok"), server.Url("/missing")}) {
    SCOPED_TRACE(url);
    auto request = std::make_shared<WebRequest>(url);
    const auto fail = [] { throw std::runtime_error("handler broke"); };
    // The handler is added to both events so that one loop covers success and failure; a request
    // fires just one of the two, so it throws once per request.
    request->Succeeded() += fail;
    request->Failed() += fail;
    Quenthal::Testing::LogCapture log;
    const auto events = SendAndWait(request);
    // The throwing handler, subscribed first, ends its own event; the request
    // is still finalised, once.
    EXPECT_EQ(events, (std::vector<std::string>{"executed", "callback"}));
    // Extra frames give a late second error time to reach the log before the count is taken.
    host.Step(3);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("handler broke"));
  }
}

TEST_F(WebRequestTest, NothingListeningFailsWithAMessageAndNoCode) {
  const TestSupport::ClosedLoopbackPort closed;
  const std::string url = closed.Url("/x");
  auto request = std::make_shared<WebRequest>(url);
  EXPECT_EQ(SendAndWait(request), (std::vector<std::string>{"failed", "executed", "callback"}));
  // No HTTP reply arrived, so there is no status to report and the code stays 0. A Response object
  // exists all the same and carries the message.
  EXPECT_EQ(request->Response->code, 0);
  EXPECT_FALSE(request->Response->success);
  EXPECT_FALSE(request->Response->message.value_or("").empty());
}

TEST_F(WebRequestTest, HeadersBodyAndMethodGoOutAsSet) {
  server.Route("PUT", "/put", [](const ReceivedRequest& r) { return ScriptedReply::Text(200, r.body); });
  // A payload that travels as a binary body: Payload() is empty, AttachToUri() is false and the
  // bytes come from BinaryData(). That method returns a reference, so the bytes are held in a
  // member and not built on each call.
  class BodyPayload : public IWebRequestPayload {
   public:
    std::string Payload() const override { return {}; }
    std::string ContentType() const override { return "text/plain"; }
    std::string DefaultMethod() const override { return "PUT"; }
    bool AttachToUri() const override { return false; }
    const std::optional<std::vector<uint8_t>>& BinaryData() const override { return data; }
    std::optional<std::vector<uint8_t>> data = std::vector<uint8_t>{'h', 'i'};
  };
  // Method is not set on the request, so the "PUT" the server sees comes from the payload's
  // DefaultMethod.
  auto request = std::make_shared<WebRequest>(server.Url("/put"), std::make_shared<BodyPayload>());
  request->SetRequestHeader("X-Game", "one");
  // Header names are matched without regard to case, so this replaces "one" and does not add a
  // second header.
  request->SetRequestHeader("x-game", "two");
  request->SetRequestHeader("User-Agent", "Quenthal-Test");
  // A type set by the caller wins over the "text/plain" that the payload names.
  request->SetRequestHeader("Content-Type", "text/x-custom");
  request->Authorization = "Bearer token";
  SendAndWait(request);
  // An assertion, since indexing an empty list on the next line would be undefined.
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto received = server.Requests()[0];
  EXPECT_EQ(received.method, "PUT");
  EXPECT_EQ(received.body, "hi");
  EXPECT_EQ(received.Header("X-Game"), "two");
  EXPECT_EQ(received.Header("User-Agent"), "Quenthal-Test");
  EXPECT_EQ(received.Header("Content-Type"), "text/x-custom");
  EXPECT_EQ(received.Header("Authorization"), "Bearer token");
  EXPECT_EQ(request->Response->Text, "hi");
  // The lookup uses lower case on purpose of the same rule for response headers; the type is the
  // reply's own, not the one sent with the body.
  EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");

  // A request without a body sends the type its caller set all the same.
  server.Route("GET", "/get", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  auto get = std::make_shared<WebRequest>(server.Url("/get"));
  get->SetRequestHeader("Content-Type", "application/json");
  SendAndWait(get);
  ASSERT_EQ(server.RequestCount(), 2u);
  // Requests are kept in order of arrival, and index 0 is still the PUT from above.
  const auto gotten = server.Requests()[1];
  EXPECT_EQ(gotten.method, "GET");
  EXPECT_EQ(gotten.Header("Content-Type"), "application/json");
  EXPECT_TRUE(gotten.body.empty());
}

TEST_F(WebRequestTest, CompressedRepliesAreDecodedUnderACap) {
  const std::string big(4096, 'z');
  server.Route("GET", "/gz", [&](const ReceivedRequest&) {
    auto reply = ScriptedReply::Text(200, big);
    reply.gzip = true;
    return reply;
  });
  // success is the outcome of the request; decoded says whether Text equals the original 4096
  // characters.
  struct Case {
    bool automatic;
    size_t cap;
    bool success;
    bool decoded;
  };
  // The cap is static, so it is saved here and restored after the loop. The checks inside the loop
  // are EXPECT ones, which do not return early and skip the restore.
  const size_t savedCap = WebRequest::MaxDecodedResponseSize;
  // The cap applies to the decoded size: 4096 bytes fit under 1048576 but not under 1000, and the
  // request then fails with no text at all. With automatic decompression off the request succeeds,
  // but Text holds the bytes still compressed and so differs from big.
  for (const Case& c : {Case{true, 1u << 20, true, true}, Case{true, 1000, false, false}, Case{false, 1u << 20, true, false}}) {
    WebRequest::MaxDecodedResponseSize = c.cap;
    auto request = std::make_shared<WebRequest>(server.Url("/gz"));
    request->AutomaticDecompression = c.automatic;
    SendAndWait(request);
    EXPECT_EQ(request->Response->success, c.success) << c.cap;
    EXPECT_EQ(request->Response->Text == big, c.decoded) << c.cap;
    if (!c.success) {
      EXPECT_FALSE(request->Response->Text.has_value());
    }
  }
  WebRequest::MaxDecodedResponseSize = savedCap;
  // A position of 0 means the header starts with "gzip"; a missing header becomes "" and gives
  // npos. Request 0 is the first case, which has automatic decompression on.
  EXPECT_EQ(server.Requests()[0].Header("Accept-Encoding").value_or("").find("gzip"), 0u);
}

TEST_F(WebRequestTest, EventsRunOnTheWorkerUnlessAskedForTheMainThread) {
  server.Route("GET", "/t", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "x"); });
  const auto mainId = std::this_thread::get_id();
  // SendAndWait is not used here because it forces dispatch to the main thread.
  for (bool onMain : {false, true}) {
    auto request = std::make_shared<WebRequest>(server.Url("/t"));
    request->DispatchEventsInMainThread = onMain;
    // With onMain false the callback runs on another thread. It writes seen before it sets done,
    // so once the loop has read done as true, reading seen is no data race.
    std::atomic<bool> done{false};
    std::thread::id seen;
    request->Send([&] {
      seen = std::this_thread::get_id();
      done = true;
    });
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return done.load(); }));
    EXPECT_EQ(seen == mainId, onMain);
  }
}

TEST_F(WebRequestTest, CertificatesAreVerifiedAgainstTheTrustStore) {
  auto certs = TestSupport::TestCertificates::Generate(host.DataFolder() / "certs");
  // A second server is needed for TLS, as the fixture's own speaks plain HTTP. Its certificate
  // comes from the generated set whose authority file is used below.
  TestSupport::LoopbackHttpServer tls({.tls = true, .certFile = certs.server.certFile, .keyFile = certs.server.keyFile});
  tls.Route("GET", "/s", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "secure"); });
  tls.Start();
  for (bool trusted : {false, true}) {
    // Set before the request is made. With an empty path the test authority is unknown and the
    // request must fail; with its file the same server is accepted.
    WebRequest::SetCertificateAuthorityFile(trusted ? certs.caFile : std::filesystem::path());
    auto request = std::make_shared<WebRequest>(tls.Url("/s"));
    SendAndWait(request);
    EXPECT_EQ(request->Response->success, trusted);
  }
  // An empty path takes the test authority out again for whatever runs later in this process.
  WebRequest::SetCertificateAuthorityFile({});
}

}  // namespace
}  // namespace Orvandel::Web
