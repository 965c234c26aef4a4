#pragma once
// The back-key lock a popup takes when its exit begins and gives back when
// the exit ends, for the popups that keep the key off while they hide. One
// per presentation, shared by its while-hide and on-hidden actions; it is
// released only if it was taken, and at most once. Main thread.

#include "app/popups/VARNBackButtonManager.h"

namespace Quenthal {

struct PopupHideLock {
  bool locked = false;
  void Take() {
    if (locked) return;
    if (auto* back = VARNBackButtonManager::Instance()) {
      back->Lock(false);
      locked = true;
    }
  }
  void Release() {
    if (!locked) return;
    locked = false;
    if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
  }
};

}  // namespace Quenthal
