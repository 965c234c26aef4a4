// The hero inventory toured as a player taps it, headless: the hub's first
// hero figure opens it, the second class slot switches hero, the back button
// closes it, on a save whose tutorial is switched off.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProgram.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(InventoryTour, TheEditButtonOpensTheInventoryASlotSwitchesHeroAndBackClosesIt) {
  const std::string tour = std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/inventory-tour.txt";
  const GameProgramRun run = RunGameProgram(
      {QUENTHAL_EXECUTABLE, {"--scene", "Main_Scene", "--seed", "7", "--frames", "1200", "--ui-script", tour}, false, true});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(LinesInOrder(run.output, {
                                           "Hub: inventory",
                                           "Inventory: slot 0 WeaponShield, ",
                                           "Inventory: slot 1 Archer, ",
                                           "Inventory: closed, hero records unchanged",
                                           "quit cleanly",
                                       }));
}

}  // namespace
