#pragma once
// The back-key lock a popup takes when its exit begins and gives back when
// the exit ends, for the popups that keep the key off while they hide. The
// popup itself holds it, so a popup destroyed in its exit (a scene change
// clears popups mid-exit) gives it back as well. Main thread.

#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/Handle.h"

namespace Quenthal::PopupHideLock {

// The while-hide action: the lock, then `then`.
inline PopupController::Action TakeThen(PopupController* popup, PopupController::Action then) {
  Engine::Handle<PopupController> handle(popup);
  return PopupController::Action([handle, then] {
    if (PopupController* p = handle.Get())
      p->HoldUntilHidden(VARNBackButtonManager::Hold("popup " + std::string(EnumName(p->Type)) + ": exit"));
    then.InvokeIfSet();
  });
}

// The on-hidden action: the lock given back, then `then`.
inline PopupController::Action ReleaseThen(PopupController* popup, PopupController::Action then) {
  Engine::Handle<PopupController> handle(popup);
  return PopupController::Action([handle, then] {
    if (PopupController* p = handle.Get()) p->ReleaseUntilHidden();
    then.InvokeIfSet();
  });
}

}  // namespace Quenthal::PopupHideLock
