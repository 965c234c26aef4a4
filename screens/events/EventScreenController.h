#pragma once
// What the heroic challenge's screens share beside their motion: the back
// action pushed once the popup is shown, the closing (the back key or a close
// button) that waits out any locked moment, plays the exit and then hides the
// popup, and, for the screens that must not outlive the event's day, the
// instant removal when the event league's day ends.
//
// Rules it keeps:
//   - a close while the back key is locked (an entry or exit running, another
//     popup opening) does nothing;
//   - the closing holds the back key and the input off from its start until
//     the popup hides, and gives both back exactly once, however it ends;
//   - a day change hides the screen at once: no exit, no sound, nothing given
//     back that the closing did not take.
// Main thread.

#include "app/popups/PopupController.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "screens/events/EventMenuScreens.h"

namespace Quenthal {

class EventScreenControllerBase : public ScreenControllerBase {
 public:
  static constexpr float HideSeconds = 0.35f;

  // Set by the template.
  ::Engine::Handle<PopupController> popupController;

  // Pushes InitiateHidePopup as the popup's back action.
  void SetupBack();
  void SetupBackButton() override { SetupBack(); }
  void InitiateHidePopup();
  // The end of the closing: the popup hides, the input and the back key come back.
  virtual void HidePopup();
  // The event league's day ended: the screen goes at once.
  void DayEnded();

 protected:
  // The set-up's first step: the popup runs SetupBack once its back action
  // is pushed, and the panel waits in its place.
  void HookEventBack();
  // Whether DayEnded follows the event league's day change.
  void ListenToDayEnded(bool listen);
  void HideNow();
  void OnDestroy() override;
  virtual EventScreenTweens* EventTweens() = 0;

  ::Engine::LockToken closeLock_;
  ::Engine::LockToken closeInputOff_;
};

template <class TweensT>
class EventScreenController : public EventScreenControllerBase {
 public:
  // Set by the template's builder.
  ::Engine::Handle<TweensT> tweensController;

 protected:
  EventScreenTweens* EventTweens() override { return tweensController.Get(); }
};

}  // namespace Quenthal
