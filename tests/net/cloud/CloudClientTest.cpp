// The cloud client's connection against the loopback channel server: the
// signed address, the start rules of Init, the user and health channels,
// the pong watch, reconnection after failures, reachability and pauses, and
// the relayed messages.

#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/crypto/Digest.h"
#include "net/cloud/WebsocketSynchronization.h"
#include "net/cloud/phoenix/Socket.h"
#include "net/server/MessageManager.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {


// Adds nothing of its own. The server, the section, the reachability switch, the connected and
// disconnected counters and the waiting helpers all come from the fixture, and the tests read
// results from both ends: what the server recorded, and the client's flags, counters and log.
class CloudClientTest : public CloudClientFixture {};

TEST_F(CloudClientTest, TheAddressIsSignedWithTheCodeAndFreshLettersEachAttempt) {
  ASSERT_TRUE(Connect("p7"));
  ASSERT_EQ(server->Handshakes().size(), 1u);
  const std::string first = server->Handshakes()[0].target;
  // rfind with position 0 can match at index 0 alone, so this is a prefix test. The query must
  // therefore open with user_id, app_id and r in that order; what follows r is checked by name.
  EXPECT_EQ(first.rfind("/socket/websocket?user_id=p7&app_id=0&r=", 0), 0u) << first;
  const std::string r = Param(first, "r");
  ASSERT_EQ(r.size(), 16u);
  for (char c : r) EXPECT_TRUE(c >= 'A' && c <= 'Z') << r;
  // The digest is rebuilt from the letters found in the same handshake, so r must be read from the
  // address first. It covers a fixed "a", the app id, r and the code, joined by colons.
  EXPECT_EQ(Param(first, "auth"), Engine::Digest::MD5Hex("a:0:" + r + ":c0de"));

  // The joins follow the open on the socket's own thread: wait for both.
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_join") >= 2; }));
  // The wait above accepts two joins or more; the exact size is checked here, which catches a
  // surplus join and also guards the indexing below.
  const std::vector<Server::Frame> joins = server->Frames("phx_join");
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_EQ(joins[0].topic, "user:0:p7");
  EXPECT_EQ(joins[0].payload.ToJson(), R"({"user_id":"p7"})");
  EXPECT_EQ(joins[1].topic, "health");
  EXPECT_EQ(joins[1].payload.ToJson(), "{}");

  // Called while connected, this starts a fresh attempt. The wait needs the handshake count as
  // well as the flag, since the flag alone could still be true from the first connection.
  Client::OpenSocketConnection();
  ASSERT_TRUE(WaitNet([&] { return Client::connectedToServer && server->Handshakes().size() == 2; }));
  EXPECT_NE(Param(server->Handshakes()[1].target, "r"), r) << "every attempt draws its own letters";
}

// The id comes from the game server: whatever it holds, it stays one value of the query.
TEST_F(CloudClientTest, AnIdWithQueryCharactersIsEscapedInTheAddressAndStillAccepted) {
  // Unescaped, this id would add a second app_id to the query. The space becomes +, & becomes %26
  // and = becomes %3D, so the real app_id=0 still follows. The channel topic carries the id as it
  // is.
  ASSERT_TRUE(Connect("guest 1&app_id=9"));
  ASSERT_EQ(server->Handshakes().size(), 1u);
  const std::string target = server->Handshakes()[0].target;
  EXPECT_EQ(target.rfind("/socket/websocket?user_id=guest+1%26app_id%3D9&app_id=0&r=", 0), 0u) << target;
  EXPECT_TRUE(WaitNet([&] { return server->Count("phx_join", "user:0:guest 1&app_id=9") == 1; }));
}

