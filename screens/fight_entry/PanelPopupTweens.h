#pragma once
// The animation of the panel popups (the story map's reset and prestige
// reward, the free rewards, the friends and the mailbox): the shared panel
// moves of GenericPopupTweens, with the back key held from the entrance's
// start to its end. The entrance ends by switching the input on and giving
// back what the popup's request handed over, then the controller's
// FinishSetup where it has one, then its callback; the exit ends in the
// controller's HidePopup, then its callback. Controller has popupController
// (its PopupController) and HidePopup().
// Main thread.

#include <utility>

#include "app/popups/generic/GenericPopupTweens.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"

namespace Quenthal {

class PopupController;

// What every panel popup's entrance does at its start and end.
struct PanelEntrance {
  [[nodiscard]] static ::Engine::LockToken Hold(const char* popupName);
  // Input on, the entrance's own level back, then the request's.
  static void End(::Engine::LockToken& entranceLock, PopupController* popup);
};

// The moves themselves, for a tweens class that names its controller's
// handle its own way: in, then the controller's FinishSetup where it has one;
// out, then its HidePopup; each followed by the callback.
template <class Controller>
class PanelTweens : public GenericPopupTweens {
 protected:
  void TweenPanel(::Engine::Handle<Controller> controller, EnumTweenDirection direction, Callback callback) {
    if (direction == EnumTweenDirection::Out) {
      MoveOut([controller, callback] {
        if (Controller* c = controller.Get()) c->HidePopup();
        callback.InvokeIfSet();
      });
      return;
    }
    entranceLock_ = PanelEntrance::Hold(Controller::PopupName);
    // The move goes with this object, so the end never outlives it.
    MoveIn([this, controller, callback] {
      Controller* c = controller.Get();
      PanelEntrance::End(entranceLock_, c ? c->popupController.Get() : nullptr);
      if constexpr (requires(Controller& shown) { shown.FinishSetup(); })
        if (c) c->FinishSetup();
      callback.InvokeIfSet();
    });
  }

 private:
  ::Engine::LockToken entranceLock_;
};

template <class Controller>
class PanelPopupTweens : public PanelTweens<Controller> {
 public:
  using Callback = typename PanelTweens<Controller>::Callback;
  using EnumTweenDirection = typename PanelTweens<Controller>::EnumTweenDirection;
  ::Engine::Handle<Controller> popupController;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {}) {
    this->TweenPanel(popupController, direction, std::move(callback));
  }
};

}  // namespace Quenthal
