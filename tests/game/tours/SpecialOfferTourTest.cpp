// The special offer popup toured as a player meets it, headless, on a fresh
// save whose tutorial is off and whose device list holds both welcome
// offers, the small one first: the shop opened from the hub's offer button
// and closed again, the hub's next pass shows the small welcome offer, its
// close button flies it away and the big one follows, and the back key
// closes that.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(SpecialOfferTour, TheSmallWelcomeOfferShowsOnTheHubAndClosingItBringsTheBigOne) {
  Quenthal::Testing::GameProgramStart start = HubTourStart("special-offer-tour.txt", 1400);
  start.deviceTexts = {{"specialOffers", "0,86400,1,86400"}};
  const GameProgramRun run = RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub: special offer", "Shop: closed", "Hub pass: special offer",
                                        "Special offer shown: welcomeOfferSmall",
                                        "Special offer shown: welcomeOfferBig", "quit cleanly"}))
      << run.output;
}

}  // namespace
