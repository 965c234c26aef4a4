// The real-time PvP session on the in-process room service: the hand-shake
// between this device (the facade's connection) and another device in the
// room, the opponent's name, the start on the master's background, and the
// quick match's bot fallback.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/records/CurrentFight.h"
#include "balance/utils/GameUtils.h"
#include "engine/json/JsonReader.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"
#include "tests/support/PvpSessionStandIn.h"
#include "tests/support/SampleParty.h"

namespace {

using namespace Quenthal;
using Message = RealTimePVP_MessageEnum;
using ::Orvandel::Networking::IntOf;
using ::Orvandel::Networking::NetworkValue;
using ::Orvandel::Networking::NoValue;
using ::Orvandel::Networking::TextOf;

class RealTimePvPSession : public Testing::RealtimeRoomFixture {
 protected:
  // Keeps the id and the first value of a message; the other two values are dropped, so tests that
  // need them must listen for themselves.
  struct Heard {
    int32_t id;
    NetworkValue param2;
  };

  // The fixed frame of 0.05 s is what the frame counts in these tests rest on: 20 steps are one
  // second. The sample party's first entry serves as this device's hero and, through Hero(), as
  // the opponent's record too.
  RealTimePvPSession() {
    host.SetFrameTime(0.05f);
    Engine::JsonReadResult party = Engine::JsonReader::Parse(Testing::SampleParty());
    record = party.value.Items()[0];
  }
  // This device joins the room with its hero; the other device is `other`.
  void Join(const std::string& room) {
    // The hero and the session's connection are set before the room is entered, so an arrival
    // finds a record to send. A failed ASSERT ends only this helper, not the test that called it.
    pvp.session->myJson = record;
    pvp.session->SetupConnection();
    ConnectToRoom(room);
    ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 20));
  }
  // Listens before the host steps, so the record that answers the arrival is caught. The listener
  // holds `heard` by reference: the vector has to outlive every later step in which this device
  // can receive.
  PhotonConnection* Other(const std::string& room, std::vector<Heard>& heard) {
    PhotonConnection* other = Device(room);
    other->messageRecived.Add([&heard](int32_t id, const NetworkValue& a, const NetworkValue&, const NetworkValue&) {
      heard.push_back({id, a});
    });
    host.Step(4);
    return other;
  }
  static size_t Count(const std::vector<Heard>& heard, Message id) {
    size_t n = 0;
    for (const Heard& h : heard) n += h.id == MessageId(id);
    return n;
  }
  // Goes to the others by default, so the sender does not hear itself, and then steps three frames
  // to let the message be delivered and handled before the test looks.
  void Send(PhotonConnection* from, Message id, const NetworkValue& param2 = NoValue(),
            const NetworkValue& param3 = NoValue(), NetworkTargets targets = NetworkTargets::Others) {
    from->SendMessage(targets, MessageId(id), param2, param3, NoValue());
    host.Step(3);
  }
  std::string Hero() const { return GameUtils::CharacterJson_Encode(record).value_or(""); }

  Testing::PvpSessionStandIn pvp;
  Engine::JsonValue record;
};

TEST_F(RealTimePvPSession, EachArrivalAtTwoPlayersSendsOneHeroRecordAndALeaveClearsTheReadyFlag) {
  Join("duel");
  std::vector<Heard> heard;
  PhotonConnection* other = Other("duel", heard);
  EXPECT_EQ(Count(heard, Message::PLAYER_DATA), 1u);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(TextOf(heard.front().param2), Hero());

  // A ready is noted even though no hero record has come from the other device yet.
  Send(other, Message::READY, 0);
  EXPECT_TRUE(pvp.session->isReadyMessageReceived);
  host.Step(3);
  EXPECT_EQ(Count(heard, Message::PLAYER_DATA), 1u) << "once per arrival, not per frame";

  // The other leaves: the flag clears; a new player brings a new record.
  other->Disconect();
  host.Step(4);
  EXPECT_FALSE(pvp.session->isReadyMessageReceived);
  // A list of its own: the first device's listener still points at `heard`, and the count must
  // show what the newcomer alone received.
  std::vector<Heard> heardByNext;
  Other("duel", heardByNext);
  EXPECT_EQ(Count(heardByNext, Message::PLAYER_DATA), 1u);
}

