// The special events toured as a player reaches them, headless, against the
// loopback game server whose live-ops queues run week mode "1" (event 1,
// Skillsinger) and tickets week 40, on a fresh save whose tutorial is off:
// the hub's button opens the screen with no ticket, the week's five tickets
// are handed out, and Play spends one and starts the event's fight.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"

namespace Quenthal::Testing {
namespace {

TEST(SpecialEventsTour, TheWeeksEventOpensHandsOutItsTicketsAndPlaySpendsOne) {
  using Fake = TestSupport::GameServerFake;
  Fake game({ShippedConfigValue("OPLUX", "localApplicationId"), ShippedConfigValue("OPLUX", "localApplicationCode"),
             ShippedConfigValue("OPLUX", "sessionSecret")});
  game.Declare("StartSession", {Fake::FormKind::Session, {}});
  game.Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
  game.Script("GetApplicationInfo",
              Fake::Reply::Success(R"({"Config":{"EndOfTime":5000,"CustomQueues":[)"
                                   R"({"Name":"liveops","WeekMode":"1","WE":12,"EndOfTime":200000},)"
                                   R"({"Name":"liveops_tickets","WeekMode":"0","WE":40,"EndOfTime":100000}]}})"));
  for (const char* endpoint : {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward"})
    ASSERT_TRUE(game.DeclareAnyValuesFromTable(endpoint)) << endpoint;

  GameProgramStart start = HubTourStart("special-events-tour.txt", 1400);
  start.tutorialOff = true;
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub: special events",
                                        "Special events: opened at MainMenu, event 1 Skillsinger, medals 0, tickets 0/5",
                                        "Special events: 5 tickets collected, week 40",
                                        "Go to special event - Skillsinger"}))
      << run.output;
}

}  // namespace
}  // namespace Quenthal::Testing
