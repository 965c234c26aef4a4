/*
 * Shows one number or text, animates it and switches it off again. Show and ShowText both go
 * through Begin, which stores the callback and resets the label, and then through Animate, which
 * starts the scale, rise, fade and optional shake together. The end of the fade leads to
 * FadeEnded, which stops the rest, hides the number and runs the callback. The tweens carry the
 * number's own transform as their id, so ending one number leaves the others running.
 */
#include "combat/presentation/DamageIndicatorController.h"

#include <utility>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

using Orvandel::Localization::TextMeshOutline;

namespace {

// How each kind of show grows and how long it lasts.
struct Look {
  float startScale;
  float scaleFactor;  // of the caller's scale
  bool shake;
  // Stretches the scaling, rise and fade alike: at 1.5 they take 0.45, 1.5 and 0.75 seconds.
  float timeFactor;
};

constexpr Look kDamage{DamageIndicatorController::LabelStartScale, 1, false, 1};
constexpr Look kCritical{DamageIndicatorController::LabelStartScale, 1.5f, true, 1.5f};
constexpr Look kHealing{DamageIndicatorController::HealingStartScale, 1.5f, true, 1.25f};
constexpr Look kText{DamageIndicatorController::LabelStartScale, 1, false, 1};

}  // namespace

// Healing is tested first, so a healing marked critical gets the plus sign and no exclamation
// mark.
std::string DamageIndicatorController::AmountText(float amount, bool isCritical, bool isHealing) {
  const std::string text = VARNExtensions::KiloFormat(amount);
  if (isHealing) return "+" + text;
  return isCritical ? text + "!" : text;
}

Engine::Color DamageIndicatorController::AmountColour(Engine::Color colour, bool isCritical, bool isHealing) {
  return isCritical && !isHealing ? VARNConstants::DamageColor_Critical : colour;
}

// Makes the number active first, which marks it as taken in the pool. The callback is stored even
// when there is no label, so that Animate can still finish the show.
TextMeshOutline* DamageIndicatorController::Begin(std::function<void()> done) {
  callback = std::move(done);
  GetGameObject()->SetActive(true);
  TextMeshOutline* label = DamageLabel.Get();
  if (!label) return nullptr;
  Engine::Transform* t = label->GetTransform();
  t->SetLocalEulerZ(0);
  t->SetLocalPosition({0, LabelStartY, 0});
  t->SetLocalScale({Facing() * LabelStartScale, LabelStartScale, 1});
  return label;
}

// A rig facing left is mirrored; its numbers are turned back so they read.
float DamageIndicatorController::Facing() const { return GetTransform()->LossyScale().x < 0 ? -1.0f : 1.0f; }

void DamageIndicatorController::Show(float amount, Engine::Color colour, bool isCritical, std::function<void()> done,
                                     bool isHealing, float scaleFactor) {
  TextMeshOutline* label = Begin(std::move(done));
  // Healing comes before critical here too, in line with the text and the colour.
  const Look& look = isHealing ? kHealing : isCritical ? kCritical : kDamage;
  if (label) {
    label->SetTextDirectly(AmountText(amount, isCritical, isHealing));
    label->SetColor(AmountColour(colour, isCritical, isHealing));
    // Overrides the start scale from Begin, because healing has its own.
    label->GetTransform()->SetLocalScale({Facing() * look.startScale, look.startScale, 1});
  }
  // The two scales multiply: a critical hit with a caller's scale of 2 grows to 3.
  Animate(look.scaleFactor * scaleFactor, look.shake, look.timeFactor);
}

void DamageIndicatorController::ShowText(const std::string& text, Engine::Color colour, std::function<void()> done,
                                         float /*time*/, float /*delay*/) {
  if (TextMeshOutline* label = Begin(std::move(done))) {
    label->SetTextDirectly(text);
    label->SetColor(colour);
  }
  Animate(kText.scaleFactor, kText.shake, kText.timeFactor);
}

void DamageIndicatorController::Animate(float scale, bool shake, float timeFactor) {
  Engine::Transform* id = GetTransform();
  TextMeshOutline* label = DamageLabel.Get();
  if (!label) {
    // Nothing to animate: the number is done at once rather than held busy.
    FadeEnded();
    return;
  }
  Engine::Transform* t = label->GetTransform();
  // The target carries the same sign as the start scale; otherwise a mirrored label would shrink
  // through zero and flip while growing.
  Engine::Tweens::Scale(t, Engine::Vector3{Facing() * scale, scale, 1}, 0.3f * timeFactor).SetId(id);
  // The fade takes half as long as this move and its end kills it, so the label covers about half
  // of Rise.
  Engine::Tweens::MoveY(t, t->Position().y + Rise, timeFactor).SetEase(Engine::Ease::Linear).SetId(id);
  Engine::Handle<TextMeshOutline> faded(label);
  Engine::Tweens::To([faded] { return faded.Get() ? faded->Alpha() : 0.0f; },
                     [faded](float alpha) {
                       if (TextMeshOutline* l = faded.Get()) l->SetAlpha(alpha);
                     },
                     0.0f, 0.5f * timeFactor)
      .SetEase(Engine::Ease::InOutSine)
      .SetId(id)
      .OnComplete([number = Engine::Handle<DamageIndicatorController>(this)] {
        if (DamageIndicatorController* n = number.Get()) n->FadeEnded();
      });
  // The end of the fade stops the shake as well, through the shared id.
  if (shake) Engine::Tweens::ShakeRotation(t, 2, 10, 10, 20, true).SetId(id);
}

void DamageIndicatorController::FadeEnded() {
  Engine::Tweens::Kill(GetTransform());
  // Goes inactive before the callback runs, so the pool already sees this number as free.
  GetGameObject()->SetActive(false);
  // Taken first: the callback may show this number again.
  std::function<void()> done = std::exchange(callback, nullptr);
  if (done) done();
}

}  // namespace Quenthal
