#include "app/widgets/SpriteTweens.h"
#include "screens/fight_entry/BoostsPopupController.h"

#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

constexpr float kButtonInTime = 0.35f;
constexpr float kButtonFadeTime = 0.25f;

}  // namespace

std::string BoostsPopupController::TweensId() const {
  return "BoostsPopupController" + std::to_string(GetInstanceID());
}

void BoostsPopupController::PrepareScreen() {
  ::Engine::Tweens::Kill(TweensId());
  if (auto* button = buttonCreatedPotions.Get()) button->GetTransform()->SetLocalScale(::Engine::Vector3::zero());
  if (auto* sprite = buttonCreatedPotionsSprite.Get()) sprite->SetColor(sprite->GetColor().WithAlpha(0));
  if (auto* badge = usedPotionBadge.Get()) badge->GetTransform()->SetLocalScale(::Engine::Vector3::one());
}

void BoostsPopupController::TweenInButtonCreatedPotions() {
  auto* button = buttonCreatedPotions.Get();
  if (!button) return;
  ::Engine::Tweens::Kill(TweensId());
  auto sequence = ::Engine::Tweens::NewSequence();
  sequence.Append(::Engine::Tweens::Scale(button->GetTransform(), 1.0f, kButtonInTime).SetEase(::Engine::Ease::OutBack));
  if (auto* sprite = buttonCreatedPotionsSprite.Get()) {
    sequence.Join(SpriteAlphaTween(sprite, 1.0f, kButtonFadeTime));
  }
  sequence.SetId(TweensId()).SetTarget(this).SetUpdate(true);
}

void BoostsPopupController::HandleExitTweens() {
  ::Engine::Tweens::Kill(TweensId());
  for (auto* object : {buttonCreatedPotions.Get(), usedPotionBadge.Get()}) {
    if (!object) continue;
    ::Engine::Tweens::Scale(object->GetTransform(), 0.0f, UIConstants::tweenTimeOut)
        .SetEase(UIConstants::tweenEaseOut)
        .SetId(TweensId())
        .SetTarget(this)
        .SetUpdate(true);
  }
}

}  // namespace Quenthal
