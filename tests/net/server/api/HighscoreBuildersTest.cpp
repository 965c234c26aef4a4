// The score, highscore, league and trophy builders against the loopback
// game server: every posted body is rebuilt from the server's endpoint
// table and compared byte for byte; the replies come back bound, and the
// league list hands each row the list's league.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "tests/net/server/api/BuildersFixture.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Fake = TestSupport::GameServerFake;
using OPLUX::Configuration;
using OPLUX::OPLUXRequests;
using Values = std::map<std::string, std::string>;
using Built = std::shared_ptr<OPLUX::OPLUXRequest>;

using HighscoreBuildersTest = Quenthal::Testing::PlayerBuildersFixture;

// The same float leaves twice: "S" keeps the invariant decimal point and "ST" follows the current
// culture, so 2.5 posts as "2.5" and "2,5". A whole score such as 7 reads the same in both keys.
TEST_F(HighscoreBuildersTest, ScoreReportsWriteTheScoreInvariantAndAgainInTheDevicesMarks) {
  // German writes a decimal comma. Under a culture with a decimal point "S" and "ST" would be
  // equal, and a builder that swapped them would still pass.
  Engine::Device::SetCurrentCultureName(std::string("de-DE"));
  // The expected values sit in a sorted std::map, so the order written in the braces carries no
  // meaning here. Each key needs the right text; the order of the body is settled elsewhere.
  ExpectPosted("ReportHighscore", {{"S", "2.5"}, {"ST", "2,5"}, {"C", "story:lvl"}, {"PD", "p"}},
               OPLUXRequests::ReportHighscore({}, "story:lvl", 2.5f, "p"));
  // No count leaves "HAmount" out; a count of 0 is still sent.
  ExpectPosted("ReportHighscore", {{"S", "7"}, {"ST", "7"}, {"C", "open"}, {"PD", "x"}, {"HrsPow", "0@1"}},
               OPLUXRequests::ReportZuliScore({}, "open", 7, "x", "0@1", std::nullopt));
  // The sole difference from the call above is 0 in place of std::nullopt, and it adds "HAmount"
  // with the text "0". A builder that tested the count for truth instead of presence would drop
  // the key.
  ExpectPosted("ReportHighscore",
               {{"S", "7"}, {"ST", "7"}, {"C", "open"}, {"PD", "x"}, {"HrsPow", "0@1"}, {"HAmount", "0"}},
               OPLUXRequests::ReportZuliScore({}, "open", 7, "x", "0@1", 0));
  // The additive report has no "ST" key. The German culture is still set at this point, so "0.25"
  // also shows that "S" ignores it.
  ExpectPosted("ReportAdditiveHighscore", {{"S", "0.25"}, {"C", "master_level"}},
               OPLUXRequests::AddScore({}, "master_level", 0.25f));
}

