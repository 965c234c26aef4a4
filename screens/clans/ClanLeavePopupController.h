#pragma once
// The leave-clan confirmation. Show records the action to run when the
// player confirms, hooks the back action and clears the confirmation mark;
// Accept (the confirm button) sets the mark and runs that action, when there
// is one. Leaving the clan itself comes with the clans. Main thread.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanLeavePopupController final : public ScreenControllerBase {
 public:
  using Action = ::Engine::Delegate<void()>;

  void Show(Action acceptAction);
  void Accept();

  Action acceptAction;
  bool confirmed = false;
};

}  // namespace Quenthal
