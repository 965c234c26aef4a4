#pragma once
// The nickname popup's controller. The name field shows the current nickname
// as its placeholder and takes the input focus as soon as the popup has been
// shown; each time it loses the focus with text in it, that text (the
// field's stored text, not its label, which may show only the end of a long
// name) is filtered and becomes the player's nickname, sent to the game
// server. An empty field changes nothing.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class PopupController;
class UITextOutlineInput;

class EnterYourNameController final : public ::Engine::Behaviour {
 public:
  // Set by the template's builder.
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UITextOutlineInput> NameField;

  // Subscribes SetFocus to the popup's on-show events, once however often it
  // runs.
  void Setup();
  // Gives the name field the focus.
  void SetFocus();

 protected:
  void Awake() override;

 private:
  void FocusChanged(bool focused);
};

}  // namespace Quenthal
