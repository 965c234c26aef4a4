#pragma once
// The on-shown actions the opener groups hand to presentPopup for a screen
// with an entry animation: the presentation ends, then the screen's entry
// starts if the screen and its animation class are still there, then the
// caller's callback (left empty for the kinds that never run it).
// For the openers' own use. Main thread.

#include <type_traits>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/Handle.h"

namespace Quenthal::PopupOpeners {

template <class Controller, class Entry>
VARNPopupManager::Action ShownThenEntry(VARNPopupManager& manager, PopupController* popup, Controller* controller,
                                        Entry entry, VARNPopupManager::Action callback = {}) {
  Engine::Handle<VARNPopupManager> self(&manager);
  Engine::Handle<PopupController> shown(popup);
  Engine::Handle<Controller> screen(controller);
  return VARNPopupManager::Action([self, shown, screen, entry, callback] {
    if (self && shown) self->showPopupFinished(shown.Get(), false);
    if (Controller* live = screen.Get())
      if (auto* tweens = live->tweensController.Get()) entry(*tweens);
    callback.InvokeIfSet();
  });
}

// The usual entry: the animation class's TweenPopup(In) with no callback.
template <class Controller>
VARNPopupManager::Action ShownThenTweenIn(VARNPopupManager& manager, PopupController* popup, Controller* controller,
                                          VARNPopupManager::Action callback = {}) {
  return ShownThenEntry(
      manager, popup, controller,
      [](auto& tweens) { tweens.TweenPopup(std::decay_t<decltype(tweens)>::EnumTweenDirection::In); },
      std::move(callback));
}

}  // namespace Quenthal::PopupOpeners