TEST_F(RealTimePvPSession, TheMasterStartsOnlyWithBothRecordsAndAReadyAndNamesTheOpponent) {
  Join("duel");
  std::vector<Heard> heard;
  PhotonConnection* other = Other("duel", heard);
  std::vector<int32_t> starts;
  // Counts start messages as the other device receives them, so a start repeated in a later frame
  // would show as a second entry.
  other->startGameRecived.Add([&](int32_t, Orvandel::Networking::StartGameMode) { starts.push_back(1); });

  // The ready comes before the record on purpose and is never repeated. The session has to
  // remember it and start when the record arrives.
  Send(other, Message::READY, 0);
  EXPECT_FALSE(pvp.session->isGameStarted) << "the opponent's record is missing";

  // The third value is the id, the separator &#^%%!@# and the name, in that order.
  Send(other, Message::PLAYER_DATA, Hero(), std::string("p7&#^%%!@#Ann"));
  EXPECT_EQ(CurrentFight::realtimePvPopponentId, "p7");
  EXPECT_EQ(CurrentFight::opponentName, "Ann");
  EXPECT_TRUE(CurrentFight::ForcedEnemyJSON.IsObject());
  // The master answers with its own arena choice.
  ASSERT_EQ(Count(heard, Message::READY), 1u);
  // The answer must also be the last message heard, since back() is taken for the ready; the start
  // itself arrives through startGameRecived and not in this list.
  EXPECT_EQ(IntOf(heard.back().param2), CurrentFight::ForcedRealTimePvPEnvironmentID);
  EXPECT_TRUE(pvp.session->isGameStarted) << "both records and the earlier ready";
  host.Step(4);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(RealTimePvPSession, TheOtherDeviceNeverStartsAndFightsOnTheMastersBackground) {
  std::vector<Heard> heard;
  // The other device came first: it is the room's master.
  PhotonConnection* master = Device("duel");
  master->messageRecived.Add([&heard](int32_t id, const NetworkValue& a, const NetworkValue&, const NetworkValue&) {
    heard.push_back({id, a});
  });
  host.Step(3);
  Join("duel");
  host.Step(4);
  // The newcomer sends its hero too: the session reacts to two players being in the room,
  // whichever of them came last.
  EXPECT_EQ(Count(heard, Message::PLAYER_DATA), 1u);

  Send(master, Message::PLAYER_DATA, Hero(), std::string("m1&#^%%!@#Mia"));
  ASSERT_EQ(Count(heard, Message::READY), 1u);
  EXPECT_EQ(IntOf(heard.back().param2), 0) << "the other device's ready carries 0";
  // The master's ready carries its arena, here 3, and this device takes it over; its own ready
  // carried 0 and so imposes nothing.
  Send(master, Message::READY, 3);
  EXPECT_EQ(CurrentFight::ForcedRealTimePvPEnvironmentID, 3);
  // Both records and a ready are in, the very state in which a master starts. Ten more frames show
  // that this side leaves the start to the other.
  host.Step(10);
  EXPECT_FALSE(pvp.session->isGameStarted);
}

TEST_F(RealTimePvPSession, TheIdAndNameStandEitherSideOfTheSeparator) {
  struct Case {
    std::optional<std::string> param3;
    const char* id;
    const char* name;
  };
  // With no separator the whole text is the name and the id becomes empty, not kept. Only a
  // missing third value leaves both as they were.
  const Case cases[] = {
      {"p7&#^%%!@#Ann", "p7", "Ann"},
      {"p7&#^%%!@#", "p7", ""},
      {"Ann", "", "Ann"},
      {std::nullopt, "kept", "Kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param3.value_or("none"));
    // Set anew for each case, so a result left by the case before cannot pass for this one's.
    CurrentFight::realtimePvPopponentId = "kept";
    CurrentFight::opponentName = "Kept";
    // Handed straight to the session without a room, so only the handling of the message is under
    // test.
    pvp.session->messageRecived(MessageId(Message::PLAYER_DATA), Hero(),
                                c.param3 ? NetworkValue(*c.param3) : NoValue(), NoValue());
    EXPECT_EQ(CurrentFight::realtimePvPopponentId, c.id);
    EXPECT_EQ(CurrentFight::opponentName, c.name);
  }
  // A record that does not decode leaves the opponent's as it was.
  CurrentFight::ForcedEnemyJSON = record;
  pvp.session->messageRecived(MessageId(Message::PLAYER_DATA), std::string("not a record"), NoValue(), NoValue());
  EXPECT_EQ(CurrentFight::ForcedEnemyJSON, record);
}

TEST_F(RealTimePvPSession, TheCountdownMessageReachesTheMasterItselfAndEndsTheSessionsListening) {
  int countdowns = 0;
  // Puts a counter in the place of StartCounter, so the test can tell how often the countdown was
  // begun on this device.
  NeighbourEntry<void()> counter{RealTimePvPManager::StartCounter, [&] { ++countdowns; }};
  Join("duel");
  std::vector<Heard> heard;
  PhotonConnection* other = Other("duel", heard);
  // This device joined first and is the master. The other's in-game ready makes it send the
  // countdown, which has to arrive on both sides: once in `heard`, and once here as the counted
  // call.
  Send(other, Message::INGAME_READY);
  host.Step(3);
  EXPECT_EQ(countdowns, 1);
  EXPECT_EQ(Count(heard, Message::START_INGAME_COUNTER), 1u);
  EXPECT_FALSE(pvp.Listening()) << "the fight's synchronisation takes over";
}

// ---- the bot fallback ----

class BotFallback : public RealTimePvPSession {
 protected:
  // Nobody else enters this room, so the search can only time out. The final false marks it as no
  // friend's challenge, which is what allows the fallback.
  void Search() {
    TarvoskCloud::Matchmaking::MatchData match;
    match.game_data.room = "alone";
    match.game_data.region = "eu";
    pvp.session->SetupConnection();
    pvp.session->StartConnection(record, match, false);
  }
  // Both checks read the log, so they answer for everything since the last Clear() and not for the
  // latest search alone.
  bool Silent() const { return log.Contains("SILENT CANCEL"); }
  bool BotMatch() const { return log.Contains("Real-time PvP: no opponent, bot match"); }
};

TEST_F(BotFallback, AloneTheSearchGoesSilentAfter160WaitsAndTurnsToABotASecondLater) {
  Search();
  // One wait of 0.05 s a frame: 160 of them come to 8 s.
  host.Step(159);
  EXPECT_FALSE(Silent());
  // The steps straddle each limit: frame 159 is before the 160 waits and 161 past them. The
  // further second is 20 frames, so nothing may happen by frame 179 and the bot must be there by
  // 182.
  host.Step(2);
  EXPECT_TRUE(Silent());
  EXPECT_EQ(Networking::connection(), nullptr) << "the silent cancel leaves the room";
  EXPECT_TRUE(pvp.Shown()) << "the overlay stays for the bot fight";
  host.Step(18);
  EXPECT_FALSE(BotMatch());
  host.Step(3);
  EXPECT_TRUE(BotMatch());
  EXPECT_FALSE(pvp.session->forceBotIsRunning);
}

TEST_F(BotFallback, ACancelBeforeTheTimeOutOrInItsLastSecondStartsNoBotFight) {
  for (bool lastSecond : {false, true}) {
    SCOPED_TRACE(lastSecond ? "in the last second" : "before the time-out");
    // Both rounds use the same session and log; without this the second would also read the first
    // one's lines.
    log.Clear();
    Search();
    // Frame 165 lies between the silent cancel at about 160 and the bot at about 180; frame 40 is
    // only two seconds into the search.
    host.Step(lastSecond ? 165 : 40);
    pvp.session->CancelSearch();
    EXPECT_FALSE(pvp.Shown());
    // Takes the last-second case to frame 225, well past the point where its bot would have come.
    // Its silent cancel was logged before the player cancelled, so Silent() stays true there.
    host.Step(60);
    EXPECT_EQ(Silent(), lastSecond);
    EXPECT_FALSE(BotMatch());
    EXPECT_FALSE(pvp.session->forceBotIsRunning);
  }
}

TEST_F(BotFallback, ASearchStartedRightAfterACancelInTheLastSecondHasItsOwnFallback) {
  Search();
  host.Step(165);
  pvp.session->CancelSearch();
  // Drops the first search's lines, so the bot match found below was logged after the new search
  // began.
  log.Clear();
  Search();  // at once, while the first one's last wait still runs
  // A whole fallback takes about 180 frames, 8 s and one more, so 200 are enough for the new
  // search to run its own from the beginning.
  host.Step(200);
  EXPECT_TRUE(BotMatch()) << "the new search turns to a bot as any does";
}

TEST_F(BotFallback, ASecondSearchWhileOneWaitsStartsNoSecondFallback) {
  Search();
  host.Step(10);
  Search();
  // Counted from the second search, 200 frames would also let a second fallback run to its end, so
  // a duplicate could not stay hidden.
  host.Step(200);
  size_t starts = 0, bots = 0;
  for (const auto& line : log.Lines()) {
    // The start line is matched by its beginning, as more may follow it; the bot line has to match
    // whole.
    starts += line.message.rfind("ForceBotOnFailedConnection Start", 0) == 0;
    bots += line.message == "Real-time PvP: no opponent, bot match";
  }
  EXPECT_EQ(starts, 1u);
  EXPECT_EQ(bots, 1u);
}

TEST_F(BotFallback, AFriendsChallengeWaitsWithoutAFallback) {
  TarvoskCloud::Matchmaking::MatchData match;
  match.game_data.room = "friends";
  match.game_data.region = "eu";
  pvp.session->SetupConnection();
  pvp.session->StartConnection(record, match, true);
  // 20 seconds, more than twice the 8 after which an ordinary search goes silent; the challenger
  // must still be in the room.
  host.Step(400);
  EXPECT_FALSE(Silent());
  EXPECT_TRUE(InRoom());
}

}  // namespace
