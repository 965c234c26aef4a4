// The heroic challenge toured from the hub as a player taps it, headless,
// against the loopback game server whose event league runs week 7, event 3,
// day 1, on the modes tours' save: the start screen and the bonuses shop, the
// event scene with its hero selection, the hero's statistics and upgrades,
// the event currency shop, and the first node's summary into its fight. In a
// window each of the event's screens is drawn and kept as a picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/EventLeagueServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal::Testing {
namespace {

GameProgramStart HubStart(const TestSupport::GameServerFake& game, const TempFolder& save, const std::string& script,
                          int frames, bool window) {
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                         .args = {"--scene", "Main_Scene", "--seed", "7", "--frames", std::to_string(frames),
                                  "--ui-script", std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/" + script},
                         .window = window,
                         .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  return start;
}

TEST(EventTour, FromTheHubTheStartScreenLeadsToTheEventHeroAndTheFirstNodesFight) {
  const auto game = StartEventLeagueServer(12);
  TempFolder save;
  ASSERT_TRUE(BuildModesSave(save.Path()));
  const GameProgramRun run = RunGameProgram(HubStart(*game, save, "event-tour.txt", 5000, false));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub: event", "Event start: day 1, ", "Event: week 7, event 3, day 1, step 0",
                                        "Event hero: WeaponShield chosen", "Event fight: ", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("back to the hub"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace Quenthal::Testing
