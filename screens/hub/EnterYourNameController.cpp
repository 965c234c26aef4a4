#include "screens/hub/EnterYourNameController.h"

#include "app/popups/PopupController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "net/server/PlayerProfile.h"
#include "screens/hub/NicknameSubmission.h"

namespace Quenthal {

void EnterYourNameController::Awake() {
  UITextOutlineInput* field = NameField.Get();
  if (!field) {
    ::Engine::Debug::LogError("EnterYourNameController has no name field.");
    return;
  }
  // A nickname is shown as it is, never read as a text key.
  field->translateEmptyDisplayText = false;
  field->emptyDisplayText = OPLUX::PlayerProfile::myNickname();
  // Written on the label too: the field may have shown its placeholder already.
  if (auto* placeholder = field->emptyDisplayLabel.Get()) placeholder->SetTextDirectly(field->emptyDisplayText);
  field->OnFocusChange.Add(::Engine::Delegate<void(bool)>::Bind(this, &EnterYourNameController::FocusChanged));
}

void EnterYourNameController::Setup() {
  PopupController* popup = popupController.Get();
  if (!popup) {
    ::Engine::Debug::LogError("EnterYourNameController has no popup controller.");
    return;
  }
  // Bound to (this, method): a second set-up replaces the first, not adds to it.
  const auto focus = ::Engine::Delegate<void()>::Bind(this, &EnterYourNameController::SetFocus);
  popup->onShowEvents.Remove(focus);
  popup->onShowEvents.Add(focus);
}

void EnterYourNameController::SetFocus() {
  if (UITextOutlineInput* field = NameField.Get()) field->SetFocus(true);
}

void EnterYourNameController::FocusChanged(bool focused) {
  if (focused) return;
  if (UITextOutlineInput* field = NameField.Get()) SubmitNickname(field->Text());
}

}  // namespace Quenthal
