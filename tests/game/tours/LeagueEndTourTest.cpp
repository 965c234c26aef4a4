// The end of a league period toured as a player taps it, headless, on a
// fresh save with the tutorial off and a league end pending: the PvP button
// leads through the last league's standings and the league result to the
// league screen, and once that is closed the next tap opens the league
// screen directly.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(LeagueEndTour, ThePvPButtonLeadsThroughTheStandingsAndTheResultToTheLeagueScreen) {
  const GameProgramRun run = RunGameProgram(HubTourStart("league-end-tour.txt", 1800, {"--league-end"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Debug menu: the league period ended", "Hub: last league",
                                        "Last league: league 0 ended", "Last league: closing", "League result: ",
                                        "League result: closing", "PvP league: league 0 of 15",
                                        "PvP league: closing", "Hub: PvP", "PvP league: league 0 of 15",
                                        "quit cleanly"}));
}

}  // namespace
