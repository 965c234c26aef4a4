// Two games fight each other through a relay served in this test: both
// search in one room, meet, start on the master's background from one
// countdown; the one that attacks wins once and is paid once, the other
// loses; when the relay goes mid-fight each loses once and quits.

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
      // The other game may boot slowly on a busy machine: no bot takes its
      // place meanwhile.
      setenv("QUENTHAL_REMOTE_PARAMETERS", "_GAME_MATCHMAKING_TIME_TO_FORCE_BOT=600", 1);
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

// The attacker's script: it walks in (the room's master stands on the left)
// and attacks every 20 frames.
std::filesystem::path AttackScript(const TempFolder& folder) {
  const std::filesystem::path attack = folder.Path() / "attack.txt";
  std::ofstream out(attack);
  out << "0 press RightArrow\n330 release RightArrow\n";
  for (int frame = 340; frame < 9000; frame += 20) out << frame << " tap J\n";
  return attack;
}

// A relay on a free port of this machine, and the attacker's script.
class RealTimeDuel : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(relay.Start(0, error)) << error;
    address = "127.0.0.1:" + std::to_string(relay.Port());
    attack = AttackScript(scripts);
  }
  Orvandel::Networking::Relay::RelayServer relay{[](const std::string&) {}};
  std::string address;
  TempFolder scripts;
  std::filesystem::path attack;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(90);
};

TEST_F(RealTimeDuel, TheAttackerWinsOnceAndIsPaidOnceWhileTheOtherLoses) {
  Game a("a", {"--seed", "7", "--script", attack.string(), "--scene", "Main_Scene", "--relay", address, "--live-match",
               "duel-1"});
  // A is in the room first: it is the master, on the left.
  ASSERT_TRUE(Until(deadline, [&] { return a.Log().find("room duel-1 joined as actor 1") != std::string::npos; }))
      << a.Log();
  Game b("b", {"--seed", "8", "--scene", "Main_Scene", "--relay", address, "--live-match", "duel-1"});

  const std::optional<int> aExit = a.WaitExit(deadline);
  const std::optional<int> bExit = b.WaitExit(deadline);
  ASSERT_TRUE(aExit && bExit) << "A:\n" << a.Log() << "\nB:\n" << b.Log();
  const std::string aLog = a.Log(), bLog = b.Log();
  EXPECT_FALSE(Background(aLog).empty());
  EXPECT_EQ(Background(bLog), Background(aLog)) << "one start on the master's background";
  EXPECT_EQ(CountInOutput(aLog, "Fight result: won"), 1u) << aLog;
  EXPECT_EQ(CountInOutput(aLog, "Fight rewards:"), 1u) << aLog;
  EXPECT_EQ(CountInOutput(bLog, "Fight result: lost"), 1u) << bLog;
  EXPECT_EQ(CountInOutput(bLog, "Fight rewards:"), 0u) << bLog;
  for (const std::string* log : {&aLog, &bLog})
    EXPECT_EQ(log->find("damage record is dropped"), std::string::npos) << "every hit record reads";
  EXPECT_EQ(*aExit, 0) << aLog;
  EXPECT_EQ(*bExit, 0) << bLog;
  relay.Stop();
}

TEST_F(RealTimeDuel, TwoGamesShareOneStartAndEachLosesOnceWhenTheRelayGoesMidFight) {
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

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::GameProgramStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

// A search alone: its cancel button ends it with no fight; left alone, it
// becomes a bot fight about 9 s in.
TEST(RealTimeSearch, AloneItIsCancelledByItsButtonOrTurnsIntoABotFight) {
  TempFolder scripts;
  const std::filesystem::path cancel = scripts.Path() / "cancel.txt";
  {
    std::ofstream out(cancel);
    out << "400 click VARNManagers/UICamera/PvpSearch/Overlay/ButtonCancel\n+300 quit\n";
  }
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                         .args = {"--seed", "3", "--scene", "Main_Scene", "--live-match", "solo", "--ui-script",
                                  cancel.string()},
                         .tutorialOff = true,
                         .timeoutSeconds = 120};
  const GameProgramRun cancelled = RunGameProgram(start);
  EXPECT_EQ(cancelled.status, 0) << cancelled.output;
  EXPECT_TRUE(LinesInOrder(cancelled.output, {"Live match: room solo", "PvP search: shown", "PvP search: hidden"}));
  EXPECT_EQ(cancelled.output.find("no opponent, bot match"), std::string::npos) << "a cancel starts no bot fight";

  start.args = {"--seed", "3", "--scene", "Main_Scene", "--live-match", "solo", "--frames", "1200"};
  const GameProgramRun alone = RunGameProgram(start);
  EXPECT_EQ(alone.status, 0) << alone.output;
  EXPECT_TRUE(LinesInOrder(alone.output, {"Live match: room solo", "PvP search: shown", "SILENT CANCEL",
                                          "Real-time PvP: no opponent, bot match"}));
}

}  // namespace
