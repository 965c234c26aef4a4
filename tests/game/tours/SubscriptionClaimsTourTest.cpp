// The subscription rewards a player finds waiting on arriving at the hub,
// claimed headless through the claim popups' buttons on a fresh save with
// the tutorial off: the diamonds first, then the gold, each paid as its
// popup closes, before the hub goes on with its next pass.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(SubscriptionClaimsTour, TheDiamondClaimThenTheGoldClaimArePaidAsTheirButtonsAreTapped) {
  Quenthal::Testing::GameProgramStart start = HubTourStart("subscription-claims-tour.txt", 1400);
  start.deviceInts = {{"subscriptionPendingDiamonds", 50}, {"subscriptionPendingGold", 1000}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub pass: subscription rewards", "Subscription claim: 50 diamonds",
                                        "Subscription claim: 1000 gold", "Hub pass:", "quit cleanly"}))
      << run.output;
}

// A pending reward below 0 (a damaged or hand-edited save) waits for
// nothing: the hub's passes go on past it instead of handing it back and
// forth with the claim until the stack runs out.
TEST(SubscriptionClaimsTour, ANegativePendingRewardIsNothingToClaimAndTheHubGoesOn) {
  for (const char* key : {"subscriptionPendingDiamonds", "subscriptionPendingGold"}) {
    SCOPED_TRACE(key);
    Quenthal::Testing::GameProgramStart start = HubTourStart("hub-arrival.txt", 600);
    start.deviceInts = {{key, -1}};
    const GameProgramRun run = RunGameProgram(start);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Hub pass: subscription rewards"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Subscription claim"), std::string::npos) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {"Hub pass:", "quit cleanly"})) << run.output;
  }
}

}  // namespace
