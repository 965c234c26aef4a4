// The world boss toured as a player taps it, headless, against the loopback
// game server: on the modes tours' save the session arrives, the hero
// valley's lair opens the world boss screen with the fight open, its fight
// button the hero selection, whose Fight button starts the fight against
// the session's dragon with the WeaponShield and its free fight; the start
// and the damage are told to the server; after the countdown the result
// goes back to the hub, where the screen opens again over the map. The lair
// needs the "world_bosses" bundle.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourGameServer.h"

namespace Quenthal {
namespace {

using Fake = TestSupport::GameServerFake;

TEST(WorldBossTour, TheScreenLeadsToTheDragonAndOpensAgainOverTheMapAfterTheFight) {
  const auto server = Testing::StartTourGameServer({"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward",
                                                    "GetWorldBossInfo", "StartWorldBossFight", "GetHighscores",
                                                    "ReportWorldBossFightResultAndGetHighscores"});
  Fake& game = *server;
  // Boss 1 for an hour, the WeaponShield with one free fight.
  game.Script("GetWorldBossInfo", Fake::Reply::Success(R"({"BType":1,"BRemTime":3600,"BFreeF":{"0":1},)"
                                                       R"("BFightersAmount":40,"BHeroesDmg":{},"BCurrentIndex":1})"));
  game.Script("StartWorldBossFight", Fake::Reply::Success());
  game.Script("ReportWorldBossFightResultAndGetHighscores",
              Fake::Reply::Success(R"({"BFreeF":{"0":0},"BHeroesDmg":{"0":0},"BFightersAmount":41})"));
  game.Script("GetHighscores", Fake::Reply::Success(
                                   R"({"Hs":[{"Id":"a","N":"Ysolde","S":52000,"Rk":1,"AvatarId":"3,2"},)"
                                   R"({"Id":"b","N":"Brannoc","S":31000,"Rk":2,"AvatarId":"-1"}],"Tot":2})"));

  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  Testing::GameProgramStart start{
      .executable = QUENTHAL_EXECUTABLE,
      .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "12000", "--ui-script",
               std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/world-boss-tour.txt"},
      .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(
      run.output, {"World boss: session boss 1, index 1, 3600s left", "Modes map: world boss",
                   "World boss screen: boss 1, fight open", "World boss: fight against boss 1 with WeaponShield",
                   "World boss: damage ", "Result: WorldBoss", "Result: leaving to Main_Scene",
                   "World boss screen: boss 1", "quit cleanly"}))
      << run.output;
  // The dragon and its arena come from the bundle shipped with the game.
  EXPECT_EQ(run.output.find("bundle is not loaded"), std::string::npos) << run.output;
  const auto starts = game.Exchanges("StartWorldBossFight");
  ASSERT_EQ(starts.size(), 1u) << run.output;
  EXPECT_EQ(starts[0].Field("HType"), "0");
  EXPECT_EQ(game.ExchangeCount("ReportWorldBossFightResultAndGetHighscores"), 1u) << run.output;
}

}  // namespace
}  // namespace Quenthal
