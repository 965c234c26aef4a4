// The prompts of GameUtils that tell the player a currency is missing and
// lead to the shop. They show popups and open screens, so they are defined
// here with the shop rather than beside the rules that GameUtils holds.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/GameUtils.h"
#include "engine/core/Debug.h"
#include "engine/text/StringFormat.h"
#include "screens/hub/TopHUDController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Shop = ShopPopupController;

// A translation with broken placeholders shows unformatted rather than
// failing the prompt.
std::string FormatBody(std::string_view key, int64_t missing) {
  const std::string text = VARNPopupManager::Localized(key);
  try {
    return Engine::Format(text, missing);
  } catch (const Engine::FormatError& error) {
    Engine::Debug::LogError(fmt::format("GameUtils: the text of {} does not format: {}", key, error.what()));
    return text;
  }
}

struct ShopPlace {
  Shop::StartingTab tab;
  Shop::Cause cause;
  bool boostPopup;
};

void OpenShop(const ShopPlace& place) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // Over the inventory the HUD's diamond button would lead into the shop
  // again, and the counters must show above the shop.
  if (InventoryPopupControllerNew::IsOpen()) {
    if (auto* hud = TopHUDController::Instance()) {
      hud->DisableDiamondsButton(false, false);
      if (auto* tweens = hud->tweensController.Get()) tweens->SetCurreciesZOrderOnTop();
    }
  }
  // The entrance's level goes with the request; the shop's entrance end gives it back.
  popups->QueueHolding(VARNBackButtonManager::Hold("GameUtils: shop for a missing currency"), [&] {
    popups->ShowShop(Shop::PopupLocation::Popup, place.tab, place.cause, false, {}, {}, place.boostPopup);
  });
}

void ShowPrompt(std::string_view titleKey, std::string body, const ShopPlace& place, GameUtils::Action confirmAction,
                GameUtils::Action hideAction) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) {
    Engine::Debug::LogError("GameUtils: no popup manager for the missing-currency prompt.");
    hideAction.InvokeIfSet();
    return;
  }
  auto isConfirmed = std::make_shared<bool>(false);
  GameUtils::Action confirm([isConfirmed] { *isConfirmed = true; });
  GameUtils::Action closed([isConfirmed, place, confirmAction, hideAction] {
    if (*isConfirmed) {
      if (confirmAction)
        confirmAction();
      else
        OpenShop(place);
    }
    hideAction.InvokeIfSet();
  });
  popups->ShowConfirmationPopup(VARNPopupManager::Localized(titleKey), body, {}, std::move(confirm), {},
                                std::move(closed), "", false, true);
}

}  // namespace

void GameUtils::ShowNoDiamondsPopup(int64_t missingDiamonds, Action confirmAction, Action hideAction,
                                    bool boostPopup) {
  ShowPrompt("ID_NO_DIAMONDS_TITLE", FormatBody("ID_NO_DIAMONDS_BODY", missingDiamonds),
             {Shop::StartingTab::Diamonds, Shop::Cause::No_gems, boostPopup}, std::move(confirmAction),
             std::move(hideAction));
}

void GameUtils::ShowNoGoldPopup(Action confirmAction, Action hideAction) {
  ShowPrompt("ID_NO_GOLD_TITLE", VARNPopupManager::Localized("ID_NO_GOLD_BODY"),
             {Shop::StartingTab::Gold, Shop::Cause::No_coins, false}, std::move(confirmAction),
             std::move(hideAction));
}

void GameUtils::ShowNoRubiesPopup(int32_t missingRubies, Action confirmAction, Action hideAction) {
  // Devices of a region without purchases get the message only.
  if (SharedManager::IsChineseDeviceRegionForPurchases()) {
    SharedManager::ShowMessage(FormatBody("ID_NO_RUBIES_BODY", missingRubies), NoRubiesMessageTime);
    return;
  }
  ShowPrompt("ID_NO_RUBIES_TITLE", FormatBody("ID_NO_RUBIES_BODY", missingRubies),
             {Shop::StartingTab::Rubies, Shop::Cause::No_rubies, false}, std::move(confirmAction),
             std::move(hideAction));
}

}  // namespace Quenthal
