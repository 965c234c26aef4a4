// The openers and presenting steps of the crafting and daily-engagement
// screens: the potion cauldron, the collected potions, the enchanting
// screen, the mythic forge, the talisman selection and details, the
// missions, the VIP benefits and the wheel of fortune. All share one form: a
// new instance per request, queued under the duplicate rule with no lock of
// their own, placed by the depth rule and destroyed on hide. Once the show
// has finished (which releases the queue's lock) the screen's entry
// animation starts; the caller's callback is never run.

#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/OpenerSteps.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/crafting/PotionsCreationPopupController.h"
#include "screens/crafting/Talisman.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/crafting/TalismansSelectionPopupController.h"
#include "screens/engagement/MissionsPopupController.h"
#include "screens/engagement/WheelOfFortunePopupController.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using Direction = ScreenTweens::EnumTweenDirection;

// The frame of every kind here: a new instance at the depth rule, destroyed
// on hide, set up, then shown; `entry` starts the screen's animation after
// the standard end of the show, if the screen is still there.
template <class Controller, class Setup, class Entry>
void ShowEngagementScreen(VARNPopupManager& manager, EnumPopup kind, Action callbackHide, Setup setup, Entry entry) {
  PopupOpeners::ShowFreshScreen<Controller>(
      manager, kind, manager.newDepth(), std::move(callbackHide), std::move(setup),
      [&manager, &entry](PopupController* popup, Controller* controller) {
        return PopupOpeners::ShownThenEntry(manager, popup, controller, std::move(entry));
      });
}

// The screens whose set-up takes nothing and whose entry is TweenScreen(In).
template <class Controller>
void ShowPlainEngagementScreen(VARNPopupManager& manager, EnumPopup kind, Action callbackHide) {
  ShowEngagementScreen<Controller>(
      manager, kind, std::move(callbackHide), [](Controller& c) { c.Setup(); },
      [](auto& tweens) { tweens.TweenScreen(Direction::In); });
}

}  // namespace

// ---- Potions ----------------------------------------------------------------------------

void VARNPopupManager::ShowPotionsCreationPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::PotionsCreation,
                  request(&VARNPopupManager::showPotionsCreationPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPotionsCreationPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<PotionsCreationPopupController>(*this, EnumPopup::PotionsCreation,
                                                            std::move(callbackHide));
}

void VARNPopupManager::ShowPotionsCollectedPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::PotionsCollected,
                  request(&VARNPopupManager::showPotionsCollectedPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPotionsCollectedPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<PotionsCollectedPopupController>(*this, EnumPopup::PotionsCollected,
                                                             std::move(callbackHide));
}

// ---- Enchantments and the forge -----------------------------------------------------------

void VARNPopupManager::ShowEnchantmentsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Enchantments,
                  request(&VARNPopupManager::showEnchantmentsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEnchantmentsPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<EnchantmentsPopupController>(*this, EnumPopup::Enchantments, std::move(callbackHide));
}

void VARNPopupManager::ShowMythicForgePopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::MythicForge,
                  request(&VARNPopupManager::showMythicForgePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showMythicForgePopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<MythicForgePopupController>(*this, EnumPopup::MythicForge, std::move(callbackHide));
}

// ---- Talismans --------------------------------------------------------------------------

void VARNPopupManager::ShowTalismansSelectionPopup(Action callback, Action callbackHide) {
  addPopupToQueue(
      EnumPopup::TalismansSelection,
      request(&VARNPopupManager::showTalismansSelectionPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showTalismansSelectionPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<TalismansSelectionPopupController>(*this, EnumPopup::TalismansSelection,
                                                               std::move(callbackHide));
}

void VARNPopupManager::ShowTalismansDetailsPopup(const Talisman& talisman, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::TalismanDetails,
                  request(&VARNPopupManager::showTalismansDetailsPopup, std::move(callback), std::move(callbackHide),
                          {}, {talisman}),
                  false);
}

void VARNPopupManager::showTalismansDetailsPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto talisman = Param<Talisman>(parameters, 0);
  ShowEngagementScreen<TalismanDetailsPopupController>(
      *this, EnumPopup::TalismanDetails, std::move(callbackHide),
      [&](TalismanDetailsPopupController& c) { c.Setup(talisman); },
      [](TalismanDetailsPopupTweens& t) { t.TweenScreen(Direction::In); });
}

// ---- Missions, VIP and the wheel ----------------------------------------------------------

void VARNPopupManager::ShowMissionsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Missions,
                  request(&VARNPopupManager::showMissionsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showMissionsPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowEngagementScreen<MissionsPopupController>(
      *this, EnumPopup::Missions, std::move(callbackHide), [](MissionsPopupController& c) { c.Setup(); },
      [](MissionsPopupTweens& t) { t.TweenPopup(Direction::In); });
}

void VARNPopupManager::ShowVipBenefitsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::VipBenefits,
                  request(&VARNPopupManager::showVipBenefitsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showVipBenefitsPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<VipBenefitsPopupController>(*this, EnumPopup::VipBenefits, std::move(callbackHide));
}

void VARNPopupManager::ShowWheelOfFortunePopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::WheelOfFortune,
                  request(&VARNPopupManager::showWheelOfFortunePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showWheelOfFortunePopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowPlainEngagementScreen<WheelOfFortunePopupController>(*this, EnumPopup::WheelOfFortune,
                                                           std::move(callbackHide));
}

}  // namespace Quenthal
