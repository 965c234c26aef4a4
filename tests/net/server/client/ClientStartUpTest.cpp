// The client's start-up against the loopback game server: one client per
// Initialize, the remote switch, the session outside the queue and the
// application information in it, the order of the start-up events, a
// missing application code, the retry of a failed session and the re-poll.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/server/api/Configuration.h"
#include "net/server/api/MultiplayerSettings.h"
#include "tests/net/server/client/ClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using OPLUX::MultiplayerState;

// Adds a record of the start-up events to the client fixture, for the tests that check their
// order.
class ClientStartUpTest : public ClientFixture {
 protected:
  // The start-up events of the client, in order.
  std::vector<std::string> events;
  // Hears only what is raised after the call. Start runs the beginning of the start-up within
  // Initialize, so a client made that way has already raised its first event.
  void Record(Client* client) {
    client->InitializationProcessStarted += Engine::Delegate<void()>([this] { events.push_back("started"); });
    client->SessionStarted += Engine::Delegate<void()>([this] { events.push_back("session"); });
    client->ConnectionWithServerEstablished += Engine::Delegate<void()>([this] { events.push_back("connected"); });
  }
};

// The shipped node as read, before the fixture points it at the fake.
TEST(ClientConfigTest, TheShippedNodeUsesThePlaceholderAlphaServerUnlessTheVariableNamesOne) {
  // A run may name its own server; it is put back for the tests after this one.
  const char* given = std::getenv(OPLUX::Client::ServerOverrideVariable);
  // Copied into a string, because the pointer from getenv may no longer hold once the variable is
  // changed.
  const std::optional<std::string> before = given ? std::optional<std::string>(given) : std::nullopt;
  ::unsetenv(OPLUX::Client::ServerOverrideVariable);
  struct Case {
    const char* variable;  // nullptr: unset
    OPLUX::OPLUXConfig::Environment environment;
    std::string localhost;
  };
  // An empty variable counts as unset and leaves the shipped Alpha environment; an address
  // switches to Local and becomes its host.
  for (const Case& c : {Case{nullptr, OPLUX::OPLUXConfig::Environment::Alpha, "http://127.0.0.1:8080/"},
                        Case{"", OPLUX::OPLUXConfig::Environment::Alpha, "http://127.0.0.1:8080/"},
                        Case{"http://10.0.0.5:9000/", OPLUX::OPLUXConfig::Environment::Local, "http://10.0.0.5:9000/"}}) {
    SCOPED_TRACE(c.variable ? c.variable : "(unset)");
    if (c.variable) ::setenv(OPLUX::Client::ServerOverrideVariable, c.variable, 1);
    // The client's settings outlive a core, so they are forgotten before each case; otherwise the
    // values of the case before could be read. The variable is set by now, as the core below reads
    // the configuration when it starts.
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
    {
      ShippedCoreHost core;
      ASSERT_TRUE(core.Started());
      ASSERT_TRUE(OPLUX::Client::HasConfig());
      const OPLUX::OPLUXConfig& config = OPLUX::Client::Config();
      EXPECT_EQ(config.environment, c.environment);
      EXPECT_EQ(config.localhost, c.localhost);
      EXPECT_EQ(config.dataContainerKey, "Cloud");
      EXPECT_FALSE(config.testApplicationId.empty() || config.testApplicationCode.empty());
      EXPECT_TRUE(config.checkRewards);
      // Done while this case's core still exists; the end of the block then takes the core down
      // before the variable is cleared.
      OPLUX::Client::Reset();
    }
    ::unsetenv(OPLUX::Client::ServerOverrideVariable);
  }
  for (const char* address : {OPLUX::Client::AlphaServerUrl, OPLUX::Client::TestServerUrl,
                              OPLUX::Client::ProductionServerUrl}) {
    SCOPED_TRACE(address);
    // Each address ends in a slash, like the local one that the fixture builds for the fake.
    EXPECT_EQ(std::string(address).back(), '/');
    OPLUX::MultiplayerSettings::serverUrl = address;
    // Only the production address counts as a cluster.
    EXPECT_EQ(OPLUX::MultiplayerSettings::isCluster(), address == std::string(OPLUX::Client::ProductionServerUrl));
  }
  Engine::RunWideState::Reset();
  // If the variable was not set at the start, nothing is put back: the last pass of the loop has
  // already cleared it.
  if (before) ::setenv(OPLUX::Client::ServerOverrideVariable, before->c_str(), 1);
}

