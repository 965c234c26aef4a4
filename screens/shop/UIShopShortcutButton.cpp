/*
 * Plays the shortcut's motion as one sequence at a time, held in motion_, and turns a click into a
 * scroll of the shop list to currentShortcut. Enabling resets the pose and hooks the click. Show
 * then lifts the button to Y 0 while the tile grows, and brings in the label afterwards; Hide
 * starts label, button and tile together. Both start from the current pose and leave the object
 * active.
 */
#include "screens/shop/UIShopShortcutButton.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/shop/UIShopItemsController.h"

namespace Quenthal {
namespace {

void SetLocalY(::Engine::Transform* t, float y) {
  if (!t) return;
  const ::Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({p.x, y, p.z});
}

}  // namespace

void UIShopShortcutButton::OnEnable() {
  Prepare();
  Bind(true);
}

void UIShopShortcutButton::OnDisable() { Bind(false); }

// The sequence moves this object's own transform, so it must not outlive the button.
void UIShopShortcutButton::OnDestroy() { motion_.Kill(); }

void UIShopShortcutButton::Bind(bool bind) {
  ::Engine::UIItem* button = buttonShortcut.Get();
  if (!button) return;
  const auto handler = ::Engine::Delegate<void()>::Bind(this, &UIShopShortcutButton::GoToShortcut);
  // Enabling again must not stack handlers, or one click would start several scrolls.
  button->OnClick.Remove(handler);
  if (bind) button->OnClick.Add(handler);
}

void UIShopShortcutButton::Prepare() {
  if (::Engine::Transform* tile = tButtonTile.Get())
    tile->SetLocalScale({PreparedTileScale, PreparedTileScale, PreparedTileScale});
  ::Engine::Transform* self = GetTransform();
  // X goes back to 0 as well, so a row has to place the button after activating it, not before.
  self->SetLocalPosition({0, PreparedY, self->LocalPosition().z});
  if (auto* label = labelShortcut.Get()) {
    label->SetAlpha(0);
    SetLocalY(label->GetTransform(), LabelHiddenY);
  }
}

void UIShopShortcutButton::Show(float delay, std::function<void()> onComplete) {
  // An unfinished Hide would go on moving the same transform, tile and label against this
  // sequence.
  motion_.Kill();
  ::Engine::Sequence show = ::Engine::Tweens::NewSequence();
  show.Insert(delay, ::Engine::Tweens::LocalMoveY(GetTransform(), 0, UIConstants::tweenTimeIn)
                         .SetEase(UIConstants::tweenEaseIn));
  if (::Engine::Transform* tile = tButtonTile.Get())
    show.Insert(delay, ::Engine::Tweens::Scale(tile, 1, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  // The label waits for the rise to finish: with a delay of 0.1 it starts at 0.1 + tweenTimeIn and
  // ends 0.2 s later.
  const float labelAt = delay + UIConstants::tweenTimeIn;
  if (labelShortcut) {
    show.Insert(labelAt, LabelAlphaTween(labelShortcut, 1, LabelSeconds).SetEase(::Engine::Ease::InOutSine));
    show.Insert(labelAt, ::Engine::Tweens::LocalMoveY(labelShortcut->GetTransform(), LabelShownY, LabelSeconds)
                             .SetEase(::Engine::Ease::InOutSine));
  }
  // Marks the time the label's part ends, even when there is no label to tween.
  show.InsertCallback(labelAt + LabelSeconds, [] {});
  if (onComplete) show.OnComplete(std::move(onComplete));
  show.SetTarget(this).SetUpdate(true);
  motion_ = show;
}

void UIShopShortcutButton::Hide(float delay, std::function<void()> onComplete) {
  motion_.Kill();
  ::Engine::Sequence hide = ::Engine::Tweens::NewSequence();
  if (labelShortcut) {
    hide.Insert(delay, LabelAlphaTween(labelShortcut, 0, LabelHideSeconds).SetEase(::Engine::Ease::InOutSine));
    hide.Insert(delay, ::Engine::Tweens::LocalMoveY(labelShortcut->GetTransform(), LabelHiddenY, LabelHideSeconds)
                           .SetEase(::Engine::Ease::InOutSine));
  }
  // Ends at -640, far below the -130 of Prepare, so a Show without a fresh enable rises from
  // further down in the same time.
  hide.Insert(delay, ::Engine::Tweens::LocalMoveY(GetTransform(), HiddenY, UIConstants::tweenTimeOut)
                         .SetEase(UIConstants::tweenEaseOut));
  if (::Engine::Transform* tile = tButtonTile.Get())
    hide.Insert(delay, ::Engine::Tweens::Scale(tile, PreparedTileScale, UIConstants::tweenTimeOut)
                           .SetEase(UIConstants::tweenEaseOut));
  hide.InsertCallback(delay + UIConstants::tweenTimeOut, [] {});
  if (onComplete) hide.OnComplete(std::move(onComplete));
  hide.SetTarget(this).SetUpdate(true);
  motion_ = hide;
}

void UIShopShortcutButton::GoToShortcut() {
  if (UIShopItemsController* list = UIShopItemsController::instance()) list->AutoScrollToTab(currentShortcut);
}

}  // namespace Quenthal
