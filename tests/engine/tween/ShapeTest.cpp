/*
 * Tests the shapes behind punch, shake and path tweens, first as plain functions and then through
 * tweens that move a transform. The direct tests sample the shapes closely for limits, end points
 * and even speed. The fixture's tests step a host in 0.1 s frames past the end of each tween and
 * check that motion stays in bounds and finishes where it should. Shakes draw on seeded random
 * numbers, so equal seeds must give equal motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenShapes.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

constexpr float kTol = 1e-3f;

TEST(PunchShapeTest, SwingsOutAndBackAndDiesAway) {
  struct Case {
    int lobes;
    float elasticity;
  };
  // Elasticity 0 must never swing below zero, and 3 lies above the limit to show that it acts like
  // 1.
  for (const Case c : {Case{2, 1}, Case{6, 0.5f}, Case{4, 0}, Case{3, 3}}) {
    SCOPED_TRACE(testing::Message() << c.lobes << " lobes, elasticity " << c.elasticity);
    EXPECT_EQ(TweenShapes::Punch(0, c.lobes, c.elasticity), 0);
    EXPECT_EQ(TweenShapes::Punch(1, c.lobes, c.elasticity), 0);
    float lowest = 0, highest = 0, firstPeak = 0;
    for (int i = 1; i < 1000; ++i) {
      const float share = static_cast<float>(i) / 1000;
      const float f = TweenShapes::Punch(share, c.lobes, c.elasticity);
      lowest = std::min(lowest, f);
      highest = std::max(highest, f);
      // Each lobe takes an equal share of the time, so with 4 lobes the first one ends at 0.25.
      if (share < 1.0f / static_cast<float>(c.lobes)) firstPeak = std::max(firstPeak, f);
    }
    EXPECT_LE(highest, 1.0f);
    EXPECT_NEAR(highest, firstPeak, 1e-6f) << "the first swing is the widest";
    EXPECT_GE(lowest, -std::min(c.elasticity, 1.0f) - 1e-6f) << "elasticity is at most 1";
    if (c.elasticity == 0) {
      EXPECT_EQ(lowest, 0);
    }
    // The middle of the second lobe swings back (against the punch).
    const float back = TweenShapes::Punch(1.5f / static_cast<float>(c.lobes), c.lobes, c.elasticity);
    // Zero is allowed because elasticity 0 flattens the swing back.
    EXPECT_LE(back, 0);
  }
}

TEST(ShakeShapeTest, StaysWithinTheStrengthAndReturnsToTheStart) {
  TweenRandom random(42);
  const Vector3 strength{5, 3, 0};
  for (bool fadeOut : {false, true}) {
    const auto points = TweenShapes::ShakePoints(strength, 20, 90, fadeOut, random);
    // Twenty segments need 21 points, counting both ends.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.front(), Vector3{});
    EXPECT_EQ(points.back(), Vector3{});
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      EXPECT_LE(std::fabs(points[i].x), strength.x + 1e-5f);
      EXPECT_LE(std::fabs(points[i].y), strength.y + 1e-5f);
      // An axis without strength must stay at exactly 0, not merely close to it.
      EXPECT_EQ(points[i].z, 0);
      if (fadeOut) {
        // The limit shrinks evenly: point 5 of 20 may reach 15/20 = 0.75 of the strength. The loop
        // stops at 19, so the unsigned subtraction cannot wrap.
        const float reach = static_cast<float>(20 - i) / 20;
        EXPECT_LE(points[i].magnitude(), strength.magnitude() * reach + 1e-4f);
      }
    }
  }
}

TEST(ShakeShapeTest, TheSameSeedGivesTheSameShake) {
  TweenRandom a(7), b(7), c(8);
  const auto pa = TweenShapes::ShakePoints({1, 1, 1}, 10, 90, true, a);
  const auto pb = TweenShapes::ShakePoints({1, 1, 1}, 10, 90, true, b);
  const auto pc = TweenShapes::ShakePoints({1, 1, 1}, 10, 90, true, c);
  EXPECT_EQ(pa, pb);
  // The other seed guards against a shake that ignores its generator.
  EXPECT_NE(pa, pc);
}

TEST(ShakeShapeTest, SegmentsFollowVibratoAndDuration) {
  // The count is vibrato times duration, so 20 * 0.5 gives 10, and small or negative products are
  // raised to 2.
  EXPECT_EQ(TweenShapes::Segments(10, 1), 10);
  EXPECT_EQ(TweenShapes::Segments(20, 0.5f), 10);
  EXPECT_EQ(TweenShapes::Segments(1, 0.3f), 2);
  EXPECT_EQ(TweenShapes::Segments(-5, 1), 2);
  // Three points make two segments, so 0.75 is halfway along the second, between y = 0 and y = 4.
  EXPECT_NEAR(TweenShapes::Along({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}}, 0.75f).y, 2, 1e-6f);
}

TEST(CatmullRomPathTest, RunsThroughEveryPointAtAnEvenSpeed) {
  // The uneven spacing matters: a share of 0.25 must land on x = 1, while giving each segment
  // equal time would still be inside the first one.
  const CatmullRomPath line({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 10);
  EXPECT_NEAR(line.Length(), 4, 1e-3f);
  for (float share : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) EXPECT_NEAR(line.PointAt(share).x, 4 * share, 2e-3f) << share;
  EXPECT_GT(line.TangentAt(0.5f).x, 0);

  const std::vector<Vector3> points = {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}, {6, 4, 0}};
  const CatmullRomPath curve(points, 20);
  EXPECT_EQ(curve.PointAt(0), points.front());
  EXPECT_EQ(curve.PointAt(1), points.back());
  // Every inner point lies on the curve.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    float best = 1e9f;
    for (int k = 0; k <= 2000; ++k)
      best = std::min(best, Vector3::Distance(curve.PointAt(static_cast<float>(k) / 2000), points[i]));
    // The samples need not hit an inner point exactly, so the nearest of them only has to come
    // close.
    EXPECT_LT(best, 0.02f) << i;
  }
  // Equal shares of time cover equal lengths along the curve.
  std::vector<float> steps;
  for (int k = 0; k < 10; ++k) {
    float arc = 0;
    for (int j = 0; j < 100; ++j) {
      // Splits each tenth of the path into 100 short chords whose sum follows the bends; k = 3, j
      // = 50 covers 0.35 to 0.351.
      const float a = (static_cast<float>(k) + static_cast<float>(j) / 100) / 10;
      const float b = (static_cast<float>(k) + static_cast<float>(j + 1) / 100) / 10;
      arc += Vector3::Distance(curve.PointAt(a), curve.PointAt(b));
    }
    steps.push_back(arc);
  }
  const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
  // At an even speed all ten lengths agree, so the longest may exceed the shortest by less than 5
  // percent.
  EXPECT_LT(*hi / *lo, 1.05f);
}

TEST(CatmullRomPathTest, DegeneratePaths) {
  EXPECT_EQ(CatmullRomPath({}, 10).PointAt(0.5f), Vector3{});
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}}, 10).PointAt(0.5f), Vector3(1, 2, 3));
  // Two equal points give a path of zero length, where dividing by the length would yield NaN and
  // fail the comparisons below.
  const CatmullRomPath still({{1, 1, 0}, {1, 1, 0}}, 10);
  EXPECT_EQ(still.Length(), 0);
  EXPECT_EQ(still.PointAt(0.5f), Vector3(1, 1, 0));
  EXPECT_EQ(still.TangentAt(0.5f), Vector3{});
}

// Gives each test a running host and one object whose position and angle are not zero, so that
// returning to the start cannot be mistaken for a reset to zero.
class ShapeTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t = GameObject::Create("shaken")->GetTransform();
    t->SetLocalPosition({10, 20, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerZ(5);
  }
  TestHost host;
  Transform* t = nullptr;
};

TEST_F(ShapeTweenTest, PunchesMoveAwayAndComeBack) {
  Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f, 6, 3).SetEase(Ease::OutSine);
  Tweens::PunchPosition(t, {0, 4, 0}, 1, 10, 1);
  Tweens::PunchRotation(t, {0, 0, 25}, 1, 4, 0.5f);
  float maxScale = 0, maxY = 0, maxAngle = 0;
  // Twelve frames are 1.2 s, enough for the longest punch of 1 s to end and leave the active list.
  for (int i = 0; i < 12; ++i) {
    host.Step();
    maxScale = std::max(maxScale, t->LocalScale().x);
    maxY = std::max(maxY, t->LocalPosition().y);
    maxAngle = std::max(maxAngle, t->LocalEulerZ());
    // The punch adds at most its full size: 1 + 0.2.
    EXPECT_LE(t->LocalScale().x, 1.2f + 1e-4f);
    EXPECT_EQ(t->LocalScale().z, 1);
  }
  // The lower limits are loose because frames 0.1 s apart can miss the peaks; y could reach 24,
  // yet only more than 21 is asked.
  EXPECT_GT(maxScale, 1.02f);
  EXPECT_GT(maxY, 21);
  EXPECT_GT(maxAngle, 10);
  EXPECT_NEAR(t->LocalScale().x, 1, 1e-6f);
  EXPECT_NEAR(t->LocalPosition().y, 20, 1e-6f);
  EXPECT_NEAR(t->LocalEulerZ(), 5, 1e-6f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(ShapeTweenTest, ShakesStayWithinTheirStrengthAndAreRepeatable) {
  auto run = [&](uint64_t seed) {
    t->SetLocalPosition({10, 20, 0});
    t->SetLocalEulerZ(5);
    // Seeding anew in each run keeps the result independent of numbers drawn by earlier runs.
    Tweens::SetRandomSeed(seed);
    Tweens::ShakePosition(t, 1, Vector3{5, 5, 0}, 20, 120, true).SetEase(Ease::OutQuart);
    Tweens::ShakeRotation(t, 1, Vector3{0, 0, 2}, 50, 40);
    std::vector<float> trace;
    // The eleventh frame lies past the 1 s duration, so both shakes have ended before the next run
    // resets the object.
    for (int i = 0; i < 11; ++i) {
      host.Step();
      const Vector3 p = t->LocalPosition();
      EXPECT_LE(std::fabs(p.x - 10), 5.0f);
      EXPECT_LE(std::fabs(p.y - 20), 5.0f);
      EXPECT_EQ(p.x, std::round(p.x)) << "snapped to whole units";
      EXPECT_LE(std::fabs(t->LocalEulerZ() - 5), 2.0f + 1e-4f);
      trace.push_back(p.x);
      trace.push_back(t->LocalEulerZ());
    }
    EXPECT_EQ(t->LocalPosition(), Vector3(10, 20, 0));
    EXPECT_NEAR(t->LocalEulerZ(), 5, 1e-6f);
    return trace;
  };
  const auto first = run(99);
  const auto again = run(99);
  const auto other = run(100);
  // Compared without tolerance: the same seed must repeat every position and angle exactly.
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(ShapeTweenTest, PathTweensFollowTheCurveFromTheCurrentPosition) {
  // The path begins at the current position, so the fixture's start is replaced by the origin.
  t->SetLocalPosition({0, 0, 0});
  Tween path = Tweens::LocalPath(t, {{10, 0, 0}, {10, 10, 0}}, 1, {.resolution = 10, .orient2D = true})
                   .SetEase(Ease::Linear);
  host.Step(3);
  // The route is at least 20 units long, so after 0.3 of the time the object has covered 6 or more
  // and is still on the first stretch.
  EXPECT_GT(t->LocalPosition().x, 4);
  EXPECT_LT(std::fabs(t->LocalEulerZ()), 30) << "heading along +x";
  host.Step(7);
  EXPECT_NEAR(t->LocalPosition().x, 10, kTol);
  EXPECT_NEAR(t->LocalPosition().y, 10, kTol);
  // The curve need not arrive exactly upright, hence the wide tolerance.
  EXPECT_NEAR(t->LocalEulerZ(), 90, 15) << "heading up at the end";
  EXPECT_FALSE(path.IsActive());

  // World path under a moved parent.
  Transform* parent = GameObject::Create("parent")->GetTransform();
  parent->SetPosition({100, 0, 0});
  Transform* child = GameObject::Create("child", parent)->GetTransform();
  Tweens::Path(child, {{100, 5, 0}}, 0.5f);
  host.Step(5);
  EXPECT_NEAR(child->Position().y, 5, kTol);
  // The point is in world space. Read as local, it would leave the child at local x = 100 instead
  // of 0.
  EXPECT_NEAR(child->LocalPosition().x, 0, kTol);
}

}  // namespace
}  // namespace Engine
