/*
 * Maps a time share to an eased share and converts between curves and their names. Evaluate
 * settles both ends first, so the formulas see only times strictly between 0 and 1. Many in-out
 * curves join two half-size pieces that meet at 0.5. Parse compares folded text against the same
 * table that Name reads.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Indexed by the enum's integer value in both Name and Parse, so the order here must follow the
// enumerators.
constexpr std::array<std::string_view, Easing::Count> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// The factor 2^(n-1) makes the halves meet: for n = 2 at t = 0.5, the first gives 2 * 0.25 and the
// second 1 - 1/2.
float InOutPower(float t, int n) {
  if (t < 0.5f) return Power(2, n - 1) * Power(t, n);
  return 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas of equal curvature. As n is d squared, the first reaches 1 at t = 1/d; the later
// ones dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes about -0.045,
// giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic curves: a sine of the given period under an exponential envelope.
// Amplitudes below 1 are read as 1, which keeps the curve ending at 1.
void ElasticShape(const EaseParams& p, float defaultPeriod, float& amplitude, float& period, float& shift) {
  period = p.period > 0 ? p.period : defaultPeriod;
  amplitude = p.amplitude;
  if (amplitude < 1) {
    amplitude = 1;
    // This is the general formula at amplitude 1, where asin(1) is a quarter turn.
    shift = period / 4;
  } else {
    // Shifts the sine so that it equals -1/amplitude at time 0, which cancels the amplitude:
    // OutElastic then starts at 0 and InElastic ends at 1. Amplitude 2 with period 0.3 gives a
    // shift of 0.025.
    shift = period / kTwoPi * std::asin(1 / amplitude);
  }
}
float InElastic(float t, const EaseParams& p) {
  float a, period, s;
  ElasticShape(p, 0.3f, a, period, s);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
}
float OutElastic(float t, const EaseParams& p) {
  float a, period, s;
  ElasticShape(p, 0.3f, a, period, s);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}
float InOutElastic(float t, const EaseParams& p) {
  float a, period, s;
  ElasticShape(p, 0.45f, a, period, s);
  // Rescales to -1..1 so that both halves share one sine and meet at 0.5, where the envelope
  // peaks.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1;
}

// Reduces spellings to one key: "In-Out_Quad" becomes "inoutquad".
std::string Fold(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '-' || c == '_' || c == ' ' || c == '.') continue;
    // The cast matters because tolower is undefined for negative char values other than EOF.
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, const EaseParams& params) {
  // Every curve starts at 0 and ends at 1 exactly; the formulas of some
  // (expo, elastic) only come close.
  if (!(t > 0)) return 0;
  // NaN has already returned 0, as it fails t > 0. The two guards also keep the square roots of
  // the circular curves from going negative.
  if (t >= 1) return 1;
  const float s = params.overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Back curves leave the 0..1 range: with an overshoot of 2, t = 0.5 gives 0.375 - 0.5 =
    // -0.125. Callers must accept such values, and likewise from the elastic curves.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // Each half covers only half the distance, so the overshoot is enlarged here. The halves
      // meet at 0.5 whatever k is.
      const float k = s * 1.525f;
      if (t < 0.5f) return (4 * t * t * ((k + 1) * 2 * t - k)) / 2;
      const float u = 2 * t - 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InElastic: return InElastic(t, params);
    case Ease::OutElastic: return OutElastic(t, params);
    case Ease::InOutElastic: return InOutElastic(t, params);
    // Bounce-in is bounce-out turned around in both time and value.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a full bounce at double speed and half height: t = 0.25 gives (1 -
      // 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // A value matching no case runs as linear, in agreement with the fallback in Name.
  return t;
}

std::string_view Easing::Name(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < Count ? kNames[static_cast<size_t>(i)] : std::string_view("Linear");
}

std::optional<Ease> Easing::Parse(std::string_view name) {
  std::string key = Fold(name);
  // Folding first lets "easeInOutQuad" and "Ease.InOutQuad" both lose the prefix. A bare "ease" is
  // kept and matches no name.
  if (key.size() > 4 && key.compare(0, 4, "ease") == 0) key.erase(0, 4);
  for (int i = 0; i < Count; ++i)
    if (Fold(kNames[static_cast<size_t>(i)]) == key) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace Engine
