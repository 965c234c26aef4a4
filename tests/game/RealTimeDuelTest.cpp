// Two games fight each other through a relay served in this test: both
// search in one room, meet, start on the master's background from one
// countdown, and when the relay goes mid-fight each loses once and quits.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/PreferenceStore.h"
#include "net/realtime/relay/RelayServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::CountInOutput;
using Quenthal::Testing::TempFolder;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game on a fresh save of its own (tutorial off), its log in a file.
class Game {
 public:
  Game(const std::string& name, std::vector<std::string> args) : log_(folder_.Path() / (name + ".log")) {
    const std::filesystem::path data = folder_.Path() / "data";
    std::filesystem::create_directories(data);
    {
      Engine::PreferenceStore prefs((data / "prefs.sqlite").string());
      prefs.SetInt("is_tutorial_disabled", 1);
      EXPECT_TRUE(prefs.Commit());
    }
    args.insert(args.begin(), {QUENTHAL_EXECUTABLE, "--headless"});
    pid_ = fork();
    if (pid_ == 0) {
      const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      setenv("QUENTHAL_DATA", data.c_str(), 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("QUENTHAL_REALTIME_RELAY");
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Game() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  std::string Log() const { return ReadAll(log_); }
  std::filesystem::path Folder() const { return folder_.Path(); }
  // The exit status once it ended before the deadline; none otherwise.
  std::optional<int> WaitExit(Clock::time_point deadline) {
    while (!exited_) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        exited_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
  }

 private:
  TempFolder folder_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
};

bool Until(Clock::time_point deadline, const std::function<bool()>& done) {
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The background id a game started its fight on; empty when none.
std::string Background(const std::string& log) {
  std::smatch found;
  static const std::regex start("Real-time PvP: start on background ([0-9]+)");
  return std::regex_search(log, found, start) ? found[1].str() : std::string();
}

TEST(RealTimeDuel, TwoGamesShareOneStartAndEachLosesOnceWhenTheRelayGoesMidFight) {
  Orvandel::Networking::Relay::RelayServer relay([](const std::string&) {});
  std::string error;
  ASSERT_TRUE(relay.Start(0, error)) << error;
  const std::string address = "127.0.0.1:" + std::to_string(relay.Port());

  TempFolder scripts;
  const std::filesystem::path attack = scripts.Path() / "attack.txt";
  {
    // Walks in, then attacks every 20 frames.
    std::ofstream out(attack);
    out << "0 press LeftArrow\n330 release LeftArrow\n";
    for (int frame = 340; frame < 6000; frame += 20) out << frame << " tap J\n";
  }
  const auto deadline = Clock::now() + std::chrono::seconds(90);
  Game a("a", {"--seed", "7", "--script", attack.string(), "--scene", "Main_Scene", "--relay", address, "--live-match",
               "duel-1"});
  Game b("b", {"--seed", "8", "--scene", "Main_Scene", "--relay", address, "--live-match", "duel-1"});

  const bool counting = Until(deadline, [&] {
    return a.Log().find("Real-time PvP: countdown") != std::string::npos &&
           b.Log().find("Real-time PvP: countdown") != std::string::npos;
  });
  ASSERT_TRUE(counting) << "A:\n" << a.Log() << "\nB:\n" << b.Log();
  // Both fight on the master's background, from one start.
  const std::string background = Background(a.Log());
  EXPECT_FALSE(background.empty());
  EXPECT_EQ(Background(b.Log()), background);
  for (const Game* game : {&a, &b}) {
    const std::string log = game->Log();
    EXPECT_EQ(CountInOutput(log, "Real-time PvP: start on background"), 1u);
    EXPECT_NE(log.find("Live match: room duel-1"), std::string::npos);
    EXPECT_NE(log.find("Real-time PvP: room duel-1 in eu"), std::string::npos);
    EXPECT_EQ(log.find("no opponent, bot match"), std::string::npos) << "a live opponent came";
  }

  // A few seconds of fight, then the relay goes.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  relay.Stop();

  const std::optional<int> aExit = a.WaitExit(deadline);
  const std::optional<int> bExit = b.WaitExit(deadline);
  ASSERT_TRUE(aExit && bExit) << "A:\n" << a.Log() << "\nB:\n" << b.Log();
  for (const Game* game : {&a, &b}) {
    const std::string log = game->Log();
    EXPECT_EQ(CountInOutput(log, "Real-time fight: connection lost ("), 1u) << log;
    EXPECT_EQ(CountInOutput(log, "Fight result: lost"), 1u) << log;
    EXPECT_EQ(CountInOutput(log, "Fight result: won"), 0u) << log;
    EXPECT_EQ(CountInOutput(log, "Fight rewards:"), 0u) << log;
    EXPECT_EQ(log.find("damage record is dropped"), std::string::npos) << "every hit record reads";
  }
  EXPECT_EQ(*aExit, 0) << a.Log();
  EXPECT_EQ(*bExit, 0) << b.Log();
}

}  // namespace
