/*
 * Picks the shortcuts whose sections have cards, spreads them evenly about the row's centre and
 * plays their rise and fall as a row. SetButtons fills usedButtons; ShowRow refreshes it first,
 * while HideRow takes it as last left. Card counts are read at the call, so the list must have
 * counted its cards before.
 */
#include "screens/shop/UIShopShortcutButtonsController.h"

#include <utility>

#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "screens/shop/UIShopShortcutButton.h"

namespace Quenthal {

void UIShopShortcutButtonsController::OnDestroy() { ::Engine::Tweens::Kill(this); }

std::vector<float> UIShopShortcutButtonsController::Places(size_t n) const {
  std::vector<float> places(n);
  // Centres the row on 0: three buttons sit at -1, 0 and 1 times the shift, four at -1.5, -0.5,
  // 0.5 and 1.5.
  const float middle = (static_cast<float>(n) - 1) * 0.5f;
  for (size_t i = 0; i < n; ++i) places[i] = (static_cast<float>(i) - middle) * posHorizontalShift;
  return places;
}

void UIShopShortcutButtonsController::SetButtons(bool refreshPosTweening) {
  usedButtons.clear();
  const UIShopItemsController* list = itemsController.Get();
  for (size_t i = 0; i < kShopSectionCount; ++i) {
    UIShopShortcutButton* button = buttons[i].Get();
    if (!button) continue;
    const bool used = list && list->Quantity(static_cast<ShopSection>(i)) >= 1;
    // Must come before the placing below, because enabling a button resets its X to 0.
    button->GetGameObject()->SetActive(used);
    if (used) usedButtons.emplace_back(button);
  }
  const std::vector<float> places = Places(usedButtons.size());
  for (size_t i = 0; i < usedButtons.size(); ++i) {
    ::Engine::Transform* t = usedButtons[i]->GetTransform();
    if (refreshPosTweening) {
      ::Engine::Tweens::LocalMoveX(t, places[i], UIConstants::tweenTimeIn)
          .SetEase(UIConstants::tweenEaseIn)
          .SetTarget(this)
          .SetUpdate(true);
    } else {
      const ::Engine::Vector3 p = t->LocalPosition();
      t->SetLocalPosition({places[i], p.y, p.z});
    }
  }
}

void UIShopShortcutButtonsController::ShowRow(std::function<void()> onComplete) {
  SetButtons(false);
  if (usedButtons.empty()) {
    if (onComplete) onComplete();
    return;
  }
  for (size_t i = 0; i < usedButtons.size(); ++i) {
    const bool last = i + 1 == usedButtons.size();
    // The last button has the longest delay, so its end is the row's end.
    usedButtons[i]->Show(ShowStepSeconds * static_cast<float>(i), last ? onComplete : std::function<void()>{});
  }
}

void UIShopShortcutButtonsController::HideRow(std::function<void()> onComplete) {
  if (usedButtons.empty()) {
    if (onComplete) onComplete();
    return;
  }
  // The buttons start together, so one of them is enough to report the end.
  for (size_t i = usedButtons.size(); i-- > 0;)
    if (UIShopShortcutButton* button = usedButtons[i].Get()) button->Hide(0, i == 0 ? onComplete : std::function<void()>{});
}

}  // namespace Quenthal