TEST_F(ClientStartUpTest, InitializeKeepsOneClientUntilDeinitializeMakesWayForANewOne) {
  // With the switch off the client object is still made but starts no session, which keeps the
  // server out of this test.
  plugins.remote["OPLUX_ENABLED"] = "false";
  Client* first = Start();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject()->Name(), "OPLUX");
  // A second call while a client exists changes nothing.
  Client::Initialize();
  EXPECT_EQ(Client::Instance(), first);

  Client::Deinitialize();
  EXPECT_EQ(Client::Instance(), nullptr);
  // Instance is null at once, but the scene object is destroyed only when a frame runs.
  host.Step();
  EXPECT_EQ(Engine::GameObject::Find("OPLUX"), nullptr) << "the old object goes with its client";
  Client* second = Start();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(Engine::GameObject::Find("OPLUX"), nullptr);
  EXPECT_EQ(Client::Instance(), second);
}

TEST_F(ClientStartUpTest, TheRemoteSwitchBlocksOnlyWhenItReadsFalse) {
  struct Case {
    const char* value;  // nullptr: not set
    bool starts;
  };
  // The value is read without regard to case or surrounding spaces. A missing value, or one that
  // is no boolean such as "maybe", leaves the client on.
  for (const Case& c : {Case{"false", false}, Case{" FALSE ", false}, Case{"true", true}, Case{nullptr, true},
                        Case{"maybe", true}}) {
    SCOPED_TRACE(c.value ? c.value : "(missing)");
    if (c.value)
      plugins.remote["OPLUX_ENABLED"] = c.value;
    else
      plugins.remote.erase("OPLUX_ENABLED");
    // A failed session ends each attempt early, so the cases need no application information.
    fake->Script("StartSession", Fake::Reply::Failure("500"));
    // The fake lives through all the cases, so posts are counted from here and not from zero.
    const size_t before = fake->ExchangeCount("StartSession");
    Start();
    if (c.starts) {
      EXPECT_TRUE(WaitForPosts("StartSession", before + 1));
    } else {
      // That no request came can only be seen by giving one some real time to arrive.
      Settle();
      EXPECT_EQ(fake->ExchangeCount("StartSession"), before);
    }
    EXPECT_EQ(OPLUX::MultiplayerSettings::multiplayerBlocked, !c.starts);
    // Initialize keeps an existing client, so without this the next case would not start anew with
    // its own value.
    Client::Deinitialize();
    host.Step();
  }
}

TEST_F(ClientStartUpTest, TheSessionGoesOutsideTheQueueThenTheApplicationInformationInIt) {
  Fake::Hold session;
  // Issued by the fake itself, so that it accepts the application information request that later
  // carries this id.
  const std::string issued = fake->IssueSession();
  fake->Script("StartSession", Fake::Reply::Success(R"({"sessid":")" + issued + R"("})").HeldBy(session));
  Fake::Hold info;
  // CurrentTime gives the day checked at the end: 1700000000 / 86400 = 19675.9, so day 19675. WE
  // comes back from GetWeek.
  fake->Script("GetApplicationInfo",
               Fake::Reply::Success(R"({"Config":{"WE":7,"CurrentTime":1700000000,"EndOfTime":500}})").HeldBy(info));
  Client* client = Start();
  ASSERT_NE(client, nullptr);
  Record(client);
  // The routine started within Initialize: its first event came before Record.
  EXPECT_TRUE(WaitForPosts("StartSession", 1));
  // Checked while the reply is held: the session request is under way, yet the queue has nothing
  // in it.
  EXPECT_TRUE(client->requestQueue.IsEmpty()) << "the session is not queued";
  session.Release();
  ASSERT_TRUE(WaitForPosts("GetApplicationInfo", 1));
  // Held as well, so the request is still in the queue when it is counted.
  EXPECT_EQ(client->requestQueue.Count(), 1) << "the application information waits in the queue";
  info.Release();
  ASSERT_TRUE(WaitNet([&] { return client->connectedToServer; }));

  const auto sessions = fake->Exchanges("StartSession");
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].verdict, Fake::Verdict::Accepted) << sessions[0].body;
  // The first request cannot carry a session id, as there is none before its reply.
  EXPECT_EQ(sessions[0].body.find("sessid"), std::string::npos);
  EXPECT_EQ(sessions[0].body.find("Ap="), std::string::npos);
  const auto infos = fake->Exchanges("GetApplicationInfo");
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].verdict, Fake::Verdict::Accepted) << infos[0].body;
  EXPECT_EQ(OPLUX::Configuration::SessionId(), issued);
  // "started" is missing because it was raised before Record; the next test hears all three.
  EXPECT_EQ(events, (std::vector<std::string>{"session", "connected"}));
  EXPECT_EQ(MultiplayerState::GetWeek(), 7);
  EXPECT_EQ(MultiplayerState::GetDay(), 19675);
}

