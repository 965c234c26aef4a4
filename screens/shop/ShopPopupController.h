#pragma once
// The shop screen as its openers see it: where it opens, the tab it starts
// at, why it was opened (analytics name the cause) and whether it shows its
// boost offer. The tabs and their content come with the shop screen; until
// then the screen records what its set-up was given. Only the members other
// features name are listed; the values are the shop's own and never change.
// Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ShopPopupController : public ScreenControllerBase {
 public:
  enum class PopupLocation : int32_t { Popup = 1 };
  enum class StartingTab : int32_t { Diamonds = 2, Gold = 4, Rubies = 6 };
  enum class Cause : int32_t { No_coins = 5, No_gems = 6, No_rubies = 7 };

  void Setup(PopupLocation location, StartingTab tab, Cause cause, bool executeCharacterTweens, bool boost) {
    popupLocation = location;
    startingTab = tab;
    cause_ = cause;
    executeCharacterTweens_ = executeCharacterTweens;
    boostPopup = boost;
    RecordSetup({});
    HookBackButton();
  }

  PopupLocation popupLocation = PopupLocation::Popup;
  StartingTab startingTab = StartingTab::Diamonds;
  bool boostPopup = false;
  Cause OpenCause() const { return cause_; }
  bool ExecuteCharacterTweens() const { return executeCharacterTweens_; }

 private:
  Cause cause_ = Cause::No_gems;
  bool executeCharacterTweens_ = false;
};

}  // namespace Quenthal
