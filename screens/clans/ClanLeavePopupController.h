#pragma once
// The leave-clan confirmation. Show records the action to run when the
// player confirms, sets the popup's after-back-action hook and clears the
// confirmation mark; Accept (the confirm button) sets the mark and runs that
// action, when there is one. Leaving the clan itself comes with the clans.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace Quenthal {

class ClanLeavePopupController : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;

  void Show(Action acceptAction);
  void Accept();
  void SetBackButtonAction();

  Action acceptAction;
  bool confirmed = false;
  int32_t showCount = 0;
  int32_t backActionSetups = 0;
};

}  // namespace Quenthal
