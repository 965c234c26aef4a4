// The duel, matchmaking, room and ghost builders against the loopback game
// server: each posted body is rebuilt from the server's endpoint table and
// compared byte for byte, so a key out of order or one too many fails.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "net/cloud/CloudClient.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "net/server/requests/GhostStoreRequest.h"
#include "tests/net/server/api/BuildersFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using OPLUX::Configuration;
using OPLUX::EloWinner;
using OPLUX::OPLUXRequests;
using Values = std::map<std::string, std::string>;
using Ids = std::vector<std::string>;

using BattleBuildersTest = Quenthal::Testing::PlayerBuildersFixture;

// Checks the forms that the battle builders post, one ExpectPosted call for each combination of
// arguments. The expected fields are a map and so carry no order; the order comes from the
// server's endpoint table, and the comparison is byte for byte. Several values come from static
// state rather than from arguments, namely the device culture, the cloud connection flag, the
// regions and the alphaAPI switch, so a change to one of them affects the posts that follow it in
// the same test.
TEST_F(BattleBuildersTest, InitBattleListsEachOpponentsIdThenNameBeforeTheRounds) {
  ExpectPosted("InitBattle",
               {{"Os[0]", "P-1"}, {"Ons[0]", "Ann"}, {"Os[1]", "P-2"}, {"Ons[1]", "Bo"}, {"TR", "3"}, {"PD", "pd"}},
               OPLUXRequests::InitBattle({}, Ids{"P-1", "P-2"}, Ids{"Ann", "Bo"}, 3, std::nullopt, std::nullopt, "pd",
                                         false));
  // One opponent, a score in the device's marks and the ghost flag.
  Engine::Device::SetCurrentCultureName(std::string("de-DE"));
  // With a single opponent the keys still carry the index 0. Under the German culture 1.5 is
  // written as "1,5", but the score text goes out exactly as given. The last argument adds "AD";
  // when false, as above, it sends nothing.
  ExpectPosted("InitBattle",
               {{"Os[0]", "P-1"}, {"Ons[0]", "Ann"}, {"TR", "1"}, {"S", "1,5"}, {"ST", "1.5 pts"}, {"AD", "1"}},
               OPLUXRequests::InitBattle({}, std::string("P-1"), std::string("Ann"), 1, 1.5f, "1.5 pts", std::nullopt,
                                         true));
}

TEST_F(BattleBuildersTest, RandomBattlesSendAScoreOnlyWhenGivenAndTheDuelScoreInvariant) {
  // A culture with a decimal comma makes the two ways of writing a score differ, so the posts
  // below show which one each builder uses.
  Engine::Device::SetCurrentCultureName(std::string("de-DE"));
  // The score text is sent even though the score itself is missing; neither depends on the other.
  ExpectPosted("Random", {{"TR", "5"}, {"ST", "x"}}, OPLUXRequests::PlayRandomBattle({}, 5, std::nullopt, "x", std::nullopt));
  ExpectPosted("Random", {{"TR", "5"}, {"S", "1,5"}}, OPLUXRequests::ReportRandomBattle({}, 5, 1.5f, std::nullopt, std::nullopt));
  // Here the score keeps its decimal point in spite of the German culture, unlike the random
  // battle report just above.
  ExpectPosted("ReportScore", {{"RS", "7"}, {"O", "P-9"}, {"S", "2.5"}, {"AD", "1"}},
               OPLUXRequests::ReportDuelScore({}, "P-9", 2.5f, std::nullopt, 7, std::nullopt, true));
  // The transitive report's winner goes as given, its score both ways.
  ExpectPosted("ReportTransitiveResult",
               {{"C", "c"}, {"Winner", "whoever"}, {"RS", "2"}, {"O", "P-9"}, {"S", "0.5"}, {"ST", "0,5"}},
               OPLUXRequests::ReportTransitiveResult({}, "c", "P-9", "whoever", 0.5f, 2, std::nullopt));
  // This flag is sent as "0" when false, while the false flag of the narrow battle below leaves no
  // field at all.
  ExpectPosted("GetBattlesInfo", {{"D", "dev"}, {"WD", "0"}}, OPLUXRequests::GetBattlesInfo({}, "dev", false));
  ExpectPosted("SimScore", {{"O", "P-9"}, {"W", "me"}}, OPLUXRequests::SimulateDuelScore({}, "P-9", "me"));
  ExpectPosted("NarrowRandom", {{"Mn", "-5"}, {"Mx", "90"}}, OPLUXRequests::PlayNarrowRandomBattle({}, -5, 90, false));
}

