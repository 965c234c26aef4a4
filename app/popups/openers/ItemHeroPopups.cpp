// The openers and presenting steps of the hero's equipment and collection:
// the inventory, the item details, the skills, the hero selection, the
// skins, the random-skin purchase, the inventory swap and the avatar
// picker. Every one queues without forcing, under the duplicate rule, and
// takes no back-key lock of its own.
//
// The inventory and the item details reuse one popup: the inventory for
// the whole scene (the hub's screen registers itself as the kept one), the
// item details while KeepShopAlive keeps it past its hide. A reused item
// details popup is set up again, so it shows the item asked for.

#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/openers/OpenerSteps.h"
#include "combat/records/JsonEntity_Item.h"
#include "screens/heroes/BuyRandomSkinPopupController.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/ProfileAvatarPopupController.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/SwapCharacterInventoryPopupController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/SkillsPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShownThenEntry;
using PopupOpeners::VisibleOrAnimating;
using Direction = ScreenTweens::EnumTweenDirection;

// The shared fresh-screen frame at the depth rule, with the entry
// animation `TweenScreen(In)`.
template <class Controller, class Setup>
void ShowFreshScreen(VARNPopupManager& manager, EnumPopup kind, Action callbackHide, Setup setup) {
  // The qualified name is needed: this wrapper has the same name, and an unqualified call would
  // look it up as well. The depth is taken here, while the popup is being presented, not when the
  // request was queued.
  PopupOpeners::ShowFreshScreen<Controller>(
      manager, kind, manager.newDepth(), std::move(callbackHide), std::move(setup),
      [&manager](PopupController* popup, Controller* controller) {
        // No callback is handed on, so ShownThenEntry keeps its empty default and a screen shown
        // through this wrapper ends its presentation, starts its entry and stops there. The
        // generic lambda fits any controller whose animation class has a TweenScreen taking this
        // Direction.
        return ShownThenEntry(manager, popup, controller, [](auto& tweens) { tweens.TweenScreen(Direction::In); });
      });
}

}  // namespace

// ---- Inventory ------------------------------------------------------------------------

void VARNPopupManager::ShowInventory(PlayerUIController* characterToShow, int32_t slotId, Action callback,
                                     Action callbackHide) {
  // A call made while the inventory is up or moving ends here: nothing is queued, and neither
  // callback is run or kept.
  if (VisibleOrAnimating(Inventory)) return;
  // The parameter list is read back by position and type: the character is entry 0 and the slot
  // entry 1. Changing the order here means changing the Param calls in showInventoryPopup too.
  addPopupToQueue(EnumPopup::Inventory,
                  request(&VARNPopupManager::showInventoryPopup, std::move(callback), std::move(callbackHide), {},
                          {characterToShow, slotId}),
                  false);
}

void VARNPopupManager::showInventoryPopup(Action callback, ActionList, ParameterList parameters,
                                          Action callbackHide) {
  // The kept popup is tried first, and a new one is made only when the handle is empty. Both paths
  // then run the same Setup, so a reused inventory still switches to the requested character and
  // slot.
  PopupController* popup = Inventory.Get();
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Inventory);
    if (!popup) return;
    // Stored before presenting, so the next request finds this popup instead of making a second
    // one. After a failed instantiation the handle stays empty and a later request tries again.
    Inventory = popup;
  }
  // The screen stays where it is and as alive as it was between showings.
  if (auto* inventory = popup->GetComponent<InventoryPopupControllerNew>())
    inventory->Setup(Param<PlayerUIController*>(parameters, 0, nullptr), Param<int32_t>(parameters, 1));
  // This popup uses the standard on-shown action with the caller's callback. No entry animation is
  // started from here, unlike the screens that go through ShownThenEntry.
  presentPopup(popup, standardOnShown(popup, std::move(callback)), standardOnHidden(popup, std::move(callbackHide)),
               standardWhileHide(popup));
}

// ---- Item details ---------------------------------------------------------------------

