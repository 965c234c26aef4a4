// The radio's shuffle and its cache-busting timestamp.

#include "sdk/radio/VUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"

namespace BrevundMusicStreaming {
namespace {

TEST(VUtilsTest, ShuffleKeepsEveryItemAndLeavesShortListsAlone) {
  std::vector<std::string> none;
  VUtils::Shuffle(none);
  EXPECT_TRUE(none.empty());
  std::vector<std::string> one = {"only"};
  VUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});

  // The forty values are distinct and start in ascending order, so sorting a shuffled copy must
  // give back the same list; a lost or doubled item would show up in that comparison.
  std::vector<int> many(40);
  std::iota(many.begin(), many.end(), 0);
  std::vector<int> shuffled = many;
  bool moved = false;
  // Forty items staying in order three times over is a broken shuffle.
  for (int round = 0; round < 3; ++round) {
    // Each round shuffles the result of the round before, while the comparison is always with the
    // original order.
    VUtils::Shuffle(shuffled);
    moved = moved || shuffled != many;
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, many);
  }
  EXPECT_TRUE(moved);
}

TEST(VUtilsTest, TheTimestampIsUnixTimeLessTheDevicesUtcOffset) {
  const auto previous = Engine::DateTime::Clock();
  const int64_t second = Engine::TimeSpan::TicksPerSecond;
  // The clock stands at 1000.5 seconds after the Unix epoch with an offset of two hours, so the
  // first expected value is 1000.5 - 7200 = -6199.5.
  auto clock = std::make_shared<Engine::ManualWallClock>(Engine::DateTime::UnixEpochTicks + 1000 * second + second / 2,
                                                         2 * 3600 * second);
  Engine::DateTime::SetClock(clock);
  EXPECT_DOUBLE_EQ(VUtils::GetTimestamp(), 1000.5 - 7200);
  clock->SetOffsetTicks(0);
  EXPECT_DOUBLE_EQ(VUtils::GetTimestamp(), 1000.5);
  // The clock is shared by the process, so the earlier one goes back for later tests.
  Engine::DateTime::SetClock(previous);
}

}  // namespace
}  // namespace BrevundMusicStreaming
