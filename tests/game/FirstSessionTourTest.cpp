// A new player's first session played as they tap it, headless, on a fresh
// save with the tutorial on: the first fight won by its keys, the hero's
// name, the mentor's hero choice, then the hub's first hint, whose
// highlighted story map button, first level and summary Fight each take the
// player's tap through the mentor's cover, into the first story fight; then
// the two story fights that fill the first chest, whose hint gives the
// result screen's keys back for the chest's opening and the way to the hub.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProgram.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(FirstSessionTour, TheFirstHintsLeadThroughTheStoryFightsToTheFirstChestAndBackToTheHub) {
  const std::string ui = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/";
  const GameProgramRun run = RunGameProgram(
      {QUENTHAL_EXECUTABLE,
       {"--seed", "7", "--ui-script", ui + "first-session-tour.txt", "--script", ui + "first-session-keys.txt"}});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"won at frame", "Scene change: from CharacterCreationScene to Main_Scene",
                                        "Hub: story map", "Story level 0: tutorial fight", "Summary: fight",
                                        "Scene change: from Main_Scene to FightScene",
                                        "chest 100/100 (Regular)", "Tutorial: back key held from the result screen",
                                        "chest widget: Regular 0/100", "Result: leaving to Main_Scene",
                                        "Scene change: done in Main_Scene", "quit cleanly"}))
      << run.output;
}

}  // namespace
