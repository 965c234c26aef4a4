#pragma once
// What the templates of panel popups that animate themselves share: the base
// popup set to only show and hide, the frame's outlined labels, and the panel
// animation's container and overlay.

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"

namespace Quenthal::PanelPopupParts {

// The base only shows and hides: the panel's own animation does the moves.
PopupController& SelfAnimated(Engine::GameObject& root);

// The frame's labels are outlined ones.
Orvandel::Localization::TextMeshOutline* Outlined(const Engine::Handle<PopupController::Label>& label);

template <class Tweens>
void WirePanel(Tweens& tweens, PopupController& popup) {
  tweens.container = popup.Content->GetTransform();
  tweens.overlay = popup.Overlay;
}

}  // namespace Quenthal::PanelPopupParts
