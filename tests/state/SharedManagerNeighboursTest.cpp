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
