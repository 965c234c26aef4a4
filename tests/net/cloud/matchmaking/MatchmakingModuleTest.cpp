// Cloud matchmaking against the loopback channel server: a search meets a
// scripted opponent in a game room that starts once both are ready, the
// search payload, the invitations both ways, and what a lost connection
// ends.

#include <memory>
#include <string>
#include <vector>

#include "net/cloud/matchmaking/MatchmakingModule.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using namespace TarvoskCloud::Matchmaking;

// Writes down every call, in order.
struct RecordingHandler : IInvitationHandler {
  // Errors keep their message and match data its player ids; the other calls are fixed words.
  std::vector<std::string> calls;
  // Optional hook that runs inside OnMatchDataReceived, after the call is written down, so a test
  // can inspect the state at that moment.
  std::function<void()> onMatchData;
  void OnOpponentLeft() override { calls.push_back("opponent left"); }
  void OnServerError(const std::string& message) override { calls.push_back("error: " + message); }
  void OnMatchDataReceived(const MatchData& data) override {
    std::string ids;
    // The comma goes in only once there is text before it, so p7 and bot give "p7,bot" and a lone
    // p7 has no comma.
    for (const UserMatchData& player : data.players) ids += (ids.empty() ? "" : ",") + player.id;
    calls.push_back("match data: " + ids);
    if (onMatchData) onMatchData();
  }
  void OnGameStarted() override { calls.push_back("started"); }
  void OnInvitationAccepted() override { calls.push_back("accepted"); }
  void OnInvitationRejected() override { calls.push_back("rejected"); }
};

class MatchmakingModuleTest : public CloudModuleFixture<MatchmakingModule> {
 protected:
  // The server counting the join shows only that the request arrived; IsJoined shows that the
  // client has its answer. The count must be exactly one, so this helper is meant for the first
  // join of a test.
  bool ConnectModule() {
    return Connect("p7") && WaitNet([&] { return server->Count("phx_join", "mm:0:p7") == 1; }) &&
           WaitNet([&] { return module.channel && module.channel->IsJoined(); });
  }
  // The values are inserted without escaping, so they must contain no quotes.
  static std::string Invitation(const std::string& from, const std::string& room) {
    return R"({"opponent":{"id":")" + from + R"("},"game_data":{"room":")" + room + R"("}})";
  }
  std::vector<std::string> Keys(const Engine::JsonValue& payload) {
    std::vector<std::string> keys;
    for (const Engine::JsonMember& member : payload.Members()) keys.push_back(member.key);
    return keys;
  }

  // Tests that loop over cases make a new handler for each round, so the transcript starts empty
  // and holds one game only.
  std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
};

TEST_F(MatchmakingModuleTest, ASearchOrAChallengeWithoutTheChannelTellsItsHandlerNotConnected) {
  // There is no connection here, and the check follows without a wait, so both calls must report
  // the error before they return.
  module.Match(handler, "skorn", "p", "us", {}, 0, false, std::nullopt);
  module.Invite(handler, "f1", "skorn", "p", "us");
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"error: Not connected to TarVosk Cloud",
                                                      "error: Not connected to TarVosk Cloud"}));
  // A challenge that could not be sent must not be left behind as a pending one.
  EXPECT_FALSE(module.sentInvitation);
}

