// The holiday toured as a player taps it, headless, with the christmas
// holiday switched on for the run: the day check turns the hub's holiday
// button active, the button opens the hidden-object scene, a wrong tap
// costs the penalty, the object of the day is found and the give button
// pays the drawn reward, against the loopback game server, whose clock
// answers the day check. The script names the object of that server day:
// the test writes it in.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/text/DateTime.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourSave.h"

namespace Quenthal {
namespace {

constexpr int kFindableObjects = 20;

// The tour with the object of the server's day put in for its "ItemOBJECT".
std::string TourOfDay(int64_t serverClock) {
  std::ifstream in(std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/holiday-tour.txt", std::ios::binary);
  std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const int object = Engine::DateTime::FromUnixSeconds(serverClock).DayOfYear() % kFindableObjects + 1;
  const std::string mark = "ItemOBJECT";
  if (const size_t at = script.find(mark); at != std::string::npos)
    script.replace(at, mark.size(), "Item" + std::to_string(object));
  return script;
}

TEST(HolidayTour, TheHubsHolidayButtonOpensTheSceneWhoseObjectOfTheDayPaysAReward) {
  using Fake = TestSupport::GameServerFake;
  Fake game({Testing::ShippedConfigValue("OPLUX", "localApplicationId"),
             Testing::ShippedConfigValue("OPLUX", "localApplicationCode"),
             Testing::ShippedConfigValue("OPLUX", "sessionSecret")});
  ASSERT_TRUE(game.DeclareGuestStart({"GetPlayerProfile"}));
  Testing::TempFolder save;
  // Past the fight-and-inventory tutorial, which the holiday's bundle waits for.
  ASSERT_TRUE(Testing::BuildTourSave(save.Path(), 1, [] {
    VARNSaveLoadManager::Instance().SetIntFromCore("currentTutorialFightAndInventoryStep", 7);
    return ::testing::AssertionSuccess();
  }));
  Testing::TempFolder scripts;
  const std::string script = (scripts.Path() / "holiday-tour.txt").string();
  std::ofstream(script, std::ios::binary) << TourOfDay(game.ServerClockAtStart());
  Testing::GameProgramStart start{
      .executable = QUENTHAL_EXECUTABLE,
      .args = {"--scene", "Main_Scene", "--seed", "7", "--remote-parameter", "_GAME_HOLIDAYS_TYPE=1", "--frames",
               "6000", "--ui-script", script},
      .startFrom = save.Path(),
      .environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}}};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(run.output, {"Holiday: day 1, button active", "Holiday scene: find object ",
                                                 "Holiday scene: wrong tap", "Holiday scene: found object ",
                                                 "Holiday scene: reward ", "quit cleanly"}))
      << run.output;
  EXPECT_GE(game.ExchangeCount("GetApplicationInfo"), 1u) << "the day check has the server's clock";
}

}  // namespace
}  // namespace Quenthal
