/*
 * Checks that the easing curves run from exactly 0 to exactly 1 with a known value halfway, hold
 * their end values outside that range, and mirror between In and Out forms. A table supplies the
 * midpoints, while other tests walk the enum by number, so both lean on Easing::Count. The rest
 * covers shape parameters, the default curve and the parsing of names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

struct EaseCase {
  Ease ease;
  float midpoint;  // value at t = 0.5
};

// Midpoints worked out by hand from each curve's definition.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1 - std::sqrt(0.5f)},   {Ease::OutSine, std::sqrt(0.5f)},   {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},                 {Ease::OutQuad, 0.75f},              {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},               {Ease::OutCubic, 0.875f},            {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},              {Ease::OutQuart, 0.9375f},           {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},             {Ease::OutQuint, 0.96875f},          {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},              {Ease::OutExpo, 0.96875f},           {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1 - std::sqrt(0.75f)},  {Ease::OutCirc, std::sqrt(0.75f)},   {Ease::InOutCirc, 0.5f},
    // back: (s+1)t^3 - s t^2 with s = 1.70158
    {Ease::InBack, -0.0876975f},           {Ease::OutBack, 1.0876975f},         {Ease::InOutBack, 0.5f},
    // elastic: 2^-5 * sin(5π/6) either side of the start or end
    {Ease::InElastic, -0.015625f},         {Ease::OutElastic, 1.015625f},       {Ease::InOutElastic, 0.5f},
    // bounce: the second bounce's curve, 7.5625 (t - 1.5/2.75)^2 + 0.75
    {Ease::InBounce, 0.234375f},           {Ease::OutBounce, 0.765625f},        {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsMidpoint) {
  // Stops the test when the number of rows and Easing::Count differ, so a new curve needs a row in
  // kCases.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(Easing::Count)) << "a curve has no midpoint case";
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    // The ends are compared exactly, which a bare formula need not meet: 2^(10(t-1)) for InExpo
    // gives about 0.001 at t = 0.
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.midpoint, 1e-5f);
  }
}

TEST(EaseTest, TimeOutsideTheRangeIsClamped) {
  // Counting and casting relies on the enum's values running from 0 to Count - 1 without gaps.
  for (int i = 0; i < Easing::Count; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(Easing::Name(e)));
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(e, 3.0f), 1.0f);
    // NaN compares false with everything, so tests such as t < 0 and t > 1 both miss it; it has to
    // come out as 0.
    EXPECT_EQ(Easing::Evaluate(e, std::nanf("")), 0.0f);
  }
}

TEST(EaseTest, InAndOutMirrorEachOther) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                           {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},
                           {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::string(Easing::Name(p[0])));
    // In(t) must equal 1 - Out(1 - t): InQuad at 0.3 is 0.09, and OutQuad at 0.7 is 0.91.
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
      EXPECT_NEAR(Easing::Evaluate(p[0], t), 1 - Easing::Evaluate(p[1], 1 - t), 1e-5f) << t;
  }
}

TEST(EaseTest, ParametersChangeTheShape) {
  // With s = 0 the t^2 term vanishes, leaving 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, {.overshoot = 0}), 0.875f, 1e-6f);  // plain cubic
  const float wide = Easing::Evaluate(Ease::OutElastic, 0.33f, {.amplitude = 1, .period = 0.6f});
  const float usual = Easing::Evaluate(Ease::OutElastic, 0.33f);
  EXPECT_GT(std::fabs(wide - usual), 1e-3f);
}

TEST(EaseTest, DefaultIsOutQuad) { EXPECT_EQ(DefaultEase, Ease::OutQuad); }

TEST(EaseTest, NamesReadBackInTheirUsualSpellings) {
  for (int i = 0; i < Easing::Count; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(Easing::Parse(Easing::Name(e)), e) << Easing::Name(e);
  }
  struct Spelling {
    const char* text;
    Ease ease;
  };
  // Case, spaces, hyphens and a leading "ease" make no difference to the match.
  const Spelling spellings[] = {{"easeInBack", Ease::InBack},      {"ease-out-back", Ease::OutBack},
                                {"in-out-sine", Ease::InOutSine},  {"OUTQUAD", Ease::OutQuad},
                                {"Out Bounce", Ease::OutBounce},   {"linear", Ease::Linear}};
  for (const auto& s : spellings) EXPECT_EQ(Easing::Parse(s.text), s.ease) << s.text;
  // What is left after the prefix must be a whole name: "ease" leaves nothing, and "OutQuadratic"
  // must not match as OutQuad.
  for (const char* bad : {"", "ease", "OutQuadratic", "Spring"}) EXPECT_FALSE(Easing::Parse(bad)) << bad;
}

}  // namespace
}  // namespace Engine
