/*
 * Counts hits and turns the count into label text, a colour and an animation of the container.
 * IncreaseCombo raises the count and queues ShowCount, which reads the count when it runs, not as
 * it was at the hit. HideComboCounter zeroes the count at once and lets the labels fade; the
 * shared tween id lets a later hit stop that fade.
 */
#include "combat/presentation/ComboCounterController.h"

#include <string>

#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

using Orvandel::Localization::TextMeshOutline;

void ComboCounterController::Start() {
  if (Engine::GameObject* container = Container.Get()) container->SetActive(false);
  comboCounter = 0;
  SetLabelColor(Engine::Color::clear());
  if (TextMeshOutline* label = ComboLabel.Get()) label->SetTextDirectly("");
}

void ComboCounterController::IncreaseCombo() {
  ++comboCounter;
  // A single hit is no combo.
  if (comboCounter <= 1) return;
  if (Engine::GameObject* container = Container.Get()) container->SetActive(true);
  // Also stops a fade-out that is still running.
  Engine::Tweens::Kill(TweenId);
  // The wait runs on this counter, so it ends with it.
  VARNUtils::WaitForSecondsGlobal(this, 0, VARNUtils::Action([this] { ShowCount(); }));
}

void ComboCounterController::ShowCount() {
  SetLabelColor(Engine::Color::white());
  Engine::Transform* t = nullptr;
  if (Engine::GameObject* container = Container.Get()) {
    t = container->GetTransform();
    // Hits in one frame each show; a punch started over another's would take
    // the swollen scale as its rest.
    Engine::Tweens::Kill(t);
    // A killed tween can leave the container turned or partly scaled, so it returns to rest before
    // the next one starts.
    t->SetLocalEulerZ(0);
    t->SetLocalEulerY(0);
    t->SetLocalScale(Engine::Vector3::one());
  }
  // Only a count of exactly 2 pops in from nothing. With the count at 1, two hits before the wait
  // ends queue two calls that both read 3, so both punch.
  if (t && comboCounter == 2) {
    t->SetLocalScale(Engine::Vector3::zero());
    Engine::Tweens::Scale(t, 1.0f, PopInTime).SetEase(Engine::Ease::OutBounce).SetId(TweenId);
  } else if (t && comboCounter >= 3) {
    Engine::Tweens::PunchScale(t, {PunchAmount, PunchAmount, PunchAmount}, PunchTime, 10, 1).SetId(TweenId);
  }
  comboColor = ColorFor(comboCounter);
  if (TextMeshOutline* label = ComboLabel.Get()) label->SetTextDirectly("x{0}", std::to_string(comboCounter));
  SetLabelColor(comboColor);
}

void ComboCounterController::HideComboCounter() {
  comboCounter = 0;
  // The tween holds the label by handle, so a label destroyed during the fade is skipped.
  auto fade = [](const Engine::Handle<TextMeshOutline>& label) {
    return Engine::Tweens::To([label] { return label ? label->Alpha() : 0.0f; },
                              [label](float alpha) {
                                if (label) label->SetAlpha(alpha);
                              },
                              0.0f, FadeTime)
        .SetEase(Engine::Ease::InOutSine)
        .SetId(TweenId)
        .SetTarget(label.Get());
  };
  fade(ComboLabel);
  // Both fades take the same time, so the end of the second label's fade serves for both.
  Engine::Handle<Engine::GameObject> container = Container;
  fade(ComboLabelText).OnComplete([container] {
    if (container) container->SetActive(false);
  });
}

// Steps are tested from the highest down and the first match wins: 17 misses 25 and 21, then takes
// the step at 15, with green and blue at 100.
Engine::Color ComboCounterController::ColorFor(int32_t count) {
  const auto reddened = [](int greenBlue) { return Engine::Color::FromBytes(255, greenBlue, greenBlue, 255); };
  if (count >= 25) return Engine::Color::red();
  if (count >= 21) return reddened(35);
  if (count >= 15) return reddened(100);
  if (count >= 10) return reddened(161);
  if (count >= 5) return reddened(218);
  return Engine::Color::white();
}

void ComboCounterController::SetLabelColor(Engine::Color color) {
  TextMeshOutline* label = ComboLabel.Get();
  if (label) label->SetColor(color);
  // Reads the colour back from the first label, and falls back on the given one when there is no
  // first label.
  if (TextMeshOutline* text = ComboLabelText.Get()) text->SetColor(label ? label->Color() : color);
}

}  // namespace Quenthal
