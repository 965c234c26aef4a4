/*
 * Checks that ZuliCustomData turns its power into JSON and back without loss, refuses text that
 * holds no whole 64-bit power, and is stored by the player profile as that same JSON. The first
 * two tests work on the value alone, while the profile test needs a started core.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "net/server/PlayerProfile.h"
#include "net/server/ZuliCustomData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::ZuliCustomData;
using Limits = std::numeric_limits<int64_t>;

TEST(ZuliCustomData, ThePowerRoundTripsItsJsonOverTheWholeRange) {
  EXPECT_EQ(ZuliCustomData().power, 0);
  const struct {
    int64_t power;
    const char* json;
  } cases[] = {
      {0, R"({"power":0})"},
      {1234, R"({"power":1234})"},
      {-5, R"({"power":-5})"},
      {5000000000, R"({"power":5000000000})"},  // beyond 32 bits
      {Limits::max(), R"({"power":9223372036854775807})"},
      {Limits::min(), R"({"power":-9223372036854775808})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const ZuliCustomData data(c.power);
    EXPECT_EQ(data.ToJson(), c.json);
    // The limits show that the number is not read through a double, which cannot hold
    // 9223372036854775807 exactly and would round it up out of range.
    const std::optional<ZuliCustomData> back = ZuliCustomData::FromJson(data.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->power, c.power);
  }
  // Other members are left alone; a whole number written with a fraction part reads.
  EXPECT_EQ(ZuliCustomData::FromJson(R"({"name":"x","power":12})")->power, 12);
  EXPECT_EQ(ZuliCustomData::FromJson(R"({"power":7.0})")->power, 7);
}

// The member's name is case-sensitive and its value must be a number: 1.5 has a fraction and 1e30
// is beyond 64 bits. Each text gets a log capture of its own, so the count of one error line is
// per text.
TEST(ZuliCustomData, TextThatHoldsNoWholePowerIsRefusedWithAnErrorLine) {
  for (const char* text : {"", "not json", "[]", "{}", R"({"power":"12"})", R"({"power":1.5})",
                           R"({"power":1e30})", R"({"power":null})", R"({"Power":3})", "{\"power\":1"}) {
    SCOPED_TRACE(text);
    Quenthal::Testing::LogCapture log;
    EXPECT_FALSE(ZuliCustomData::FromJson(text).has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  }
}

TEST(ZuliCustomData, TheProfileKeepsItsJsonAsTheSmallCustomData) {
  // The profile stores it in the data service's container.
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  OPLUX::PlayerProfile::SetSmallCustomData(ZuliCustomData(987654));
  EXPECT_EQ(OPLUX::PlayerProfile::smallCustomDataJson(), R"({"power":987654})");
}

}  // namespace
