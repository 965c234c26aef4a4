// The heroic challenge's scene toured as a player taps it, headless, and
// looked at in a window, against the loopback game server whose event league
// runs week 7, event 3, day 1, on the modes tours' save (its level opens the
// event bundles). The scene comes from the bundles shipped with the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/EventLeagueServer.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal::Testing {
namespace {

TEST(EventMapTour, TheMapShowsStepZeroPlayableAndItsPlayOpensTheSummary) {
  const auto game = StartEventLeagueServer();
  TempFolder save;
  ASSERT_TRUE(BuildModesSave(save.Path()));
  const GameProgramRun run = RunGameProgram(EventSceneStart(*game, save, "event-map-tour.txt", 3000, false));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Event: week 7, event 3, day 1, step 0",
                                        "day state 1, event currency 0, shared currency 0",
                                        "Event map: steps -3 to 3 drawn, current step 0",
                                        "Event map: step 0 level 0 opens its summary", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("back to the hub"), std::string::npos) << run.output;
}

// Drawn in a window, every picture of the map, its menu and the event's
// background is found. QUENTHAL_KEEP_SHOTS names a folder to keep the
// screenshot in, to look at.
TEST(EventMapTour, TheSceneDrawsEveryPictureOfTheMapMenuAndBackground) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  const auto game = StartEventLeagueServer();
  TempFolder save;
  ASSERT_TRUE(BuildModesSave(save.Path()));
  TempFolder shots;
  const auto shot = shots.Path() / "event-map.png";
  GameProgramStart start = EventSceneStart(*game, save, "event-map-look.txt", 400, true);
  start.args.insert(start.args.end(), {"--screenshot", shot.string()});
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "Event map: steps -3 to 3 drawn", "quit cleanly"}))
      << run.output;
  // The renderer names each sprite it has no picture for, once.
  EXPECT_EQ(CountInOutput(run.output, "Sprite 'EventMap/"), 0u) << run.output;
  EXPECT_EQ(CountInOutput(run.output, "Sprite 'EventBG"), 0u) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  KeepShotIfAsked(shot);
}

}  // namespace
}  // namespace Quenthal::Testing
