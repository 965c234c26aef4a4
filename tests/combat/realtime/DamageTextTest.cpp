// A peer's hit record read back: its numbers kept to what a hit of this
// game can hold, and its garbled parts logged short.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "combat/realtime/DamageText.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Each row goes out through DamageText::Write and comes back through DamageText::Read, so the
// wanted values describe a record's whole trip. A number beyond its range lands on the nearest
// end. A NaN has no nearest end and gives way to 1, or to no freeze at all.
TEST(DamageText, APeersNumbersAreKeptToTheRangesOfAHit) {
  constexpr float kHuge = 1e30f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float direction, xVelocity, yVelocity;
    std::optional<float> freeze;
    float wantDirection, wantX, wantY;
    std::optional<float> wantFreeze;
  };
  // Direction is held to -1 and 1, the velocity multipliers to -10 and 10: -7 comes back as -1,
  // 1e30 as 1 or 10. A freeze is cut to 10, while 0, -3 and NaN leave it unset.
  const Case cases[] = {
      {"a hit as the game sends it", -1, 1.5f, 0.75f, 2.0f, -1, 1.5f, 0.75f, 2.0f},
      {"far out numbers", kHuge, kHuge, -kHuge, kHuge, 1, 10, -10, 10.0f},
      {"a direction beyond the left", -7, 1, 1, std::nullopt, -1, 1, 1, std::nullopt},
      {"no numbers", nan, nan, nan, nan, 1, 1, 1, std::nullopt},
      {"a freeze of no time", 1, 1, 1, 0.0f, 1, 1, 1, std::nullopt},
      {"a freeze below zero", 1, 1, 1, -3.0f, 1, 1, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HitRecord hit;
    hit.options.direction = c.direction;
    hit.options.xVelocityMultiplier = c.xVelocity;
    hit.options.yVelocityMultiplier = c.yVelocity;
    hit.freezeTime = c.freeze;
    const std::optional<DamageText::Message> read = DamageText::Read(DamageText::Write(hit, 100, "0;0"));
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->hit.options.direction, c.wantDirection);
    EXPECT_FLOAT_EQ(read->hit.options.xVelocityMultiplier, c.wantX);
    EXPECT_FLOAT_EQ(read->hit.options.yVelocityMultiplier, c.wantY);
    EXPECT_EQ(read->hit.freezeTime, c.wantFreeze);
  }
}

TEST(DamageText, AGarbledColourIsLoggedShort) {
  Testing::LogCapture log;
  std::string text = DamageText::Write(HitRecord{}, 100, "0;0");
  const size_t colour = text.find(';', text.find(';') + 1) + 1;  // the third field
  const std::string garbage(5000, 'Z');
  // The replaced length stops before the next ';', so the separators stay and only the colour is
  // garbled, not the split into fields.
  text.replace(colour, text.find(';', colour) - colour, garbage);
  const std::optional<DamageText::Message> read = DamageText::Read(text);
  ASSERT_TRUE(read);
  // An unreadable colour falls back to the default and the record still counts.
  EXPECT_EQ(read->hit.options.damageColor, GotDamageOptions{}.damageColor);
  for (const auto& line : log.Lines()) EXPECT_LT(line.message.size(), 200u) << line.message.substr(0, 80);
}

}  // namespace
