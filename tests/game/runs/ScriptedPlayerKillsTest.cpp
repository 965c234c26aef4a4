// The soak's kills on a short run: the game killed at five moments of its
// way to story level 5 and started again on the same save each time.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;
using Quenthal::Testing::TempFolder;

// The soak's own log ends with the temp folder: its last lines go with a failure.
std::string LogTail(const TempFolder& temp, size_t lines) {
  std::ifstream in(temp.Path() / "quenthal-soak-5.log");
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  std::ostringstream tail;
  tail << "\n--- the soak's log, last lines ---\n";
  for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) tail << all[i] << "\n";
  return tail.str();
}

// Each paid reward paid once over the kills, none lost, and the save's
// container loaded after every kill (the soak's own checks, which fail it).
// Seed 5 kills once after the second scripted fight's result was stored and
// before the first chest's lesson: the rerun must go on from there. The
// moments are counted in log lines after the set-up, so a line added to the
// start moves them and can call for another seed.
TEST(ScriptedPlayerTest, FiveKillsOnTheWayToLevelFivePayEachRewardOnceAndLeaveTheSaveWhole) {
  // The soak's log goes to the temp directory: this one goes with the test.
  TempFolder temp;
  // Through a shell, for the soak's report on standard output. As a window
  // run: no "--headless" for the soak, which starts the game headless itself
  // (and drops the display) on every run.
  const GameProgramRun run = RunGameProgram(
      {.executable = "/bin/sh",
       .args = {"-c", "exec \"$0\" \"$@\" >&2", QUENTHAL_SOAK, "--build", QUENTHAL_BUILD_DIR, "--level", "5",
                "--kills", "5", "--seed", "5"},
       .window = true,
       .environment = {{"TMPDIR", temp.Path().string()}},
       .timeoutSeconds = 600});
  const std::string tail = LogTail(temp, 80);
  EXPECT_FALSE(run.timedOut) << run.output << tail;
  EXPECT_EQ(run.status, 0) << run.output << tail;
  EXPECT_TRUE(LinesInOrder(run.output, {"killed", "at tutorial step FightAndInventoryStep_SecondFight",
                                        "soak: 5 of 5 kills checked: each reward paid once, the container loaded "
                                        "after each"}))
      << tail;
}

}  // namespace
