/*
 * Colours one pip and adds its share of the tweens to the sequence the widget passes in. The pip
 * never starts or stops a loop itself; it only keeps the pose it had before the first one, so that
 * Prepare can undo what a stopped loop left behind. The widget therefore has to stop the old loop
 * and call Prepare before it lights the pip again.
 */
#include "screens/inventory/UIMythicSynergyPip.h"

#include <cmath>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/inventory/UIMythicSynergyController.h"

namespace Quenthal {
namespace {

using Color = ::Engine::Color;
using Ease = ::Engine::Ease;
using Tweens = ::Engine::Tweens;

// The z component of the world rotation as a quaternion: its target turn is
// taken from it, as the widget was tuned with.
float QuaternionZ(const ::Engine::Transform& t) {
  // A quaternion's z component is the sine of half the angle: a turn of 90 degrees gives sin(45
  // degrees), about 0.71.
  constexpr float kHalfRadiansPerDegree = 3.14159265358979f / 360.0f;
  return std::sin(t.EulerZ() * kHalfRadiansPerDegree);
}

::Engine::Tween FillColourTween(::Engine::Handle<::Engine::SlicedSprite> fill, Color to, float duration) {
  return Tweens::To([fill] { return fill ? fill->GetColor() : Color::clear(); },
                    [fill](Color c) {
                      if (fill) fill->SetColor(c);
                    },
                    to, duration);
}

}  // namespace

void UIMythicSynergyPip::Awake() { SetAsInactive(); }

void UIMythicSynergyPip::SetAsInactive() {
  using Widget = UIMythicSynergyController;
  if (auto* frame = spriteFrame.Get()) frame->SetColor(Widget::colorFrameStandardInactive.ToColor());
  if (auto* fill = spriteFill.Get()) fill->SetColor(Widget::colorFillStandardInactive.ToColor());
}

void UIMythicSynergyPip::Prepare() {
  SetAsInactive();
  // Before the first loop no pose has been kept and none has been changed, so the colours are
  // enough.
  if (!restKept_) return;
  ::Engine::Transform* t = GetTransform();
  t->SetLocalScale(restScale_);
  t->SetLocalEulerZ(restEulerZ_);
}

void UIMythicSynergyPip::InitActiveStateTween(float insertTime, bool rotate, ::Engine::Sequence& sequence) {
  const UIMythicSynergyController* widget = mythicSynergyController.Get();
  if (!widget) {
    ::Orvandel::Log::Error("UIMythicSynergyPip: lit without its widget.");
    return;
  }
  if (auto* frame = spriteFrame.Get()) frame->SetColor(widget->colorFrameStandardActive.ToColor());
  if (auto* fill = spriteFill.Get()) fill->SetColor(widget->colorFillStandardActive.ToColor());

  ::Engine::Transform* t = GetTransform();
  // Kept once only: a later call could find the pip in the middle of a turn and would store that
  // as its rest pose.
  if (!restKept_) {
    restScale_ = t->LocalScale();
    restEulerZ_ = t->LocalEulerZ();
    restKept_ = true;
  }
  sequence.Insert(insertTime, FillColourTween(spriteFill, widget->colorFillStandardActiveTweenTo.ToColor(),
                                              FlashSeconds)
                                  .SetEase(Ease::OutExpo));
  if (rotate) sequence.Insert(insertTime, Tweens::Scale(t, ShrunkScale, ShrinkSeconds).SetEase(Ease::InSine));
  // Started at 0.6 s, the flash runs to 1.1 s and the settling to 1.7 s. The shrink ends at 1.0 s,
  // so the pip stays small for 0.1 s before it springs back.
  const float settleAt = insertTime + FlashSeconds;
  sequence.Insert(settleAt,
                  FillColourTween(spriteFill, widget->colorFillStandardActive.ToColor(), SettleSeconds)
                      .SetEase(Ease::OutQuad));
  if (rotate) {
    sequence.Insert(settleAt, Tweens::Scale(t, 1.0f, SettleSeconds).SetEase(Ease::OutBack));
    sequence.Insert(settleAt,
                    Tweens::LocalRotate(t, QuaternionZ(*t) - TurnDegrees, SettleSeconds).SetEase(Ease::OutBack));
  }
}

}  // namespace Quenthal