void VARNPopupManager::ShowItemDetailsNew(const JsonEntity_Item& item, bool isAlsoEquipped, Action callback,
                                          Action callbackHide, bool isBought, Engine::Vector3 position,
                                          bool selectionMode) {
  if (VisibleOrAnimating(ItemDetailsNew)) return;
  // The record travels as a copy: the caller's may change or go before the
  // request is presented, and the set-up looks up the inventory's own.
  addPopupToQueue(EnumPopup::ItemDetails,
                  request(&VARNPopupManager::showItemDetailsNew, std::move(callback), std::move(callbackHide), {},
                          {item, isAlsoEquipped, isBought, position, selectionMode}),
                  false);
}

// Entries are counted from 0 in the order the opener lists them: item 0, isAlsoEquipped 1,
// isBought 2, position 3, selectionMode 4. That is why the set-up reads 0 and 4; an entry inserted
// before selectionMode would shift its index.
void VARNPopupManager::showItemDetailsNew(Action callback, ActionList, ParameterList parameters,
                                          Action callbackHide) {
  PopupController* popup = ItemDetailsNew.Get();
  if (!popup) {
    popup = instantiatePopup(EnumPopup::ItemDetails);
    if (!popup) return;
  }
  // The component may be absent. The set-up is then skipped but the popup is still presented:
  // ShownThenEntry checks the controller separately, so the presentation still ends and the
  // callback still runs, just without an animation.
  auto* controller = popup->GetComponent<ItemDetailsPopupController>();
  // A popup kept alive is set up again too, or it would show the last item.
  if (controller) controller->Setup(Param<JsonEntity_Item>(parameters, 0), Param<bool>(parameters, 4));
  // Set on a reused popup as well, so it doesn't come back at the depth of its previous showing.
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup,
               ShownThenEntry(*this, popup, controller, [](ItemDetailsPopupTweens& t) { t.TweenPopup(Direction::In); },
                              std::move(callback)),
               standardOnHidden(popup, std::move(callbackHide)), standardWhileHide(popup));
  // ShowItemDetailsNew tests this same handle to turn away a second request while the popup is
  // visible or animating.
  ItemDetailsNew = popup;
  // Decided again at each showing. With KeepShopAlive true the flag is false and the popup
  // survives its hide for reuse; if KeepShopAlive is false at a later showing, that same popup is
  // marked to go when it hides.
  popup->DestroyOnHide = !KeepShopAlive;
}

// ---- Skills ---------------------------------------------------------------------------

void VARNPopupManager::ShowSkillsPopup(bool useLastTab, SkillsPopupController::SkillTab startingSkillTab,
                                       Action callback, Action callbackHide) {
  // As with the inventory, a call that arrives while the popup is visible or animating is dropped
  // together with its callbacks.
  if (VisibleOrAnimating(SkillsPopup)) return;
  addPopupToQueue(EnumPopup::Skills,
                  request(&VARNPopupManager::showSkillsPopup, std::move(callback), std::move(callbackHide), {},
                          {useLastTab, startingSkillTab}),
                  false);
}

void VARNPopupManager::showSkillsPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const bool useLastTab = Param<bool>(parameters, 0);
  // Characters is the fallback handed to Param for the starting tab; the opener fills entry 1 with
  // the tab its caller chose.
  const auto tab = Param<SkillsPopupController::SkillTab>(parameters, 1, SkillsPopupController::SkillTab::Characters);
  // The set-up lambda borrows useLastTab and tab by reference, so it is valid only while this
  // function runs. Keeping it for a deferred set-up would need captures by value.
  ShowFreshScreen<SkillsPopupController>(*this, EnumPopup::Skills, std::move(callbackHide),
                                         [&](SkillsPopupController& c) { c.Setup(useLastTab, tab); });
}

// ---- Hero selection -------------------------------------------------------------------

void VARNPopupManager::ShowCharactersSelectionPopup(EnumClass characterSelected, Action callback,
                                                    Action callbackHide) {
  // There is no visibility check before queuing here, so a repeated call gets as far as
  // addPopupToQueue and its duplicate rule.
  addPopupToQueue(EnumPopup::CharactersSelection,
                  request(&VARNPopupManager::showCharactersSelectionPopup, std::move(callback),
                          std::move(callbackHide), {}, {characterSelected}),
                  false);
}

