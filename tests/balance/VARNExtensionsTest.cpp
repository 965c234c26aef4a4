/*
 * Pins the exact text, numbers and layers that the VARNExtensions helpers give back, mostly as
 * tables of input and expected result. The number tests share a fixture that sets the device
 * culture before each test and clears it afterwards, because that setting is static and outlives a
 * test. Tests that expect errors open a log capture first and then make the failing call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "balance/utils/VARNExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/device/Device.h"
#include "engine/testing/TestHost.h"
#include "engine/text/NumberCulture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

// The number marks are the device's: these tables are written for "." and ",".
class KiloFormat : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Device::SetCurrentCultureName("en-US"); }
  // TearDown also runs after a failed assertion, so the en-US override cannot leak into tests that
  // set no culture.
  void TearDown() override { Engine::Device::SetCurrentCultureName(std::nullopt); }
};

TEST_F(KiloFormat, WholeNumbersAcrossEveryStep) {
  // The step is picked before rounding: 99,999 gives 99.999 and so 100k, and 999,999 gives 1000k
  // rather than 1M. Two decimals are kept from 10,000 and one from 100,000; the pair repeats at
  // 1,000,000 and 100,000,000. Negative numbers keep all their digits, and INT32_MIN is the edge
  // because its positive counterpart does not fit in int32_t.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {9'999, "9,999"},
      {-12'345, "-12,345"},
      {10'000, "10k"},
      {12'340, "12.34k"},
      {12'345, "12.35k"},  // halves round away from zero
      {99'999, "100k"},
      {100'000, "100k"},
      {123'456, "123.5k"},
      {999'999, "1000k"},
      {1'000'000, "1M"},
      {1'234'567, "1.23M"},
      {99'999'999, "100M"},
      {100'000'000, "100M"},
      {123'456'789, "123.5M"},
      {INT32_MAX, "2147.5M"},
      {INT32_MIN, "-2,147,483,648"},
  };
  for (auto [n, text] : cases) {
    EXPECT_EQ(VARNExtensions::KiloFormat(n), text) << n;
    // Both widths must write the same text, so a step changed for one has to change for the other.
    EXPECT_EQ(VARNExtensions::KiloFormat(static_cast<int64_t>(n)), text) << n;
  }
}

TEST_F(KiloFormat, SixtyFourBitNumbersHaveNoBillionsStep) {
  // Above a billion the unit stays M: 123,456,789,012 divides to 123456.789 and shows as
  // 123456.8M, without group marks.
  const std::pair<int64_t, const char*> cases[] = {
      {5'000'000'000, "5000M"},
      {2'147'483'648, "2147.5M"},
      {123'456'789'012, "123456.8M"},
      {INT64_MAX, "9223372036854.8M"},
      {-5'000'000'000, "-5,000,000,000"},
  };
  for (auto [n, text] : cases) EXPECT_EQ(VARNExtensions::KiloFormat(n), text) << n;
}

TEST_F(KiloFormat, FloatsAcrossEveryStepIncludingBillions) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {9'999.4f, "9,999"},
      {9'999.6f, "10,000"},  // rounded, yet below the thousands step
      {10'000.0f, "10k"},
      {12'340.0f, "12.34k"},
      {99'999.0f, "100k"},
      {100'000.0f, "100k"},
      {1'000'000.0f, "1M"},
      {1'234'567.0f, "1.23M"},
      {99'999'999.0f, "100M"},  // the float is 1e8 exactly: the "0.#M" step
      {123'456'789.0f, "123.5M"},
      {1e9f, "1B"},
      {2.5e10f, "25B"},
      {99'999'000'000.0f, "100B"},
      {1e11f, "100B"},
      {1.5e11f, "150B"},
      {1.23456e12f, "1234.6B"},
  };
  for (auto [x, text] : cases) EXPECT_EQ(VARNExtensions::KiloFormat(x), text) << x;
}

TEST_F(KiloFormat, NegativeFloatsKeepOneDecimalAndAreNeverShortened) {
  // Unlike negative whole numbers, these get no group marks: -1234.56 is written -1234.6, not
  // -1,234.6.
  const std::pair<float, const char*> cases[] = {
      {-1234.56f, "-1234.6"},
      {-0.04f, "0"},  // rounded to zero, no minus sign
      {-0.05f, "-0.1"},
      {-2'500'000.0f, "-2500000"},
      {-1e12f, "-1000000000000"},
  };
  for (auto [x, text] : cases) EXPECT_EQ(VARNExtensions::KiloFormat(x), text) << x;
}

TEST_F(KiloFormat, UsesTheDeviceMarksAndFollowsAChangeOfCulture) {
  Engine::Device::SetCurrentCultureName("de-DE");
  EXPECT_EQ(VARNExtensions::KiloFormat(9'999), "9.999");
  EXPECT_EQ(VARNExtensions::KiloFormat(12'340), "12,34k");
  EXPECT_EQ(VARNExtensions::KiloFormat(-1234.56f), "-1234,6");
  // Polish groups with its own space mark.
  Engine::Device::SetCurrentCultureName("pl-PL");
  // The group mark is read from the culture table instead of being typed here. The check that it
  // is no comma keeps the 9,999 case from passing with en-US marks.
  const std::string group = Engine::NumberCulture::ForLocale("pl-PL").group;
  EXPECT_NE(group, ",");
  EXPECT_EQ(VARNExtensions::KiloFormat(9'999), "9" + group + "999");
  EXPECT_EQ(VARNExtensions::KiloFormat(12'340), "12,34k");
  EXPECT_EQ(VARNExtensions::KiloFormat(2.5e10f), "25B");
  Engine::Device::SetCurrentCultureName("en-US");
  EXPECT_EQ(VARNExtensions::KiloFormat(12'340), "12.34k");
}

TEST(VARNExtensions, TotalSecondsIgnoresTheKindAndCutsTheFraction) {
  EXPECT_EQ(VARNExtensions::TotalSeconds(Engine::DateTime(1970, 1, 1, 0, 1, 30)), 90);
  EXPECT_EQ(VARNExtensions::TotalSeconds(Engine::DateTime(1970, 1, 1, 0, 1, 30, 999, Engine::DateTimeKind::Local)), 90);
  EXPECT_EQ(VARNExtensions::TotalSeconds(Engine::DateTime(1969, 12, 31, 23, 59, 59)), -1);
}

TEST(VARNExtensions, ReadableSpansShowDaysHoursAndMinutesButNeverSeconds) {
  using Engine::TimeSpan;
  // Three arguments are hours, minutes and seconds; four start with days. Seconds are dropped, not
  // rounded, so 1:59:59 stays at 59 minutes. Three days and five hours read as plain days, while
  // one day keeps its hours and minutes. In a negative span each part carries its own minus.
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan(3, 5, 0, 0), "3 days"},
      {TimeSpan(1, 2, 1, 0), "1 day, 2 hours, 1 minute"},
      {TimeSpan(0, 0, 45), "0 seconds"},
      {TimeSpan(2, 0, 0), "2 hours"},
      {TimeSpan(1, 0, 0, 0), "1 day"},
      {TimeSpan(0, 1, 59, 59), "1 hour, 59 minutes"},
      {TimeSpan(0, 0, 0), "0 seconds"},
      {-TimeSpan(2, 30, 0), "-2 hours, -30 minutes"},
      {-TimeSpan(3, 0, 0, 0), "-3 days"},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(VARNExtensions::ToReadableString(span), text) << span.ToString();
}

TEST(VARNExtensions, VectorsReadFromTextWithOrWithoutParentheses) {
  // No expected vector contains a 9, so a result taken from this argument would show.
  const Engine::Vector3 unused(9, 9, 9);
  const std::pair<const char*, Engine::Vector3> cases[] = {
      {"(1.5, 2, -3)", {1.5f, 2, -3}},
      {"1,2,3", {1, 2, 3}},
      {"1,2,3,4", {1, 2, 3}},
      {"(0,0,0)", {0, 0, 0}},
  };
  for (auto [text, expected] : cases) {
    const auto parsed = VARNExtensions::StringToVector3(unused, text);
    // ASSERT leaves the test here, before an empty result is dereferenced below.
    ASSERT_TRUE(parsed) << text;
    const Engine::Vector3 v = *parsed;
    EXPECT_EQ(v.x, expected.x) << text;
    EXPECT_EQ(v.y, expected.y) << text;
    EXPECT_EQ(v.z, expected.z) << text;
  }
  for (const char* bad : {"", "(1, 2)", "1,x,3", "(1,2,)"}) {
    Testing::LogCapture log;
    EXPECT_FALSE(VARNExtensions::StringToVector3(unused, bad)) << bad;
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u) << bad;
  }
}

TEST(VARNExtensions, LayersChangeOnTheWholeTreeAndAnUnknownNameChangesNothing) {
  Engine::TestHost host;
  Engine::LayerMask::SetLayerName(8, "Fight");
  auto* root = Engine::GameObject::Create("root");
  auto* child = Engine::GameObject::Create("child", root->GetTransform());
  auto* grandchild = Engine::GameObject::Create("grandchild", child->GetTransform());
  auto* inactive = Engine::GameObject::Create("inactive", root->GetTransform());
  inactive->SetActive(false);
  auto* outside = Engine::GameObject::Create("outside");

  VARNExtensions::ChangeLayersRecursively(root->GetTransform(), "Fight");
  for (auto* object : {root, child, grandchild, inactive}) EXPECT_EQ(object->Layer(), 8) << object->Name();
  EXPECT_EQ(outside->Layer(), 0);

  // Opened after the successful call, so the single error belongs to the unknown name: one for the
  // call, not one per object in the tree.
  Testing::LogCapture log;
  VARNExtensions::ChangeLayersRecursively(root->GetTransform(), "Nowhere");
  EXPECT_EQ(root->Layer(), 8);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  VARNExtensions::ChangeLayersRecursively(child->GetTransform(), "UI");
  EXPECT_EQ(grandchild->Layer(), 5);
  EXPECT_EQ(root->Layer(), 8);
  // Layer names are static, so "Fight" would otherwise stay registered for later tests.
  Engine::LayerMask::ResetNames();
}

}  // namespace
}  // namespace Quenthal
