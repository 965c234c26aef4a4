// The hero valley toured as a player taps it, headless, against the
// loopback game server, on the modes tours' save: its buildings open their
// screens over the map, the mythic forge below its level has the mentor name
// it, and the close button takes the map away; in a window it draws every
// picture it names.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourGameServer.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal {
namespace {

using Fake = TestSupport::GameServerFake;

TEST(ModesMapTour, TheBuildingsOpenTheirScreensOrNameTheirLevelAndTheMapCloses) {
  const auto server =
      Testing::StartTourGameServer({"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward", "GetWorldBossInfo"});
  Fake& game = *server;
  game.Script("GetWorldBossInfo", Fake::Reply::Success(
                                      R"({"BType":1,"BRemTime":7200,"BFreeF":{},"BFightersAmount":40,)"
                                      R"("BHeroesDmg":{},"BCurrentIndex":3})"));

  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  Testing::GameProgramStart start{
      .executable = QUENTHAL_EXECUTABLE,
      .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "4000", "--ui-script",
               std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/modes-map-tour.txt"},
      .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"Modes map: opened", "Modes map: world boss",
                                                 "Modes map: survival tower",
                                                 "Modes map: mythic forge locked until level 120",
                                                 "Modes map: colosseum", "Modes map: closed", "quit cleanly"}))
      << run.output;
}

// Drawn in a window, every picture of the map, its buildings and their
// houses' frames is found.
TEST(ModesMapTour, TheMapDrawsEveryPictureOfItsBuildingsAndHouses) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  const Testing::GameProgramRun run = Testing::RunGameProgram(
      {.executable = QUENTHAL_EXECUTABLE,
       .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "1500", "--ui-script",
                std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/modes-map-look.txt"},
       .window = true,
       .startFrom = save.Path()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"Window: 1280x720 pixels", "Modes map: opened", "quit cleanly"}))
      << run.output;
  // The renderer names each sprite it has no picture for, once.
  EXPECT_EQ(Testing::CountInOutput(run.output, "Sprite 'ModesMap/"), 0u) << run.output;
}

}  // namespace
}  // namespace Quenthal
