// The clan screen toured as a player reaches it, headless, against the
// loopback game server, on a fresh save whose tutorial is off and whose
// guest has been asked for a name already: without a clan (the server
// answers "502") it opens on Join and its no-clan bar switches the view,
// and the chat button slides the side panel in and out; as the leader of a
// clan it opens on Members and its clan bar switches the view.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/GameUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/game/tours/HubTour.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/HubBoot.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

// One row of the table for the first test: the reply decides whether the player has a clan, and
// the script and the expected lines must fit that reply.
struct ClanTour {
  const char* name;
  // The name of the UI script handed to HubTourStart.
  const char* script;
  // The clan request's reply.
  Fake::Reply clan;
  // What the run's output must hold, in this order. The last entry in both rows is "quit cleanly",
  // so a script that stalls before its quit step fails the row.
  std::vector<std::string> lines;
};

// A save holding `diamonds`, written to `folder` as the game keeps it; the
// start that takes it up switches the tutorial off and says the guest was
// asked for a name.
::testing::AssertionResult SaveWithDiamonds(const std::filesystem::path& folder, int32_t diamonds, float gold = -1) {
  // The preferences database lies inside the data folder, so one folder carries the whole state
  // and a later run can take it up through startFrom.
  Engine::TestHost host({.frameTime = 1.0f / 60, .preferencesPath = (folder / "prefs.sqlite").string(),
                         .dataFolder = folder});
  // The hub comes first: the core host is built on a host that has already reached it, and the
  // game state asked for below is null-checked rather than assumed.
  if (!ReachHub(host)) return ::testing::AssertionFailure() << "the hub was not reached";
  ShippedCoreHost core(host);
  if (!core.Started()) return ::testing::AssertionFailure() << "the core did not start";
  // The flag is static, so it belongs to the process and not to this host. It is off while the
  // values are set and saved, and the last step turns it on for whatever runs next.
  SharedManager::IsOfflineGameMode = false;
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return ::testing::AssertionFailure() << "no game state";
  shared->SetDiamonds(diamonds, "test");
  // A negative amount, the default, means the gold is left as the new game has it, while 0 would
  // be written. SaveWithDiamonds(path, 1000) touches diamonds alone; SaveWithDiamonds(path, 0,
  // 150) sets 0 diamonds and 150 gold.
  if (gold >= 0) shared->SetGold(gold, "test");
  // Save only starts the work. The host has to keep running until IsSaving turns false, or the
  // folder could be handed on with the save half done. The lambda fetches the manager anew at
  // every check.
  VARNSaveLoadManager::Instance().Save();
  if (!TestSupport::RunUntilNet(host, [] { return !VARNSaveLoadManager::Instance().IsSaving(); }))
    return ::testing::AssertionFailure() << "the save did not finish";
  // One more second of game time, about sixty frames at this frame time, passes before the
  // preferences are written out. Both must happen while the host still exists, since it names the
  // file they go to.
  host.StepSeconds(1.0);
  Engine::PlayerPrefs::Save();
  SharedManager::IsOfflineGameMode = true;
  return ::testing::AssertionSuccess();
}

// The loopback game server of the clan tours: a session, the app info and
// the clan endpoints.
void DeclareClanServer(Fake& game, const std::string& info = R"({"Config":{"EndOfTime":5000}})") {
  // The session and the application info are declared with their own form kinds; the endpoints in
  // the loop below take their forms from the fake's table, with any values accepted.
  game.Declare("StartSession", {Fake::FormKind::Session, {}});
  game.Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
  // The default info is the smallest the tours use. The clan-wars tours pass a longer one through
  // the same parameter, so the endpoint is scripted in one place.
  game.Script("GetApplicationInfo", Fake::Reply::Success(info));
  // ASSERT_TRUE needs a function returning void, and a failure leaves this helper alone: the
  // calling test is marked failed but runs on. An endpoint a tour newly reaches belongs in this
  // list, or in a declaration of the test's own as with GetHeroesTrophies.
  for (const char* endpoint : {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward", "GetClanInfo",
                               "GetPlayerProfile", "GetClans", "GetFilteredClans", "CreateClan", "JoinClan",
                               "GetClanRanking", "GetClanBossRanking", "DonateClanUpgrade"})
    ASSERT_TRUE(game.DeclareAnyValuesFromTable(endpoint)) << endpoint;
}

