#pragma once
// The steps the popup openers of every screen group share for screens with
// an entry animation: the duplicate guard of a kept instance, the on-shown
// action that ends the presentation and then starts the screen's entry, and
// the frame of a screen made for each presentation and destroyed on hide
// (VARNPopupManager::presentFreshPopup), typed by the screen's controller.
// For the openers' own use. Main thread.

#include <type_traits>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/Handle.h"

namespace Quenthal::PopupOpeners {

using Action = VARNPopupManager::Action;
using FreshScreen = VARNPopupManager::FreshScreen;
using PresentSteps = VARNPopupManager::PresentSteps;

// A kept instance still on screen or in an animation: a new request waits out.
inline bool VisibleOrAnimating(const VARNPopupManager::PopupHandle& kept) {
  const PopupController* popup = kept.Get();
  return popup && (popup->IsVisible() || popup->IsWhileAnimation());
}

// Starts `entry` on the screen's animation class, if the screen and its
// animation class are still there, then runs `after`.
template <class Controller, class Entry>
Action EntryThen(Controller* controller, Entry entry, Action after = {}) {
  Engine::Handle<Controller> screen(controller);
  return Action([screen, entry, after] {
    if (Controller* live = screen.Get())
      if (auto* tweens = live->tweensController.Get()) entry(*tweens);
    after.InvokeIfSet();
  });
}

// The presentation ends, then the entry, then the caller's callback (left
// empty for the kinds that never run it).
template <class Controller, class Entry>
Action ShownThenEntry(VARNPopupManager& manager, PopupController* popup, Controller* controller, Entry entry,
                      Action callback = {}) {
  return manager.standardOnShown(popup, EntryThen(controller, std::move(entry), std::move(callback)));
}

// The usual entries: the animation class's TweenPopup(In) or TweenScreen(In)
// with no callback of its own.
inline constexpr auto PopupIn = [](auto& tweens) {
  tweens.TweenPopup(std::decay_t<decltype(tweens)>::EnumTweenDirection::In);
};
inline constexpr auto ScreenIn = [](auto& tweens) {
  tweens.TweenScreen(std::decay_t<decltype(tweens)>::EnumTweenDirection::In);
};

template <class Controller>
Action ShownThenTweenIn(VARNPopupManager& manager, PopupController* popup, Controller* controller,
                        Action callback = {}) {
  return ShownThenEntry(manager, popup, controller, PopupIn, std::move(callback));
}

// A screen made for this presentation (VARNPopupManager::presentFreshPopup)
// whose controller `setup(Controller&)` sets up, presented with the
// on-shown action `onShown(popup, controller)` gives and the standard hide
// steps. A template without the controller shows without set-up. Returns
// the popup, null when its template is missing.
template <class Controller, class Setup, class OnShown>
PopupController* ShowFreshScreen(VARNPopupManager& manager, const FreshScreen& screen, Setup setup,
                                 OnShown onShown) {
  return manager.presentFreshPopup(screen, [&](PopupController& popup, PresentSteps& steps) {
    auto* controller = popup.GetComponent<Controller>();
    if (controller) setup(*controller);
    steps.onShown = onShown(&popup, controller);
  });
}

// The common case: the set-up, then the entry `entry(tweens)` once the
// presentation has ended, then `afterEntry`.
template <class Controller, class Setup, class Entry>
PopupController* ShowFreshScreenWithEntry(VARNPopupManager& manager, const FreshScreen& screen, Setup setup,
                                          Entry entry, Action afterEntry = {}) {
  return ShowFreshScreen<Controller>(manager, screen, std::move(setup),
                                     [&](PopupController* popup, Controller* controller) {
                                       return ShownThenEntry(manager, popup, controller, entry, afterEntry);
                                     });
}

// A set-up that takes nothing.
inline constexpr auto PlainSetup = [](auto& controller) { controller.Setup(); };

}  // namespace Quenthal::PopupOpeners
