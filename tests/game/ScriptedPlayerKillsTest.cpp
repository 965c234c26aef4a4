// The soak's kills on a short run: the game killed at five moments of its
// way to story level 5 and started again on the same save each time.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::RunGameProgram;
using Quenthal::Testing::TempFolder;

// Each paid reward paid once over the kills, none lost, and the save's
// container loaded after every kill (the soak's own checks, which fail it).
TEST(ScriptedPlayerTest, FiveKillsOnTheWayToLevelFivePayEachRewardOnceAndLeaveTheSaveWhole) {
  // The soak's log goes to the temp directory: this one goes with the test.
  TempFolder temp;
  // Through a shell, for the soak's report on standard output; the soak
  // starts the game headless itself.
  const GameProgramRun run = RunGameProgram(
      {.executable = "/bin/sh",
       .args = {"-c", "exec \"$0\" \"$@\" >&2", QUENTHAL_SOAK, "--build", QUENTHAL_BUILD_DIR, "--level", "5",
                "--kills", "5", "--seed", "3"},
       .window = true,
       .environment = {{"TMPDIR", temp.Path().string()}}});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("soak: 5 kills, each reward paid once, the container loaded after each"),
            std::string::npos)
      << run.output;
}

}  // namespace