void VARNPopupManager::showCharactersSelectionPopup(Action, ActionList, ParameterList parameters,
                                                    Action callbackHide) {
  const auto selected = Param<EnumClass>(parameters, 0, EnumClass::Count);
  // The selected class is captured by reference, which again ties the set-up to the lifetime of
  // this call.
  ShowFreshScreen<CharactersSelectionPopupController>(
      *this, EnumPopup::CharactersSelection, std::move(callbackHide),
      [&](CharactersSelectionPopupController& c) { c.Setup(selected); });
}

// ---- Skins ----------------------------------------------------------------------------

void VARNPopupManager::ShowSkinsSelectionPopup(Action callback, Action callbackHide) {
  // This screen needs no input from its caller, so the request carries just the two callbacks and
  // the presenting step ignores its lists.
  addPopupToQueue(EnumPopup::SkinsSelection,
                  request(&VARNPopupManager::showSkinsSelectionPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSkinsSelectionPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowFreshScreen<SkinsSelectionPopupController>(*this, EnumPopup::SkinsSelection, std::move(callbackHide),
                                                 [](SkinsSelectionPopupController& c) { c.Setup(); });
}

// ---- Random skin ----------------------------------------------------------------------

void VARNPopupManager::ShowRandomSkinPopup(const UISkinDataList& skins, const std::string& price, Action okAction,
                                           Action callback, Action callbackHide) {
  // The confirm action travels in the action list, apart from the shown and hide callbacks. Each
  // list has its own numbering: okAction is action 0, while skins and price are parameters 0 and
  // 1.
  addPopupToQueue(EnumPopup::RandomSkin,
                  request(&VARNPopupManager::showRandomSkinPopup, std::move(callback), std::move(callbackHide),
                          {std::move(okAction)}, {skins, price}),
                  false);
}

void VARNPopupManager::showRandomSkinPopup(Action callback, ActionList actions, ParameterList parameters,
                                           Action callbackHide) {
  // Built step by step instead of through ShowFreshScreen, because this popup animates with
  // TweenPopup and runs the caller's callback once shown, neither of which the wrapper does.
  PopupController* popup = instantiatePopup(EnumPopup::RandomSkin);
  if (!popup) return;
  auto* controller = popup->GetComponent<BuyRandomSkinPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller) {
    // Copied into the lambda so the confirm action outlives this function's action list. The
    // wrapper also means Setup receives a callable action even when the caller gave none:
    // InvokeIfSet then does nothing.
    const Action ok = ActionAt(actions, 0);
    controller->Setup(Param<UISkinDataList>(parameters, 0), Param<std::string>(parameters, 1),
                      Action([ok] { ok.InvokeIfSet(); }));
  }
  // The order on showing is fixed by ShownThenEntry: the presentation ends, the animation starts,
  // then the callback runs. The callback therefore runs right after the animation is started and
  // does not wait for it to finish.
  presentPopup(popup,
               ShownThenEntry(*this, popup, controller,
                              [](BuyRandomSkinPopupTweens& t) { t.TweenPopup(Direction::In); }, std::move(callback)),
               standardOnHidden(popup, std::move(callbackHide)), standardWhileHide(popup));
}

// ---- Inventory swap -------------------------------------------------------------------

void VARNPopupManager::ShowSwapCharacterInventoryPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SwapCharacterInventory,
                  request(&VARNPopupManager::showSwapCharacterInventoryPopup, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

// The shown callback is left unnamed because the fresh-screen path doesn't run it; only
// callbackHide is passed on.
void VARNPopupManager::showSwapCharacterInventoryPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowFreshScreen<SwapCharacterInventoryPopupController>(
      *this, EnumPopup::SwapCharacterInventory, std::move(callbackHide),
      [](SwapCharacterInventoryPopupController& c) { c.Setup(); });
}

// ---- Avatar picker --------------------------------------------------------------------

void VARNPopupManager::ShowProfileAvatarPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ProfileAvatar,
                  request(&VARNPopupManager::showProfileAvatarPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showProfileAvatarPopup(Action, ActionList, ParameterList, Action callbackHide) {
  // The set-up captures nothing, so unlike the skills and hero selection screens it has no tie to
  // this function's locals.
  ShowFreshScreen<ProfileAvatarPopupController>(*this, EnumPopup::ProfileAvatar, std::move(callbackHide),
                                                [](ProfileAvatarPopupController& c) { c.Setup(); });
}

}  // namespace Quenthal