TEST_F(MatchmakingModuleTest, ASearchMeetsTheScriptedOpponentInARoomThatStartsOnceBothAreReady) {
  ASSERT_TRUE(ConnectModule());
  // The timeout decides whom the server's script supplies: 0 brings "bot" and 1 brings "opponent".
  const struct Case {
    int32_t timeout;
    const char* opponent;
  } cases[] = {{0, "bot"}, {1, "opponent"}};
  // Counts across both rounds, because the server keeps numbering on the same connection: room_1,
  // then room_2.
  size_t rooms = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeout);
    handler = std::make_shared<RecordingHandler>();
    // A new capture per round, so the "ready" frame of an earlier round cannot satisfy the check
    // in the hook below.
    LogCapture log;
    // The reply goes out before the handler hears of the data.
    bool readySentFirst = false;
    handler->onMatchData = [&] { readySentFirst = log.Contains("\"ready\""); };
    module.Match(handler, "skorn", "pool-a", "us", {}, c.timeout, true, std::nullopt);
    ASSERT_TRUE(WaitNet([&] { return handler->calls.size() >= 2; }));
    const std::string room = "room_" + std::to_string(++rooms);
    EXPECT_EQ(server->Count("phx_join", "game_room:0:" + room), 1u);
    ASSERT_TRUE(module.activeRoom);
    EXPECT_EQ(module.activeRoom->name, room);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{std::string("match data: p7,") + c.opponent, "started"}));
    EXPECT_TRUE(readySentFirst);
    EXPECT_EQ(module.activeRoom->matchData->game_data.pool, "pool-a");

    // A second start and a server error after the start reach no handler:
    // the invitation after them on the same socket shows both were handled.
    server->Send("game_room:0:" + room, "start_game", "{}");
    // The match has ended the search, so its handler must no longer hear errors from the
    // matchmaking channel.
    server->Send("mm:0:p7", "server_error", R"({"message":"late"})");
    server->Send("mm:0:p7", "invitation_received", Invitation("f1", "after_" + room));
    // Each round pushes one invitation and none is accepted, so the list is as long as the number
    // of rooms so far.
    ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.size() == rooms; }));
    EXPECT_EQ(handler->calls.size(), 2u) << handler->calls.back();
    EXPECT_TRUE(module.activeRoom->GameStarted());
  }
}

TEST_F(MatchmakingModuleTest, TheSearchPayloadHasEveryKeyInOrderWithEmptyListsAndObjects) {
  ASSERT_TRUE(ConnectModule());
  module.Match(handler, "skorn", "pool-a", "us", {}, 5, false, std::nullopt);
  ASSERT_TRUE(WaitNet([&] { return server->Count("match") == 1; }));
  const Engine::JsonValue payload = server->Frames("match")[0].payload;
  EXPECT_EQ(Keys(payload), (std::vector<std::string>{"pool", "main_region", "list_of_regions", "timeout", "mode",
                                                     "no_highscore", "ghost_category", "custom_data"}));
  // Unset values are sent, not left out: the missing category becomes null, the empty region list
  // [] and the custom data {}.
  EXPECT_EQ(payload.ToJson(),
            R"({"pool":"pool-a","main_region":"us","list_of_regions":[],"timeout":5,"mode":"skorn",)"
            R"("no_highscore":false,"ghost_category":null,"custom_data":{}})");
  module.CancelMatchmaking();
  ASSERT_TRUE(WaitNet([&] { return server->Count("cancel") == 1; }));
}

TEST_F(MatchmakingModuleTest, AnInvitationCancelledBeforeItIsAcceptedCannotBeAccepted) {
  ASSERT_TRUE(ConnectModule());
  std::vector<std::string> canceled;
  module.InvitationCanceled += Engine::Delegate<void(const TarvoskCloud::Matchmaking::Invitation&)>(
      [&](const TarvoskCloud::Matchmaking::Invitation& invitation) { canceled.push_back(invitation.game_data.room); });
  server->Send("mm:0:p7", "invitation_received", Invitation("f1", "r1"));
  ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.size() == 1; }));
  // Held as a copy, because a reference into the list would dangle once the cancel removes the
  // entry.
  const TarvoskCloud::Matchmaking::Invitation held = module.receivedInvitations[0];
  EXPECT_EQ(held.opponent.id, "f1");
  // The cancel names only the room, so the invitation has to be found by room and not by opponent.
  server->Send("mm:0:p7", "invitation_canceled", R"({"room":"r1"})");
  ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.empty(); }));
  EXPECT_EQ(canceled, std::vector<std::string>{"r1"});

  // Nothing in the copy shows that it was cancelled; it still has its room and opponent. The call
  // must therefore return false on account of what the module itself knows.
  EXPECT_FALSE(module.AcceptInvitation(held, handler));
  // Frames reach the service in order: once this search is in, an accept
  // or a join sent before it would have been counted.
  module.Match(handler, "skorn", "p", "us", {}, 30, false, std::nullopt);
  ASSERT_TRUE(WaitNet([&] { return server->Count("match") == 1; }));
  module.CancelMatchmaking();
  EXPECT_EQ(server->Count("accept_invitation"), 0u);
  EXPECT_EQ(server->Count("phx_join", "game_room:0:r1"), 0u);
  EXPECT_FALSE(module.activeRoom);
}

