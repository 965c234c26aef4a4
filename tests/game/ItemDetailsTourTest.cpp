// The item details toured as a player taps them, headless: the hub's first
// hero figure opens the inventory, the first card of its item row opens that
// item's details, the back key closes them and the inventory's back button
// goes to the hub, on a save whose tutorial is switched off.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProgram.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(ItemDetailsTour, AnItemCardOpensItsDetailsAndTheBackKeyReturnsToTheInventory) {
  const std::string tour = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/item-details-tour.txt";
  const GameProgramRun run = RunGameProgram(
      {QUENTHAL_EXECUTABLE, {"--scene", "Main_Scene", "--seed", "7", "--frames", "1200", "--ui-script", tour}, false, true});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {
                                           "Hub: inventory",
                                           "Inventory: slot 0 WeaponShield, ",
                                           "Item details: WeaponShield ",
                                           "Inventory: closed, hero records unchanged",
                                           "quit cleanly",
                                       }));
}

}  // namespace
