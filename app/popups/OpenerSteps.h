#pragma once
// The steps the popup opener groups share for screens with an entry
// animation: the duplicate guard of a kept instance, the on-shown action
// that ends the presentation and then starts the screen's entry, and the
// frame of a screen made for each presentation and destroyed on hide.
// For the openers' own use. Main thread.

#include <type_traits>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/Handle.h"

namespace Quenthal::PopupOpeners {

// A kept instance still on screen or in an animation: a new request waits out.
inline bool VisibleOrAnimating(const VARNPopupManager::PopupHandle& kept) {
  const PopupController* popup = kept.Get();
  return popup && (popup->IsVisible() || popup->IsWhileAnimation());
}

// Starts `entry` on the screen's animation class, if the screen and its
// animation class are still there, then runs `after`.
template <class Controller, class Entry>
VARNPopupManager::Action EntryThen(Controller* controller, Entry entry, VARNPopupManager::Action after = {}) {
  Engine::Handle<Controller> screen(controller);
  return VARNPopupManager::Action([screen, entry, after] {
    if (Controller* live = screen.Get())
      if (auto* tweens = live->tweensController.Get()) entry(*tweens);
    after.InvokeIfSet();
  });
}

// The presentation ends, then the entry, then the caller's callback (left
// empty for the kinds that never run it).
template <class Controller, class Entry>
VARNPopupManager::Action ShownThenEntry(VARNPopupManager& manager, PopupController* popup, Controller* controller,
                                        Entry entry, VARNPopupManager::Action callback = {}) {
  return manager.standardOnShown(popup, EntryThen(controller, std::move(entry), std::move(callback)));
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

// A new instance of `kind` at `depth`, destroyed on hide, set up, then
// presented with `onShown(popup, controller)` and the standard hide steps. A
// template without the controller shows without set-up.
template <class Controller, class Setup, class OnShown>
void ShowFreshScreen(VARNPopupManager& manager, EnumPopup kind, float depth, VARNPopupManager::Action callbackHide,
                     Setup setup, OnShown onShown) {
  PopupController* popup = manager.instantiatePopup(kind);
  if (!popup) return;
  popup->GetTransform()->SetLocalPosition({0, 0, depth});
  popup->DestroyOnHide = true;
  auto* controller = popup->GetComponent<Controller>();
  if (controller) setup(*controller);
  manager.presentPopup(popup, onShown(popup, controller), manager.standardOnHidden(popup, std::move(callbackHide)),
                       manager.standardWhileHide(popup));
}

}  // namespace Quenthal::PopupOpeners