TEST_F(BattleBuildersTest, IsBattleStartedAsksAPublicBattleByItsFirstIdAndOthersByEveryId) {
  // Of the two ids given only the first is sent, and under "Pub"; the second is dropped without an
  // error.
  ExpectPosted("IsBattleStarted", {{"V", "2"}, {"Pub", "P-1"}},
               OPLUXRequests::IsBattleStarted({}, Ids{"P-1", "P-2"}, true));
  ExpectPosted("IsBattleStarted", {{"V", "2"}, {"Os[0]", "P-1"}, {"Os[1]", "P-2"}},
               OPLUXRequests::IsBattleStarted({}, Ids{"P-1", "P-2"}, false));
}

TEST_F(BattleBuildersTest, AFightReportNamesServerBotsAsBotAndLeavesOutAWinnerOutOfRange) {
  struct Case {
    const char* opponent;
    EloWinner winner;
    Values expected;
  };
  // "P-bot" keeps its id, so the word bot in an id is not enough to be taken for a server bot. The
  // value 3 lies outside the winners that have a name, and the report then goes out without a
  // "Winner" field.
  const Case cases[] = {
      {"g_bot_17", EloWinner::Player, {{"O", "bot"}, {"Winner", "me"}, {"Room", "r1"}}},
      {"g_fakebot3", EloWinner::Opponent, {{"O", "bot"}, {"Winner", "opponent"}, {"Room", "r1"}}},
      {"P-bot", EloWinner::Draw, {{"O", "P-bot"}, {"Winner", "draw"}, {"Room", "r1"}}},
      {"P-7", static_cast<EloWinner>(3), {{"O", "P-7"}, {"Room", "r1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opponent);
    ExpectPosted("ReportHeroesBattleResult", c.expected,
                 OPLUXRequests::ReportHeroesBattleResult({}, std::string(c.opponent), c.winner, std::string("r1")));
  }
}

TEST_F(BattleBuildersTest, ASlotAsksForABotWhenTheCloudIsDownAndSendsRegionsOnlyWithAPreferredOne) {
  ExpectPosted("RandomSlot", {{"C", "c"}, {"EC", "e"}}, OPLUXRequests::GetRandomConnection({}, false, "c", "e", false));
  ExpectPosted("RandomSlot", {{"FBot", "1"}, {"C", "c"}},
               OPLUXRequests::GetRandomConnection({}, false, "c", std::nullopt, true));
  // With the cloud marked as down the form asks for a bot although the argument says false.
  TarvoskCloud::Client::connectedToServer = false;
  ExpectPosted("RandomForceConnection", {{"FBot", "1"}, {"C", "c"}, {"EC", "e"}},
               OPLUXRequests::GetRandomConnection({}, true, "c", "e", false));
  // The flag is static, so it is put back before the next posts, which expect no "FBot".
  TarvoskCloud::Client::connectedToServer = true;

  OPLUX::PlayerProfile::SetRegions({"eu", "us"});
  // Regions are known by now but no preferred one is, so neither region field is sent. Once "eu"
  // is preferred, the next post carries both the list and the choice.
  ExpectPosted("HeroRandomSlot", {{"HType", "2"}}, OPLUXRequests::GetHeroRandomConnection({}, false, "2", false));
  OPLUX::PlayerProfile::SetPreferredRegion("eu");
  ExpectPosted("HeroRandomForce", {{"LoR", "eu,us"}, {"PReg", "eu"}, {"HType", "2"}},
               OPLUXRequests::GetHeroRandomConnection({}, true, "2", false));
  // The league slot sends its league under "LCN" and the rating under "C".
  ExpectPosted("LeagueRandomSlot", {{"LoR", "eu,us"}, {"PReg", "eu"}, {"LCN", "gold"}, {"C", "elo"}},
               OPLUXRequests::GetLeagueRandomConnection({}, false, "gold", "elo", false));
  // This switch moves the league request to the endpoint with the Named prefix. It stays on for
  // the rest of the test, and FillUpRoom still posts to its usual endpoint.
  OPLUXRequests::alphaAPI = true;
  ExpectPosted("NamedLeagueRandomForce", {{"LoR", "eu,us"}, {"PReg", "eu"}, {"LCN", "gold"}},
               OPLUXRequests::GetLeagueRandomConnection({}, true, "gold", std::nullopt, false));
  ExpectPosted("FillUpRoom", {{"R_max", "4"}, {"C", "c"}, {"LoR", "eu,us"}, {"PReg", "eu"}},
               OPLUXRequests::FillUpRoom({}, 4, "c", std::nullopt, false));
}

TEST_F(BattleBuildersTest, RoomsCloseWithRCAndReportEveryPlayersPlaceInOrder) {
  ExpectPosted("FillUpRoom", {{"R_max", "2"}, {"C", "c"}, {"EC", "e"}}, OPLUXRequests::FillUpRoom({}, 2, "c", "e", false));
  // Closing has no endpoint of its own: it is the FillUpRoom form with "RC" added, so the two must
  // keep the same fields.
  ExpectPosted("FillUpRoom", {{"R_max", "2"}, {"C", "c"}, {"EC", "e"}, {"RC", "1"}},
               OPLUXRequests::CloseRoom({}, 2, "c", "e"));
  // Players are joined by semicolons and the parts of each by commas. Player b has no place, so
  // the score of 3 is dropped too and both parts become dashes.
  ExpectPosted("ReportRoomScore", {{"Rid", "room"}, {"rr", "a,1,10;b,-,-"}, {"EC", "e"}},
               OPLUXRequests::ReportRoomScore({}, "room", {{"a", 1, 10}, {"b", std::nullopt, 3}}, "e"));
  // The request to cancel is named by its id together with the endpoint it was sent to.
  ExpectPosted("CancelRandomSlot", {{"past_request_id", "abc"}, {"past_action_url", "RandomSlot"}},
               OPLUXRequests::CancelRandomSlot({}, "abc", "RandomSlot"));
  ExpectPosted("NotifyFriend", {{"O", "P-2"}, {"Rid", "room"}, {"C", "c"}},
               OPLUXRequests::NotifyFriend({}, "P-2", "room", "c"));
  ExpectPosted("QuickRace", {}, OPLUXRequests::QuickRace({}));
}

TEST_F(BattleBuildersTest, AConnectionReplyReachesTheCallerBoundToItsMode) {
  // The reply is scripted before the request runs. It mixes general fields such as "Room" and "O"
  // with clan war fields, and the checks below follow both kinds into the one typed object.
  fake->Script("ClanWarRandomSlot",
               Fake::Reply::Success(R"({"A":1,"Room":"w-1","O":"P-3","N":"Kel","CWCS":2.5,"OCN":"Owls"})"));
  ASSERT_TRUE(fake->DeclareFromTable("ClanWarRandomSlot", {{"CWENam", "spring"}}));
  std::optional<OPLUX::ClanWarsConnectionData> got;
  EXPECT_TRUE(Run(OPLUXRequests::GetClanWarRandomConnection(
      [&](const OPLUX::ClanWarsConnectionData& data) { got = data; }, false, "spring", false)));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->roomId, "w-1");
  EXPECT_FLOAT_EQ(got->clanScore, 2.5f);
  EXPECT_EQ(got->opponentId(), "P-3");
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(got->opponent(), nullptr);
  EXPECT_EQ(got->opponent()->clanName, "Owls");
}

TEST_F(BattleBuildersTest, GhostsLoadAndStoreAsPlainPostsAndOnlyAtWebAddresses) {
  TestSupport::LoopbackHttpServer store;
  std::vector<std::vector<std::pair<std::string, std::string>>> posted;
  // The fields are copied into a list of pairs and not a map, so the comparison below also notices
  // their order and any repeated key.
  store.Route("POST", "/ghosts/7", [&](const TestSupport::ReceivedRequest& request) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& field : request.FormFields()) fields.emplace_back(field.name, field.value);
    posted.push_back(fields);
    return TestSupport::ScriptedReply::Text(200, R"({"GV":0})", "application/json");
  });
  store.Start();

  std::optional<OPLUX::Ghost> ghost;
  auto load = OPLUXRequests::GetGhostData([&](const OPLUX::Ghost& g) { ghost = g; }, store.Url("/ghosts/7"));
  EXPECT_TRUE(Run(load));
  EXPECT_TRUE(ghost);
  EXPECT_TRUE(Run(OPLUXRequests::SetGhostData(store.Url("/ghosts/7"), std::string("{\"GV\":1}"))));
  // Has to stop the test when a post is missing, as the next lines index into the list.
  ASSERT_EQ(posted.size(), 2u);
  // No signature, request id or player: only the store's own field.
  EXPECT_EQ(posted[0], (std::vector<std::pair<std::string, std::string>>{{"V", "1"}}));
  EXPECT_EQ(posted[1], (std::vector<std::pair<std::string, std::string>>{{"AD", "{\"GV\":1}"}}));

  Quenthal::Testing::LogCapture log;
  // A local file, another network protocol and a path without a scheme. Each must fail with
  // exactly one logged error and without calling back.
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/g", "/ghosts/7"}) {
    SCOPED_TRACE(address);
    log.Clear();
    // The ghost from the successful load above would otherwise still be there and make the check
    // for none fail.
    ghost.reset();
    EXPECT_FALSE(Run(OPLUXRequests::GetGhostData([&](const OPLUX::Ghost& g) { ghost = g; }, address)));
    EXPECT_FALSE(ghost);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  }
  // Still the two posts from before, so the refused addresses led to no request at the store.
  EXPECT_EQ(posted.size(), 2u);
  // The scheme is compared without regard to case.
  EXPECT_TRUE(OPLUX::GhostStoreRequest::IsWebAddress("HTTPS://store.example/g"));
}

}  // namespace
