// The free rewards toured as a player taps them, headless, on a fresh save
// whose tutorial is switched off and whose rewarded videos count as watched:
// the hub's free-rewards button opens the popup and two steps are watched
// for and claimed one after the other, the second paying the cycle's items.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(FreeRewardsTour, TwoWatchedVideosGrantTheFirstTwoStepsInTurn) {
  const GameProgramRun run = RunGameProgram(HubTourStart("free-rewards-tour.txt", 2000, {"--rewarded-videos"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Free rewards: cycle 0, step 0 available",
                                        "Rewarded video for variant 'MENU' counted as watched",
                                        "Free rewards: cycle 0, step 1 available", "VIP badge: 5 points",
                                        "Rewarded video for variant 'MENU' counted as watched",
                                        "Free rewards: cycle 0, step 2 available",
                                        "Tracking event 'reward' {\"type\":\"Item\"", "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("no video"), std::string::npos) << "the videos were there from the first look";
}

}  // namespace