// Optional arguments that are absent must not appear as empty keys. The calls mix null, empty,
// zero and negative values to pin down which of them count as not given.
TEST_F(HighscoreBuildersTest, ListWindowsLeaveOutWhatIsNotGiven) {
  // The builders take just a flag for the country. The "PL" expected under "Co" below comes from
  // the profile, so it has to be set before the first request is built.
  OPLUX::PlayerProfile::SetCountry("PL");
  struct Case {
    const char* name;
    // Optionals keep null apart from the empty string. The first two cases differ in nothing else,
    // and both must post "C" and "T" without "F".
    std::optional<std::string> top, from;
    bool country;
    Values expected;
  };
  const Case cases[] = {
      {"empty from", "10", "", false, {{"C", "c"}, {"T", "10"}}},
      {"null from", "10", std::nullopt, false, {{"C", "c"}, {"T", "10"}}},
      {"null top, country", std::nullopt, "3", true, {{"C", "c"}, {"Co", "PL"}, {"F", "3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPosted("GetHighscores", c.expected, OPLUXRequests::GetHighscores({}, "c", c.top, c.from, c.country));
  }
  // The two trailing arguments turn into "NoUD" and "CLC". The flag is written as "1" when true,
  // and the cases above, which leave it out, expect no such key.
  ExpectPosted("GetHighscores", {{"C", "c"}, {"T", "5"}, {"NoUD", "1"}, {"CLC", "clan"}},
               OPLUXRequests::GetHighscores({}, "c", "5", std::nullopt, false, true, "clan"));
  ExpectPosted("GetRankings", {{"T", "20"}, {"G", "power"}}, OPLUXRequests::GetGlobalRankings({}, 20, std::nullopt, "power"));
  // Plain numbers have no absent state: a start of 0 is posted as "F" = "0" and a lower bound of
  // -1 as "Mn" = "-1". The closing false adds no key.
  ExpectPosted("GetHighscoresByScore", {{"C", "c"}, {"T", "4"}, {"F", "0"}, {"Mn", "-1"}, {"Mx", "9"}},
               OPLUXRequests::GetHighscoresByScore({}, "c", 4, 0, -1, 9, false));
  // Given as from, to, category; written as "C", "T", "F".
  ExpectPosted("GetTransitiveHighscores", {{"C", "cat"}, {"T", "to"}, {"F", "from"}},
               OPLUXRequests::GetTransitiveHighscores({}, "from", "to", "cat"));
  // The list of ids is joined with commas into one value, so {"a", "b"} becomes "a,b". The null
  // argument before it leaves no trace in the form.
  ExpectPosted("GetFriendsHighscores", {{"C", "c"}, {"friends_list", "a,b"}},
               OPLUXRequests::GetFriendsHighscores({}, "c", std::nullopt, std::vector<std::string>{"a", "b"}));
  // The plain and the rating challenges differ only in their endpoint.
  const Values challenge = {{"F", "1"}, {"T", "9"}, {"C", "c"}, {"Co", "PL"}, {"CCFX", "1"}};
  // Four values go in after the callback but five keys come out. The flag and the profile's
  // country account for "Co" and "CCFX" between them.
  ExpectPosted("GetChallenges", challenge, OPLUXRequests::GetChallenges({}, "1", "9", true, "c"));
  ExpectPosted("GetEloChallenges", challenge, OPLUXRequests::GetEloChallenges({}, "1", "9", true, "c"));
  ExpectPosted("ManageHighscoreLeague", {{"Lvl", "3"}, {"C", "c"}}, OPLUXRequests::ManageHighscoreLeague({}, "c", 3));
  ExpectPosted("GetTopHighscores", {{"C", "c"}, {"T", "50"}}, OPLUXRequests::GetTopHighscores({}, "c", 50));
}

// A score of 0 is still a score and is posted, while an empty opponent counts as none and is
// dropped. The two calls below set these rules side by side.
TEST_F(HighscoreBuildersTest, LeaguePointsAlwaysCarryTheScoreAndAnOpponentOnlyWhenNamed) {
  ExpectPosted("AddLeaguePoints", {{"S", "1"}}, OPLUXRequests::AddLeaguePoints({}, 1, ""));
  ExpectPosted("AddLeaguePoints", {{"S", "0"}, {"O", "P-9"}, {"C", "gold"}},
               OPLUXRequests::AddLeaguePoints({}, 0, "P-9", "gold"));
  // The boolean is posted as a word: false gives "opponent", and true gives "me", as the friends
  // test below checks with the same category and league name.
  ExpectPosted("ReportDirectPromotion", {{"Winner", "opponent"}, {"C", "c"}, {"LCN", "l"}},
               OPLUXRequests::ReportDirectPromotion({}, false, "c", "l"));
  ExpectPosted("SetHeroesTrophies", {{"HType", "3"}, {"HPts", "40"}}, OPLUXRequests::SetHeroesTrophies({}, "3", 40));
  // With no category the request has no keys of its own, so the expected map is empty.
  ExpectPosted("GetSeasonPrevBest", {}, OPLUXRequests::GetSeasonPrevBest({}, std::nullopt));
}

TEST_F(HighscoreBuildersTest, FriendsBoardsPositionsAndDirectPromotionsPostTheirOwnKeys) {
  ExpectPosted("GetHighscoreInfo", {{"O", "P-9"}, {"C", "c"}}, OPLUXRequests::GetHighscoreInfo({}, "P-9", "c"));
  // An empty map is a real expectation: these boards are asked for without any key of their own.
  ExpectPosted("GetFriendsRankings", {}, OPLUXRequests::GetFriendsRankings({}));
  ExpectPosted("GetFriendsChallenges", {{"C", "c"}}, OPLUXRequests::GetFriendsChallenges({}, "c"));
  ExpectPosted("GetFriendsEloChallenges", {}, OPLUXRequests::GetFriendsEloChallenges({}));
  ExpectPosted("GetChallengesTotal", {}, OPLUXRequests::GetChallengesTotal({}));
  ExpectPosted("GetPlayerHighscorePosition", {{"C", "c"}}, OPLUXRequests::GetPlayerHighscorePosition({}, "c"));
  // The challenge and the report of its result share "C" and "LCN". "Winner" belongs to the report
  // alone.
  ExpectPosted("ChallengeDirectPromotion", {{"C", "c"}, {"LCN", "l"}},
               OPLUXRequests::ChallengeDirectPromotion({}, "c", "l"));
  ExpectPosted("ReportDirectPromotion", {{"Winner", "me"}, {"C", "c"}, {"LCN", "l"}},
               OPLUXRequests::ReportDirectPromotion({}, true, "c", "l"));
}

// The switch changes the endpoint's name. The rows therefore compare names and arrivals, and leave
// the posted values to the other tests.
TEST_F(HighscoreBuildersTest, UnderTheAlphaSwitchOnlyTheLeagueBuildersTakeTheNamedEndpoints) {
  struct Case {
    const char* plain;
    const char* named;
    // A function, not a finished request: the table is filled before the loop sets the switch, so
    // each request has to be built inside the loop to see the value of that pass.
    Built (*build)();
  };
  const Case cases[] = {
      {"GetLeagueTotal", "GetNamedLeagueTotal", []() -> Built { return OPLUXRequests::GetLeagueTotal({}, "c"); }},
      {"ManageLeagueLevel", "ManageNamedLeagueLevel",
       []() -> Built { return OPLUXRequests::ManageLeague({}, std::nullopt, "c"); }},
      {"AddLeaguePoints", "AddNamedLeaguePoints",
       []() -> Built { return OPLUXRequests::AddLeaguePoints({}, 2, std::nullopt, "c"); }},
      {"GetLeagueList", "GetNamedLeagueList",
       []() -> Built { return OPLUXRequests::GetLeagueList({}, std::nullopt, "c", true); }},
      {"GetLeagueHighscoresWeekly", "GetNamedLeagueHighscoresWeekly",
       []() -> Built { return OPLUXRequests::GetLeagueHighscoresWeekly({}, 10, std::nullopt, false, "c"); }},
      {"GetFriendsLeagueHighscoresWeekly", "GetFriendsNamedLeagueHighscoresWeekly",
       []() -> Built { return OPLUXRequests::GetFriendsLeagueHighscoresWeekly({}, "c"); }},
      {"LeagueRandomSlot", "NamedLeagueRandomSlot",
       []() -> Built { return OPLUXRequests::GetLeagueRandomConnection({}, false, "c", std::nullopt, false); }},
      // Not a league builder: the same endpoint either way.
      {"GetHighscoreLeagueList", "GetHighscoreLeagueList",
       []() -> Built { return OPLUXRequests::GetHighscoreLeagueList({}, "c"); }},
  };
  for (bool alpha : {false, true}) {
    OPLUXRequests::alphaAPI = alpha;
    for (const Case& c : cases) {
      const char* endpoint = alpha ? c.named : c.plain;
      SCOPED_TRACE(endpoint);
      // Any values are accepted for the table's fields, because these rows are about where the
      // request goes.
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint));
      // The growth is compared, not the total. "GetHighscoreLeagueList" is used in both passes, so
      // its count goes from 0 to 1 in the first and from 1 to 2 in the second.
      const size_t before = fake->ExchangeCount(endpoint);
      EXPECT_TRUE(Run(c.build()));
      EXPECT_EQ(fake->ExchangeCount(endpoint), before + 1);
    }
    // A clan league's points post to the players' league endpoint, "CLC" first.
    fake->Declare("AddLeaguePoints", Fake::Expected{Fake::FormKind::Signed, {{"CLC", "clans"}, {"S", "3"}}});
    // In the first pass the table row has already posted here once, so the count goes from 1 to 2.
    // In the second that row goes to the named endpoint, and the clan call takes the count from 2
    // to 3.
    const size_t before = fake->ExchangeCount("AddLeaguePoints");
    EXPECT_TRUE(Run(OPLUXRequests::AddClanLeaguePoints({}, "clans", 3)));
    ASSERT_EQ(fake->ExchangeCount("AddLeaguePoints"), before + 1);
    // A raised count proves arrival, not content. The verdict on the latest exchange shows that
    // the form matched the declared fields.
    EXPECT_EQ(fake->Exchanges("AddLeaguePoints").back().verdict, Fake::Verdict::Accepted);
  }
  // Checked after both passes: the endpoint that bears the builder's own name is contacted with
  // the switch neither off nor on.
  EXPECT_EQ(fake->ExchangeCount("AddClanLeaguePoints"), 0u);
}

// A row's league is taken from the list, even where the row has one of its own or the list has
// none.
TEST_F(HighscoreBuildersTest, TheLeagueListHandsEveryRowTheListsLeague) {
  ASSERT_TRUE(fake->DeclareFromTable("GetLeagueList", {{"NoUD", "1"}}));
  // The third row brings its own "CL" of 9, which must not survive binding in either reply.
  const std::string rows = R"([{"Id":"a","Rk":1},{"Id":"b","Rk":2},{"Id":"c","Rk":3,"CL":9}])";
  // Two replies are queued for the two turns of the loop, the first with a list league of 4 and
  // the second without one. Their order has to match the order of the loop's values.
  fake->Script("GetLeagueList", Fake::Reply::Success(R"({"CL":4,"Ll":)" + rows + "}"));
  fake->Script("GetLeagueList", Fake::Reply::Success(R"({"Ll":)" + rows + "}"));
  for (std::optional<int32_t> league : {std::optional<int32_t>(4), std::optional<int32_t>()}) {
    std::vector<std::optional<int32_t>> heard;
    ASSERT_TRUE(Run(OPLUXRequests::GetLeagueList(
        [&](const OPLUX::GetRankingsArgs& list) {
          for (const OPLUX::Ranking& row : list.rankings) heard.push_back(row.league);
        },
        std::nullopt, std::nullopt, true)));
    // The expected vector repeats the list's league three times: {4, 4, 4} for the first reply and
    // three empty values for the second, where the 9 is cleared too.
    EXPECT_EQ(heard, std::vector<std::optional<int32_t>>(3, league)) << "a row's own league gives way too";
  }
}

// Each part scripts a reply, captures the typed record in an optional and checks a few fields that
// show which JSON key feeds which member.
TEST_F(HighscoreBuildersTest, ScoreAndTrophyRepliesComeBackBound) {
  ASSERT_TRUE(fake->DeclareAnyValuesFromTable("ReportHighscore"));
  // The global rank lies two levels down, under "HC" and "G". Of the two numbers there the current
  // one, "is" = 7, must be bound and not "was" = 9.
  fake->Script("ReportHighscore", Fake::Reply::Success(R"({"HC":{"G":{"is":7,"was":9}}})"));
  std::optional<OPLUX::ReportScoreArgs> score;
  ASSERT_TRUE(Run(OPLUXRequests::ReportHighscore([&](const OPLUX::ReportScoreArgs& r) { score = r; }, "c", 1, "")));
  // A request that succeeded does not by itself show that the typed handler ran. The filled
  // optional does, and it must be checked before it is read.
  ASSERT_TRUE(score);
  EXPECT_EQ(score->globalRank, 7);

  ASSERT_TRUE(fake->DeclareFromTable("GetHeroesTrophies", {}));
  fake->Script("GetHeroesTrophies", Fake::Reply::Success(
                                        R"({"UGTrp":300,"EachHeroTrp":{"3":40},"SeasonScore":{"current_score":9}})"));
  std::optional<OPLUX::GetHeroesTrophiesArgs> trophies;
  ASSERT_TRUE(Run(OPLUXRequests::GetHeroesTrophies([&](const OPLUX::GetHeroesTrophiesArgs& r) { trophies = r; })));
  ASSERT_TRUE(trophies);
  EXPECT_EQ(trophies->userGeneralTrophies, 300);
  // Trophies are keyed by the hero's id as text, so the lookup uses "3" and not a number. A
  // missing key would make at() throw and fail the test.
  EXPECT_EQ(trophies->heroTrophies.at("3"), 40);
  ASSERT_TRUE(trophies->seasonScore);
  EXPECT_EQ(trophies->seasonScore->currentScore, 9);

  ASSERT_TRUE(fake->DeclareFromTable("GetArenasTrophies", {}));
  fake->Script("GetArenasTrophies",
               Fake::Reply::Success(R"({"AATrp":[{"UserTrp":5,"MaxTrp":10,"Unlocked":true}],"S":5})"));
  std::optional<OPLUX::GetArenasTrophiesArgs> arenas;
  ASSERT_TRUE(Run(OPLUXRequests::GetArenasTrophies([&](const OPLUX::GetArenasTrophiesArgs& r) { arenas = r; })));
  ASSERT_TRUE(arenas);
  // The size is asserted first, because indexing an empty vector below would be undefined.
  ASSERT_EQ(arenas->trophies.size(), 1u);
  EXPECT_TRUE(arenas->trophies[0].unlocked);
  EXPECT_EQ(arenas->trophies[0].maxTrophies, 10);

  // Highscore and challenge boards come back as bound ranking lists.
  for (const char* endpoint : {"GetHighscores", "GetChallenges"}) {
    SCOPED_TRACE(endpoint);
    ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint));
    fake->Script(endpoint, Fake::Reply::Success(R"({"Tot":40,"Hs":[{"Id":"a","Rk":1,"S":9.5},{"Id":"b","Rk":2}]})"));
  }
  std::vector<std::string> boards;
  // One callback serves both boards and flattens a list to text, so a single comparison covers
  // total, ids, ranks and row order.
  const auto note = [&](const OPLUX::GetRankingsArgs& list) {
    std::string text = std::to_string(list.totalRecordsCount);
    for (const OPLUX::Ranking& row : list.rankings) text += " " + row.id + "@" + std::to_string(row.rank);
    boards.push_back(text);
  };
  ASSERT_TRUE(Run(OPLUXRequests::GetHighscores(note, "c", "2", std::nullopt, false)));
  ASSERT_TRUE(Run(OPLUXRequests::GetChallenges(note, "1", "2", false, "c")));
  // The leading 40 is the server's "Tot", not the number of rows, which is 2. The second row has
  // no score and is still listed.
  EXPECT_EQ(boards, (std::vector<std::string>{"40 a@1 b@2", "40 a@1 b@2"}));

  ASSERT_TRUE(fake->DeclareAnyValuesFromTable("GetLeagueTotal"));
  fake->Script("GetLeagueTotal", Fake::Reply::Success(R"({"CL":2,"Ll":[{"Id":"x","Rk":1}]})"));
  std::optional<OPLUX::GetLeagueTotalArgs> total;
  ASSERT_TRUE(Run(OPLUXRequests::GetLeagueTotal([&](const OPLUX::GetLeagueTotalArgs& r) { total = r; }, "c")));
  ASSERT_TRUE(total);
  EXPECT_EQ(total->league, 2);
}

}  // namespace
