/*
 * Turns a clock hand in steps with one endless tween sequence and punches the scale of the face
 * and the hand after a step. Enabling sets the hand to rotation 0, stores the scales and starts
 * the sequence; disabling or destroying kills it through the id that TweenId builds.
 */
#include "app/widgets/indicators/UIClockTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

// Named after the clock's object, not this component: ids name what they animate.
std::string UIClockTweens::TweenId() const {
  return "UIClockTweens" + std::to_string(GetGameObject()->GetInstanceID());
}

void UIClockTweens::OnEnable() {
  Engine::Transform* hand = spriteHand.Get();
  Engine::Transform* face = spriteClock.Get();
  if (hand) hand->SetLocalEulerZ(0);
  scaleIcon = GetTransform()->LocalScale();
  if (face) scaleClock = face->LocalScale();
  if (hand) scaleHand = hand->LocalScale();
  Animate();
}

void UIClockTweens::OnDisable() { Engine::Tweens::Kill(TweenId()); }
void UIClockTweens::OnDestroy() { Engine::Tweens::Kill(TweenId()); }

void UIClockTweens::Animate() {
  Engine::Transform* hand = spriteHand.Get();
  Engine::Transform* face = spriteClock.Get();
  Engine::Sequence loop = Engine::Tweens::NewSequence();
  auto punches = [&](float at) {
    if (face)
      loop.Insert(at, Engine::Tweens::PunchScale(face, {0.1f, 0.1f, 0}, 0.7f, 4, 2.5f).SetEase(Engine::Ease::OutSine));
    if (hand)
      loop.Insert(at, Engine::Tweens::PunchScale(hand, {0.05f, 0.05f, 0}, 0.6f, 2, 2).SetEase(Engine::Ease::OutSine));
  };
  // Relative turns: the hand goes on turning from where each loop left it.
  for (int step = 0; step < Steps; ++step) {
    const float at = StepTime * static_cast<float>(step);
    // Step 0 has no punch of its own, since the closing punch at 32 s comes right before the loop
    // starts over.
    if (step > 0) punches(at);
    // With rotStep.z at -45, eight turns add up to -360 degrees, so the hand ends a loop where it
    // began.
    if (hand) loop.Insert(at, Engine::Tweens::BlendableRotateBy(hand, rotStep.z, StepTime).SetEase(Engine::Ease::Linear));
  }
  punches(StepTime * Steps);
  loop.SetId(TweenId()).SetTarget(this).SetAutoKill(false).SetLoops(-1);
}

}  // namespace Quenthal
