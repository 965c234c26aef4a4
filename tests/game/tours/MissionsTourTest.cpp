// The missions screen toured as a player taps it, headless, on a fresh save
// whose tutorial is switched off: a gold pack bought in the shop readies the
// gold-pack quest, the hub's missions button opens the daily quests, the
// tabs switch, the quest's claim pays and readies the first chest, the chest
// opens with its reward popup, which its button closes, claim-all finds
// nothing and the close button goes back to the hub.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(MissionsTour, AClaimPaysReadiesTheFirstChestWhichOpensAndTheScreenClosesToTheHub) {
  const GameProgramRun run = RunGameProgram(HubTourStart("missions-tour.txt", 1800));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output,
                           {"Shop: gold pack 0 bought, ", "Shop: closed", "Hub: missions", "Missions: tab DailyQuests",
                            "Missions: tab Achievements", "Missions: tab DailyQuests",
                            "Missions: claimed BuyGoldPack, 15 mission points and 3 diamonds",
                            "Missions: opened reward 0, Gold x1", "Missions: closing", "quit cleanly"}))
      << run.output;
}

}  // namespace
