#pragma once
// A particle's start colour: one colour, or a random pick between two.

#include "engine/math/Color.h"

namespace Engine {

struct MinMaxGradient {
  enum class Mode { Color, TwoColors };
  Mode mode = Mode::Color;
  Engine::Color colorMin = Engine::Color::white();
  Engine::Color colorMax = Engine::Color::white();

  MinMaxGradient() = default;
  MinMaxGradient(Engine::Color color) : mode(Mode::Color), colorMin(color), colorMax(color) {}
  MinMaxGradient(Engine::Color a, Engine::Color b) : mode(Mode::TwoColors), colorMin(a), colorMax(b) {}

  // The single colour (colorMax in two-colour mode, as the editor shows it).
  Engine::Color Color() const { return colorMax; }
  Engine::Color Evaluate(float t) const {
    return mode == Mode::Color ? colorMax : Engine::Color::Lerp(colorMin, colorMax, t);
  }
  bool operator==(const MinMaxGradient&) const = default;
};

}  // namespace Engine
