#pragma once
// The shop as a player opens it from the booted hub's shop button, for the
// layout tests that measure it as the game builds it; and the two welcome
// offers a new player has, for those that measure the offer cards.

#include <cstdint>
#include <functional>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/testing/TestHost.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPopupController.h"
#include "tests/support/HubScene.h"
#include "tests/support/ShippedShopData.h"

namespace Quenthal::Testing {

// The hub, then the shop over it on the given section, run until its list
// is built and its entrance and the shortcut row's rise have ended. onTheHub
// runs once the hub has come in, before the shop opens. Null after a fatal
// failure or when the shop never builds.
inline ShopPopupController* OpenShopOverHub(Engine::TestHost& host, EnumShopStartingTab tab,
                                            const std::function<void()>& onTheHub = {}) {
  BootToHub(host);
  if (::testing::Test::HasFatalFailure()) return nullptr;
  host.StepSeconds(3);
  if (onTheHub) onTheHub();
  if (::testing::Test::HasFatalFailure()) return nullptr;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return nullptr;
  popups->ShowShop(EnumShopLocation::MainMenu, tab, EnumShopCause::Shop_button, false);
  const auto shop = [popups]() -> ShopPopupController* {
    PopupController* popup = popups->Shop.Get();
    return popup && !popup->IsBeingDestroyed() ? popup->GetComponent<ShopPopupController>() : nullptr;
  };
  if (!host.RunUntil([&] { return shop() && shop()->itemsBuilt; }, 400)) return nullptr;
  host.StepSeconds(3);
  return shop();
}

// The small and the grand welcome offer, with the shipped shop data they
// read (the booted hub reads no shop document). False when either is missing.
inline bool AddWelcomeOffers() {
  if (!UseShippedShopData()) return false;
  ShopManager* offers = ShopManager::Instance();
  if (!offers) return false;
  offers->AddNewSpecialOffer(static_cast<int32_t>(EnumSpecialOffers::welcomeOfferSmall), false);
  offers->AddNewSpecialOffer(static_cast<int32_t>(EnumSpecialOffers::welcomeOfferBig), false);
  return true;
}

}  // namespace Quenthal::Testing
