// The world boss toured as a player taps it, headless, against the loopback
// game server: on a save past the world boss's unlock level the session
// arrives, the modes map's world boss lair opens the world boss screen, its
// fight button the hero selection, whose Fight button starts the fight
// against the session's dragon with a hero that has free fights; the start
// is told to the server, and its answer takes one of the hero's free fights.
// The lair needs the "world_bosses" bundle.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourGameServer.h"
#include "tests/support/TourSave.h"

namespace Quenthal {
namespace {

using Fake = TestSupport::GameServerFake;

TEST(WorldBossTour, TheSessionArrivesAndThePickedHeroFightsTheDragon) {
  const auto server = Testing::StartTourGameServer(
      {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward", "GetWorldBossInfo", "StartWorldBossFight"});
  Fake& game = *server;
  // Boss 1 for two hours; the WeaponShield has no free fight left, the
  // Archer one by its entry, the others one each by having none.
  game.Script("GetWorldBossInfo", Fake::Reply::Success(
                                      R"({"BType":1,"BRemTime":7200,"BFreeF":{"0":0,"4":1},"BFightersAmount":40,)"
                                      R"("BHeroesDmg":{"0":5200},"BCurrentIndex":3})"));
  game.Script("StartWorldBossFight", Fake::Reply::Success());

  Testing::TempFolder save;
  // Past the world boss's level.
  ASSERT_TRUE(Testing::BuildTourSave(save.Path(), 45));
  const std::string script = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/world-boss-tour.txt";
  Testing::GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                                  .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "4000", "--ui-script",
                                           script},
                                  .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"World boss: session boss 1, index 3, 7200s left",
                                                 "Modes map: world boss", "World boss: fight against boss 1 with Archer",
                                                 "World boss: Archer has 0 free fights left", "quit cleanly"}))
      << run.output;
  // The dragon and its arena come from the bundle shipped with the game.
  EXPECT_EQ(run.output.find("bundle is not loaded"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("fight against boss 1 with WeaponShield"), std::string::npos) << "it has no free fight";
  ASSERT_EQ(game.ExchangeCount("StartWorldBossFight"), 1u) << run.output;
}

}  // namespace
}  // namespace Quenthal
