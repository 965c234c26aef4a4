// The openers and presenting steps of the hero's equipment: the inventory,
// the item details and the skills. Every one queues without forcing, under
// the duplicate rule, and takes no back-key lock of its own.
//
// The inventory and the item details reuse one popup: the inventory for
// the whole scene (the hub's screen registers itself as the kept one), the
// item details while KeepShopAlive keeps it past its hide. A reused item
// details popup is set up again, so it shows the item asked for.

#include "screens/inventory/InventoryPopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShownThenEntry;
using PopupOpeners::VisibleOrAnimating;

}  // namespace

// ---- Inventory ------------------------------------------------------------------------

void VARNPopupManager::ShowInventory(PlayerUIController* characterToShow, int32_t slotId, Action callback,
                                     Action callbackHide) {
  if (VisibleOrAnimating(Inventory)) return;
  addPopupToQueue(EnumPopup::Inventory,
                  request(&VARNPopupManager::showInventoryPopup,
                          InventoryPopupRequest{Engine::Handle<PlayerUIController>(characterToShow), slotId},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showInventoryPopup(const InventoryPopupRequest& request, Action callback,
                                          Action callbackHide) {
  PopupController* popup = Inventory.Get();
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Inventory);
    if (!popup) return;
    Inventory = popup;
  }
  // The screen stays where it is and as alive as it was between showings.
  if (auto* inventory = popup->GetComponent<InventoryPopupControllerNew>())
    inventory->Setup(request.characterToShow.Get(), request.slotId);
  presentPopup(popup, standardOnShown(popup, std::move(callback)), standardOnHidden(popup, std::move(callbackHide)),
               standardWhileHide(popup));
}

// ---- Item details ---------------------------------------------------------------------

void VARNPopupManager::ShowItemDetailsNew(const JsonEntity_Item& item, bool isAlsoEquipped, Action callback,
                                          Action callbackHide, bool isBought, Engine::Vector3 position,
                                          bool selectionMode) {
  if (VisibleOrAnimating(ItemDetailsNew)) return;
  addPopupToQueue(EnumPopup::ItemDetails,
                  request(&VARNPopupManager::showItemDetailsNew,
                          ItemDetailsPopupRequest{item, isAlsoEquipped, isBought, position, selectionMode},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showItemDetailsNew(const ItemDetailsPopupRequest& request, Action callback,
                                          Action callbackHide) {
  PopupController* popup = ItemDetailsNew.Get();
  if (!popup) {
    popup = instantiatePopup(EnumPopup::ItemDetails);
    if (!popup) return;
  }
  auto* controller = popup->GetComponent<ItemDetailsPopupController>();
  // A popup kept alive is set up again too, or it would show the last item.
  if (controller) controller->Setup(request.item, request.selectionMode);
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, ShownThenEntry(*this, popup, controller, PopupOpeners::PopupIn, std::move(callback)),
               standardOnHidden(popup, std::move(callbackHide)), standardWhileHide(popup));
  ItemDetailsNew = popup;
  popup->DestroyOnHide = !KeepShopAlive;
}

// ---- Skills ---------------------------------------------------------------------------

void VARNPopupManager::ShowSkillsPopup(bool useLastTab, EnumSkillTab startingSkillTab, Action callback,
                                       Action callbackHide) {
  if (VisibleOrAnimating(SkillsPopup)) return;
  addPopupToQueue(EnumPopup::Skills,
                  request(&VARNPopupManager::showSkillsPopup, SkillsPopupRequest{useLastTab, startingSkillTab},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSkillsPopup(const SkillsPopupRequest& request, Action, Action callbackHide) {
  PopupOpeners::ShowFreshScreenWithEntry<SkillsPopupController>(
      *this, {EnumPopup::Skills, newDepth(), {}, std::move(callbackHide)},
      [&](SkillsPopupController& c) { c.Setup(request.useLastTab, request.startingSkillTab); },
      PopupOpeners::ScreenIn);
}

}  // namespace Quenthal