// Plays the real program once for each row and judges it by its exit status and its output. Both
// rows share the server set-up and differ in the script, the clan reply and the expected lines.
TEST(ClanTours, TheClanScreenAndThePanelAreReachedAsAPlayerReachesThem) {
  // The first guest the loopback server names is "g_1": the clan's leader.
  const ClanTour tours[] = {
      {"no clan", "clans-tour.txt", Fake::Reply::Failure("502"),
       {"Clan: none", "Hub: clans", "Clan screen: opened", "Clan view: Join", "Clan view: Create", "Clan view: Ranks",
        "Clan screen: closed", "Clan panel: shown", "Clan panel: hidden", "quit cleanly"}},
      {"a clan", "clan-member-tour.txt",
       Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12,"Dons":{"CU_HP":600},)"
                            R"("CLD":{"Id":"g_1","N":"Leader","CPos":"leader"},)"
                            R"("COFF":[{"Id":"g_2","N":"Elder","CPos":"officer","USt":1,"Ulvl":5000,)"
                            R"("AvatarId":"-3,0,6"}]})"),
       {"Clan: C-7", "Hub: clans", "Clan screen: opened", "Clan view: Members", "Clan members: 2 rows",
        "Clan view: Ranks", "Clan ranking: Xp, country, 2 clans", "Clan view: Create", "Clan screen: closed",
        "quit cleanly"}},
  };
  // The server is built inside the loop, so guest naming starts over at "g_1" for the second row,
  // whose clan reply names that guest as its leader.
  for (const ClanTour& tour : tours) {
    SCOPED_TRACE(tour.name);
    // The application id, code and session secret are read from the shipped configuration instead
    // of being written out here, so a change to that configuration needs no change in the test.
    Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
               ShippedConfigValue("OPLUX", "sessionSecret")});
    DeclareClanServer(game);
    // For the clan row the expected "2 rows" comes from the people listed, one under CLD and one
    // under COFF, not from MCt, which says 12.
    game.Script("GetClanInfo", tour.clan);
    game.Script("GetClans", Fake::Reply::Success(R"({"Cs":[]})"));
    // Two clans are listed under Hs, which gives the "2 clans" of the ranking line in the second
    // row.
    game.Script("GetClanRanking",
                Fake::Reply::Success(R"({"Hs":[{"CId":"C-7","CN":"Wolves","MCt":12},{"CId":"c-8","CN":"Ravens","MCt":9}],)"
                                     R"("Tot":2})"));

    // The number is the run's frame limit. It has to exceed the frames the script needs, because
    // steps still left at the last frame make the program end with status 1.
    GameProgramStart start = HubTourStart(tour.script, 1400);
    start.deviceInts = {{"EnterNameWasShowed", 1}};
    // The channel server's variable is given no value, as no such server takes part in these
    // tours; the chat tour puts its own server's address there.
    start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, tour.lines)) << run.output;
  }
}

// Founds a clan from a save prepared with the exact price, then checks both the output and the
// name the server was sent.
TEST(ClanTours, AClanIsFoundedWithANameABadgeAndACountryFor1000Diamonds) {
  TempFolder save;
  // 1000 diamonds are just enough for the price in the expected line "Clan created: c-21 for 1000
  // diamonds".
  ASSERT_TRUE(SaveWithDiamonds(save.Path(), 1000));
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  DeclareClanServer(game);
  // Replies to an endpoint are handed out in the order they are scripted. This first one makes the
  // player clanless at start-up, so it must stay ahead of the four below, which describe the
  // founded clan.
  game.Script("GetClanInfo", Fake::Reply::Failure("502"));
  // The reply to the founding is an empty object, so the id c-21 in the expected output can come
  // only from the clan info asked for afterwards.
  game.Script("CreateClan", Fake::Reply::Success("{}"));
  for (int i = 0; i < 4; ++i)
    game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"c-21","CN":"Tour Knights","MCt":1,)"
                                                    R"("CLD":{"Id":"g_1","N":"Leader","CPos":"leader"}})"));
  GameProgramStart start = HubTourStart("clan-create-tour.txt", 1800);
  // The run takes up the prepared save from this folder, so the TempFolder has to live until the
  // run is over.
  start.startFrom = save.Path();
  start.deviceInts = {{"EnterNameWasShowed", 1}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  // The typed step is looked for in two pieces because the frame number stands between them. The
  // country line likewise stops before its value, which the test leaves open.
  EXPECT_TRUE(LinesInOrder(run.output, {"Clan: none", "Clan view: Create", "UI script: frame", "type Tour Knights",
                                        "Clan badge chosen: 0;0;0", "Clan country chosen: ", "Clan created: c-21 for 1000 diamonds",
                                        "Clan view: Members", "quit cleanly"}))
      << run.output;
  // The check comes before back(), which is undefined on an empty list. It asserts rather than
  // expects, so the test stops here if no request was sent.
  ASSERT_FALSE(game.Exchanges("CreateClan").empty());
  EXPECT_EQ(game.Exchanges("CreateClan").back().Field("CN"), "Tour Knights");
}

