#pragma once
// The standard easing curves. An ease maps the share of a tween's time that
// has passed (0..1) to the share of the change to show; every curve gives 0
// at 0 and 1 at 1, and some overshoot in between (back, elastic).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Parameters of the curves that take them: the overshoot of the back curves,
// and the amplitude and period of the elastic ones (a period of 0 picks the
// curve's usual one: 0.3, or 0.45 for in-out).
struct EaseParams {
  float overshoot = 1.70158f;
  float amplitude = 1.0f;
  float period = 0.0f;
};

class Easing {
 public:
  static constexpr int Count = static_cast<int>(Ease::InOutBounce) + 1;

  // The eased share for a time share t; t is clamped to 0..1.
  static float Evaluate(Ease ease, float t, const EaseParams& params = {});

  // "OutQuad" and so on.
  static std::string_view Name(Ease ease);
  // Reads a curve name in any of its usual spellings, case-insensitive:
  // "OutQuad", "easeOutQuad", "out-quad", "ease-out-quad", "Out Quad".
  static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace Engine
