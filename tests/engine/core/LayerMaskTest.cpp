/*
 * Checks the two-way lookup between layer numbers and names, which the static LayerMask calls
 * share, so a name set in one place is seen by later lookups until the names are reset.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

TEST(LayerMask, BuiltInNamesAndNamesContentGives) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Fight"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");

  LayerMask::SetLayerName(9, "Fight");
  EXPECT_EQ(LayerMask::NameToLayer("Fight"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("fight"), -1);
  EXPECT_EQ(LayerMask::LayerToName(9), "Fight");
  // Drops "Fight" but keeps built-in names such as "Water", and leaves no added name behind for
  // another test.
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("Fight"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
}

TEST(LayerMask, LayersOutsideTheRangeHaveNoName) {
  Quenthal::Testing::LogCapture log;
  LayerMask::SetLayerName(32, "Far");
  LayerMask::SetLayerName(-1, "Far");
  EXPECT_EQ(LayerMask::NameToLayer("Far"), -1);
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(log.Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace Engine
