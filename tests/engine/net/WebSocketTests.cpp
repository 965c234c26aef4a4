/*
 * Drives a WebSocket client against loopback servers and checks its events, states and errors,
 * then checks address parsing with no network at all. A Recorder subscribes to the client before
 * Connect() and logs each event; RunUntilNet then works the host until a condition on the log, the
 * client or the server holds. Events are expected only on the main thread inside a frame, so a
 * test has to keep frames running to see any. Several tests also compare the client's log with
 * what the server recorded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/WebSocket.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LoopbackWebSocketServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/TestCertificates.h"

namespace {
using Engine::WebSocket;
using Engine::WebSocketError;
using Engine::WebSocketErrorKind;
using Engine::WebSocketState;
using Engine::WebSocketUrl;
using TestSupport::LoopbackWebSocketServer;
using TestSupport::RunUntilNet;

// Everything a client reported, in order, with where it was delivered.
struct Recorder {
  std::vector<std::string> log;  // "open", "message", "pong", "error", "closed"
  std::vector<std::string> messages;
  std::vector<std::string> pongs;
  std::vector<WebSocketError> errors;
  // Empty until Closed arrives. A second Closed would overwrite the first here, so tests that need
  // exactly one look at the log instead.
  std::optional<std::pair<uint16_t, std::string>> closed;
  // Only ever goes from true to false, so a single event delivered in the wrong place still shows
  // at the end of a long run.
  bool allOnMainThreadInFrame = true;
  // Taken at construction, so a Recorder must be created on the thread that runs the host's
  // frames.
  std::thread::id mainThread = std::this_thread::get_id();

  // Having no current runtime counts as a wrong delivery too, the same as another thread or a
  // moment outside a frame.
  void Note(const char* what) {
    log.emplace_back(what);
    auto* runtime = Engine::Runtime::Current();
    if (std::this_thread::get_id() != mainThread || !runtime || !runtime->InFrame()) allOnMainThreadInFrame = false;
  }
  // The handlers capture this and are never removed, so the Recorder must stay at its address for
  // as long as ws can raise events.
  void Attach(WebSocket& ws) {
    ws.Opened += [this] { Note("open"); };
    ws.MessageReceived += [this](const std::string& text) {
      Note("message");
      messages.push_back(text);
    };
    ws.PongReceived += [this](const std::string& payload) {
      Note("pong");
      pongs.push_back(payload);
    };
    ws.Error += [this](const WebSocketError& error) {
      Note("error");
      errors.push_back(error);
    };
    ws.Closed += [this](uint16_t code, const std::string& reason) {
      Note("closed");
      closed.emplace(code, reason);
    };
  }
  // Looks at the first entry only: an error before the open makes it false, while later messages
  // or a close leave it true.
  bool Opened() const { return !log.empty() && log.front() == "open"; }
};

// Each test gets its own host and a freshly started server. The server is declared after the host,
// so it is destroyed first.
class WebSocketTest : public ::testing::Test {
 protected:
  void SetUp() override { server.Start(); }

  std::unique_ptr<WebSocket> Connect(Recorder& recorder, std::string path = "/socket",
                                     Engine::WebSocketOptions options = {}) {
    auto ws = WebSocket::Create(server.Url(path), std::move(options));
    recorder.Attach(*ws);
    ws->Connect();
    // Waits for any first event, not just "open", so a failed connection ends the wait at once and
    // shows up in the state check. These are EXPECTs because ASSERT cannot be used in a function
    // that returns a value; callers get the client back even after a failure.
    EXPECT_TRUE(RunUntilNet(host, [&] { return !recorder.log.empty(); }));
    EXPECT_EQ(ws->State(), WebSocketState::Open);
    return ws;
  }

  Engine::TestHost host;
  LoopbackWebSocketServer server;
};

TEST_F(WebSocketTest, EchoesAThousandMessagesInOrder) {
  Recorder recorder;
  auto ws = Connect(recorder);
  ASSERT_TRUE(recorder.Opened());
  std::vector<std::string> sent;
  for (int i = 0; i < 1000; ++i) {
    // The dots make neighbouring messages differ in length: number 6 gets six, number 7 none,
    // number 8 one.
    sent.push_back("message " + std::to_string(i) + std::string(static_cast<size_t>(i % 7), '.'));
    // All thousand sends are accepted with no frame in between, so the client has to queue them in
    // order.
    ASSERT_TRUE(ws->Send(sent.back()));
  }
  // Uses >= so that a surplus echo still ends the wait and then fails the comparison below.
  ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.messages.size() >= 1000; }));
  EXPECT_EQ(recorder.messages, sent);
  EXPECT_EQ(server.Messages(), sent);
  EXPECT_TRUE(recorder.allOnMainThreadInFrame);
  EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(WebSocketTest, UpgradeCarriesPathQueryHostAndExtraHeaders) {
  Recorder recorder;
  Engine::WebSocketOptions options;
  options.headers.push_back({"X-Client", "quenthal"});
  auto ws = Connect(recorder, "/socket/websocket?user_id=7&auth=abc", options);
  ASSERT_EQ(server.Handshakes().size(), 1u);
  const auto handshake = server.Handshakes().front();
  EXPECT_EQ(handshake.target, "/socket/websocket?user_id=7&auth=abc");
  EXPECT_EQ(handshake.Header("X-Client").value_or(""), "quenthal");
  // The port belongs in the Host header because the loopback port is not the scheme's default.
  EXPECT_EQ(handshake.Header("Host").value_or(""), "127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(WebSocketTest, ServerMessagesAndCloseArriveInOrderWithTheCode) {
  // Must be set before Connect(). The server sends both messages and the close straight after
  // opening, so the client has to deliver them ahead of Closed.
  server.OnOpen([](TestSupport::WebSocketPeer& peer) {
    peer.Send("one");
    peer.Send("two");
    peer.Close(4001, "go away");
  });
  Recorder recorder;
  auto ws = WebSocket::Create(server.Url("/"));
  recorder.Attach(*ws);
  ws->Connect();
  ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"open", "message", "message", "closed"}));
  EXPECT_EQ(recorder.messages, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(recorder.closed->first, 4001);
  EXPECT_EQ(recorder.closed->second, "go away");
  EXPECT_EQ(ws->State(), WebSocketState::Closed);
  EXPECT_FALSE(ws->Send("late"));
  // Extra frames give a duplicate Closed the chance to appear.
  host.Step(3);
  EXPECT_EQ(recorder.log.size(), 4u);  // exactly one Closed
}

TEST_F(WebSocketTest, ClientCloseSendsItsCodeAndEndsOnce) {
  Recorder recorder;
  auto ws = Connect(recorder);
  // Sent right before the close with no frame between; the server must still receive it, as
  // checked below.
  ws->Send("last words");
  ws->Close(1000, "done");
  ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
  EXPECT_EQ(recorder.closed->first, 1000);
  // The streamed message is evaluated only when the check fails, which is when errors has a front
  // element.
  EXPECT_TRUE(recorder.errors.empty()) << recorder.errors.front().message;
  // The client's Closed does not prove that the server has already recorded the code, so this
  // needs a wait of its own.
  ASSERT_TRUE(RunUntilNet(host, [&] { return !server.CloseCodes().empty(); }));
  EXPECT_EQ(server.CloseCodes().front(), 1000);
  EXPECT_EQ(server.Messages(), std::vector<std::string>{"last words"});
  ws->Close();  // again: nothing more happens
  host.Step(3);
  EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "closed"), 1);
}

TEST_F(WebSocketTest, PingIsAnsweredWithAPong) {
  Recorder recorder;
  auto ws = Connect(recorder);
  ASSERT_TRUE(ws->Ping("health"));
  ASSERT_TRUE(RunUntilNet(host, [&] { return !recorder.pongs.empty(); }));
  EXPECT_EQ(recorder.pongs.front(), "health");
  EXPECT_EQ(server.PingCount(), 1u);
}

TEST_F(WebSocketTest, FailuresReportAnErrorThenAnAbnormalClose) {
  LoopbackWebSocketServer refusing;
  refusing.SetRefuseStatus(403);
  refusing.Start();
  LoopbackWebSocketServer gone;
  gone.Start();
  // Starting and then stopping a server yields a well-formed address with nothing listening on it.
  // The address is read before Stop().
  const std::string nobodyListening = gone.Url("/");
  gone.Stop();

  struct Case {
    const char* name;
    std::string url;
    WebSocketErrorKind kind;
    // The HTTP status of a refused upgrade, 403 here; 0 when no HTTP answer was received.
    int status;
  };
  const Case cases[] = {
      {"connection refused", nobodyListening, WebSocketErrorKind::Connect, 0},
      {"upgrade refused", refusing.Url("/"), WebSocketErrorKind::Handshake, 403},
      {"not a WebSocket address", "http://127.0.0.1:1/", WebSocketErrorKind::InvalidUrl, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    // Create() returns a client even for an unusable address; the problem is reported through
    // Error and Closed after Connect(), like the network failures.
    auto ws = WebSocket::Create(c.url);
    recorder.Attach(*ws);
    ws->Connect();
    ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"error", "closed"}));
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0].kind, c.kind) << recorder.errors[0].message;
    EXPECT_EQ(recorder.errors[0].status, c.status);
    EXPECT_FALSE(recorder.errors[0].message.empty());
    EXPECT_EQ(recorder.closed->first, WebSocket::AbnormalClosure);
    EXPECT_EQ(ws->State(), WebSocketState::Closed);
  }
}

TEST_F(WebSocketTest, AnUpgradeThatNeverAnswersTimesOut) {
  // An HTTP server that sits on the upgrade request.
  TestSupport::LoopbackHttpServer silent;
  silent.SetFallback([](const TestSupport::ReceivedRequest&) {
    TestSupport::ScriptedReply reply;
    // Far longer than the 200 ms connect time-out, so the connection is made but only the client's
    // own timer can end the wait.
    reply.delay = std::chrono::seconds(10);
    return reply;
  });
  silent.Start();
  Engine::WebSocketOptions options;
  options.connectTimeoutMs = 200;
  auto ws = WebSocket::Create("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/", options);
  Recorder recorder;
  recorder.Attach(*ws);
  const auto started = std::chrono::steady_clock::now();
  ws->Connect();
  ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
  // Three seconds leaves slack for a slow machine yet stays well below the server's 10 s delay, so
  // a late reply cannot pass for a time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_EQ(recorder.errors[0].kind, WebSocketErrorKind::Timeout) << recorder.errors[0].message;
  EXPECT_EQ(recorder.closed->first, WebSocket::AbnormalClosure);
}

TEST_F(WebSocketTest, ADroppedConnectionIsAnErrorAndAnAbnormalClose) {
  Recorder recorder;
  auto ws = Connect(recorder);
  // The client can be open before the server has counted the peer, and Peers().front() needs one
  // to exist.
  ASSERT_TRUE(RunUntilNet(host, [&] { return server.OpenCount() == 1; }));
  server.Peers().front()->Drop();
  ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
  ASSERT_EQ(recorder.errors.size(), 1u);
  // Losing an open connection is reported with the same kind as failing to make one.
  EXPECT_EQ(recorder.errors[0].kind, WebSocketErrorKind::Connect) << recorder.errors[0].message;
  EXPECT_EQ(recorder.closed->first, WebSocket::AbnormalClosure);
}

TEST_F(WebSocketTest, CanReconnectAfterAClose) {
  Recorder first;
  auto ws = Connect(first);
  ws->Close();
  ASSERT_TRUE(RunUntilNet(host, [&] { return first.closed.has_value(); }));
  ws->Connect();
  // The Recorder still holds "open" and "closed" from the first connection, so only the client's
  // state can tell that the second one is up.
  ASSERT_TRUE(RunUntilNet(host, [&] { return ws->State() == WebSocketState::Open; }));
  ws->Send("again");
  ASSERT_TRUE(RunUntilNet(host, [&] { return first.messages.size() == 1; }));
  EXPECT_EQ(first.messages.front(), "again");
}

TEST_F(WebSocketTest, NothingIsSentOrRaisedBeforeConnecting) {
  Recorder recorder;
  auto ws = WebSocket::Create(server.Url("/"));
  recorder.Attach(*ws);
  EXPECT_EQ(ws->State(), WebSocketState::Idle);
  EXPECT_FALSE(ws->Send("early"));
  EXPECT_FALSE(ws->Ping());
  // Closing a client that never connected raises no Closed event, so the log stays empty.
  ws->Close();
  host.Step(3);
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_TRUE(server.Handshakes().empty());
}

TEST_F(WebSocketTest, CloseWhileConnectingEndsWithoutAnError) {
  Recorder recorder;
  auto ws = WebSocket::Create(server.Url("/"));
  recorder.Attach(*ws);
  ws->Connect();
  // No frame runs between Connect() and Close(), so the log may end up as just "closed" or as
  // "open", "closed".
  ws->Close();
  ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
  EXPECT_TRUE(recorder.errors.empty());
  // It may have opened just before the close; either way it ends once.
  EXPECT_EQ(recorder.log.back(), "closed");
}

TEST_F(WebSocketTest, DestroyingTheClientRaisesNothingMore) {
  server.OnMessage([](TestSupport::WebSocketPeer& peer, const std::string& text) {
    // Fifty replies to one message make it likely that some are still on their way when the client
    // is destroyed.
    for (int i = 0; i < 50; ++i) peer.Send(text);
  });
  Recorder recorder;
  auto ws = Connect(recorder);
  ws->Send("flood");
  ASSERT_TRUE(RunUntilNet(host, [&] { return server.MessageCount() == 1; }));
  ws.reset();
  // Some replies may already have been delivered during the wait, so the test compares with this
  // count and not with zero.
  const size_t seen = recorder.log.size();
  host.Step(5);
  EXPECT_EQ(recorder.log.size(), seen);

  // And while still connecting.
  auto connecting = WebSocket::Create(server.Url("/"));
  Recorder second;
  second.Attach(*connecting);
  connecting->Connect();
  connecting.reset();
  host.Step(5);
  EXPECT_TRUE(second.log.empty());
}

TEST(WebSocketLifetimeTest, DestroyingTheRuntimeFirstIsSafe) {
  LoopbackWebSocketServer server;
  server.Start();
  // The client and its Recorder are declared outside the block so that both outlive the host and
  // its runtime.
  std::unique_ptr<WebSocket> ws;
  Recorder recorder;
  {
    Engine::TestHost host;
    ws = WebSocket::Create(server.Url("/"));
    recorder.Attach(*ws);
    ws->Connect();
    ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.Opened(); }));
    ws->Send("while the runtime goes");
  }
  // With the host gone there are no frames to run, so this sleeps in 1 ms steps, about two seconds
  // at most, until the server has the message. Its echo then has no runtime to be delivered in.
  for (int i = 0; i < 2000 && server.MessageCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ws->Close();
  ws.reset();
  // Neither the echo nor the later Close() is reported once the runtime is gone.
  EXPECT_EQ(recorder.log, std::vector<std::string>{"open"});
}

class SecureWebSocketTest : public ::testing::Test {
 protected:
  Engine::TestHost host;
  // Uses host.DataFolder(), so host must stay declared above it.
  TestSupport::TestCertificates certs = TestSupport::TestCertificates::Generate(host.DataFolder() / "certs");
};

TEST_F(SecureWebSocketTest, VerifiesTheChainAndTheHostName) {
  struct Case {
    const char* name;
    TestSupport::CertificateFiles serverCert;
    bool trustTestCa;
    bool accepted;
  };
  // The first and last rows use the same certificate and differ only in whether the client is
  // given the test CA; the middle two trust the CA and fail on the certificate itself.
  const Case cases[] = {
      {"issued by the trusted CA", certs.server, true, true},
      {"self-signed", certs.selfSigned, true, false},
      {"for another host name", certs.otherHost, true, false},
      {"CA not trusted", certs.server, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The certificate is fixed when a server is built, so each case starts its own.
    LoopbackWebSocketServer server({.tls = true, .certFile = c.serverCert.certFile, .keyFile = c.serverCert.keyFile});
    server.Start();
    Engine::WebSocketOptions options;
    if (c.trustTestCa) options.caFile = certs.caFile;
    auto ws = WebSocket::Create(server.Url("/secure"), options);
    Recorder recorder;
    recorder.Attach(*ws);
    ws->Connect();
    ASSERT_TRUE(RunUntilNet(host, [&] { return !recorder.log.empty(); }));
    if (c.accepted) {
      ASSERT_TRUE(recorder.Opened());
      ws->Send("over tls");
      ASSERT_TRUE(RunUntilNet(host, [&] { return !recorder.messages.empty(); }));
      EXPECT_EQ(recorder.messages.front(), "over tls");
    } else {
      ASSERT_TRUE(RunUntilNet(host, [&] { return recorder.closed.has_value(); }));
      ASSERT_EQ(recorder.errors.size(), 1u);
      EXPECT_EQ(recorder.errors[0].kind, WebSocketErrorKind::Tls) << recorder.errors[0].message;
      // The connection fails during the TLS handshake, before the upgrade request with its path
      // and headers reaches the server.
      EXPECT_TRUE(server.Handshakes().empty());
    }
  }
}

TEST(WebSocketUrlTest, SplitsAddresses) {
  struct Case {
    const char* url;
    bool valid;
    bool secure;
    const char* host;
    uint16_t port;
    const char* target;
    const char* hostHeader;
  };
  auto invalid = [](const char* url) { return Case{url, false, false, "", 0, "", ""}; };
  // The scheme matches in any case, while the host keeps its spelling. A missing port becomes 80
  // or 443 and is left out of the Host header. "?x=y" with no path becomes "/?x=y", and "#frag" is
  // dropped. An IPv6 host loses its brackets, but the header puts them back. Port 70000 is refused
  // because it exceeds 65535, and the line break because it could add a header to the request.
  const Case cases[] = {
      {"ws://example.com/socket/websocket?a=1&b=2", true, false, "example.com", 80, "/socket/websocket?a=1&b=2",
       "example.com"},
      {"wss://example.com", true, true, "example.com", 443, "/", "example.com"},
      {"WSS://Example.com:8443/x#frag", true, true, "Example.com", 8443, "/x", "Example.com:8443"},
      {"ws://127.0.0.1:4000?x=y", true, false, "127.0.0.1", 4000, "/?x=y", "127.0.0.1:4000"},
      {"ws://[::1]:9000/p", true, false, "::1", 9000, "/p", "[::1]:9000"},
      invalid("http://example.com/"),
      invalid("ws://"),
      invalid("ws://host:0/"),
      invalid("ws://host:70000/"),
      invalid("ws://host:12ab/"),
      invalid("ws://user@host/"),
      invalid("ws://host/a b"),
      invalid("ws://host/\r\nX: y"),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto parsed = WebSocketUrl::Parse(c.url);
    ASSERT_EQ(parsed.has_value(), c.valid);
    // An invalid address leaves parsed empty, so the field checks below must not run.
    if (!c.valid) continue;
    EXPECT_EQ(parsed->secure, c.secure);
    EXPECT_EQ(parsed->host, c.host);
    EXPECT_EQ(parsed->port, c.port);
    EXPECT_EQ(parsed->target, c.target);
    EXPECT_EQ(parsed->HostHeader(), c.hostHeader);
  }
}

}  // namespace
