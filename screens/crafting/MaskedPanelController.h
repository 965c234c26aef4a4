#pragma once
// The controller the crafting panels share (the enchanting screen, the
// mythic forge): its set-up hooks the popup's back action and lends the
// screen the top bar, with the currency counters moved to the right; closing
// (the close button or the back key) plays the exit, whose end runs
// HidePopup, which gives the top bar back as it was and hides the popup.
//
// Rules it keeps:
//   - Closing does nothing while the back key is locked; a close holds one
//     back-key level until HidePopup, or until the screen goes.
//   - The counters get back the local place they had at set-up, and the top
//     bar its currency buttons and full look, once: at HidePopup or when the
//     screen goes mid-entrance or mid-exit; the screen's own giving back
//     (ReleaseScreen) runs just before.
// Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector3.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class MaskedPanelTweens;
class PopupController;

class MaskedPanelController : public ScreenControllerBase {
 public:
  using Action = ::Engine::Delegate<void()>;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;

  // The currency counters' local place before the set-up moved them.
  ::Engine::Vector3 originalCurrenciesPos{0, 0, 0};

  // Run by the popup once its own back action is pushed.
  void SetupBack();
  // The close button's and the back key's action.
  void InitiateHidePopup();
  // The end of the exit.
  void HidePopup();

 protected:
  // `closingHolder` names the back-key level a close holds.
  explicit MaskedPanelController(const char* closingHolder) : closingHolder_(closingHolder) {}

  void OnDestroy() override;
  // The set-up's first steps: the back action hooked, the top bar taken.
  void TakeTopBar();
  // The screen's animation; without one a close hides at once.
  virtual MaskedPanelTweens* PanelTweens() const = 0;
  // What the screen itself gives back when it closes or goes.
  virtual void ReleaseScreen() {}

 private:
  void GiveBack();
  const char* closingHolder_;
  // From the set-up that moved the bar until it is given back.
  bool holdsTopBar_ = false;
  ::Engine::LockToken closeLock_;
  Action backAction_;
};

}  // namespace Quenthal
