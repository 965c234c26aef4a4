#pragma once
// The geometry of a radial fill: a rectangle of which a pie sector, starting
// at 12 o'clock, is hidden. With visible amount v the hidden fraction is
// t = 1 - v and the cut lies at angle a = t x 2 pi from 12 o'clock, where the
// ray from the centre at that angle, measured in the rectangle stretched to
// a square, leaves the rectangle:
//   cut = centre + (k x w/2 x min(|tan a|, 1) x sign(sin a),
//                   h/2 x min(|tan(a + pi/2)|, 1) x sign(cos a)),
// with k = 1 clockwise and -1 counter-clockwise, and sign(0) = +1. The hidden
// sector runs from 12 o'clock to the cut in the fill's direction; the rest
// of the rectangle shows. So at 0.75 clockwise the top-right quarter is gone
// and at 0.5 only the left half shows.

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class RadialFillDirection { Clockwise, CounterClockwise };

class RadialFill {
 public:
  // Where the fill is cut on the rectangle's border.
  static Vector2 CutPoint(const Rect& rect, float visibleAmount, RadialFillDirection direction);
  // The visible part as a polygon (wound clockwise): the whole rectangle's
  // four corners at 1, nothing at 0; otherwise the centre, the cut point,
  // the corners still showing and the top middle. Amounts are clamped to 0..1.
  static std::vector<Vector2> VisiblePolygon(const Rect& rect, float visibleAmount, RadialFillDirection direction);

  // Area of a simple polygon (either winding).
  static float PolygonArea(const std::vector<Vector2>& polygon);
  // Whether a point lies strictly inside a simple polygon.
  static bool PolygonContains(const std::vector<Vector2>& polygon, Vector2 point);
};

}  // namespace Engine