// Starts without a clan and joins the first of two suggested ones.
TEST(ClanTours, AClanIsJoinedFromTheSuggestionsWithTheJoinBonus) {
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  DeclareClanServer(game);
  game.Script("GetClanInfo", Fake::Reply::Failure("502"));
  // Two clans are offered, matching "2 clans (suggestions)". The script joins c-31, and the
  // request is checked for that id at the end.
  game.Script("GetClans", Fake::Reply::Success(R"({"Cs":[{"CId":"c-31","CN":"Wolves","CT":2,"MCt":12,"CB":"2;0;7"},)"
                                               R"({"CId":"c-32","CN":"Ravens","CT":1,"MCt":40,"CRst":"500"}]})"));
  // This reply carries the joined clan itself: the 12 members of the suggestion have become 13,
  // and the leader is g_9, so the player enters as an ordinary member. No further clan info is
  // scripted for after the join.
  game.Script("JoinClan", Fake::Reply::Success(R"({"CId":"c-31","CN":"Wolves","MCt":13,)"
                                               R"("CLD":{"Id":"g_9","N":"Leader","CPos":"leader"}})"));
  GameProgramStart start = HubTourStart("clan-join-tour.txt", 1800);
  start.deviceInts = {{"EnterNameWasShowed", 1}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Clan: none", "Clan view: Join", "Clan list: 2 clans (suggestions)",
                                        "Clan join: c-31 joined", "Clan view: Members", "quit cleanly"}))
      << run.output;
  ASSERT_FALSE(game.Exchanges("JoinClan").empty());
  EXPECT_EQ(game.Exchanges("JoinClan").back().Field("CId"), "c-31");
}

// Starts as a clan member with gold in hand and buys one step of a clan upgrade.
TEST(ClanTours, AClanUpgradeTakesATierOfPointsForGold) {
  TempFolder save;
  // 150 gold covers the one donation of 100 gold that the script makes, but not a second.
  ASSERT_TRUE(SaveWithDiamonds(save.Path(), 0, 150));
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  DeclareClanServer(game);
  // The player is the loopback server's first or second guest, as the save was made: both may donate.
  for (int i = 0; i < 3; ++i)
    game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":2,"Dons":{"CU_HP":600},)"
                                                    R"("CLD":{"Id":"g_1","N":"Leader","CPos":"leader","DDon":500},)"
                                                    R"("COFF":[{"Id":"g_2","N":"Elder","CPos":"officer","DDon":500}]})"));
  game.Script("DonateClanUpgrade", Fake::Reply::Success("{}"));
  GameProgramStart start = HubTourStart("clan-upgrade-tour.txt", 1400);
  start.startFrom = save.Path();
  start.deviceInts = {{"EnterNameWasShowed", 1}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Clan: C-7", "Clan view: Upgrades",
                                        "Clan donate: CU_DMG 10 points for 100 gold", "Clan screen: closed",
                                        "quit cleanly"}))
      << run.output;
  ASSERT_FALSE(game.Exchanges("DonateClanUpgrade").empty());
  EXPECT_EQ(game.Exchanges("DonateClanUpgrade").back().Field("Upg"), "CU_DMG");
}

