// The heroic challenge's bonuses shop and event currency shop reached as a
// player reaches them from the event menu, headless, and looked at in a
// window, against the loopback game server whose event league runs week 7,
// event 3, day 1, on the modes tours' save.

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

TEST(EventShopsTour, TheMenuOpensTheBonusesShopAndTheCurrencyShopAndEachCloses) {
  const auto game = StartEventLeagueServer();
  TempFolder save;
  ASSERT_TRUE(BuildModesSave(save.Path()));
  const GameProgramRun run = RunGameProgram(EventSceneStart(*game, save, "event-shops-tour.txt", 3000, false));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Event: week 7, event 3, day 1, step 0", "Event bonuses shop: shared currency 0",
                                        "Event currency shop: packs ", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("steps left"), std::string::npos) << run.output;
}

// Drawn in a window, each shop finds every picture it names.
// QUENTHAL_KEEP_SHOTS names a folder to keep the screenshots in, to look at.
TEST(EventShopsTour, BothShopsDrawEveryPictureTheyName) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  for (const char* look : {"event-bonuses-look", "event-currency-shop-look"}) {
    SCOPED_TRACE(look);
    const auto game = StartEventLeagueServer();
    TempFolder save;
    ASSERT_TRUE(BuildModesSave(save.Path()));
    TempFolder shots;
    const auto shot = shots.Path() / (std::string(look) + ".png");
    GameProgramStart start = EventSceneStart(*game, save, std::string(look) + ".txt", 600, true);
    start.args.insert(start.args.end(), {"--screenshot", shot.string()});
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "quit cleanly"})) << run.output;
    EXPECT_EQ(CountInOutput(run.output, "Sprite '"), 0u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    KeepShotIfAsked(shot);
  }
}

}  // namespace
}  // namespace Quenthal::Testing
