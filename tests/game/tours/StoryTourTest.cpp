// The story loop toured as a player taps it, headless: the hub, the story
// map, the first level with its boss, the summary, the fight, the result
// screen and back to the hub, on a save whose tutorial is switched off.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/GameProgram.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

// The game's own program, headless, seed 7, on a fresh save whose tutorial is off.
GameProgramRun RunGame(std::vector<std::string> extra) {
  extra.insert(extra.begin(), {"--seed", "7"});
  return RunGameProgram({QUENTHAL_EXECUTABLE, std::move(extra), false, true});
}

GameProgramRun RunTour(const std::string& tour) {
  return RunGame({"--scene", "Main_Scene", "--frames", "10800", "--ui-script", tour});
}

// The rest of the result line after `prefix`, or none.
std::string LineAfter(const std::string& output, const std::string& prefix) {
  const size_t at = output.find(prefix);
  if (at == std::string::npos) return {};
  const size_t from = at + prefix.size();
  return output.substr(from, output.find('\n', from) - from);
}

// A won fight shows the rewards it paid, borrowed from the run's one icon pool.
void ExpectIconsOnAWin(const std::string& result, const std::string& output) {
  if (result.rfind("won", 0) != 0) return;
  EXPECT_EQ(result.find("icons none"), std::string::npos) << result << "\n" << output;
  EXPECT_NE(result.find("icons "), std::string::npos) << result;
}

TEST(StoryTour, TheLoopFromTheHubThroughAFightAndItsResultEndsBackOnTheHub) {
  const GameProgramRun run = RunTour(std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/story-tour.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {
      "Hub: story map",
      "Story map: map 1, ascend level 0, frontier 0",
      "Story level 0: boss, then summary",
      "Summary: level 0, ",
      "Summary: fight",
      "Scene change: from Main_Scene to FightScene",
      "Fight result: ",
      "Result: ArenaBattle ",
      "Result: leaving to Main_Scene",
      "Scene change: done in Main_Scene",
      "quit cleanly",
  }));
  ExpectIconsOnAWin(LineAfter(run.output, "Result: ArenaBattle "), run.output);
}

// The sandbox goes straight from the start to the fight, past the hub, and
// seed 7 wins it; its result shows no currency it does not pay.
TEST(StoryTour, AWonSandboxFightShowsNoIconForGoldItDoesNotPay) {
  const GameProgramRun run = RunGame({"--fight", "quick-bot", "--frames", "3000"});
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string result = LineAfter(run.output, "Result: QuickMatch ");
  ASSERT_EQ(result.rfind("won", 0), 0u) << "seed 7 wins the sandbox fight: " << result << "\n" << run.output;
  // A fresh save's quick fight pays no gold: no "+0" icon stands there.
  EXPECT_NE(result.find("icons none"), std::string::npos) << result;
}

}  // namespace
