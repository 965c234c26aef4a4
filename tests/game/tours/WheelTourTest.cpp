// The wheel of fortune toured as a player taps it, headless, on a fresh save
// whose tutorial is switched off: the hub's wheel button opens it, the day's
// free spin runs at bet 1 and logs what it drew and granted, a spin at bet 2
// without tokens opens the token offers, the back key closes them and the
// close button the screen.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(WheelTour, TheFreeSpinGrantsThenNoTokensOpenTheOffersAndTheScreenClosesToTheHub) {
  const GameProgramRun run = RunGameProgram(HubTourStart("wheel-tour.txt", 1600));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub: wheel of fortune", "Wheel of fortune: standard wheel spun at bet 1, slot ",
                                        "Wheel of fortune: standard offers shown", "Wheel of fortune: closed",
                                        "quit cleanly"}))
      << run.output;
}

}  // namespace
