/*
 * Checks which part of a rectangle a radial fill leaves visible, first as plain geometry and then
 * through the sprite that uses it. The hidden wedge starts at 12 o'clock and opens to the right
 * for clockwise, to the left for counter-clockwise, with its angle measured as if the rectangle
 * were stretched to a square. The geometry tests share one rectangle and compare the polygon's
 * area and sample points. The sprite test adds clamping and the change event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RadialFillSprite.h"

namespace Engine {
namespace {

// Deliberately not square: an angle measured on the rectangle itself would give another cut than
// one measured on the square. Its area is 8, the factor for the shares in the table.
const Rect kRect{-2, -1, 4, 2};  // centre (0, 0), 4 wide, 2 high

// Sample points in the unit square mapped onto the rectangle.
Vector2 At(float ux, float uy) { return {ux * 2, uy}; }

TEST(RadialFill, VisibleRegionFollowsTheFillRule) {
  struct Case {
    const char* name;
    float visible;
    RadialFillDirection direction;
    float area;                    // share of the rectangle
    std::vector<Vector2> shown;    // unit-square points that must show
    std::vector<Vector2> hidden;   // and points that must not
  };
  const auto cw = RadialFillDirection::Clockwise;
  const auto ccw = RadialFillDirection::CounterClockwise;
  // At seven eighths the hidden angle is 45 degrees, which meets the corner (2, 1). The hidden
  // triangle has area 0.5 * 2 * 1 = 1, an eighth of 8.
  const std::vector<Case> cases = {
      {"whole", 1, cw, 1, {{0.5f, 0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, {}},
      {"three quarters clockwise hides the top-right quarter", 0.75f, cw, 0.75f,
       {{-0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {0.9f, -0.05f}}, {{0.5f, 0.5f}, {0.05f, 0.9f}, {0.9f, 0.05f}}},
      {"three quarters counter-clockwise hides the top-left quarter", 0.75f, ccw, 0.75f,
       {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, {{-0.5f, 0.5f}}},
      {"half shows the left half", 0.5f, cw, 0.5f, {{-0.5f, 0.5f}, {-0.5f, -0.5f}}, {{0.5f, 0.5f}, {0.5f, -0.5f}}},
      {"a quarter clockwise shows the top-left quarter", 0.25f, cw, 0.25f, {{-0.5f, 0.5f}},
       {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}},
      {"seven eighths clockwise cuts at the top-right corner", 0.875f, cw, 0.875f, {{0.9f, 0.5f}},
       {{0.5f, 0.9f}}},
      {"nothing", 0, cw, 0, {}, {{0.5f, 0.5f}, {-0.5f, -0.5f}}},
      {"above one is whole", 1.5f, cw, 1, {{0.5f, 0.5f}}, {}},
      {"below zero is nothing", -0.3f, cw, 0, {}, {{-0.5f, -0.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto polygon = RadialFill::VisiblePolygon(kRect, c.visible, c.direction);
    EXPECT_NEAR(RadialFill::PolygonArea(polygon), c.area * 8.0f, 1e-4f);
    // The area is the same for a mirrored polygon, so only these points tell the two directions
    // apart.
    for (Vector2 p : c.shown) EXPECT_TRUE(RadialFill::PolygonContains(polygon, At(p.x, p.y))) << p.x << "," << p.y;
    for (Vector2 p : c.hidden) EXPECT_FALSE(RadialFill::PolygonContains(polygon, At(p.x, p.y))) << p.x << "," << p.y;
  }
}

TEST(RadialFill, NinetyPercentHidesA36DegreeWedgeBesideTwelve) {
  // The cut lies where the ray at 36 degrees from 12 o'clock leaves the
  // rectangle stretched to a square.
  const float t = std::tan(36.0f * 3.14159265f / 180.0f);
  const Vector2 cw = RadialFill::CutPoint(kRect, 0.9f, RadialFillDirection::Clockwise);
  const Vector2 ccw = RadialFill::CutPoint(kRect, 0.9f, RadialFillDirection::CounterClockwise);
  // tan 36° is about 0.727, so the cut is at x 1.453. Without the stretch the ray would leave the
  // top edge at 0.727.
  EXPECT_NEAR(cw.x, 2 * t, 1e-4f);
  EXPECT_NEAR(cw.y, 1, 1e-5f);
  EXPECT_NEAR(ccw.x, -2 * t, 1e-4f);
  // A tenth of the angle is not a tenth of the area: the wedge takes about 0.727 of 8, so the
  // visible area is near 7.27 and not 7.2.
  const auto right = RadialFill::VisiblePolygon(kRect, 0.9f, RadialFillDirection::Clockwise);
  const auto left = RadialFill::VisiblePolygon(kRect, 0.9f, RadialFillDirection::CounterClockwise);
  const Vector2 rightOfTwelve = At(0.2f, 0.9f), leftOfTwelve = At(-0.2f, 0.9f);
  EXPECT_FALSE(RadialFill::PolygonContains(right, rightOfTwelve));
  EXPECT_TRUE(RadialFill::PolygonContains(right, leftOfTwelve));
  EXPECT_TRUE(RadialFill::PolygonContains(left, rightOfTwelve));
  EXPECT_FALSE(RadialFill::PolygonContains(left, leftOfTwelve));
  // The hidden wedge is the triangle centre, top middle, cut.
  EXPECT_NEAR(RadialFill::PolygonArea(right), 8.0f - 0.5f * (2 * t) * 1, 1e-4f);
}

TEST(RadialFillSprite, ClampsRebuildsOnChangeAndCutsItsBounds) {
  TestHost host;
  auto atlas = std::make_shared<SpriteCollection>("Atlas");
  atlas->Add(SpriteDefinition::Centered("clock", 4, 2));
  auto* sprite = GameObject::Create("Clock")->AddComponent<RadialFillSprite>();
  sprite->SetSprite(atlas, "clock");
  int builds = 0;
  // Attached after SetSprite, so only the changes below are counted. Setting the same amount twice
  // must raise the event once.
  sprite->SpriteChanged += [&builds](Sprite*) { ++builds; };

  sprite->SetFillAmount(0.75f);
  sprite->SetFillAmount(0.75f);
  EXPECT_EQ(builds, 1);
  EXPECT_NEAR(RadialFill::PolygonArea(sprite->VisiblePolygon()), 6.0f, 1e-4f);
  EXPECT_FALSE(RadialFill::PolygonContains(sprite->VisiblePolygon(), {1, 0.5f}));

  sprite->SetDirection(RadialFillDirection::CounterClockwise);
  EXPECT_EQ(builds, 2);
  // The point (1, 0.5) is in the top-right quarter, which the change of direction uncovers.
  EXPECT_TRUE(RadialFill::PolygonContains(sprite->VisiblePolygon(), {1, 0.5f}));

  sprite->SetFillAmount(7);
  EXPECT_EQ(sprite->FillAmount(), 1.0f);
  // NaN fails every ordered comparison, so a clamp built on them could let it through. Here it has
  // to end as 0, with an empty polygon.
  sprite->SetFillAmount(std::nanf(""));
  EXPECT_EQ(sprite->FillAmount(), 0.0f);
  EXPECT_TRUE(sprite->VisiblePolygon().empty());
}

}  // namespace
}  // namespace Engine
