/*
 * Setup closes the other tooltips, joins the shared event and starts the pop-in; a pointer release
 * or the event then closes the panel through Hide.
 */
#include "app/popups/generic/UITooltipController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Quenthal {

void UITooltipController::Setup(int32_t /*tooltipType*/) {
  if (GetGameObject()->ActiveSelf()) return;
  HideAllTooltips();
  // Added after the event was raised, so this tooltip's own Hide is not among the calls just made.
  HideAllTooltips += HideHandler();
  shownInFrame_ = Engine::Time::FrameCount();
  if (UITooltipTweens* tweens = tooltipTweens.Get())
    tweens->TweenTooltip(UITooltipTweens::EnumTweenDirection::In);
  else
    GetGameObject()->SetActive(true);
}

void UITooltipController::Hide() {
  UITooltipTweens* tweens = tooltipTweens.Get();
  if (!tweens) {
    GetGameObject()->SetActive(false);
    return;
  }
  // A second release during the pop-out would otherwise start it over.
  if (tweens->isTweeningOut) return;
  tweens->OutTooltip();
}

void UITooltipController::Update() {
  if (Engine::Time::FrameCount() == shownInFrame_) return;
  if (Engine::Input::GetMouseButtonUp(0)) Hide();
}

void UITooltipController::OnDisable() { HideAllTooltips -= HideHandler(); }

}  // namespace Quenthal
