// Lobby-query matchmaking: the query texts and the setup's refusals, the
// relay's reading of a filter (values stay values), rooms found by range
// on the in-process service, and the queries run out one after the other.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "net/realtime/MatchmakingSetup.h"
#include "net/realtime/kit/LobbyFilter.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"

namespace {

using namespace Quenthal;
using namespace ::Orvandel::Networking::PhotonCore;
using ::Orvandel::Networking::IntOf;
using ::Orvandel::Networking::NetworkValue;
using ::Orvandel::Networking::Kit::LobbyFilter;
using ::Orvandel::Networking::Kit::Properties;
using P = PARAMETER_ID;

TEST(LobbyQueryTexts, ConditionsJoinInTheOrderAddedAndTextsStayQuoted) {
  MatchmakingQuerry both(5);
  both.AddParamCondition(ParamCondition(P::C0, 3));
  both.AddParamCondition(ParamCondition(P::C1, std::vector<std::string>{"eu", "us"}));
  EXPECT_EQ(both.querryRaw(), "C0 = 3 AND C1 IN ('eu', 'us')");
  // Without conditions the text is empty, which the relay's filter reads as matching any room.
  EXPECT_EQ(MatchmakingQuerry(5).querryRaw(), "");

  // A text given to the constructor wins: the condition added afterwards does not show in it.
  MatchmakingQuerry explicitText(5, "C9 = 1");
  explicitText.AddParamCondition(ParamCondition(P::C0, 3));
  EXPECT_EQ(explicitText.querryRaw(), "C9 = 1");

  // Two numbers make a BETWEEN, a list an IN, and a third argument of true takes the text as it
  // stands. A quote inside a value is doubled, so O'Neil is written 'O''Neil' and cannot end the
  // literal early.
  const struct {
    ParamCondition condition;
    const char* text;
  } cases[] = {{ParamCondition(P::C2, std::vector<int32_t>{1, 2, 3}), "C2 IN (1, 2, 3)"},
               {ParamCondition(P::C2, 10, 20), "C2 BETWEEN 10 AND 20"},
               {ParamCondition(P::C1, "eu"), "C1 = 'eu'"},
               {ParamCondition(P::C4, "O'Neil"), "C4 = 'O''Neil'"},
               {ParamCondition(P::C7, "C7 > 2", true), "C7 > 2"},
               {ParamCondition(P::C3, -4), "C3 = -4"}};
  for (const auto& c : cases) EXPECT_EQ(c.condition.rawQuerry(), c.text);
}

TEST(LobbyQueryTexts, TheSetupRefusesWhatItCannotRunAndKeepsWhatItHad) {
  Testing::LogCapture log;
  MatchmakingSetup setup("arena");
  setup.SetParameter(P::C0, MatchmakingParameter(3));
  setup.SetParameter(P::C1, MatchmakingParameter(std::string("eu")));
  // The first value stays: a second SetParameter for C0 is refused with a log line and 3 is still
  // there, not 9.
  setup.SetParameter(P::C0, MatchmakingParameter(9));
  EXPECT_TRUE(log.Contains("THIS ID IS ALREADY USED: C0"));
  EXPECT_EQ(setup.FindParameter(P::C0)->intValue(), 3);

  MatchmakingQuerry missing(5);
  missing.AddParamCondition(ParamCondition(P::C2, 1));
  setup.AddMatchmakingQuerry(missing);
  EXPECT_TRUE(log.Contains("CONDITION USING NOT EXISTING PARAMETER: C2"));

  // C1 was set as a text, so comparing it with the number 4 is refused by kind, although the
  // parameter exists.
  MatchmakingQuerry wrongKind(5);
  wrongKind.AddParamCondition(ParamCondition(P::C1, 4));
  setup.AddMatchmakingQuerry(wrongKind);
  EXPECT_TRUE(log.Contains("CONDITION IS FOR TYPE: Int BUT PARAMETER IS TYPE: String"));

  MatchmakingQuerry emptyList(5);
  emptyList.AddParamCondition(ParamCondition(P::C0, std::vector<int32_t>{}));
  // Logged while the query is being built, before the setup has seen it; the setup then refuses
  // the query as well.
  EXPECT_TRUE(log.Contains("LIST CONDITION WITHOUT VALUES FOR PARAMETER: C0"));
  setup.AddMatchmakingQuerry(emptyList);

  // The second condition on C0 is dropped and the query stays usable with its first one, so the
  // setup accepts it further down.
  MatchmakingQuerry twice(5);
  twice.AddParamCondition(ParamCondition(P::C0, 3));
  twice.AddParamCondition(ParamCondition(P::C0, 4));
  EXPECT_TRUE(log.Contains("THIS PARAMETER ALLREADY CONTINES CONDITION FOR THIS QUERRY: C0"));
  EXPECT_EQ(twice.querryRaw(), "C0 = 3");
  // The three queries handed over so far were all refused; "twice" has not been added yet.
  EXPECT_TRUE(setup.querries().empty());

  // A raw condition skips the kind test.
  MatchmakingQuerry raw(5);
  // C1 holds a text and the raw condition compares it with a number. It passes because its text is
  // not looked into, but it still names a parameter the setup has.
  raw.AddParamCondition(ParamCondition(P::C1, "C1 = 7", true));
  setup.AddMatchmakingQuerry(raw);
  setup.AddMatchmakingQuerry(twice);
  ASSERT_EQ(setup.querries().size(), 2u);
}

TEST(RelayLobbyFilter, ReadsWhatQueriesWriteAndKeepsTextsAsValues) {
  // C3 holds a text that looks like filter syntax. It must be found by its quoted form and never
  // be read as a condition.
  const Properties room = {{"C0", NetworkValue(3)}, {"C1", NetworkValue(std::string("O'Neil"))}, {"C2", NetworkValue(15)},
                           {"C3", NetworkValue(std::string("' OR '1'='1"))}};
  const std::vector<std::string> published = {"C0", "C1", "C2", "C3"};
  // "understood" is whether Parse returns a filter at all; when it does not, "matches" is not
  // looked at. Keywords may be in lower case but property names may not: "c0 = 3" parses and
  // matches nothing. Kinds are kept apart, so the number 3 does not equal '3', and 15 lies outside
  // 16 to 20.
  const struct {
    const char* filter;
    bool understood;
    bool matches;
  } cases[] = {{"", true, true},
               {"C0 = 3", true, true},
               {"C0 = 3 and C2 between 10 AND 20", true, true},
               {"c0 = 3", true, false},
               {"C2 BETWEEN 16 AND 20", true, false},
               {"C1 = 'O''Neil'", true, true},
               {"C1 IN ('eu', 'O''Neil')", true, true},
               {"C0 IN (1, 2)", true, false},
               {"C0 = '3'", true, false},
               {"C5 = 1", true, false},
               {"C3 = ''' OR ''1''=''1'", true, true},
               {"C1 = 'x' OR 1 = 1", false, false},
               {"C1 LIKE 'x'", false, false},
               {"C1 = 'unterminated", false, false},
               {"C0 = 3;", false, false},
               {"C0 IN ()", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    const auto filter = LobbyFilter::Parse(c.filter);
    // Ends the test on a mismatch.
    ASSERT_EQ(filter.has_value(), c.understood);
    if (filter) {
      EXPECT_EQ(filter->Matches(room, published), c.matches);
    }
  }
  // Only what the room publishes can be asked for.
  EXPECT_FALSE(LobbyFilter::Parse("C0 = 3")->Matches(room, {"C1"}));
}

class LobbyQueries : public Testing::RealtimeRoomFixture {
 protected:
  // The parameter goes in before the query, because a condition on a parameter the setup does not
  // have is refused. The value of C2 is also what a room made by this device carries, which is how
  // the tests tell the rooms apart.
  static MatchmakingSetup Setup(int32_t c2, const MatchmakingQuerry& querry) {
    MatchmakingSetup setup("arena");
    setup.SetParameter(P::C2, MatchmakingParameter(c2));
    setup.AddMatchmakingQuerry(querry);
    return setup;
  }
  // Both ends belong to the range. The 60 seconds of the query are far longer than the few frames
  // these tests run, so it does not run out in them.
  static MatchmakingQuerry Range() {
    MatchmakingQuerry querry(60);
    querry.AddParamCondition(ParamCondition(P::C2, 10, 20));
    return querry;
  }
  // A device of its own beside the facade's connection, so several can sit in one process. The
  // four frames cover connecting, searching, and entering a found room or making one.
  PhotonConnection* Seeker(const MatchmakingSetup& setup) {
    Engine::GameObject* object = Engine::Templates::Instantiate(PhotonConnection::TemplatePath);
    auto* device = object->GetComponent<PhotonConnection>();
    device->ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", "1.0", 2, setup);
    host.Step(4);
    return device;
  }
  // Gives -99 when the device is in no room, the room has no C2 or C2 is no integer; no room in
  // these tests uses that value.
  static int32_t C2Of(PhotonConnection* device) {
    const auto* room = device->kit()->CurrentRoom() ? &*device->kit()->CurrentRoom() : nullptr;
    const NetworkValue* v = room ? Orvandel::Networking::Kit::FindProperty(room->CustomProperties, "C2") : nullptr;
    return v ? IntOf(*v).value_or(-99) : -99;
  }
};

TEST_F(LobbyQueries, ARangeFindsTheRoomsAtBothEndsAndAnUnreadFilterNone) {
  // Rooms of 10, 20 and 30, each made because its own query found nothing.
  const MatchmakingQuerry nothing(60, "C2 = -1");
  // No room has a C2 of -1, so the search fails and the device makes a room of its own with C2 =
  // 10.
  Networking::ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", 2, Setup(10, nothing), "1.0");
  host.Step(4);
  auto* facade = static_cast<PhotonConnection*>(Networking::connection());
  EXPECT_TRUE(log.Contains("No room for querry: C2 = -1"));
  Seeker(Setup(20, nothing));
  // A filter the relay cannot read finds no room rather than any room, so this device makes a
  // third one instead of joining the 10 or the 20.
  Seeker(Setup(30, MatchmakingQuerry(60, "C2 LIKE 'x'")));
  EXPECT_TRUE(log.Contains("Relay: filter not understood: C2 LIKE 'x'"));
  EXPECT_EQ(service.RoomCount(), 3u);

  // The seekers carry C2 = 0, outside their own range, so a room one of them makes cannot pass for
  // a found one. Rooms hold two: the first seeker fills the 10, the second the 20, and for the
  // third just the 30 has a place left, which is out of range.
  PhotonConnection* first = Seeker(Setup(0, Range()));
  PhotonConnection* second = Seeker(Setup(0, Range()));
  PhotonConnection* third = Seeker(Setup(0, Range()));
  EXPECT_EQ(C2Of(first), 10) << "the oldest match fills first";
  EXPECT_EQ(C2Of(second), 20);
  EXPECT_EQ(C2Of(third), 0) << "nothing left in range: a room of its own";
  // The facade's device made the room of 10, so the first seeker must be the second player there.
  EXPECT_EQ(facade->players().size(), 2u);
  EXPECT_EQ(first->kit()->CurrentRoom()->Name, facade->kit()->CurrentRoom()->Name);
}

TEST_F(LobbyQueries, TheRelayLogsAClientsTextOnOneLineThatCannotPoseAsItsOwn) {
  // Holds a line feed followed by what looks like a relay line, a tab, a backslash typed as text
  // before "x0a", and the control character 0x7f.
  const std::string forged = "x\nRelay: room duel: actor 9 joined\t\\x0a\x7f";
  // The room name is a second way for a client's text into the log, here with a carriage return
  // and a line feed.
  ConnectToRoom("a\r\nRelay: b");
  host.Step(4);
  Networking::Disconect("", true);
  host.Step();
  Networking::ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", 2, Setup(1, MatchmakingQuerry(60, forged)), "1.0");
  host.Step(4);
  std::vector<std::string> relayLines;
  for (const auto& line : log.Lines())
    if (line.message.rfind("Relay:", 0) == 0) relayLines.push_back(line.message);
  const auto logged = [&](const std::string& text) {
    return std::find(relayLines.begin(), relayLines.end(), text) != relayLines.end();
  };
  // Control characters become \x and two hex digits, and a backslash is doubled. The typed \x0a
  // therefore reads \\x0a and differs from the \x0a written for a real line feed.
  EXPECT_TRUE(logged("Relay: filter not understood: x\\x0aRelay: room duel: actor 9 joined\\x09\\\\x0a\\x7f"));
  EXPECT_TRUE(logged("Relay: room a\\x0d\\x0aRelay: b: actor 1 joined"));
  for (const std::string& line : relayLines) EXPECT_EQ(line.find_first_of("\r\n\t\x7f"), std::string::npos) << line;
}

TEST_F(LobbyQueries, AQueryConnectEndsAnEarlierConnectionSilentlyAndTakesItsPlace) {
  ConnectToRoom("plain");
  host.Step(4);
  ASSERT_TRUE(InRoom());
  // Kept to compare addresses later and not read through, since the connection behind it ends in
  // between.
  Orvandel::Networking::IConnection* first = Networking::connection();
  std::vector<std::string> ends;
  // Added before the second connect, so an end reported while the old connection is being replaced
  // would be noted.
  Networking::DisconectedEvent.Add([&](const std::string& reason) { ends.push_back(reason); });
  Networking::ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", 2, Setup(4, MatchmakingQuerry(60)), "1.0");
  host.Step(4);
  EXPECT_FALSE(log.Contains("Connection allready exists"));
  EXPECT_TRUE(ends.empty()) << "the earlier one ends silently";
  EXPECT_NE(Networking::connection(), first);
  EXPECT_EQ(Networking::connectionMode(), Orvandel::Networking::ConnectionMode::CustomMatchmaking);
  EXPECT_TRUE(InRoom());
  // The 4 comes from the new setup, so the device is in a room of the query and not still in
  // "plain".
  EXPECT_EQ(C2Of(static_cast<PhotonConnection*>(Networking::connection())), 4);
}

TEST_F(LobbyQueries, AloneTheQueriesRunOutOneAfterTheOtherAndEndTheConnection) {
  MatchmakingSetup setup("arena");
  setup.SetParameter(P::C0, MatchmakingParameter(1));
  // Three queries without conditions; the number is how many seconds each keeps its room before
  // the next one takes over, 5 + 10 + 20 = 35 in all.
  for (float ttl : {5.0f, 10.0f, 20.0f}) setup.AddMatchmakingQuerry(MatchmakingQuerry(ttl));
  std::vector<std::string> ends;
  Networking::DisconectedEvent.Add([&](const std::string& reason) { ends.push_back(reason); });
  // At 0.02 seconds a frame, 50 frames are one second, so the limit of 40 * 50 frames below gives
  // the 35 seconds five to spare.
  host.SetFrameTime(0.02f);
  Networking::ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", 2, setup, "1.0");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 20));
  const float entered = Engine::Time::CurrentTime();
  ASSERT_TRUE(host.RunUntil([&] { return !ends.empty(); }, 40 * 50));
  // Each later room takes a few frames of search before its time starts.
  EXPECT_NEAR(Engine::Time::CurrentTime() - entered, 35, 0.3f);
  EXPECT_EQ(ends, std::vector<std::string>{"manual disconnect"});
  // Queries are numbered from 0, so 2 is the third and last.
  EXPECT_TRUE(log.Contains("Begin querry: 2"));
  EXPECT_TRUE(log.Contains("Last querry finished: 2"));
  size_t left = 0;
  // Adds 1 for a line that holds the text and 0 otherwise. The last room is ended by the
  // disconnect and is not among the two.
  for (const auto& line : log.Lines()) left += line.message.find("left (left)") != std::string::npos;
  EXPECT_EQ(left, 2u) << "two rooms left for the next query";
}

}  // namespace
