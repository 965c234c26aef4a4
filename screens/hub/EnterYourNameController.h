#pragma once
// The nickname popup's controller. Set-up makes the name field take the input
// focus as soon as the popup has been shown, so the player can type at once;
// the field's label follows what is typed. Checking and sending the name
// come with the account screens.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UITextInput.h"

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class EnterYourNameController final : public ::Engine::Behaviour {
 public:
  // Set by the template's builder.
  ::Engine::Handle<::Engine::UITextInput> nameInput;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> nameLabel;

  // Subscribes the focus step to the popup's on-show events, once however
  // often it runs.
  void Setup();
  // Gives the name field the focus.
  void FocusInput();
  // Writes the field's display text (typed, or the placeholder) on its label.
  void RefreshName();
  // Handlers of the field's change and focus events.
  void NameChanged(::Engine::UITextInput*) { RefreshName(); }
  void FocusChanged(bool) { RefreshName(); }
};

}  // namespace Quenthal
