#pragma once
#include <iterator>

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  // The smallest rectangle holding every point of a non-empty range of
  // anything with x and y (corners of a turned rectangle, screen points).
  template <class Points>
  static constexpr Rect Enclosing(const Points& points) {
    auto it = std::begin(points);
    float x0 = it->x, x1 = x0, y0 = it->y, y1 = y0;
    for (; it != std::end(points); ++it) {
      const auto x = static_cast<float>(it->x), y = static_cast<float>(it->y);
      if (x < x0) x0 = x;
      if (x > x1) x1 = x;
      if (y < y0) y0 = y;
      if (y > y1) y1 = y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
