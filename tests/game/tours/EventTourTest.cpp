// The heroic challenge toured from the hub as a player taps it, headless,
// against the loopback game server whose event league runs week 7, event 3,
// day 1, on the modes tours' save: the start screen and the bonuses shop, the
// event scene with its hero selection, the hero's statistics and upgrades,
// the event currency shop, and the first node's summary into its fight. In a
// window each of the event's screens is drawn and kept as a picture.

#include <gtest/gtest.h>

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

// Each of the event's screens drawn in a window as a player reaches it: every
// picture it names is found. QUENTHAL_KEEP_SHOTS names a folder to keep the
// screenshots in, to look at.
TEST(EventTour, EachEventScreenDrawsEveryPictureItNames) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  const struct {
    const char* script;
    bool fromHub;
    const char* shown;
  } looks[] = {{"event-start-look.txt", true, "Event start: day 1, "},
               {"event-hero-look.txt", false, "Event map: steps -3 to 3 drawn"},
               {"event-stats-look.txt", false, "Event hero: WeaponShield chosen"},
               {"event-upgrade-look.txt", false, "Event hero: WeaponShield chosen"},
               {"event-summary-look.txt", false, "Event map: step 0 level 0 opens its summary"}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.script);
    const auto game = StartEventLeagueServer(12);
    TempFolder save;
    ASSERT_TRUE(BuildModesSave(save.Path()));
    TempFolder shots;
    const auto shot = shots.Path() / (std::string(look.script).substr(0, std::string(look.script).size() - 9) + ".png");
    GameProgramStart start = HubStart(*game, save, look.script, 1500, true);
    if (!look.fromHub) start.args[1] = "Event";
    start.args.insert(start.args.end(), {"--screenshot", shot.string()});
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", look.shown, "quit cleanly"})) << run.output;
    // The renderer names each sprite it has no picture for, once.
    EXPECT_EQ(CountInOutput(run.output, "Sprite '"), 0u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    KeepShotIfAsked(shot);
  }
}

}  // namespace
}  // namespace Quenthal::Testing
