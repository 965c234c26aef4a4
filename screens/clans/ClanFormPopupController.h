#pragma once
// What the three small popups of the clan form share, the badge chooser,
// the country chooser and the leave confirmation: how they close. Once the
// popup is in and its own back action pushed, the back key starts the
// close; a close asked for while the back key is locked does nothing, else
// it locks the key, plays the popup sound and hides the popup (ease
// in-back, 0.35 s); the key is given back when the popup has hidden, and
// then the popup's Hidden step runs. The popup framework destroys the
// popup after that. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"

namespace Quenthal {

class PopupController;

class ClanFormPopupController : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::GameObject> Container;

  // Run by the popup framework once the popup's own back action is pushed.
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  // Run by the popup framework when the popup has finished showing.
  void FinishSetup() {}

 protected:
  // Makes SetupBack the popup's after-back-action step.
  void HookSetupBack();
  // After the hide, the lock already given back.
  virtual void Hidden() {}

 private:
  ::Engine::LockToken hideLock_;
};

}  // namespace Quenthal
