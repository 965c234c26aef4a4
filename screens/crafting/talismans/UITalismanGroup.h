#pragma once
// The talisman selection screen's buttons as a group: the button whose
// details are open, and a redraw of every button from the talisman records
// (after an upgrade or a change of wearer). The group on the screen is the
// static instance. Main thread; Instance is set when created and cleared
// when destroyed.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class UITalismanButton;

class UITalismanGroup final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<UITalismanGroup> {
 public:
  // Set by the screen's template; the buttons join as they are made.
  std::vector<::Engine::Handle<UITalismanButton>> tabTalismanButtons;
  ::Engine::Handle<UITalismanButton> currentlySelectedTalisman;

  // Refresh on every button, in order.
  void RefreshButtons();
};

}  // namespace Quenthal
