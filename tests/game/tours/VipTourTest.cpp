// The VIP screens toured as a player taps them, headless, on a fresh save
// whose tutorial is switched off: the shop opens with the badge docked, the
// badge opens the benefits at level 1 of the built-in levels, the next arrow
// previews level 2, "get more" shows the offers, the back key lifts them and
// closes the screen, and the shop closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(VipTour, TheBadgeOpensTheBenefitsWhichPageOfferAndCloseBackToTheShop) {
  const GameProgramRun run = RunGameProgram(HubTourStart("vip-tour.txt", 1400));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub: shop", "VIP benefits: opened at level 0, previewing 1 of 10",
                                        "VIP benefits: previewing level 2", "VIP benefits: offers shown",
                                        "VIP benefits: closed", "Shop: closed", "quit cleanly"}))
      << run.output;
}

}  // namespace
