#include "screens/crafting/UIEnchantedItemsController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void UIEnchantedItem::OnCharacterChange() {
  isSelected = false;
  ++characterChanges_;
}

void UIEnchantedItemsController::RefreshItems() {
  isScrollPopulated = false;
  fade_.Kill();
  ::Engine::Handle<UIEnchantedItemsController> self(this);
  auto rebuild = [self] {
    if (!self) return;
    ++self->rebuilds_;
    self->isScrollPopulated = true;
  };
  ::Engine::Sprite* cover = dimmer.Get();
  if (!cover) {
    rebuild();
    return;
  }
  cover->GetGameObject()->SetActive(true);
  fade_ = ::Engine::Tweens::To([cover] { return cover->GetColor().a; }, [cover](float a) { cover->SetAlpha(a); }, 1.0f,
                               DimmerFadeSeconds)
              .SetEase(::Engine::Ease::InOutSine)
              .SetTarget(cover)
              .OnComplete(rebuild);
}

void UIEnchantmentController::DeactivateBookPlatforms(UIEnchantedItem* nextItem) {
  if (!nextItem) ++platformDeactivations_;
}

void UIEnchantmentController::SetupInformations() { ++informationRefreshes_; }

}  // namespace Quenthal