TEST_F(ClientStartUpTest, TheStartUpEventsComeInOrder) {
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":500}})"));
  // Made by hand so that the first event is heard.
  Engine::GameObject* carrier = Engine::GameObject::Create("OPLUX");
  // Adding the component does not begin the start-up. That leaves time to record before Init
  // raises the first event.
  Client* client = carrier->AddComponent<Client>();
  Record(client);
  client->Init();
  ASSERT_TRUE(WaitNet([&] { return client->connectedToServer; }));
  EXPECT_EQ(events, (std::vector<std::string>{"started", "session", "connected"}));
  // The test made this object, so it destroys it too.
  Engine::Object::Destroy(carrier);
}

TEST_F(ClientStartUpTest, AnEmptyApplicationCodeStopsTheStartUpWithAnError) {
  // Has to be emptied before Start, since the client checks its parameters when it starts.
  Client::Config().localApplicationCode = "";
  LogCapture log;
  Start();
  Settle();
  // Three times the ten-second retry of a failed session, so an attempt made later would show as
  // well.
  Pass(30);
  Settle();
  EXPECT_TRUE(log.Contains("ERROR : OPLUX parameters not set in config"));
  // Not one request of any kind reached the fake, and the server address was not set either.
  EXPECT_TRUE(fake->Exchanges().empty());
  EXPECT_TRUE(OPLUX::Configuration::ServerUrl().empty());
}

TEST_F(ClientStartUpTest, AFailedSessionIsTriedAgainAfterTheRetryTime) {
  // One scripted failure; the second attempt gets the fake's ordinary reply and succeeds.
  fake->Script("StartSession", Fake::Reply::Failure("500"));
  LogCapture log;
  Start();
  ASSERT_TRUE(WaitForPosts("StartSession", 1));
  // The failure must be in before test time passes: an attempt still open
  // after 5 s is posted again by the transport, which is not the retry.
  ASSERT_TRUE(WaitNet([&] { return log.Contains("OPLUX Request Failed:\nerror: 500 CLAN_NOT_EXISTS , errorType: OPLUX"); }));
  EXPECT_TRUE(log.Contains("TryInit, connectedToServer: False, playerDataSet: False"));
  // Two steps around the limit: 9.8 s is still too early, and 9.8 + 0.3 = 10.1 s is past it.
  // Settle gives a request sent too soon the time to be counted.
  Pass(9.8);
  Settle();
  EXPECT_EQ(fake->ExchangeCount("StartSession"), 1u) << "no second try before ten seconds";
  Pass(0.3);
  EXPECT_TRUE(WaitForPosts("StartSession", 2));
  // The fake issues the session before its reply is on the way back.
  EXPECT_TRUE(WaitNet([&] { return !OPLUX::Configuration::SessionId().empty(); }));
  // The session of the second attempt is the one kept.
  EXPECT_EQ(OPLUX::Configuration::SessionId(), fake->Session());
}

TEST_F(ClientStartUpTest, TheReplyStartsARepollBeforeTheNearestPeriodEnd) {
  // League week ends in 100 s; the random part is 0.
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":100}})"));
  // Scripted replies are used in turn: this one answers the re-poll and moves the end of the week
  // far ahead.
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":3000}})"));
  // Fixes the random part of the wait at 0 for both replies, so the time of the re-poll can be
  // told exactly.
  random->PushValues({0.0f, 0.0f});
  Client* client = Start();
  ASSERT_TRUE(WaitNet([&] { return client->connectedToServer; }));
  // At 99.5 s the second request must not be out yet; 0.7 s more makes 100.2 s, past the 100 s of
  // the first reply.
  Pass(99.5);
  Settle();
  EXPECT_EQ(fake->ExchangeCount("GetApplicationInfo"), 1u);
  Pass(0.7);
  ASSERT_TRUE(WaitForPosts("GetApplicationInfo", 2));
  // Above 2000 only the second reply, with its 3000, can be the source; the first gave 100.
  ASSERT_TRUE(WaitNet([] { return MultiplayerState::GetRemainingLeagueTime() > 2000; }));
}

