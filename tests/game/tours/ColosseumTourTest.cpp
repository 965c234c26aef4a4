// The colosseum toured as a player taps it, headless and offline, on the
// modes tours' save: the hero valley's colosseum opens the colosseum screen
// with the week's hero and its free entry, whose Fight button starts a run;
// auto battle wins the fights up to the first perk choice, one perk is
// picked, and the idle hero falls; the result goes back to the hub, where the
// screen opens again over the map until the back key closes it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal {
namespace {

TEST(ColosseumTour, TheScreenStartsARunWithItsFreeEntryAndOpensAgainOverTheMap) {
  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  Testing::GameProgramStart start{
      .executable = QUENTHAL_EXECUTABLE,
      .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "14000", "--ui-script",
               std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/colosseum-tour.txt"},
      .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", std::nullopt}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(
      run.output, {"Modes map: colosseum", "Colosseum: opened, week 0, hero WeaponShield, free 1",
                   "Colosseum: run started with a free entry", "Colosseum: perk choice after 3 victories",
                   "Perks: picked ", "Colosseum: score 3 reported", "Result: RealTimePvPFriendly won",
                   "Result: leaving to Main_Scene",
                   // Back over the map, the free entry spent: the paid ones at their price.
                   "Colosseum: opened, week 0, hero WeaponShield, paid 3 at 50", "Modes map: opened",
                   "Colosseum: closing", "quit cleanly"}))
      << run.output;
}

// Drawn in a window, every picture the world boss and colosseum screens
// name is found.
TEST(ColosseumTour, TheModeScreensDrawEveryPictureTheyName) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::TempFolder save;
  ASSERT_TRUE(Testing::BuildModesSave(save.Path()));
  Testing::GameProgramStart start{
      .executable = QUENTHAL_EXECUTABLE,
      .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", "2500", "--ui-script",
               std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/mode-screens-look.txt"},
      .window = true,
      .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", std::nullopt}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"Window: 1280x720 pixels", "World boss screen: boss 0",
                                                 "Colosseum: opened", "Colosseum: closing", "quit cleanly"}))
      << run.output;
  // The renderer names each sprite it has no picture for, once.
  EXPECT_EQ(Testing::CountInOutput(run.output, "Sprite 'WorldBoss/"), 0u) << run.output;
  EXPECT_EQ(Testing::CountInOutput(run.output, "Sprite 'Colosseum/"), 0u) << run.output;
}

}  // namespace
}  // namespace Quenthal
