#pragma once
// The random-skin purchase: its controller and its entry animation. The
// set-up records the offered skins and what the buy button runs, and writes
// the price text in the popup's body; the skin buttons of the list come with
// the skin shop. Main thread.

#include <string>

#include "engine/core/Delegate.h"
#include "screens/ScreenStandIn.h"
#include "screens/heroes/UISkinData.h"

namespace Quenthal {

class BuyRandomSkinPopupTweens final : public ScreenTweens {
 public:
  // In ends with the callback only; the back key and the input are left to
  // whoever opened the popup.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class BuyRandomSkinPopupController final : public ScreenController<BuyRandomSkinPopupTweens> {
 public:
  void Setup(const UISkinDataList& skins, const std::string& price, ::Engine::Delegate<void()> clickAction);
  // The buy button: runs the recorded click action, if any.
  void ClickBuy();

  UISkinDataList skins;
  std::string price;

 private:
  ::Engine::Delegate<void()> clickAction_;
};

}  // namespace Quenthal
