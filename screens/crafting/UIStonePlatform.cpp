/*
 * Runs a platform's stone, glow and shadow as one sequence. ActivatePlatform and
 * DeactivatePlatform check the two flags and hand over to Move, which marks the tween as running;
 * isActive takes its new value only on completion. SetLowered bypasses this and resets everything
 * at once. Taps go to the enchantment controller, which is given the platform itself.
 */
#include "screens/crafting/UIStonePlatform.h"

#include "app/widgets/SpriteTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UIEnchantmentController.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;

void UIStonePlatform::OnEnable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIStonePlatform::*)()> buttons[] = {
      {&button, &UIStonePlatform::OnTap}};
  ::Engine::BindClicks(this, buttons, true);
}

void UIStonePlatform::OnDisable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIStonePlatform::*)()> buttons[] = {
      {&button, &UIStonePlatform::OnTap}};
  ::Engine::BindClicks(this, buttons, false);
}

void UIStonePlatform::OnTap() {
  if (auto* panel = enchantmentController.Get()) panel->TryToSelectBook(*this);
}

void UIStonePlatform::SetLowered() {
  // The flags are cleared by hand after the kill instead of waiting for a completion: an
  // isTweening left true would make every later raise or lower return at once.
  run_.Kill();
  isTweening = false;
  isActive = false;
  if (auto* t = stone.Get()) ::Engine::SetLocalY(t, loweredY);
  if (auto* glow = spriteGlow.Get()) glow->SetAlpha(0);
  if (auto* shadow = spriteShadow.Get()) shadow->GetTransform()->SetLocalScale({1, 1, 1});
}

void UIStonePlatform::ActivatePlatform() {
  if (isTweening || isActive) return;
  Move(true);
}

void UIStonePlatform::DeactivatePlatform() {
  if (isTweening || !isActive) return;
  Move(false);
}

void UIStonePlatform::Move(bool raise) {
  isTweening = true;
  run_ = Tweens::NewSequence();
  // OutBack carries the stone a little past raisedY before it settles; lowering has no overshoot.
  if (auto* t = stone.Get())
    run_.Join(Tweens::LocalMoveY(t, raise ? raisedY : loweredY, RaiseSeconds).SetEase(raise ? Ease::OutBack : Ease::InOutSine));
  run_.Join(SpriteAlphaTween(spriteGlow, raise ? 1.0f : 0.0f, RaiseSeconds).SetEase(Ease::InOutSine));
  if (auto* shadow = spriteShadow.Get())
    run_.Join(Tweens::Scale(shadow->GetTransform(), raise ? RaisedShadowScale : 1.0f, RaiseSeconds)
                  .SetEase(Ease::InOutSine));
  ::Engine::Handle<UIStonePlatform> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, raise] {
    if (UIStonePlatform* platform = self.Get()) {
      platform->isTweening = false;
      platform->isActive = raise;
    }
  });
}

}  // namespace Quenthal
