/*
 * Computes one easing value per call. ChangeFloat checks the kind, settles durations that are not
 * above 0 and clamps the time; Curve then picks the engine's curve, the out-in split or the
 * exponential formula kept here. The vector and colour forms run ChangeFloat once per component.
 * Nothing is stored between calls, but the table and the arithmetic in Curve both depend on the
 * numeric order of the enum.
 */
#include "sdk/gui/EquationsPMGUI.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/tween/Ease.h"

namespace PM {
namespace {

using Engine::Ease;

// Each kit kind and the engine curve that draws it; none for the
// exponential family and the out-in forms, which the kit draws itself.
constexpr std::array<std::optional<Ease>, EasePMGUICount> kEngineCurve = {
    Ease::Linear,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, std::nullopt,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, std::nullopt,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, std::nullopt,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, std::nullopt,
    Ease::InSine, Ease::OutSine, Ease::InOutSine, std::nullopt,
    std::nullopt, std::nullopt, std::nullopt, std::nullopt,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, std::nullopt,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, std::nullopt,
    Ease::InBack, Ease::OutBack, Ease::InOutBack, std::nullopt,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, std::nullopt,
};
// The enum's values index the table, so a change in their number has to stop the build here.
static_assert(kEngineCurve.size() == 41, "one row per kit kind");
static_assert(static_cast<int>(EasePMGUI::EaseOutInBounce) == 40);

enum Variant { In = 0, Out = 1, InOut = 2, OutIn = 3 };

// The bare power never reaches its far end: 2^-10 is about 0.00098, not 0. The exact tests on t
// pin the ends, except In at t = d, which gives b + 0.999 c.
float ExpoCurve(Variant variant, float t, float b, float c, float d) {
  switch (variant) {
    case In:
      if (t == 0) return b;
      return c * std::exp2(10 * (t / d - 1)) + b - c * 0.001f;
    case Out:
      if (t == d) return b + c;
      return 1.001f * c * (1 - std::exp2(-10 * t / d)) + b;
    default: {
      if (t == 0) return b;
      if (t == d) return b + c;
      const float v = t / (d / 2);
      if (v < 1) return c / 2 * std::exp2(10 * (v - 1)) + b - c * 0.0005f;
      return c / 2 * 1.0005f * (2 - std::exp2(-10 * (v - 1))) + b;
    }
  }
}

// t already held to 0..d, d above 0.
float Curve(int kind, float t, float b, float c, float d) {
  if (const auto& engine = kEngineCurve[static_cast<size_t>(kind)]) {
    return b + c * Engine::Easing::Evaluate(*engine, t / d);
  }
  // Linear (0) has an engine curve and has returned by now, so kind - 1 is never negative.
  const auto variant = static_cast<Variant>((kind - 1) % 4);
  if (variant == OutIn) {
    // EaseOutInExpo is 24, so its halves are 22 and 21. With b = 0, c = 10 and d = 1, t = 0.75
    // becomes t = 0.5 on the In curve, starting at 5 with a change of 5.
    const int out = kind - 2, in = kind - 3;  // the family's Out and In
    if (t < d / 2) return Curve(out, 2 * t, b, c / 2, d);
    return Curve(in, 2 * t - d, b + c / 2, c / 2, d);
  }
  // Only the exponential family is left.
  return ExpoCurve(variant, t, b, c, d);
}

bool Known(EasePMGUI ease) {
  const int kind = static_cast<int>(ease);
  return kind >= 0 && kind < EasePMGUICount;
}

}  // namespace

float EquationsPMGUI::ChangeFloat(float t, float b, float c, float d, EasePMGUI ease) {
  if (!Known(ease)) return 0;
  // Written as a negation so that a NaN duration also gives the end value.
  if (!(d > 0)) return b + c;
  t = t < 0 ? 0 : (t > d ? d : t);
  return Curve(static_cast<int>(ease), t, b, c, d);
}

Engine::Vector3 EquationsPMGUI::ChangeVector(float t, Engine::Vector3 b, Engine::Vector3 c, float d, EasePMGUI ease) {
  if (!Known(ease)) return {};
  return {ChangeFloat(t, b.x, c.x, d, ease), ChangeFloat(t, b.y, c.y, d, ease), ChangeFloat(t, b.z, c.z, d, ease)};
}

Engine::Color EquationsPMGUI::ChangeColor(float t, Engine::Color c1, Engine::Color c2, float d, EasePMGUI ease) {
  if (!Known(ease)) return Engine::Color::clear();
  return {ChangeFloat(t, c1.r, c2.r, d, ease), ChangeFloat(t, c1.g, c2.g, d, ease),
          ChangeFloat(t, c1.b, c2.b, d, ease), ChangeFloat(t, c1.a, c2.a, d, ease)};
}

}  // namespace PM