TEST_F(ClientStartUpTest, AnApplicationInformationThatEndsWithoutAReplyStillClearsTheStaleTimeFlag) {
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"WE":4,"EndOfTime":600}})"));
  Client* client = Start();
  ASSERT_TRUE(WaitNet([&] { return client->connectedToServer; }));
  ASSERT_EQ(MultiplayerState::GetWeek(), 4);

  // Back from the background without a server: the request fails.
  MultiplayerState::refreshingServerTime = true;
  fake->Script("GetApplicationInfo", Fake::Reply::Failure("500"));
  auto failing = client->GetApplicationInfoRequest();
  // The request counts as done although it failed, and it is that end, not a good reply, that
  // clears the flag.
  ASSERT_TRUE(WaitNet([&] { return failing->done; }));
  EXPECT_FALSE(MultiplayerState::refreshingServerTime);
  EXPECT_EQ(MultiplayerState::GetWeek(), 4) << "the last values stay";
  // The countdown from the first reply's 600 s goes on.
  EXPECT_GT(MultiplayerState::GetRemainingLeagueTime(), 500);

  // One cancelled, and one the queue drops while it is on its way.
  Fake::Hold hold;
  fake->Script("GetApplicationInfo", Fake::Reply::Success("null").HeldBy(hold));
  MultiplayerState::refreshingServerTime = true;
  // Cancel clears the flag before it returns; no frame runs between the two lines.
  client->GetApplicationInfoRequest()->Cancel();
  EXPECT_FALSE(MultiplayerState::refreshingServerTime);
  MultiplayerState::refreshingServerTime = true;
  client->GetApplicationInfoRequest();
  // The start-up request and the failed one make two, so a third post shows that this one is on
  // its way before the queue drops it.
  ASSERT_TRUE(WaitForPosts("GetApplicationInfo", 3));
  client->requestQueue.CancelAll();
  EXPECT_FALSE(MultiplayerState::refreshingServerTime);
  // Lets the held reply out after its request was dropped; the week read below must not change
  // through it.
  hold.Release();
  Settle();
  EXPECT_EQ(MultiplayerState::GetWeek(), 4);
}

TEST_F(ClientStartUpTest, ACoreDeinitialisationForgetsTheConnection) {
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":600}})"));
  Client* client = Start();
  ASSERT_TRUE(WaitNet([&] { return client->connectedToServer; }));
  // Called directly, so the client object stays and only its state is cleared.
  client->OnCoreDeinitialized();
  EXPECT_FALSE(client->connectedToServer);
  EXPECT_FALSE(MultiplayerState::pluginsInitialized);
  EXPECT_TRUE(OPLUX::Configuration::SessionId().empty());
  EXPECT_TRUE(OPLUX::Configuration::ServerUrl().empty());
  // Nothing more is asked until the core starts again: no routine is left.
  Pass(700);
  Settle();
  EXPECT_EQ(fake->ExchangeCount("GetApplicationInfo"), 1u);
}

TEST_F(ClientStartUpTest, ASessionThatComesBackAfterTheCoreWentIsNotKept) {
  Fake::Hold session;
  const std::string issued = fake->IssueSession();
  fake->Script("StartSession", Fake::Reply::Success(R"({"sessid":")" + issued + R"("})").HeldBy(session));
  Client* client = Start();
  ASSERT_TRUE(WaitForPosts("StartSession", 1));
  // The session request is still open at this point, its reply held by the fake.
  client->OnCoreDeinitialized();
  session.Release();
  // Gives the late reply time to arrive, so the empty id means that it was ignored and not merely
  // awaited.
  Settle();
  EXPECT_TRUE(OPLUX::Configuration::SessionId().empty()) << "the ended run's session stays out";
}

}  // namespace
}  // namespace Quenthal::Testing
