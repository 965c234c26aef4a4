// The heroic challenge's bonuses shop and event currency shop reached as a
// player reaches them from the event menu, headless, and looked at in a
// window, against the loopback game server whose event league runs week 7,
// event 3, day 1, on the modes tours' save.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/ModesSave.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

// The fake takes its application id, code and session secret from the shipped config, the same
// source the game ships with, instead of repeating them here. The league's state comes from the
// scripted GetApplicationInfo replies, so the week, event and day that the tour expects in its
// output must match the JSON below.
std::unique_ptr<Fake> EventLeagueServer() {
  auto game = std::make_unique<Fake>(Fake::Settings{ShippedConfigValue("OPLUX", "localApplicationId"),
                                                    ShippedConfigValue("OPLUX", "localApplicationCode"),
                                                    ShippedConfigValue("OPLUX", "sessionSecret")});
  game->Declare("StartSession", {Fake::FormKind::Session, {}});
  game->Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
  for (int i = 0; i < 4; ++i)
    game->Script("GetApplicationInfo",
                 Fake::Reply::Success(R"({"Config":{"EndOfTime":5000},"event_league_config":{"current_event_week":7,)"
                                      R"("current_event_day":1,"current_event":3,"event_category":"event",)"
                                      R"("time_to_change_state":7140}})"));
  // ADD_FAILURE records the problem and carries on; an ASSERT macro would not compile in a
  // function that returns a value.
  for (const char* endpoint : {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward"})
    if (!game->DeclareAnyValuesFromTable(endpoint)) ADD_FAILURE() << endpoint;
  return game;
}

// The UI script is found relative to the golden folder, in its sibling ui folder. The seed is
// fixed at 7, and frames has to be large enough for the whole script to play.
GameProgramStart EventStart(const Fake& game, const TempFolder& save, const std::string& script, int frames,
                            bool window) {
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                         .args = {"--scene", "Event", "--seed", "7", "--frames", std::to_string(frames), "--ui-script",
                                  std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/" + script},
                         .window = window,
                         .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  return start;
}

// The server and the save folder are locals that outlive the run, since the program talks to one
// and starts from the other.
TEST(EventShopsTour, TheMenuOpensTheBonusesShopAndTheCurrencyShopAndEachCloses) {
  const auto game = EventLeagueServer();
  TempFolder save;
  ASSERT_TRUE(BuildModesSave(save.Path()));
  const GameProgramRun run = RunGameProgram(EventStart(*game, save, "event-shops-tour.txt", 3000, false));
  EXPECT_EQ(run.status, 0) << run.output;
  // The packs line is matched up to its number, so a change in the count of packs does not break
  // the test.
  EXPECT_TRUE(LinesInOrder(run.output, {"Event: week 7, event 3, day 1, step 0", "Event bonuses shop: shared currency 0",
                                        "Event currency shop: packs ", "quit cleanly"}))
      << run.output;
  // A zero exit status would not by itself show that the script was played to its end, so the
  // output is also searched for leftover steps.
  EXPECT_EQ(run.output.find("steps left"), std::string::npos) << run.output;
}

// Drawn in a window, each shop finds every picture it names.
// QUENTHAL_KEEP_SHOTS names a folder to keep the screenshots in, to look at.
TEST(EventShopsTour, BothShopsDrawEveryPictureTheyName) {
  VirtualDisplay& display = VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  // Server, save and screenshot folder are made anew for each look, so nothing the first run
  // stores reaches the second.
  for (const char* look : {"event-bonuses-look", "event-currency-shop-look"}) {
    SCOPED_TRACE(look);
    const auto game = EventLeagueServer();
    TempFolder save;
    ASSERT_TRUE(BuildModesSave(save.Path()));
    TempFolder shots;
    const auto shot = shots.Path() / (std::string(look) + ".png");
    GameProgramStart start = EventStart(*game, save, std::string(look) + ".txt", 600, true);
    start.args.insert(start.args.end(), {"--screenshot", shot.string()});
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {"Window: 1280x720 pixels", "quit cleanly"})) << run.output;
    // The opening quote keeps the match to messages that name a sprite, whichever sprite it is.
    EXPECT_EQ(CountInOutput(run.output, "Sprite '"), 0u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Keeping the picture is a convenience: the error_code overload means a missing folder or a
    // failed copy does not fail the test. An older picture of the same look is replaced, while the
    // two looks have different file names.
    if (const char* keep = std::getenv("QUENTHAL_KEEP_SHOTS")) {
      std::error_code ignored;
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
}

}  // namespace
}  // namespace Quenthal::Testing
