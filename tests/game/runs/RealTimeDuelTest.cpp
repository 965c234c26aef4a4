// Two games fight each other through a relay served in this test: both
// search in one room, meet, start on the master's background from one
// countdown; the one that attacks wins once and is paid once, the other
// loses; when the relay goes mid-fight each loses once and quits.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "net/realtime/relay/RelayServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::Testing::CountInOutput;
using Quenthal::Testing::GameProgramStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::TempFolder;
using Game = Quenthal::Testing::RunningGameProgram;
using Clock = Game::Clock;

// A game on a fresh save of its own (tutorial off), headless.
GameProgramStart Duelist(std::vector<std::string> args) {
  return {.executable = QUENTHAL_EXECUTABLE,
          .args = std::move(args),
          .tutorialOff = true,
          // The other game may boot slowly on a busy machine: no bot takes
          // its place meanwhile.
          .environment = {{"QUENTHAL_REALTIME_RELAY", std::nullopt},
                          {"QUENTHAL_REMOTE_PARAMETERS", "_GAME_MATCHMAKING_TIME_TO_FORCE_BOT=600"}}};
}

// The background id a game started its fight on; empty when none.
std::string Background(const std::string& log) {
  std::smatch found;
  static const std::regex start("Real-time PvP: start on background ([0-9]+)");
  return std::regex_search(log, found, start) ? found[1].str() : std::string();
}

// The fight HUD's right move arrow, which has a hit area of its own.
constexpr const char* kRightArrow = "GameManager/InputContainer/InputMovementContainer/LeftRightButtons/RightButton";

// The attacker's scripts. Its keys attack every 20 frames of the fight
// from its first frame on, so whenever the fight opens they go on. Its walk
// in waits for the countdown, which begins only once the other game has
// loaded too, and holds the right move arrow (the room's master stands on
// the left) for a second after the countdown's end.
struct AttackScripts {
  std::filesystem::path keys, walk;
};
AttackScripts WriteAttackScripts(const TempFolder& folder) {
  AttackScripts scripts{folder.Path() / "attack.txt", folder.Path() / "walk.txt"};
  std::ofstream keys(scripts.keys);
  for (int frame = 0; frame < 9000; frame += 20) keys << frame << " tap J\n";
  std::ofstream walk(scripts.walk);
  // The right arrow's own area: the shared area's centre is the line
  // between the arrows, which only a tie reads as right.
  walk << "0 wait Real-time PvP: countdown\n+100 press " << kRightArrow << "\n+60 release\n";
  return scripts;
}

// A relay on a free port of this machine, and the attacker's scripts.
class RealTimeDuel : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(relay.Start(0, error)) << error;
    address = "127.0.0.1:" + std::to_string(relay.Port());
    attack = WriteAttackScripts(scripts);
  }
  // The walk is for the fight to its end: a fight cut short may end
  // before the walk's steps have all run, which fails the run.
  std::vector<std::string> Attacker(bool walking) const {
    std::vector<std::string> args = {"--seed", "7", "--script", attack.keys.string()};
    if (walking) args.insert(args.end(), {"--ui-script", attack.walk.string()});
    args.insert(args.end(), {"--scene", "Main_Scene", "--relay", address, "--live-match", "duel-1"});
    return args;
  }
  std::vector<std::string> Standing() const {
    return {"--seed", "8", "--scene", "Main_Scene", "--relay", address, "--live-match", "duel-1"};
  }
  Orvandel::Networking::Relay::RelayServer relay{[](const std::string&) {}};
  std::string address;
  TempFolder scripts;
  AttackScripts attack;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(90);
};

TEST_F(RealTimeDuel, TheAttackerWinsOnceAndIsPaidOnceWhileTheOtherLoses) {
  Game a(Duelist(Attacker(true)));
  // A is in the room first: it is the master, on the left.
  ASSERT_TRUE(a.WaitForOutput("room duel-1 joined as actor 1", deadline)) << a.Output();
  Game b(Duelist(Standing()));
  // The fight's countdown, after which A walks in and its attacks land.
  ASSERT_TRUE(a.WaitForOutput("Real-time PvP: countdown", deadline)) << "A:\n" << a.Output() << "\nB:\n"
                                                                      << b.Output();

  const std::optional<int> aExit = a.WaitExit(deadline);
  const std::optional<int> bExit = b.WaitExit(deadline);
  ASSERT_TRUE(aExit && bExit) << "A:\n" << a.Output() << "\nB:\n" << b.Output();
  const std::string aLog = a.Output(), bLog = b.Output();
  // The attacker walked in once the fight was on its way, however late the
  // other game came.
  ASSERT_TRUE(LinesInOrder(aLog, {"Real-time PvP: countdown", "press " + std::string(kRightArrow), "release"}));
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
  Game a(Duelist(Attacker(false)));
  Game b(Duelist(Standing()));

  const bool counting = a.WaitForOutput("Real-time PvP: countdown", deadline) &&
                        b.WaitForOutput("Real-time PvP: countdown", deadline);
  ASSERT_TRUE(counting) << "A:\n" << a.Output() << "\nB:\n" << b.Output();
  // Both fight on the master's background, from one start.
  const std::string background = Background(a.Output());
  EXPECT_FALSE(background.empty());
  EXPECT_EQ(Background(b.Output()), background);
  for (const Game* game : {&a, &b}) {
    const std::string log = game->Output();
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
  ASSERT_TRUE(aExit && bExit) << "A:\n" << a.Output() << "\nB:\n" << b.Output();
  for (const Game* game : {&a, &b}) {
    const std::string log = game->Output();
    EXPECT_EQ(CountInOutput(log, "Real-time fight: connection lost ("), 1u) << log;
    EXPECT_EQ(CountInOutput(log, "Fight result: lost"), 1u) << log;
    EXPECT_EQ(CountInOutput(log, "Fight result: won"), 0u) << log;
    EXPECT_EQ(CountInOutput(log, "Fight rewards:"), 0u) << log;
    EXPECT_EQ(log.find("damage record is dropped"), std::string::npos) << "every hit record reads";
  }
  EXPECT_EQ(*aExit, 0) << a.Output();
  EXPECT_EQ(*bExit, 0) << b.Output();
}

}  // namespace

namespace {

using Quenthal::Testing::GameProgramRun;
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
