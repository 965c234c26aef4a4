// The survival tower toured as a player taps it, headless and offline, on
// the modes tours' save: the tower over the modes map, the hero picker's
// Fight spending a ticket on a climb of floor 1, the wave that beats the idle
// hero, the tower back over the map after the fight with one ticket fewer,
// and the floor leaderboard opened and closed from it; in a window the
// tower screen draws every picture it names.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal {
namespace {

TEST(SurvivalTowerTour, ATicketClimbsTheFirstFloorAndTheLeaderboardOpensFromTheTower) {
  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  const Testing::GameProgramRun run = Testing::RunGameProgram(
      {.executable = QUENTHAL_EXECUTABLE,
       .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "9000", "--ui-script",
                std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/survival-tower-tour.txt"},
       .startFrom = save.Path()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(
      run.output, {"Modes map: survival tower", "Survival tower: opened, floor 1, tickets 3/3",
                   "Survival tower: fight on floor 0 with ", "Survival tower: wave of 50, 3 at once",
                   "Result: SurvivalTower lost", "Scene change: done in Main_Scene",
                   "Survival tower: opened, floor 1, tickets 2/3",
                   "Leaderboard: survival:floor around the player, world", "quit cleanly"}))
      << run.output;
}

// Drawn in a window, every picture of the tower screen is found.
TEST(SurvivalTowerTour, TheTowerScreenDrawsEveryPictureItNames) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  const Testing::GameProgramRun run = Testing::RunGameProgram(
      {.executable = QUENTHAL_EXECUTABLE,
       .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "1500", "--ui-script",
                std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/survival-tower-look.txt"},
       .window = true,
       .startFrom = save.Path()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"Window: 1280x720 pixels", "Survival tower: opened", "quit cleanly"}))
      << run.output;
  // The renderer names each sprite it has no picture for, once.
  EXPECT_EQ(Testing::CountInOutput(run.output, "Sprite 'ModesTower/"), 0u) << run.output;
}

}  // namespace
}  // namespace Quenthal
