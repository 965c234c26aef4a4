#pragma once
// A button with three looks (idle, held, unavailable): exactly the look of
// the current state is active. Presses move Idle to Clicked and back; an
// unavailable button ignores them until SetState. Every enable returns the
// switch to its start state.

#include <cstdint>

#include "app/widgets/buttons/UIItemPressHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIBaseItemControl.h"

namespace Quenthal {

class UIItemSwitch final : public Engine::UIBaseItemControl {
 public:
  enum class ButtonState : int32_t { Idle = 0, Clicked = 1, Disabled = 2 };

  ButtonState state = ButtonState::Idle;
  bool availableAtStart = true;
  Engine::Handle<Engine::GameObject> idleButton;
  Engine::Handle<Engine::GameObject> clickedButton;
  Engine::Handle<Engine::GameObject> disabledButton;
  bool canButtonBeHeldDown = false;
  bool useOnReleaseInsteadOfOnUp = true;

  void SetState(ButtonState newState);
  void SetStateOnStart();
  void RefreshButton();
  void ButtonDown();
  void ButtonUp();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  UIItemPressHooks hooks_;
};

}  // namespace Quenthal