// A refused override keeps the client offline; an address the engine cannot
// open is logged without its signed query.
TEST_F(CloudClientTest, AnAddressThatIsNoWebSocketAddressNeverReachesTheLogWithItsQuery) {
  {
    SCOPED_TRACE("override");
    LogCapture log;
    ::setenv(TarvoskCloud::Config::ServerOverrideVariable, "127.0.0.1:4000", 1);
    Client::Init("p7");
    // An attempt that must not happen cannot be waited for, so the client is given time to make
    // one before the checks for absence.
    Settle();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("QUENTHAL_CLOUD_SERVER is no ws:// or wss:// address"));
    EXPECT_FALSE(log.Contains("127.0.0.1:4000"));
    EXPECT_FALSE(log.Contains("connecting to tarvosk cloud"));
    EXPECT_TRUE(Client::IsOffline());
    EXPECT_TRUE(server->Handshakes().empty());
  }
  // Rebuilds the fixture inside the test body so that the second block starts on a new one. The
  // framework still runs its own SetUp before and TearDown after the body, so the pair has to stay
  // in this order.
  TearDown();
  SetUp();
  {
    SCOPED_TRACE("engine refuses the address");
    LogCapture log;
    // A scheme with no host after it: the attempt starts, then fails as a socket error and goes on
    // to the retry, unlike the override above, which logs no attempt at all.
    section->localhost = "ws://";
    // Fixing the letters makes the value of r known, so the log can be searched for it.
    Client::fixedRandomString = [] { return std::string("QWERTYUIOPASDFGH"); };
    Client::Init("p7");
    ASSERT_TRUE(WaitNet([&] { return log.Contains("going to try reconnect"); }));
    EXPECT_TRUE(log.Contains("socket error : "));
    for (const char* secret : {"QWERTYUIOPASDFGH", "auth=", "user_id="}) EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

TEST_F(CloudClientTest, AWrongCodeIsRefusedAndTriedAgainThirtySecondsLater) {
  // The client signs with a code the server does not hold, so the server turns the handshake away
  // and counts it in Refused.
  section->localApplicationCode = "wrong";
  LogCapture log;
  Client::Init("p7");
  ASSERT_TRUE(WaitNet([&] { return log.Contains("going to try reconnect in 30 seconds"); }));
  EXPECT_EQ(server->Refused(), 1u);
  EXPECT_FALSE(Client::connectedToServer);
  EXPECT_FALSE(log.Contains("c0de") || log.Contains("wrong")) << "the code is never logged";
  EXPECT_FALSE(log.Contains("auth=")) << "nor the socket's address";
  // The two steps bracket the 30 seconds: at 29 the count must still be 1, and 29 + 1.2 = 30.2 is
  // just past the retry.
  Pass(29);
  Settle();
  EXPECT_EQ(server->Refused(), 1u);
  Pass(1.2);
  EXPECT_TRUE(WaitNet([&] { return server->Refused() == 2; }));
}

TEST_F(CloudClientTest, InitRefusesAnEmptyIdKeepsItsIdAndRestartsForAnother) {
  LogCapture log;
  Client::Init("");
  Settle();
  EXPECT_TRUE(log.Contains("CAN'T INITIALIZE TARVOSK CLOUD WITHOUT USER ID"));
  EXPECT_TRUE(server->Handshakes().empty());
  EXPECT_FALSE(Client::initialized());

  ASSERT_TRUE(Connect("p7"));
  // Connecting has already raised Disconnected, so later checks compare with this reading and not
  // with zero.
  const int before = disconnected;
  Client::Init("p7");
  Settle();
  EXPECT_EQ(server->Handshakes().size(), 1u);
  EXPECT_EQ(disconnected, before) << "the id it runs for changes nothing";

  Client::Init("p8");
  // Nothing is waited for between Init and this check, so the old connection must be torn down
  // within the call. Otherwise the wait for connectedToServer below could be met by the connection
  // of p7.
  EXPECT_GT(disconnected, before);
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  ASSERT_EQ(server->Handshakes().size(), 2u);
  EXPECT_EQ(Param(server->Handshakes()[1].target, "user_id"), "p8");
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_join", "user:0:p8") >= 1; }));
  const std::vector<Server::Frame> joins = server->Frames("phx_join", "user:0:p8");
  // The wait took one join or more; this makes sure the restart joined the new user's channel
  // exactly once.
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].payload.ToJson(), R"({"user_id":"p8"})");
  EXPECT_EQ(Client::userId(), "p8");
}

TEST_F(CloudClientTest, InitBeforeTheCoreIsUpConnectsOnlyOnItsSuccess) {
  bool stopped = false;
  // The shutdown reports through a callback, so the host has to keep running until it arrives.
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(Host().RunUntil([&] { return stopped; }));
  ASSERT_FALSE(Orvandel::Core::IsInitialized());
  // The core reads its configuration anew: the server is named the way a
  // developer names one (with the shipped code, so the attempt is refused).
  ::setenv(TarvoskCloud::Config::ServerOverrideVariable, server->Url().c_str(), 1);
  Client::Init("p7");
  Settle();
  EXPECT_TRUE(server->Handshakes().empty());
  // The id is accepted although no connection was tried: initialized tells that Init took an id,
  // not that a socket exists.
  EXPECT_TRUE(Client::initialized());

  Orvandel::Core::Initialize();
  EXPECT_TRUE(WaitNet([&] { return !server->Handshakes().empty(); }));
  EXPECT_TRUE(Orvandel::Core::IsInitialized());
}

