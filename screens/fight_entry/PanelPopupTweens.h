#pragma once
// The animation of the story map's panel popups (the story reset and the
// prestige reward): the shared panel moves of GenericPopupTweens, with the
// back key held from the entrance's start to its end. The entrance ends by
// switching the input on and giving back what the popup's request handed
// over, then its callback; the exit ends in the controller's HidePopup, then
// its callback. Controller has popupController (its PopupController) and
// HidePopup(). Main thread.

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

template <class Controller>
class PanelPopupTweens : public GenericPopupTweens {
 public:
  ::Engine::Handle<Controller> popupController;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {}) {
    ::Engine::Handle<Controller> controller = popupController;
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
      callback.InvokeIfSet();
    });
  }

 private:
  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