TEST_F(MatchmakingModuleTest, AnAcceptedInvitationJoinsItsRoomAndLeavesTheList) {
  ASSERT_TRUE(ConnectModule());
  server->Send("mm:0:p7", "invitation_received", Invitation("f1", "r1"));
  server->Send("mm:0:p7", "invitation_received", Invitation("f2", "r2"));
  ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.size() == 2; }));
  // The second invitation is taken, so that removing the first by mistake would show. The argument
  // is an element of the very list it leaves, so the call must be done with it, or have its own
  // copy, before the erase.
  EXPECT_TRUE(module.AcceptInvitation(module.receivedInvitations[1], handler));
  // Checked without a wait: the invitation leaves the list during the call, before the service has
  // answered.
  ASSERT_EQ(module.receivedInvitations.size(), 1u);
  EXPECT_EQ(module.receivedInvitations[0].opponent.id, "f1");
  ASSERT_TRUE(WaitNet([&] { return handler->calls.size() >= 2; }));
  EXPECT_EQ(server->Count("accept_invitation"), 1u);
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"match data: p7", "started"}));
}

TEST_F(MatchmakingModuleTest, TheFriendRejectingTheOwnChallengeTellsItsHandlerOnceAndLeavesTheRoom) {
  ASSERT_TRUE(ConnectModule());
  module.Invite(handler, "f1", "skorn", "aaa", "us");
  // The pending challenge can exist before its room is known, so the wait asks for both. The
  // frames below need the room's name.
  ASSERT_TRUE(WaitNet([&] { return module.sentInvitation && !module.sentInvitation->room.empty(); }));
  const std::string room = module.sentInvitation->room;
  ASSERT_TRUE(WaitNet([&] { return handler->calls.size() >= 2; })) << "the friend plays along";
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"match data: p7,f1", "started"}));
  handler->calls.clear();

  // The event is the same as for a received invitation being withdrawn. Here the room is that of
  // the sent challenge, so it counts as a rejection, even though the game has started. The repeat
  // must find no challenge left to reject.
  server->Send("mm:0:p7", "invitation_canceled", R"({"room":")" + room + R"("})");
  server->Send("mm:0:p7", "invitation_canceled", R"({"room":")" + room + R"("})");
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_leave", "game_room:0:" + room) == 1; }));
  // Frames arrive in order: once this invitation is in, both cancels were handled.
  server->Send("mm:0:p7", "invitation_received", Invitation("f2", "after"));
  ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.size() == 1; }));
  EXPECT_EQ(handler->calls, std::vector<std::string>{"rejected"});
  EXPECT_FALSE(module.sentInvitation);
  EXPECT_FALSE(module.activeRoom);
}