// One long walk through the clan screen's views in a single run. The replies queued below have to
// last for all of it, which is why several are scripted more than once.
TEST(ClanTours, ALeaderChallengesAnElderFromHisCardRanksTheClansSeesTheRaidAndDonates) {
  TempFolder save;
  ASSERT_TRUE(SaveWithDiamonds(save.Path(), 0, 150));
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  DeclareClanServer(game);
  // The save's start makes the player the server's second guest, the leader;
  // the first guest is a member who may donate too, whichever the player is.
  for (int i = 0; i < 6; ++i)
    game.Script("GetClanInfo",
                Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":2,"Dons":{"CU_HP":600},)"
                                     R"("CLD":{"Id":"g_2","N":"Leader","CPos":"leader","DDon":500},)"
                                     R"("COFF":[{"Id":"g_9","N":"Elder","CPos":"officer","USt":1,"Ulvl":5000}],)"
                                     R"("CMEM":[{"Id":"g_2","N":"Leader","CPos":"leader","DDon":500},)"
                                     R"({"Id":"g_1","N":"Member","CPos":"member","DDon":500}],)"
                                     R"("FightBoss":true,"Boss":{"lvl":3,"type":"1","hp":80,"mbs":{"g_2":12.5,"g_9":7}}})"));
  // The friendly fight's hero picker asks for the heroes' trophies.
  ASSERT_TRUE(game.DeclareAnyValuesFromTable("GetHeroesTrophies"));
  // The Invite asks whether the elder is still online before challenging.
  for (int i = 0; i < 2; ++i)
    game.Script("GetPlayerProfile",
                Fake::Reply::Success(R"({"PP":{"Id":"g_9","N":"Elder"},)"
                                     R"("CUP":{"Id":"g_9","N":"Elder","CPos":"officer","USt":1,"Ulvl":5000}})"));
  // The country tab, then the world tab.
  for (int i = 0; i < 2; ++i)
    game.Script("GetClanRanking", Fake::Reply::Success(R"({"Hs":[{"CId":"C-7","CN":"Wolves","MCt":2}],"Tot":1})"));
  game.Script("DonateClanUpgrade", Fake::Reply::Success("{}"));
  GameProgramStart start = HubTourStart("clan-life-tour.txt", 2400);
  start.startFrom = save.Path();
  start.deviceInts = {{"EnterNameWasShowed", 1}};
  // Raids open at any team power here.
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"},
                       {"QUENTHAL_CLOUD_SERVER", std::nullopt},
                       {"QUENTHAL_REMOTE_PARAMETERS", "_GAME_CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER=0"}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  // The member count is traced from the clan reply: CLD gives g_2, COFF gives g_9, and CMEM gives
  // g_2 again and g_1. Those are four entries but three different ids, hence "3 rows". The boss
  // line takes its level from "lvl":3.
  EXPECT_TRUE(LinesInOrder(run.output, {"Clan: C-7", "Clan view: Members", "Clan members: 3 rows", "Profile card: g_9",
                                        "PvP search: shown", "PvP search: hidden", "Clan view: Ranks",
                                        "Clan ranking: Xp, world, 1 clans",
                                        "Clan view: Raids", "Clan raids: boss level 3, free", "Clan view: Upgrades",
                                        "Clan donate: CU_DMG 10 points for 100 gold", "Clan screen: closed",
                                        "quit cleanly"}))
      << run.output;
}

// The clan-wars tours' server: a clan at war whose donations reach the
// threshold, the application information of `week` and a battleground of
// that week holding `lines`.
void DeclareClanWarsServer(Fake& game, int week, const std::string& lines) {
  // These endpoints belong to the clan wars alone. They are declared before any reply is scripted
  // for them, the order kept throughout this file.
  for (const char* endpoint : {"GetClanBattleground", "SetCharacterBattleground", "StartFight", "GetLastBattleResults"})
    ASSERT_TRUE(game.DeclareAnyValuesFromTable(endpoint)) << endpoint;
  // PointsConfig is a string that itself holds JSON, so its inner quotes are escaped while the
  // outer ones are not. The week is spliced in as a bare number.
  const std::string info = R"({"Config":{"EndOfTime":5000,"EndOfTimeDaily":5000,"TpClanWars":{"WE":)" + std::to_string(week) +
                           R"(,"EndOfTime":5000,"DonThreshold":100,)"
                           R"("PointsConfig":"{\"win_fight_pts\":3,\"no_match\":1,\"win_line_pts\":10}"}}})";
  DeclareClanServer(game, info);
  // The clan's donations are 600 against the DonThreshold of 100 above, so it clears the
  // threshold.
  game.Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12,"Dons":{"CU_HP":600},)"
                                                  R"("CLD":{"Id":"g_1","N":"Leader","CPos":"leader"}})"));
  // The battleground carries the same week as the application info, both from one parameter, so
  // the two cannot drift apart. `lines` is pasted in as it stands and must be a JSON object keyed
  // by line number, or "{}" for none.
  const std::string battleground = R"({"CId":"C-7","CN":"Wolves","CWLP":[0,3,0,2,0],"EnemyCN":"Ravens",)"
                                   R"("CWOLP":[0,1,0,0,0],"EnemyCId":"C-9","CWI":)" +
                                   std::to_string(week) + R"(,"CWLInfo":)" + lines + "}";
  for (int i = 0; i < 4; ++i) game.Script("GetClanBattleground", Fake::Reply::Success(battleground));
}

