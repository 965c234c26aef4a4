/*
 * Lets the player leave the name screen with one press on Continue, even while the name field has
 * the focus. A press can arrive as the button's click or as the field losing focus; both end in
 * Continue, and the back button's lock lets just one of them change the scene.
 */
#include "screens/hub/CharacterCreationController.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "screens/hub/EnterYourNameController.h"

namespace Quenthal {
namespace {

constexpr float kTransitionTime = 0.25f;

UITextOutlineInput* FieldOf(const ::Engine::Handle<EnterYourNameController>& entry) {
  EnterYourNameController* controller = entry.Get();
  return controller ? controller->NameField.Get() : nullptr;
}

// Without a back button manager the screen counts as unlocked and can still be left.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

}  // namespace

void CharacterCreationController::OnEnable() { Bind(true); }
void CharacterCreationController::OnDisable() { Bind(false); }

void CharacterCreationController::Bind(bool bind) {
  const auto click = ::Engine::Delegate<void()>::Bind(this, &CharacterCreationController::Continue);
  if (::Engine::UIItem* button = ContinueButton.Get()) {
    // Removed before it is added, so binding twice still leaves one call per click.
    button->OnClick.Remove(click);
    if (bind) button->OnClick.Add(click);
  }
  const auto focus = ::Engine::Delegate<void(bool)>::Bind(this, &CharacterCreationController::NameFocusChanged);
  if (UITextOutlineInput* field = FieldOf(NameEntry)) {
    field->OnFocusChange.Remove(focus);
    if (bind) field->OnFocusChange.Add(focus);
  }
}

void CharacterCreationController::Start() {
  if (!NameEntry.Get() || !ContinueButton.Get()) {
    ::Engine::Debug::LogError("CharacterCreationController has no name entry or no Continue button.");
    return;
  }
  // As the nickname popup does when it shows: the player can type at once.
  NameEntry->SetFocus();
}

void CharacterCreationController::NameFocusChanged(bool focused) {
  if (focused) return;
  const ::Engine::UIManager* ui = ::Engine::UIManager::Instance();
  ::Engine::UIItem* button = ContinueButton.Get();
  // The focus can also be lost in other ways; the scene changes only if Continue is the item being
  // pressed.
  if (ui && button && ui->PressedUIItem() == button) Continue();
}

// Can run inside itself: taking the focus away calls NameFocusChanged, which may call Continue
// again. The inner call then starts the change and the outer one stops at the second lock check.
void CharacterCreationController::Continue() {
  if (BackLocked()) return;
  // The entry takes the name as its field is left.
  if (UITextOutlineInput* field = FieldOf(NameEntry)) field->SetFocus(false);
  // Leaving the field may have continued already, and its change holds the lock.
  if (BackLocked()) return;
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) {
    ::Engine::Debug::LogError("CharacterCreationController: there is no scene manager to leave through.");
    return;
  }
  scenes->LoadLevel(NextScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                    kTransitionTime, kTransitionTime);
}

}  // namespace Quenthal
