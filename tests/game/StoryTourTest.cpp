// The story loop toured as a player taps it, headless: the hub, the story
// map, the first level with its boss, the summary, the fight, the result
// screen and back to the hub, on a save whose tutorial is switched off.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/device/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::TempFolder;

struct TourRun {
  int status = -1;
  std::string output;
};

// The game's own program, headless, seed 7, on a fresh save whose tutorial is off.
TourRun RunGame(std::vector<std::string> extra) {
  TempFolder data;
  {
    Engine::PreferenceStore prefs((data / "prefs.sqlite").string());
    prefs.SetInt("is_tutorial_disabled", 1);
    EXPECT_TRUE(prefs.Commit());
  }
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    setenv("QUENTHAL_DATA", data.Path().c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::vector<std::string> args = {QUENTHAL_EXECUTABLE, "--headless", "--seed", "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  TourRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

TourRun RunTour(const std::string& tour) {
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
  const TourRun run = RunTour(std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/story-tour.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> steps = {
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
  };
  size_t at = 0;
  for (const std::string& step : steps) {
    const size_t found = run.output.find(step, at);
    ASSERT_NE(found, std::string::npos) << "\"" << step << "\" after offset " << at << "\n" << run.output;
    at = found + step.size();
  }
  ExpectIconsOnAWin(LineAfter(run.output, "Result: ArenaBattle "), run.output);
}

// The sandbox goes straight from the start to the fight, past the hub, and
// seed 7 wins it: its result screen still finds the icon pool.
TEST(StoryTour, AWonSandboxFightShowsItsRewardIcons) {
  const TourRun run = RunGame({"--fight", "quick-bot", "--frames", "3000"});
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string result = LineAfter(run.output, "Result: QuickMatch ");
  ASSERT_EQ(result.rfind("won", 0), 0u) << "seed 7 wins the sandbox fight: " << result << "\n" << run.output;
  ExpectIconsOnAWin(result, run.output);
}

}  // namespace
