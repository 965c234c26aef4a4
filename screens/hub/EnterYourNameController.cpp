#include "screens/hub/EnterYourNameController.h"

#include "app/popups/PopupController.h"
#include "core/localization/LocalizedTextMesh.h"

namespace Quenthal {

void EnterYourNameController::Setup() {
  auto* popup = GetComponent<PopupController>();
  if (!popup) return;
  // Bound to (this, method): a second set-up replaces the first, not adds to it.
  const auto focus = ::Engine::Delegate<void()>::Bind(this, &EnterYourNameController::FocusInput);
  popup->onShowEvents.Remove(focus);
  popup->onShowEvents.Add(focus);
}

void EnterYourNameController::FocusInput() {
  if (auto* input = nameInput.Get()) input->SetFocus(true);
}

void EnterYourNameController::RefreshName() {
  auto* input = nameInput.Get();
  auto* label = nameLabel.Get();
  // Typed text is shown as typed, never read as a text key.
  if (input && label) label->SetTextDirectly(input->DisplayText());
}

}  // namespace Quenthal
