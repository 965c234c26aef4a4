// Falling weather sheets: they fall at their speed in scaled time, the one
// that has fallen a whole sheet goes back above the other, so the band round
// the first sheet's start is covered at every frame, and they sway within
// their amplitude around where they started.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/presentation/FallingSheets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr float kHeight = 100;

class FallingSheetsTest : public ::testing::Test {
 protected:
  ~FallingSheetsTest() override { Engine::RunWideState::Reset(); }

  // Two sheets, the first at the holder's middle, the second above it.
  FallingSheets* Make(float speed, float amplitude = 0, float period = 1) {
    Engine::GameObject* holder = Engine::GameObject::Create("Rain");
    auto* falling = holder->AddComponent<FallingSheets>();
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject* sheet = Engine::GameObject::Create("Sheet", holder->GetTransform());
      sheet->GetTransform()->SetLocalPosition({10, kHeight * static_cast<float>(i), 0});
      falling->sheets.emplace_back(sheet->GetTransform());
    }
    falling->sheetHeight = kHeight;
    falling->fallSpeed = speed;
    falling->swayAmplitude = amplitude;
    falling->swayPeriod = period;
    return falling;
  }
  static Engine::Vector3 At(const FallingSheets& falling, int i) { return falling.sheets[i]->LocalPosition(); }

  Engine::TestHost host{{.frameTime = 0.05f}};
};

TEST_F(FallingSheetsTest, SheetsFallAndWrapSoTheBandStaysCovered) {
  FallingSheets* falling = Make(300);
  host.Step();  // the first frame records the starts and falls once
  const float first = At(*falling, 0).y;
  host.Step();
  EXPECT_FLOAT_EQ(At(*falling, 0).y, first - 15) << "300 units a second over 0.05 s";
  for (int frame = 0; frame < 200; ++frame) {
    host.Step();
    const float a = At(*falling, 0).y, b = At(*falling, 1).y;
    // One sheet height apart, and between them covering [-50, 50].
    ASSERT_FLOAT_EQ(std::fabs(a - b), kHeight) << frame;
    ASSERT_LE(std::min(a, b) - kHeight / 2, -kHeight / 2) << frame;
    ASSERT_GE(std::max(a, b) + kHeight / 2, kHeight / 2) << frame;
    ASSERT_GE(std::min(a, b), -kHeight) << frame;
  }
}

TEST_F(FallingSheetsTest, SlowMotionSlowsTheFallAndAPausedFightStopsIt) {
  FallingSheets* falling = Make(300);
  host.Step();
  Engine::Time::SetTimeScale(0.5f);
  float before = At(*falling, 0).y;
  host.Step();
  EXPECT_NEAR(At(*falling, 0).y, before - 7.5f, 1e-3f);
  Engine::Time::SetTimeScale(0);
  before = At(*falling, 0).y;
  host.Step(5);
  EXPECT_FLOAT_EQ(At(*falling, 0).y, before);
  Engine::Time::SetTimeScale(1);
}

TEST_F(FallingSheetsTest, SnowSwaysWithinItsAmplitudeAroundItsStart) {
  FallingSheets* falling = Make(50, 20, 2);
  float low = 1e9f, high = -1e9f;
  for (int frame = 0; frame < 80; ++frame) {
    host.Step();
    const float x = At(*falling, 0).x;
    EXPECT_FLOAT_EQ(At(*falling, 1).x, x) << "the sheets sway together";
    low = std::min(low, x);
    high = std::max(high, x);
  }
  EXPECT_GE(low, 10 - 20 - 1e-3f);
  EXPECT_LE(high, 10 + 20 + 1e-3f);
  EXPECT_GT(high - low, 30) << "over two periods it swings nearly side to side";
}

}  // namespace
