// The kit's curves against their written formulas, in floats: every kind at
// five points of its duration, the exponential offsets, the out-in midpoint,
// and the kinds outside the table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sdk/gui/EquationsPMGUI.h"

namespace {

using PM::EasePMGUI;
using PM::EquationsPMGUI;

// Computes each easing curve a second time from plain formulas and holds the kit's results against
// them. Reference splits a kind number into a family and a variant; Family then works out the
// value, with Poly and BounceOut doing the power and bounce curves. Throughout, t is the time, b
// the start value, c the change and d the duration, so a curve normally runs from b to b + c. The
// tests go through the kit's general entry points by kind, and call single curves for the edge
// cases.
constexpr float kHalfPi = 1.5707964f, kPi = 3.1415927f, kTwoPi = 6.2831855f;

// The curves' own formulas, one family variant at a time.
float Reference(int kind, float t, float b, float c, float d);

float Poly(int p, int variant, float t, float b, float c, float d) {
  const float u = t / d, v = t / (d / 2);
  switch (variant) {
    case 0: return c * std::pow(u, p) + b;
    case 1: return c * (1 - std::pow(1 - u, p)) + b;
    default: return v < 1 ? c / 2 * std::pow(v, p) + b : c / 2 * (2 - std::pow(2 - v, p)) + b;
  }
}

// Four parabolas, each moved so that its lowest point lies in the middle of its stretch. The
// factor 7.5625 is 2.75 squared, so the first arc reaches exactly c at u = 1 / 2.75. The second
// meets it there: 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
float BounceOut(float t, float b, float c, float d) {
  float u = t / d;
  if (u < 1 / 2.75f) return c * 7.5625f * u * u + b;
  if (u < 2 / 2.75f) { u -= 1.5f / 2.75f; return c * (7.5625f * u * u + 0.75f) + b; }
  if (u < 2.5f / 2.75f) { u -= 2.25f / 2.75f; return c * (7.5625f * u * u + 0.9375f) + b; }
  u -= 2.625f / 2.75f;
  return c * (7.5625f * u * u + 0.984375f) + b;
}

float Family(int family, int variant, float t, float b, float c, float d) {
  const float u = t / d, v = t / (d / 2);
  switch (family) {
    // Families 0 to 3 are the powers 2 to 5.
    case 0: case 1: case 2: case 3: return Poly(family + 2, variant, t, b, c, d);
    case 4:
      if (variant == 0) return -c * std::cos(u * kHalfPi) + c + b;
      if (variant == 1) return c * std::sin(u * kHalfPi) + b;
      return -c / 2 * (std::cos(kPi * u) - 1) + b;
    case 5:
      // The bare curve starts at 2^-10, about 0.00098 of c, and the 0.001 takes that off. The
      // start is returned exactly, but the end is not: it comes to b + 0.999c.
      if (variant == 0) return t == 0 ? b : c * std::pow(2.0f, 10 * (u - 1)) + b - 0.001f * c;
      // The factor makes up for 1 - 2^-10 falling just short of 1, and the end itself is returned
      // exactly.
      if (variant == 1) return t == d ? b + c : 1.001f * c * (1 - std::pow(2.0f, -10 * u)) + b;
      if (t == 0) return b;
      if (t == d) return b + c;
      return v < 1 ? c / 2 * std::pow(2.0f, 10 * (v - 1)) + b - 0.0005f * c
                   : c / 2 * 1.0005f * (2 - std::pow(2.0f, -10 * (v - 1))) + b;
    case 6:
      if (variant == 0) return -c * (std::sqrt(1 - u * u) - 1) + b;
      if (variant == 1) return c * std::sqrt(1 - (u - 1) * (u - 1)) + b;
      return v < 1 ? -c / 2 * (std::sqrt(1 - v * v) - 1) + b : c / 2 * (std::sqrt(1 - (v - 2) * (v - 2)) + 1) + b;
    case 7: {
      if (variant < 2) {
        // The shift s is a quarter of the period, so the sine is -1 where the swing is largest.
        // That makes the curve meet the end value when easing in and the start value when easing
        // out.
        const float p = 0.3f * d, s = p / 4;
        if (t == 0) return b;
        if (u == 1) return b + c;
        if (variant == 0) {
          const float w = u - 1;
          return -(c * std::pow(2.0f, 10 * w) * std::sin((w * d - s) * kTwoPi / p)) + b;
        }
        return c * std::pow(2.0f, -10 * u) * std::sin((u * d - s) * kTwoPi / p) + c + b;
      }
      const float p = 0.45f * d, s = p / 4;
      if (t == 0) return b;
      if (v == 2) return b + c;
      const float w = v - 1;
      return v < 1 ? -0.5f * c * std::pow(2.0f, 10 * w) * std::sin((w * d - s) * kTwoPi / p) + b
                   : 0.5f * c * std::pow(2.0f, -10 * w) * std::sin((w * d - s) * kTwoPi / p) + c + b;
    }
    case 8: {
      // S2 is S times 1.525, the larger pull used when the curve eases both ways.
      const float S = 1.70158f, S2 = 2.5949094f;
      if (variant == 0) return c * u * u * ((S + 1) * u - S) + b;
      if (variant == 1) { const float w = u - 1; return c * (w * w * ((S + 1) * w + S) + 1) + b; }
      if (v < 1) return c / 2 * (v * v * ((S2 + 1) * v - S2)) + b;
      const float w = v - 2;
      return c / 2 * (w * w * ((S2 + 1) * w + S2) + 2) + b;
    }
    default:
      if (variant == 1) return BounceOut(t, b, c, d);
      // Easing in is easing out played backwards: the time left goes in, and the result is taken
      // from c.
      if (variant == 0) return c - BounceOut(d - t, 0, c, d) + b;
      return t < d / 2 ? (c - BounceOut(d - 2 * t, 0, c, d)) * 0.5f + b : BounceOut(2 * t - d, 0, c, d) * 0.5f + c * 0.5f + b;
  }
}

// After the linear kind 0 the kinds come in fours: in, out, in-out, out-in. Kind 7 gives family 1
// and variant 2, the cubic in-out curve; kind 40 gives family 9 and variant 3.
float Reference(int kind, float t, float b, float c, float d) {
  if (kind == 0) return c * t / d + b;
  const int family = (kind - 1) / 4, variant = (kind - 1) % 4;
  if (variant < 3) return Family(family, variant, t, b, c, d);
  // Out-in is an ease out over the first half and an ease in over the second, each with half the
  // change and its time doubled. At t = d / 2 the second one starts from b + c / 2.
  return t < d / 2 ? Family(family, 1, 2 * t, b, c / 2, d) : Family(family, 0, 2 * t - d, b + c / 2, c / 2, d);
}

TEST(EquationsPMGUI, EveryKindFollowsItsFormulaAndEndsOnItsEndValue) {
  // The change is negative and the start is not zero, so a lost sign or a forgotten start value
  // shows up.
  const float b = 2, c = -3, d = 4;
  for (int kind = 0; kind < PM::EasePMGUICount; ++kind) {
    const auto ease = static_cast<EasePMGUI>(kind);
    for (float t : {0.0f, d / 4, d / 2, 3 * d / 4, d}) {
      EXPECT_NEAR(EquationsPMGUI::ChangeFloat(t, b, c, d, ease), Reference(kind, t, b, c, d), 1e-4f)
          << "kind " << kind << " at t " << t;
    }
    float end = b + c;
    if (ease == EasePMGUI::EaseInExpo) end = b + 0.999f * c;
    // Only the second half eases in, over half the change, so the shortfall is 0.001 of c / 2.
    if (ease == EasePMGUI::EaseOutInExpo) end = b + 0.9995f * c;
    EXPECT_NEAR(EquationsPMGUI::ChangeFloat(0, b, c, d, ease), b, 1e-5f) << "kind " << kind;
    EXPECT_NEAR(EquationsPMGUI::ChangeFloat(d, b, c, d, ease), end, 1e-5f) << "kind " << kind;
    // Linear stays out of this check: for kind 0 the remainder is -1 in C++, not 3.
    if ((kind - 1) % 4 == 3) {
      EXPECT_NEAR(EquationsPMGUI::ChangeFloat(d / 2, b, c, d, ease), b + c / 2, 1e-5f) << "out-in kind " << kind;
    }
  }
  // The midpoint belongs to the second half, where 1.0005 * c / 2 * (2 - 1) gives 0.50025c.
  EXPECT_NEAR(EquationsPMGUI::EaseInOutExpo(d / 2, b, c, d), b + 0.50025f * c, 1e-5f);
}

TEST(EquationsPMGUI, KindsOutsideTheTableGiveZeroAndTimeIsHeldToTheDuration) {
  for (int kind : {41, -1}) {
    const auto ease = static_cast<EasePMGUI>(kind);
    EXPECT_EQ(EquationsPMGUI::ChangeFloat(1, 2, 3, 4, ease), 0) << kind;
    const Engine::Vector3 v = EquationsPMGUI::ChangeVector(1, {1, 1, 1}, {1, 1, 1}, 4, ease);
    EXPECT_EQ(v.x + v.y + v.z, 0) << kind;
    // White has an alpha of 1, so the zero shows that the result is empty in alpha too and not an
    // opaque black.
    EXPECT_EQ(EquationsPMGUI::ChangeColor(1, Engine::Color::white(), Engine::Color::white(), 4, ease).a, 0) << kind;
  }
  // Past its end a circular curve would take the root of a negative number.
  EXPECT_FLOAT_EQ(EquationsPMGUI::EaseInCirc(5, 0, 1, 4), 1);
  // A time before the start is held to 0 and gives the start value, as a time of 5 in a duration
  // of 4 is held to 4.
  EXPECT_FLOAT_EQ(EquationsPMGUI::EaseOutCirc(-1, 0, 1, 4), 0);
  // No duration: the end value at once.
  EXPECT_FLOAT_EQ(EquationsPMGUI::EaseOutQuad(0, 2, 3, 0), 5);
  // The full 2 + 3 is expected even from this curve, which would end on 4.997 with a real
  // duration.
  EXPECT_FLOAT_EQ(EquationsPMGUI::EaseInExpo(0.5f, 2, 3, -1), 5);
}

TEST(EquationsPMGUI, AVectorEasesEachAxisOnTheSameCurve) {
  const Engine::Vector3 v = EquationsPMGUI::ChangeVector(1, {1, 5, 0}, {1, 0, -2}, 4, EasePMGUI::EaseOutBack);
  // The curve from 0 to 1 gives the share of the change made so far, about 0.817 here. Each axis
  // must then be its start plus its own change times that share, and an axis without a change
  // stays put.
  const float share = EquationsPMGUI::EaseOutBack(1, 0, 1, 4);
  EXPECT_FLOAT_EQ(v.x, 1 + share);
  EXPECT_FLOAT_EQ(v.y, 5);
  EXPECT_FLOAT_EQ(v.z, -2 * share);
  EXPECT_GT(EquationsPMGUI::EaseOutBack(0.8f, 0, 1, 1), 1) << "the back curve overshoots";
}

}  // namespace
