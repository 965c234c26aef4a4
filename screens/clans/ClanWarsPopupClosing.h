#pragma once
// How the two clan-wars popups close: a close asked for while the back key
// is locked does nothing; otherwise the key is locked, the popup sound
// plays and the popup's out-animation runs, at whose end the popup hides
// (ease in-back, 0.35 s) and the key is given back. Main thread.

#include <functional>

#include "engine/core/OwnedLock.h"

namespace Quenthal {

class PopupController;

class ClanWarsPopupClosing {
 public:
  // False when the close was refused.
  bool Begin(const char* holder, const std::function<void()>& out);
  void Hide(PopupController* popup);

 private:
  ::Engine::LockToken lock_;
};

}  // namespace Quenthal
