// Cloud matchmaking for real-time fights against the loopback channel
// server: what a search and a challenge ask of "mm", the answers to the
// challenges received, and the module events followed once per connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Core.h"
#include "engine/device/Device.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/matchmaking/MatchmakingModule.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/social/MatchmakingManagerKVR.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using Kvr = Zuli2Social::MatchmakingManagerKVR;
using TarvoskCloud::Matchmaking::MatchmakingModule;

// SetUp marks the game server as initialized, so Init hooks to the cloud at once. The test about
// the opposite order takes that back before it calls Init.
class CloudMatchmaking : public CloudClientFixture {
 protected:
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
  void SetUp() override {
    CloudClientFixture::SetUp();
    OPLUX::MultiplayerState::isInitialized = true;
    module = Orvandel::Core::GetService<MatchmakingModule>();
    ASSERT_NE(module, nullptr);
  }
  // The culture override is static; clearing it keeps one test's region out of the next.
  void TearDown() override {
    Engine::Device::SetCurrentCultureName(std::nullopt);
    CloudClientFixture::TearDown();
  }
  // Being connected does not mean that the module's channel is joined, so tests wait for this
  // before they search or send challenges. The pointer is checked first because the channel may
  // not exist yet on the early polls.
  bool Joined() {
    return WaitNet([&] { return module->channel && module->channel->IsJoined(); });
  }
  // Pushes a challenge from the server's side to the account the tests connect with. The sender's
  // id doubles as the name, and the room is what tells the challenges apart later.
  void Invite(const std::string& from, const std::string& room) {
    server->Send("mm:0:me", "invitation_received",
                 R"({"opponent":{"id":")" + from + R"(","name":")" + from + R"("},"game_data":{"room":")" + room +
                     R"(","pool":"tt","region":"eu"}})");
  }
  MatchmakingModule* module = nullptr;
};

TEST_F(CloudMatchmaking, ASearchAsksThePoolOfTheHeroesFightsWithTheRegionsAndTheHero) {
  struct Case {
    const char* name;
    bool forceBot;
    const char* culture;
    const char* mainRegion;
    int timeout;
  };
  // The culture decides only the main region: Poland gives "eu", and a country without an entry
  // gives "none" while the list of regions stays the same. The bot shows in the timeout, 0 instead
  // of 3.
  const Case cases[] = {
      {"live, a European device", false, "pl-PL", "eu", 3},
      {"a bot", true, "en-US", "us", 0},
      {"a country outside the table", false, "xx-QQ", "none", 3},
  };
  Kvr::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(Joined());
  // The server's count runs on over all the cases. The second case, for example, waits for a count
  // of 2 and reads the frame at index 1.
  size_t asked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Device::SetCurrentCultureName(std::string(c.culture));
    // With no reply to the search no match comes of it, so the next case can search again.
    server->Silence("match", true);
    Kvr::forceBot = c.forceBot;
    Kvr::Match("4", false);
    ASSERT_TRUE(WaitNet([&] { return server->Count("match") == asked + 1; }));
    const Engine::JsonValue search = server->Frames("match")[asked++].payload;
    EXPECT_EQ(search["mode"].AsString(), "heroes_fights");
    EXPECT_EQ(search["pool"].AsString(), "tt");
    EXPECT_EQ(search["main_region"].AsString(), c.mainRegion);
    // The fallback of -1 keeps a missing timeout from passing as the bot's 0.
    EXPECT_EQ(search["timeout"].AsInt(-1), c.timeout);
    EXPECT_EQ(search["list_of_regions"].ToJson(), R"(["asia","au","eu","us"])");
    // The hero's id goes out twice, both times as text and not as a number.
    EXPECT_EQ(search["custom_data"].ToJson(), R"({"hero_id":"4","HType":"4"})");
    EXPECT_TRUE(search["ghost_category"].IsNull());
  }
}

// Here the search is answered, unlike in the test above, and the match has to travel from the
// module through the manager into the connection data that the real-time fight starts from.
TEST_F(CloudMatchmaking, ABotMatchFoundReachesTheRealTimeGlue) {
  Kvr::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(Joined());
  Kvr::forceBot = true;
  Kvr::Match("2", false);
  ASSERT_TRUE(WaitNet([] { return Zuli2Matchmaking::MatchmakingGameConnectionData.has_value(); }));
  const auto& players = Zuli2Matchmaking::MatchmakingGameConnectionData->players;
  // The bot is looked up by its id, so its place among the players does not matter.
  EXPECT_TRUE(std::any_of(players.begin(), players.end(), [](const auto& p) { return p.id == "bot"; }));
}

