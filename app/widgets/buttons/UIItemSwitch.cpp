/*
 * Holds one state and shows the look that belongs to it. Button events, SetState and the start
 * state each change the state and then call RefreshButton, which switches all three looks
 * together. Code that writes the state directly has to call RefreshButton itself.
 */
#include "app/widgets/buttons/UIItemSwitch.h"

#include "engine/core/Delegate.h"

namespace Quenthal {

namespace {
using Handler = Engine::Delegate<void()>;

void Show(Engine::GameObject* look, bool active) {
  if (look) look->SetActive(active);
}
}  // namespace

void UIItemSwitch::Awake() {
  UIBaseItemControl::Awake();
  SetStateOnStart();
}

void UIItemSwitch::OnEnable() {
  SetStateOnStart();
  hooks_.Attach(uiItem.Get(), Handler::Bind(this, &UIItemSwitch::ButtonDown), Handler::Bind(this, &UIItemSwitch::ButtonUp),
                canButtonBeHeldDown, useOnReleaseInsteadOfOnUp);
}

void UIItemSwitch::OnDisable() { hooks_.Detach(); }

void UIItemSwitch::SetStateOnStart() {
  state = availableAtStart ? ButtonState::Idle : ButtonState::Disabled;
  RefreshButton();
}

void UIItemSwitch::SetState(ButtonState newState) {
  state = newState;
  RefreshButton();
}

void UIItemSwitch::ButtonDown() {
  // Only Idle reacts, so pressing a Disabled button leaves it Disabled.
  if (state == ButtonState::Idle) state = ButtonState::Clicked;
  RefreshButton();
}

void UIItemSwitch::ButtonUp() {
  // A button that SetState disabled while it was held stays Disabled when the finger lifts.
  if (state == ButtonState::Clicked) state = ButtonState::Idle;
  RefreshButton();
}

void UIItemSwitch::RefreshButton() {
  Show(idleButton.Get(), state == ButtonState::Idle);
  Show(clickedButton.Get(), state == ButtonState::Clicked);
  Show(disabledButton.Get(), state == ButtonState::Disabled);
}

}  // namespace Quenthal
