// The clan screen toured as a player reaches it, headless, against the
// loopback game server, on a fresh save whose tutorial is off and whose
// guest has been asked for a name already: without a clan (the server
// answers "502") it opens on Join and its no-clan bar switches the view,
// and the chat button slides the side panel in and out; as the leader of a
// clan it opens on Members and its clan bar switches the view.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/HubTour.h"
#include "tests/support/GameServerFake.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

struct ClanTour {
  const char* name;
  const char* script;
  // The clan request's reply.
  Fake::Reply clan;
  std::vector<std::string> lines;
};

TEST(ClanTours, TheClanScreenAndThePanelAreReachedAsAPlayerReachesThem) {
  // The first guest the loopback server names is "g_1": the clan's leader.
  const ClanTour tours[] = {
      {"no clan", "clans-tour.txt", Fake::Reply::Failure("502"),
       {"Clan: none", "Hub: clans", "Clan screen: opened", "Clan view: Join", "Clan view: Create", "Clan view: Ranks",
        "Clan screen: closed", "Clan panel: shown", "Clan panel: hidden", "quit cleanly"}},
      {"a clan", "clan-member-tour.txt",
       Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","MCt":12,"Dons":{"CU_HP":600},)"
                            R"("CLD":{"Id":"g_1","N":"Leader","CPos":"leader"}})"),
       {"Clan: C-7", "Hub: clans", "Clan screen: opened", "Clan view: Members", "Clan view: Ranks",
        "Clan view: Create", "Clan screen: closed", "quit cleanly"}},
  };
  for (const ClanTour& tour : tours) {
    SCOPED_TRACE(tour.name);
    Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
               ShippedConfigValue("OPLUX", "sessionSecret")});
    game.Declare("StartSession", {Fake::FormKind::Session, {}});
    game.Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
    game.Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":5000}})"));
    for (const char* endpoint :
         {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward", "GetClanInfo", "GetPlayerProfile"})
      ASSERT_TRUE(game.DeclareAnyValuesFromTable(endpoint)) << endpoint;
    game.Script("GetClanInfo", tour.clan);

    GameProgramStart start = HubTourStart(tour.script, 1400);
    start.tutorialOff = true;
    start.deviceInts = {{"EnterNameWasShowed", 1}};
    start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, tour.lines)) << run.output;
  }
}

}  // namespace
}  // namespace Quenthal::Testing
