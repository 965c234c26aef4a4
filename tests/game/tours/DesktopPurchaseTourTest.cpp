// A real-money purchase toured as a player makes it on the desktop, headless,
// on a fresh save whose tutorial is off: the desktop store prices every
// product once it has initialised them, so a tap on a diamond pack's card in
// the shop starts the purchase, the store answers it, and the purchase
// manager grants the pack into the wallet and reports the payment.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(DesktopPurchaseTour, ATapOnADiamondPackBuysItThroughTheDesktopStoreAndGrantsItsDiamonds) {
  const GameProgramRun run = RunGameProgram(HubTourStart("shop-diamond-pack-tour.txt", 1200));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(
      run.output, {"wallet 500 gold, 10 diamonds", " products initialised", "Shop: list built at SpecialOffers",
                   "IAPManager: purchase of Kestrune_DiamondsSmallPack started",
                   "Store: purchase Kestrune_DiamondsSmallPack", "Store: purchase Kestrune_DiamondsSmallPack succeeded",
                   "Tracking event 'payment' "
                   "{\"type\":\"Diamonds\",\"productId\":\"small\",\"base_cost\":\"1.99\"",
                   "IAPManager: Kestrune_DiamondsSmallPack granted 100 diamonds; wallet "
                   "110 diamonds",
                   "quit cleanly"}))
      << run.output;
  EXPECT_EQ(run.output.find("has not initialised"), std::string::npos) << run.output;
}

}  // namespace