TEST_F(MatchmakingModuleTest, AnOpponentLeavingTellsTheHandlerOnlyBeforeTheStartAndEndsTheRoom) {
  ASSERT_TRUE(ConnectModule());
  const struct Case {
    bool started;
    std::vector<std::string> calls;
  } cases[] = {{false, {"match data: p7", "opponent left"}}, {true, {"match data: p7", "started"}}};
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.started);
    handler = std::make_shared<RecordingHandler>();
    // Without an answer to "ready" the game does not start, so the first round stays in a joined
    // room that is still waiting. The second round turns the answer back on.
    server->Silence("ready", !c.started);
    const std::string room = "r" + std::to_string(++made);
    server->Send("mm:0:p7", "invitation_received", Invitation("f1", room));
    ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.size() == 1; }));
    ASSERT_TRUE(module.AcceptInvitation(module.receivedInvitations[0], handler));
    // In the round that never starts, this frame is the sign that the match data was handled and
    // the opponent may leave.
    ASSERT_TRUE(WaitNet([&] { return server->Count("ready", "game_room:0:" + room) == 1; }));
    if (c.started) {
      ASSERT_TRUE(WaitNet([&] { return module.activeRoom->GameStarted(); }));
    }
    std::vector<std::string> disconnected;
    // The name is copied inside the handler, because the module lets go of the room as it ends and
    // the pointer should not be kept.
    module.activeRoom->Disconnected += Engine::Delegate<void(GameRoom*)>(
        [&](GameRoom* left) { disconnected.push_back(left->name); });
    server->Send("game_room:0:" + room, "opponent_left", "{}");
    ASSERT_TRUE(WaitNet([&] { return !module.activeRoom; }));
    EXPECT_EQ(handler->calls, c.calls);
    EXPECT_EQ(disconnected, std::vector<std::string>{room});
    // The client drops its room before the server has seen the leave frame, so this needs a wait
    // of its own.
    ASSERT_TRUE(WaitNet([&] { return server->Count("phx_leave", "game_room:0:" + room) == 1; }));
  }
}

TEST_F(MatchmakingModuleTest, ALostConnectionCancelsEveryReceivedInvitationInArrivalOrder) {
  ASSERT_TRUE(ConnectModule());
  std::vector<std::string> canceled;
  module.InvitationCanceled += Engine::Delegate<void(const TarvoskCloud::Matchmaking::Invitation&)>(
      [&](const TarvoskCloud::Matchmaking::Invitation& invitation) { canceled.push_back(invitation.opponent.id); });
  server->Send("mm:0:p7", "invitation_received", Invitation("f1", "r1"));
  server->Send("mm:0:p7", "invitation_received", Invitation("f2", "r2"));
  ASSERT_TRUE(WaitNet([&] { return module.receivedInvitations.size() == 2; }));
  // Unlike the timeouts 0 and 1 above, 30 leaves the search open when the connection drops, so its
  // handler still has an error to hear.
  module.Match(handler, "skorn", "p", "us", {"eu"}, 30, false, std::string("aaa"));

  server->DropAll();
  ASSERT_TRUE(WaitNet([&] { return !Client::connectedToServer; }));
  EXPECT_EQ(canceled, (std::vector<std::string>{"f1", "f2"}));
  EXPECT_TRUE(module.receivedInvitations.empty());
  // The lost invitations are reported through the InvitationCanceled event alone; the search
  // handler hears just the error.
  EXPECT_EQ(handler->calls, std::vector<std::string>{"error: Disconnected from TarVosk Cloud"});
  EXPECT_FALSE(module.channel);
  // Once told of the error, the handler is released and can hear nothing more from this search.
  EXPECT_FALSE(module.matchmakingHandler);
}

TEST_F(MatchmakingModuleTest, ALostConnectionRejectsAPendingChallengeWhoseGameHasNotStarted) {
  ASSERT_TRUE(ConnectModule());
  // With the answer held back, the challenge is still pending at the drop and no game has begun.
  server->Silence("invite", true);
  module.Invite(handler, "f1", "skorn", "aaa", "us");
  ASSERT_TRUE(WaitNet([&] { return server->Count("invite") == 1; }));
  server->DropAll();
  ASSERT_TRUE(WaitNet([&] { return !Client::connectedToServer; }));
  // A pending challenge hears two calls, the error and then the rejection, whereas the open search
  // in the test above hears the error alone.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"error: Disconnected from TarVosk Cloud", "rejected"}));
  EXPECT_FALSE(module.sentInvitation);
}

}  // namespace
}  // namespace Quenthal::Testing