TEST_F(CloudClientTest, ConnectedFollowsTheUserJoinAndAPendingAttemptRefusesAnother) {
  // With the replies held back, the client stays between an open socket and a confirmed user join.
  // Both joins have reached the server, yet connected is still 0, so the open alone does not count
  // as connected.
  server->HoldReplies(true);
  Client::Init("p7");
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_join") == 2; }));
  EXPECT_EQ(disconnected, 1) << "an attempt starts with Disconnected";
  EXPECT_TRUE(Client::connectingToServer());
  EXPECT_EQ(connected, 0);
  // Unlike a call made while connected, this one is dropped: it opens no second handshake and
  // raises no second Disconnected.
  Client::OpenSocketConnection();
  Settle();
  EXPECT_EQ(server->Handshakes().size(), 1u) << "while connecting, nothing";
  EXPECT_EQ(disconnected, 1);

  server->Release();
  ASSERT_TRUE(WaitNet([&] { return connected == 1; }));
  EXPECT_TRUE(Client::connectedToServer);
  EXPECT_FALSE(Client::connectingToServer());
}

TEST_F(CloudClientTest, TheFirstPingAnswersTheHealthJoinAndTheNextComesThirtySecondsLater) {
  LogCapture log;
  ASSERT_TRUE(Connect("p7"));
  // No time has been passed on the clock yet, so this first ping cannot come from the 30 second
  // timer.
  ASSERT_TRUE(WaitNet([&] { return server->Count("ping", "health") == 1; }));
  EXPECT_TRUE(log.Contains("TarvoskCloud: connected as p7"));
  Pass(29);
  Settle();
  EXPECT_EQ(server->Count("ping", "health"), 1u);
  Pass(1.2);
  EXPECT_TRUE(WaitNet([&] { return server->Count("ping", "health") == 2; }));
  EXPECT_TRUE(WaitNet([&] { return server->Count("heartbeat", "phoenix") == 1; })) << "the socket's own heartbeat, every 30 s";
}

// Pings every 30 s; only a reply with "pong" keeps the connection.
TEST_F(CloudClientTest, SeventySecondsWithoutAPongStartANewAttempt) {
  // attemptsAfter75s counts handshakes including the first one: 1 means the connection was kept, 2
  // means it was replaced once.
  struct Case {
    bool withhold;
    size_t attemptsAfter75s;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.withhold ? "pong withheld" : "pong answered");
    TearDown();
    SetUp();
    server->WithholdPong(c.withhold);
    const size_t before = server->Handshakes().size();
    ASSERT_TRUE(Connect("p7"));
    ASSERT_TRUE(WaitNet([&] { return server->Count("ping", "health") >= 1; }));
    Settle();
    // Fifteen steps of 5 seconds make 75, past the limit of 70. The pauses between them let pings
    // and pongs travel; a single jump of 75 seconds could run past the limit before a pong had
    // been handled.
    for (int i = 0; i < 15; ++i) {
      Pass(5);
      Settle();
    }
    // The second attempt's upgrade may still be on its way.
    EXPECT_TRUE(WaitNet([&] { return server->Handshakes().size() - before >= c.attemptsAfter75s; }));
    // With the pong answered, the wait above holds at once (1 >= 1), so it is this exact
    // comparison that proves no second attempt was made.
    EXPECT_EQ(server->Handshakes().size() - before, c.attemptsAfter75s);
    Client::Disconnect();
    server->WithholdPong(false);
  }
}