// The client is connected and the channel joined first, so the missing Init is what keeps the
// manager quiet.
TEST_F(CloudMatchmaking, NothingIsAskedBeforeInitOrWithoutTheModule) {
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(Joined());
  LogCapture log;
  Kvr::Match("4", false);
  Kvr::Invite("p2");
  Kvr::AcceptInvitation();
  Kvr::RejectInvitation();
  Kvr::CancelInvitation();
  // Requests need frames to reach the server; counting zero right after the calls would prove
  // nothing.
  Settle();
  EXPECT_EQ(server->Count("match"), 0u);
  EXPECT_EQ(server->Count("invite"), 0u);
  EXPECT_FALSE(log.Contains("Invite"));
  Kvr::CancelMatchmaking();
  EXPECT_EQ(log.Count(Engine::LogType::Error, "CancelMatchmaking"), 1u) << "the cancel needs no Init";
}

TEST_F(CloudMatchmaking, ThreeWaitingChallengesTheOldestIsAcceptedAndARejectionDeclinesAll) {
  Kvr::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(Joined());
  // The glue would answer a challenge it cannot show (no hub here) with a
  // rejection of them all: the manager's part is what is looked at.
  module->InvitationReceived.Clear();
  Invite("p1", "r1");
  Invite("p2", "r2");
  Invite("p3", "r3");
  // All three must be in before the answer, or "the oldest" would depend on which came first over
  // the network.
  ASSERT_TRUE(WaitNet([&] { return module->receivedInvitations.size() == 3; }));

  Kvr::AcceptInvitation();
  ASSERT_TRUE(WaitNet([&] { return server->Count("accept_invitation") == 1; }));
  // Accepting does two things: it answers the challenge and joins the room named in it, here r1.
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_join", "game_room:0:r1") == 1; }));
  // Further frames, so that a second acceptance or a join of r2 would show up. Two challenges then
  // remain, r2 and r3.
  Settle();
  EXPECT_EQ(server->Count("accept_invitation"), 1u);
  EXPECT_EQ(server->Count("phx_join", "game_room:0:r2"), 0u);
  ASSERT_EQ(module->receivedInvitations.size(), 2u);

  // A newcomer behind the two left over shows that the rejection covers the whole list and keeps
  // its order: r2, r3, r4.
  Invite("p4", "r4");
  ASSERT_TRUE(WaitNet([&] { return module->receivedInvitations.size() == 3; }));
  Settle();
  // The frames to look at start at this count: if 0 were sent before, they are those at 0, 1 and
  // 2. The wait below asks for at least three more, as the glue may add its own.
  const size_t before = server->Count("cancel_invitation");
  Kvr::RejectInvitation();
  // The service confirms each with "invitation_canceled", which the glue
  // answers by declining what still waits: only the first three are ours.
  ASSERT_TRUE(WaitNet([&] { return server->Count("cancel_invitation") >= before + 3; })) << before;
  const auto rejected = server->Frames("cancel_invitation");
  EXPECT_EQ(rejected[before].payload["room"].AsString(), "r2") << "oldest first";
  EXPECT_EQ(rejected[before + 1].payload["room"].AsString(), "r3");
  EXPECT_EQ(rejected[before + 2].payload["room"].AsString(), "r4");
}

TEST_F(CloudMatchmaking, EachConnectionSubscribesTheModuleEventsOnce) {
  Kvr::Init();
  ASSERT_TRUE(Connect("me"));
  // Checked without a wait: the handlers are in place by the time Connect returns.
  EXPECT_EQ(module->InvitationReceived.Count(), 1u);
  EXPECT_EQ(module->InvitationCanceled.Count(), 1u);
  // Raised by hand while still connected, which must not add a second set of handlers.
  TarvoskCloud::Client::Connected.Raise();
  EXPECT_EQ(module->InvitationReceived.Count(), 1u) << "a second Connected without a disconnect";
  server->DropAll();
  ASSERT_TRUE(WaitNet([&] { return disconnected > 1; }));
  // The disconnect takes the handlers off, so the next connection starts from 0 and ends at 1
  // again, not at 2.
  EXPECT_EQ(module->InvitationReceived.Count(), 0u);
  Pass(31);
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  EXPECT_EQ(module->InvitationReceived.Count(), 1u);
  EXPECT_EQ(module->InvitationCanceled.Count(), 1u);
}

TEST_F(CloudMatchmaking, InitBeforeTheGameServerWaitsForItsInitialized) {
  // Undoes what SetUp did, and has to come before Init, which decides by this flag whether to hook
  // now or wait.
  OPLUX::MultiplayerState::isInitialized = false;
  ASSERT_TRUE(Connect("me"));
  Kvr::Init();
  EXPECT_EQ(module->InvitationReceived.Count(), 0u);
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(module->InvitationReceived.Count(), 1u) << "hooked at once: the client is connected";
  // With the wait already over, a repeated Init and Initialized leave the single handler as it is.
  Kvr::Init();
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(module->InvitationReceived.Count(), 1u);
}

}  // namespace
}  // namespace Quenthal::Testing
