#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "state/SharedManagerNeighbours.h"

namespace {

using Quenthal::NeighbourEntry;
using Quenthal::NeighbourSlot;

// A manager's entry fills the slot while it lives; two managers of one kind
// may overlap (a scene's copy made before the old one is destroyed), and the
// slot must follow the newest without being emptied by the older one's end.
TEST(NeighbourEntry, TheNewestEntryAnswersAndAnOlderOnesEndLeavesItInPlace) {
  NeighbourSlot<int()> slot;
  EXPECT_FALSE(slot);
  auto first = std::make_unique<NeighbourEntry<int()>>(slot, [] { return 1; });
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot(), 1);
  auto second = std::make_unique<NeighbourEntry<int()>>(slot, [] { return 2; });
  EXPECT_EQ(slot(), 2);
  first.reset();
  ASSERT_TRUE(slot) << "the older entry's end must not empty the newer one's slot";
  EXPECT_EQ(slot(), 2);
  second.reset();
  EXPECT_FALSE(slot) << "no call may reach a manager that is gone";
}

// A test's stand-in over the game's own filler: when it ends the game's
// entry, still living, answers again instead of leaving the slot empty.
TEST(NeighbourEntry, ANewerEntrysEndGivesTheSlotBackToTheOlderOneStillLiving) {
  NeighbourSlot<int()> slot;
  NeighbourEntry<int()> game(slot, [] { return 1; });
  {
    NeighbourEntry<int()> standIn(slot, [] { return 2; });
    EXPECT_EQ(slot(), 2);
  }
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot(), 1);
}

TEST(NeighbourEntry, ArgumentsReachTheEntry) {
  NeighbourSlot<void(bool)> slot;
  std::optional<bool> seen;
  {
    NeighbourEntry<void(bool)> entry(slot, [&](bool shown) { seen = shown; });
    slot(true);
  }
  EXPECT_EQ(seen, true);
  EXPECT_FALSE(slot);
}

}  // namespace
