/*
 * Works out a radial fill in a square from -1 to 1 and scales the result to the rectangle, so the
 * corners and their angles are fixed numbers. CutPoint and VisiblePolygon share one cut, computed
 * for the clockwise fill; the counter-clockwise fill is its mirror image in x. The area and
 * containment tests know nothing of fills and work on the points alone.
 */
#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {
float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

// The cut in the unit square [-1, 1]^2, for the clockwise fill.
Vector2 UnitCut(float hidden) {
  const float a = hidden * 2.0f * Mathf::PI;
  // Capping at 1 puts the point on the square's border: 0.125 hidden is 45 degrees and gives the
  // corner (1, 1), 0.25 is 90 degrees and gives about (1, 0).
  const float x = std::min(std::fabs(std::tan(a)), 1.0f) * SignOf(std::sin(a));
  const float y = std::min(std::fabs(std::tan(a + Mathf::PI / 2.0f)), 1.0f) * SignOf(std::cos(a));
  return {x, y};
}

Vector2 ToRect(const Rect& rect, Vector2 unit) {
  const Vector2 c = rect.center();
  return {c.x + unit.x * rect.width * 0.5f, c.y + unit.y * rect.height * 0.5f};
}
}  // namespace

Vector2 RadialFill::CutPoint(const Rect& rect, float visibleAmount, RadialFillDirection direction) {
  // A NaN amount is taken as 0, fully hidden, before it can reach the tangents.
  const float hidden = 1.0f - Mathf::Clamp01(std::isnan(visibleAmount) ? 0.0f : visibleAmount);
  Vector2 unit = UnitCut(hidden);
  if (direction == RadialFillDirection::CounterClockwise) unit.x = -unit.x;
  return ToRect(rect, unit);
}

std::vector<Vector2> RadialFill::VisiblePolygon(const Rect& rect, float visibleAmount, RadialFillDirection direction) {
  const float visible = Mathf::Clamp01(std::isnan(visibleAmount) ? 0.0f : visibleAmount);
  const bool mirror = direction == RadialFillDirection::CounterClockwise;
  std::vector<Vector2> unit;
  if (visible >= 1.0f) {
    unit = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  } else if (visible > 0.0f) {
    const float hidden = 1.0f - visible;
    // Corners in clockwise order from 12 o'clock, with the fraction of the
    // turn at which each lies.
    struct Corner {
      float turn;
      Vector2 p;
    };
    static constexpr Corner corners[4] = {
        {0.125f, {1, 1}}, {0.375f, {1, -1}}, {0.625f, {-1, -1}}, {0.875f, {-1, 1}}};
    unit.push_back({0, 0});
    unit.push_back(UnitCut(hidden));
    // With 0.75 visible, 0.25 is hidden: the corner at 0.125 is dropped and the other three stay.
    // The margin skips a corner the cut itself lands on, which would otherwise appear twice.
    for (const Corner& c : corners)
      if (c.turn > hidden + 1e-6f) unit.push_back(c.p);
    unit.push_back({0, 1});
  }
  std::vector<Vector2> out;
  out.reserve(unit.size());
  for (Vector2 u : unit) {
    if (mirror) u.x = -u.x;
    out.push_back(ToRect(rect, u));
  }
  // Mirroring reverses the winding; turn it back to clockwise.
  if (mirror) std::reverse(out.begin(), out.end());
  return out;
}

float RadialFill::PolygonArea(const std::vector<Vector2>& polygon) {
  double sum = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    // The sum's sign depends on the winding, which is why its absolute value is taken at the end.
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(std::fabs(sum) * 0.5);
}

bool RadialFill::PolygonContains(const std::vector<Vector2>& polygon, Vector2 point) {
  // Even-odd rule; points on an edge count as outside.
  bool inside = false;
  for (size_t i = 0, n = polygon.size(), j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // On the edge?
    const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    if (std::fabs(cross) < 1e-6f && point.x >= std::min(a.x, b.x) - 1e-6f && point.x <= std::max(a.x, b.x) + 1e-6f &&
        point.y >= std::min(a.y, b.y) - 1e-6f && point.y <= std::max(a.y, b.y) + 1e-6f)
      return false;
    // True only when the ends differ in height, so the division below has a nonzero divisor. An
    // end level with the point counts as not above it, for both edges that meet there.
    if ((a.y > point.y) != (b.y > point.y)) {
      const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (point.x < x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace Engine