TEST_F(CloudClientTest, ADropACloseOrAnErrorEventTearsDownAndRetriesThirtySecondsLater) {
  // One fault and what it should lead to. The line is read only for the cases that reconnect, so
  // the chat text leaves it empty.
  struct Case {
    const char* name;
    std::function<void(Server&)> fault;
    std::string line;  // the error logged
    bool reconnects;
    bool clientCloses = false;  // the client ends it, with a normal close
  };
  // Code 1006 is how a connection lost without a close frame is reported, while 4001 and its
  // reason come from the server's own close. The last case holds the word phx_error in its
  // payload, not as its event, and must leave the connection alone.
  const std::vector<Case> cases = {
      {"drop", [](Server& s) { s.DropAll(); }, "socket closed : 1006 ", true},
      {"close", [](Server& s) { s.CloseAll(4001, "gone"); }, "socket closed : 4001 gone", true},
      {"error event", [](Server& s) { s.Send("user:0:p7", "phx_error", "{}"); }, "\"phx_error\"", true, true},
      {"the word in a chat text", [](Server& s) { s.Send("user:0:p7", "chat", R"({"text":"phx_error"})"); }, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_TRUE(Connect("p7"));
    LogCapture log;
    const int before = disconnected;
    c.fault(*server);
    if (c.reconnects) {
      ASSERT_TRUE(WaitNet([&] { return !Client::connectedToServer; }));
      EXPECT_GT(disconnected, before);
      EXPECT_TRUE(log.Contains(c.line));
      EXPECT_TRUE(log.Contains("going to try reconnect in 30 seconds"));
      // Only the error event reaches the client over a socket that is still open, so only there
      // does the client have a close to send. The drop and the server's close have ended the
      // socket already.
      if (c.clientCloses)
        EXPECT_TRUE(WaitNet([&] { return server->CloseCodes() == std::vector<uint16_t>{1000}; }))
            << "the socket torn down in its own event still says goodbye";
    } else {
      // The log entry shows that the chat frame was handled; before that, a connection still
      // standing would prove nothing.
      ASSERT_TRUE(WaitNet([&] { return log.Contains("phx_error"); }));
    }
    Pass(29);
    Settle();
    EXPECT_EQ(server->Handshakes().size(), 1u);
    // Where a fault reconnects, the client is still offline after 29 seconds; where it does not,
    // it has stayed connected throughout. The further 1.2 seconds cross the retry time.
    EXPECT_EQ(Client::connectedToServer, !c.reconnects);
    Pass(1.2);
    if (c.reconnects) EXPECT_TRUE(WaitNet([&] { return server->Handshakes().size() == 2 && Client::connectedToServer; }));
    else EXPECT_EQ(disconnected, before);
  }
}

// Frames are logged whole: a secret is masked wherever it stands, even
// under a payload that is no object; a text that is no JSON logs its length.
TEST_F(CloudClientTest, AFrameIsLoggedWithItsSecretsMaskedWhateverItsPayloadIs) {
  ASSERT_TRUE(Connect("p7"));
  LogCapture log;
  server->Send("user:0:p7", "chat", R"([{"auth":"a-secret"},{"deep":{"session_id":"s-secret"}}])");
  // Masking goes by key, and a bare string has none, so this text is logged as it stands. Sent
  // second, it also marks the moment when the frame before it has been logged.
  server->Send("user:0:p7", "chat", R"("sessid-secret")");
  ASSERT_TRUE(WaitNet([&] { return log.Contains("\"sessid-secret\""); }));
  EXPECT_TRUE(log.Contains(R"("payload":[{"auth":"***"},{"deep":{"session_id":"***"}}])"));
  EXPECT_FALSE(log.Contains("a-secret"));
  EXPECT_FALSE(log.Contains("s-secret"));
  // The text is cut off before its closing quote, so it does not parse and no key can be masked.
  // Its length is 8 for {"auth":, 1 for the quote and 8 for cut-secr, 17 in all.
  EXPECT_EQ(TarvoskCloud::JObject::FrameLogText(R"({"auth":"cut-secr)"), "a frame of 17 bytes that is no JSON");
}

TEST_F(CloudClientTest, ReachabilityDropsAndRestoresTheConnectionAtOnce) {
  ASSERT_TRUE(Connect("p7"));
  const int before = disconnected;
  reachability.Set(false);
  // A single frame is enough for the loss to take effect: one Disconnected, the flag cleared and
  // the socket gone.
  Host().Step();
  EXPECT_EQ(disconnected, before + 1);
  EXPECT_FALSE(Client::connectedToServer);
  EXPECT_EQ(Client::Socket(), nullptr);
  reachability.Set(true);
  EXPECT_TRUE(WaitNet([&] { return server->Handshakes().size() == 2 && Client::connectedToServer; }))
      << "no 30 s wait";
}

TEST_F(CloudClientTest, APauseDisconnectsAndAResumeReconnectsWhenTheSectionAsks) {
  for (bool disconnectOnPause : {true, false}) {
    SCOPED_TRACE(disconnectOnPause ? "asked" : "cleared");
    TearDown();
    SetUp();
    section->disconnectOnEnterBackground = disconnectOnPause;
    ASSERT_TRUE(Connect("p7"));
    // The pause takes effect with the next frame, so the check comes after a Step.
    Host().GetRuntime().SetPaused(true);
    Host().Step();
    EXPECT_EQ(Client::connectedToServer, !disconnectOnPause);
    Host().GetRuntime().SetPaused(false);
    EXPECT_TRUE(WaitNet([] { return Client::connectedToServer; }));
    // If the section asks for it, the pause costs a second handshake. If not, the first connection
    // lasts through the pause and the wait above holds at once.
    EXPECT_EQ(server->Handshakes().size(), disconnectOnPause ? 2u : 1u);
  }
}

TEST_F(CloudClientTest, ARelayedMessageIsAcknowledgedByItsTimestampAndReachesTheMessageManager) {
  std::vector<std::string> raised;
  // The same message is followed along two paths: here as the untouched JSON, and below as the key
  // MessageManager takes out of it.
  Client::FirebaseMessageReceived += Engine::Delegate<void(const std::string&)>([&](const std::string& json) {
    raised.push_back(json);
  });
  Engine::GameObject::Create("Messages")->AddComponent<OPLUX::MessageManager>();
  std::vector<std::string> texts;
  OPLUX::MessageManager::TextMessageReceived +=
      [&](const std::string& key, const std::string&, const std::string&, const std::string&) { texts.push_back(key); };
  ASSERT_TRUE(Connect("p7"));
  const std::string message = R"({"type":"text","key":"hi","id":"P-2","name":"Ann","timestamp":"17"})";
  server->Send("user:0:p7", "firebase_message", message);
  ASSERT_TRUE(WaitNet([&] { return server->Count("message_received") == 1; }));
  // The acknowledgement returns the timestamp alone, still as the string "17" it arrived as.
  EXPECT_EQ(server->Frames("message_received")[0].payload.ToJson(), R"({"timestamp":"17"})");
  EXPECT_EQ(server->Frames("message_received")[0].topic, "user:0:p7");
  EXPECT_EQ(raised, std::vector<std::string>{message});
  EXPECT_EQ(texts, std::vector<std::string>{"hi"});

  // A message without a timestamp is still raised to listeners; only the acknowledgement is left
  // out.
  server->Send("user:0:p7", "firebase_message", R"({"type":"gift"})");
  ASSERT_TRUE(WaitNet([&] { return raised.size() == 2; }));
  Settle();
  EXPECT_EQ(server->Count("message_received"), 1u) << "nothing to acknowledge without a timestamp";
}

TEST_F(CloudClientTest, AfterADisconnectNothingOfTheOldSocketRuns) {
  int raised = 0;
  Client::FirebaseMessageReceived += Engine::Delegate<void(const std::string&)>([&](const std::string&) { ++raised; });
  ASSERT_TRUE(Connect("p7"));
  server->Send("user:0:p7", "firebase_message", R"({"type":"gift"})");
  // Waits without a frame, so the message stays queued.
  for (int i = 0; i < 5000 && TarvoskCloud::WebsocketSynchronization::Pending() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Makes sure the case is real: the message has arrived and waits in the queue, so the zero
  // checked below is due to the disconnect and not to a message still under way.
  ASSERT_GT(TarvoskCloud::WebsocketSynchronization::Pending(), 0u);
  Client::Disconnect();
  Settle();
  EXPECT_EQ(raised, 0);
}

TEST_F(CloudClientTest, UserChannelOperationsPushTheirPayloads) {
  ASSERT_TRUE(Connect("p7"));
  Client::SendFirebaseMessage("p9", {{"type", "gift"}});
  Client::SetUserName("Ann");
  // Waiting for the second push is enough, because the frames arrive in the order they were sent
  // and the message to p9 went first.
  ASSERT_TRUE(WaitNet([&] { return server->Count("set_user_data") == 1; }));
  EXPECT_EQ(server->Frames("send_firebase_message")[0].payload.ToJson(), R"({"receiver":"p9","data":{"type":"gift"}})");
  // Fields that were not set are sent as null, not left out.
  EXPECT_EQ(server->Frames("set_user_data")[0].payload.ToJson(),
            R"({"user_name":"Ann","avatar":null,"facebook_id":null})");

  // The answer has to be in place before the request goes out. The callback then copies the users,
  // and status 1 is read as online.
  server->Answer("get_users", "ok", R"({"users":[{"id":"p9","name":"Bo","status":1}]})");
  std::vector<TarvoskCloud::User> users;
  Client::GetUsers([&](const TarvoskCloud::GetUsersEventArgs& args) { users = args.users; }, {"p9"});
  ASSERT_TRUE(WaitNet([&] { return !users.empty(); }));
  EXPECT_EQ(users[0].name, "Bo");
  EXPECT_EQ(users[0].status, TarvoskCloud::User::Status::online);
  EXPECT_EQ(server->Frames("get_users")[0].payload.ToJson(), R"({"user_ids":["p9"]})");
}

}  // namespace
}  // namespace Quenthal::Testing
