// The openers and presenting steps of the daily-engagement screens: the
// missions, the VIP benefits and the wheel of fortune. Each is a screen
// made for each request, queued under the duplicate rule with no lock of
// its own; once the show has finished the screen's entry animation starts.
// The caller's callback is never run.

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/engagement/missions/MissionsPopupController.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::ShowFreshScreenWithEntry;

}  // namespace

void VARNPopupManager::ShowMissionsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Missions,
                  request(&VARNPopupManager::showMissionsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showMissionsPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<MissionsPopupController>(
      *this, {EnumPopup::Missions, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupOpeners::PopupIn);
}

void VARNPopupManager::ShowVipBenefitsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::VipBenefits,
                  request(&VARNPopupManager::showVipBenefitsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showVipBenefitsPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<VipBenefitsPopupController>(
      *this, {EnumPopup::VipBenefits, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupOpeners::ScreenIn);
}

void VARNPopupManager::ShowWheelOfFortunePopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::WheelOfFortune,
                  request(&VARNPopupManager::showWheelOfFortunePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showWheelOfFortunePopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<WheelOfFortunePopupController>(
      *this, {EnumPopup::WheelOfFortune, newDepth(), {}, std::move(callbackHide)}, PlainSetup,
      PopupOpeners::ScreenIn);
}

}  // namespace Quenthal
