/*
 * Turns button events into a call to the controller's Setup: OnEnable binds the handlers that fit
 * the tooltip type, and OnDisable takes them off and cancels a show still waiting.
 */
#include "app/popups/generic/UITooltipManager.h"

#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {
using Handler = Engine::Delegate<void()>;
}  // namespace

void UITooltipManager::OnEnable() {
  Engine::UIItem* button = buttonShow.Get();
  if (!button) return;
  boundButton_ = buttonShow;
  if (tooltipType == EnumTooltipType::Hold) {
    button->OnDown += Handler::Bind(this, &UITooltipManager::StartCountToShow);
    button->OnRelease += Handler::Bind(this, &UITooltipManager::BreakCountShow);
  } else if (tooltipType == EnumTooltipType::Click) {
    button->OnClick += Handler::Bind(this, &UITooltipManager::Show);
  }
}

void UITooltipManager::OnDisable() {
  // Unbound, the release that would cancel a pending show is never seen.
  BreakCountShow();
  Engine::UIItem* button = boundButton_.Get();
  boundButton_ = {};
  if (!button) return;
  // All three go, whatever the type is now: tooltipType is public and may have changed since
  // OnEnable.
  button->OnDown -= Handler::Bind(this, &UITooltipManager::StartCountToShow);
  button->OnRelease -= Handler::Bind(this, &UITooltipManager::BreakCountShow);
  button->OnClick -= Handler::Bind(this, &UITooltipManager::Show);
}

void UITooltipManager::StartCountToShow() {
  // A new press replaces the pending show, so presses at 0 s and 0.2 s give one show at 0.5 s, not
  // two.
  scheduledShow_.Kill();
  scheduledShow_ = Engine::Tweens::DelayedCall(HoldDelay, [this] { Show(); }).SetTarget(this).SetId("Show");
}

void UITooltipManager::BreakCountShow() { scheduledShow_.Kill(); }

void UITooltipManager::Show() {
  if (UITooltipController* controller = tooltipController.Get()) controller->Setup(static_cast<int32_t>(tooltipType));
}

}  // namespace Quenthal
