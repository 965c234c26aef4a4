/*
 * Prepares the base popup for panels that run their own animation, and gives access to a label's
 * outlined type.
 */
#include "game/content/PanelPopupParts.h"

namespace Quenthal::PanelPopupParts {

PopupController& SelfAnimated(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  popup->EnterAnimation = EnumEnterAnimation::None;
  popup->ExitAnimation = EnumExitAnimation::None;
  popup->DestroyOnHide = true;
  return *popup;
}

// Gives null if the label isn't an outlined one, so check the result.
Orvandel::Localization::TextMeshOutline* Outlined(const Engine::Handle<PopupController::Label>& label) {
  return dynamic_cast<Orvandel::Localization::TextMeshOutline*>(label.Get());
}

}  // namespace Quenthal::PanelPopupParts
