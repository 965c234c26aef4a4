// A colosseum run started from the command line, headless, on a fresh save
// whose tutorial is off: the run's hero and chain, the first perk choice
// with its full stats opened and closed, one perk picked, and a clean quit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameProgram.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::GameProgramStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(ColosseumTour, TheFirstPerkChoiceOpensItsStatsAndTakesOnePick) {
  const GameProgramStart start{QUENTHAL_EXECUTABLE,
                               {"--fight", "colosseum", "--seed", "7", "--frames", "1000", "--ui-script",
                                std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/colosseum-tour.txt"},
                               false,
                               true};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Colosseum: run of 250 opponents, week 0, hero ", "Perks: offered ",
                                        "click VARNManagers/UICamera/PopupsParent/VARNPopupPerks/Content/Perks/"
                                        "ButtonCheckFullStats",
                                        "ButtonCloseFullStats", "Perks: picked ", "quit cleanly"}));
}

}  // namespace
