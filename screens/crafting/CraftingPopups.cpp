// The openers and presenting steps of the crafting screens: the potion
// cauldron, the collected potions, the enchanting screen, the mythic forge,
// the talisman selection and details. All share one form, with the daily
// engagement's screens (screens/engagement/EngagementPopups.cpp): a screen
// made for each request, queued under the duplicate rule with no lock of
// its own. Once the show has finished (which releases the queue's lock) the
// screen's entry animation starts; the caller's callback is never run.

#include "screens/crafting/CraftingPopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/crafting/potions/PotionsCreationPopupController.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/crafting/TalismansSelectionPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::ScreenIn;

// The screens whose set-up takes nothing and whose entry is TweenScreen(In).
template <class Controller>
void ShowPlainCraftingScreen(VARNPopupManager& manager, EnumPopup kind, Action callbackHide) {
  PopupOpeners::ShowFreshScreenWithEntry<Controller>(
      manager, {kind, manager.newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

}  // namespace

// ---- Potions ----------------------------------------------------------------------------

void VARNPopupManager::ShowPotionsCreationPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::PotionsCreation,
                  request(&VARNPopupManager::showPotionsCreationPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPotionsCreationPopup(Action, Action callbackHide) {
  ShowPlainCraftingScreen<PotionsCreationPopupController>(*this, EnumPopup::PotionsCreation, std::move(callbackHide));
}

void VARNPopupManager::ShowPotionsCollectedPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::PotionsCollected,
                  request(&VARNPopupManager::showPotionsCollectedPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPotionsCollectedPopup(Action, Action callbackHide) {
  ShowPlainCraftingScreen<PotionsCollectedPopupController>(*this, EnumPopup::PotionsCollected,
                                                           std::move(callbackHide));
}

// ---- Enchantments and the forge -----------------------------------------------------------

void VARNPopupManager::ShowEnchantmentsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Enchantments,
                  request(&VARNPopupManager::showEnchantmentsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEnchantmentsPopup(Action, Action callbackHide) {
  ShowPlainCraftingScreen<EnchantmentsPopupController>(*this, EnumPopup::Enchantments, std::move(callbackHide));
}

void VARNPopupManager::ShowMythicForgePopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::MythicForge,
                  request(&VARNPopupManager::showMythicForgePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showMythicForgePopup(Action, Action callbackHide) {
  ShowPlainCraftingScreen<MythicForgePopupController>(*this, EnumPopup::MythicForge, std::move(callbackHide));
}

// ---- Talismans --------------------------------------------------------------------------

void VARNPopupManager::ShowTalismansSelectionPopup(Action callback, Action callbackHide) {
  addPopupToQueue(
      EnumPopup::TalismansSelection,
      request(&VARNPopupManager::showTalismansSelectionPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showTalismansSelectionPopup(Action, Action callbackHide) {
  ShowPlainCraftingScreen<TalismansSelectionPopupController>(*this, EnumPopup::TalismansSelection,
                                                             std::move(callbackHide));
}

void VARNPopupManager::ShowTalismansDetailsPopup(const Talisman& talisman, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::TalismanDetails,
                  request(&VARNPopupManager::showTalismansDetailsPopup, TalismanDetailsPopupRequest{talisman},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showTalismansDetailsPopup(const TalismanDetailsPopupRequest& request, Action,
                                                 Action callbackHide) {
  PopupOpeners::ShowFreshScreenWithEntry<TalismanDetailsPopupController>(
      *this, {EnumPopup::TalismanDetails, newDepth(), {}, std::move(callbackHide)},
      [&](TalismanDetailsPopupController& c) { c.Setup(request.talisman); }, ScreenIn);
}

}  // namespace Quenthal