// The week passed to the server sets the phase: the tests expect Preparation for week 7 and Fights
// for week 8.
TEST(ClanTours, AClanWarsHeroIsPlacedOnALineOnAPreparationDay) {
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  DeclareClanWarsServer(game, 7, "{}");
  game.Script("SetCharacterBattleground",
              Fake::Reply::Success(R"({"CWLInfo":{"0":[{"Id":"g_2","HeroType":0,"Power":120,"Fought":0}]}})"));
  GameProgramStart start = HubTourStart("clan-wars-tour.txt", 1800);
  start.deviceInts = {{"EnterNameWasShowed", 1}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Clan: C-7", "Clan view: ClanWars", "Clan wars: Preparation, week 7",
                                        "Clan wars: line 0 hero WeaponShield", "quit cleanly"}))
      << run.output;
  // Exactly one request is demanded, so a placement sent twice fails the test; the same check
  // makes back() valid.
  ASSERT_EQ(game.Exchanges("SetCharacterBattleground").size(), 1u);
  EXPECT_EQ(game.Exchanges("SetCharacterBattleground").back().Field("ChTP"), "0@0");
}

TEST(ClanTours, AClanWarsLineIsFoughtOnAFightDay) {
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  DeclareClanWarsServer(game, 8, R"({"0":[{"Id":"g_2","HeroType":0,"Power":120,"Fought":0}]})");
  // The opponent's party: one hero of the class the server names.
  const Engine::JsonReadResult roster = Engine::JsonReader::Parse(SharedManager::GetDefaultSaveCharactersData());
  // Guards the [0] below: text that does not parse, is not an array or is empty stops the test
  // here.
  ASSERT_TRUE(roster.ok && roster.value.IsArray() && !roster.value.Empty());
  const Engine::JsonValue& hero = roster.value[0];
  // The class goes into StartFight's OppType, so it is read from the very hero put in the party. A
  // hero without the field counts as class 0.
  const int32_t heroClass = hero.Find("Class") ? hero.Find("Class")->AsInt() : 0;
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  party.Append(hero);
  // The party is encoded with the game's own function. The result is optional, so it is asserted
  // before it is dereferenced for the profile.
  const std::optional<std::string> encoded = GameUtils::CharacterJson_Encode(party.ToJson());
  ASSERT_TRUE(encoded);
  // "p-77" must equal the Id in the profile below. The closing "}}" ends both CWFI and the outer
  // object, after the class number.
  game.Script("StartFight", Fake::Reply::Success(R"({"CWFI":{"OppId":"p-77","OppLine":0,"OppType":)" +
                                                 std::to_string(heroClass) + "}}"));
  Engine::JsonValue profile = Engine::JsonValue::MakeObject();
  Engine::JsonValue pp = Engine::JsonValue::MakeObject();
  pp.Set("Id", "p-77");
  pp.Set("N", "Raven Archer");
  Engine::JsonValue ud = Engine::JsonValue::MakeObject();
  // The profile nests as PP, then UD, then CD, and is built from the inside out: each object is
  // filled before it is moved into its parent and is not used again.
  ud.Set("CD", *encoded);
  pp.Set("UD", std::move(ud));
  profile.Set("PP", std::move(pp));
  // The first answers the player's own profile at start-up, the second the opponent's.
  for (int i = 0; i < 2; ++i) game.Script("GetPlayerProfile", Fake::Reply::Success(profile.ToJson()));
  GameProgramStart start = HubTourStart("clan-wars-fight-tour.txt", 2400);
  // The rules were read on an earlier day.
  start.deviceInts = {{"EnterNameWasShowed", 1}, {"ClanWarsInfo", 1}};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  // The opponent's name here is the N of the scripted profile, so the line shows that the profile
  // was read. The run is followed as far as the loaded fight scene, not to a result.
  EXPECT_TRUE(LinesInOrder(run.output, {"Clan: C-7", "Clan wars: Fights, week 8",
                                        "Clan wars: line 0 fight against Raven Archer",
                                        "Scene change: done in FightScene", "quit cleanly"}))
      << run.output;
  ASSERT_FALSE(game.Exchanges("StartFight").empty());
  EXPECT_EQ(game.Exchanges("StartFight").back().Field("Line"), "0");
}

}  // namespace
}  // namespace Quenthal::Testing
