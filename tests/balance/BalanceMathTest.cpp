/*
 * Pins the rounding and the number conversions of BalanceMath through tables of inputs and
 * expected results. R rounds to the nearest integer with halves to even, and MRound does the same
 * in multiples of a step. The truncating and saturating conversions drop the fraction toward zero,
 * clamp at the limits of the integer type and turn NaN into 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "balance/utils/BalanceMath.h"

namespace Quenthal {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(BalanceMath, RRoundsHalvesToTheEvenIntegerAndOthersToTheNearest) {
  const std::pair<float, float> cases[] = {
      {2.5f, 2.0f},   {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
      {1.5f, 2.0f},   {2.49f, 2.0f},  {2.51f, 3.0f},  {-0.4f, -0.0f}, {73462.5f, 73462.0f},
      {1e20f, 1e20f},
  };
  for (auto [x, expected] : cases) EXPECT_EQ(BalanceMath::R(x), expected) << x;
}

TEST(BalanceMath, RReadsTheSingleFloatExactly) {
  // The floats on either side of a half are not halves: they go to their nearest.
  EXPECT_EQ(BalanceMath::R(std::nextafter(2.5f, 0.0f)), 2.0f);
  // 2.5 itself gives 2, yet the very next float above it gives 3, so the half must be judged on
  // the exact value.
  EXPECT_EQ(BalanceMath::R(std::nextafter(2.5f, 3.0f)), 3.0f);
  EXPECT_EQ(BalanceMath::R(std::nextafter(-3.5f, 0.0f)), -3.0f);
}

// The value is counted in steps, rounded and scaled back: 17.28 by 5 is 3.456 steps, so 3, so 15.
// With a step of 0.5, 7 is 14 steps and stays 7.
TEST(BalanceMath, MRoundGivesTheNearestMultipleWithHalvesToTheEvenMultiple) {
  struct Case {
    float value, rounder;
    int32_t expected;
  } const cases[] = {
      {2.41f, 5, 0}, {15.70f, 5, 15}, {17.28f, 5, 15}, {49.07f, 5, 50},
      {12.5f, 5, 10},  // 2.5 multiples: to the even one
      {17.5f, 5, 20},  // 3.5 multiples
      {-12.5f, 5, -10}, {7.0f, 0.5f, 7}, {1e12f, 5, kIntMax}, {-1e12f, 5, kIntMin},
      {3.0f, 0.0f, 0},  // no multiple of nothing: NaN, read as 0
  };
  for (const Case& c : cases) EXPECT_EQ(BalanceMath::MRound(c.value, c.rounder), c.expected) << c.value << " by " << c.rounder;
}

TEST(BalanceMath, TruncGoesTowardZeroAndSaturates) {
  const std::pair<float, int32_t> cases[] = {
      {2.9f, 2},          {-2.9f, -2},       {0.99f, 0},           {-0.99f, 0},
      {3e9f, kIntMax},    {-3e9f, kIntMin},  {std::numeric_limits<float>::infinity(), kIntMax},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (auto [x, expected] : cases) EXPECT_EQ(BalanceMath::Trunc(x), expected) << x;
  EXPECT_EQ(BalanceMath::TruncToLong(-7.5), -7);
  EXPECT_EQ(BalanceMath::TruncToLong(1e30), std::numeric_limits<int64_t>::max());
}

TEST(BalanceMath, SaturatingConversionsClampAtTheRangeAndReadNaNAsZero) {
  // 2147483646.5 lies inside the range and is cut, not clamped, while 2147483648.0 is one past the
  // maximum and clamps to it.
  const std::pair<double, int32_t> cases[] = {
      {2147483647.0, kIntMax}, {2147483648.0, kIntMax}, {-2147483648.0, kIntMin}, {-2147483649.0, kIntMin},
      {2147483646.5, 2147483646}, {std::numeric_limits<double>::quiet_NaN(), 0}, {-0.5, 0},
  };
  for (auto [v, expected] : cases) EXPECT_EQ(BalanceMath::SaturatingToInt(v), expected) << v;
  EXPECT_EQ(BalanceMath::SaturatingToLong(-1e300), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(BalanceMath::SaturatingToLong(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace Quenthal
