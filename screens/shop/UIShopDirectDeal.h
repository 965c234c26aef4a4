#pragma once
// The card of one daily direct deal: a skin part, item parts, a crafting
// resource or enchantment tomes sold for gold or diamonds from the wallet.
// A tap pays, grants, shows the reward popup and turns the card to its
// purchased look. The friends screen reuses it (not the shop variant) for
// the friend shop's ticket slot, whose purchase is the friend shop's.
//
// Rules it keeps:
//   - The card marks the manager's own record purchased, so the deal stays
//     bought without a rebuild.
//   - A deal whose kind (or tome) the game cannot grant, as a damaged save
//     may hold, is refused before anything is paid.
// Main thread.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ItemIcon;
class ItemIconSkin;
class ItemIconBook;
class ItemIconResource;
class UIObjectPositionToTextMesh;

class UIShopDirectDeal final : public UIShopCard {
 public:
  using DirectDeal = DirectDealsManager::DirectDeal;

  // Keeps `directDeal`, which outlives the card (a slot of the deals manager).
  void Setup(DirectDeal& directDeal, bool isShopVariant);
  // A deal the card keeps a copy of.
  void Setup(const DirectDeal& directDeal, bool isShopVariant);
  void TryToBuy();
  void SetTitle();
  void SetItemPrice(int32_t price);
  // The title key of a deal; empty for a kind outside the four.
  static std::string TitleKey(const DirectDeal& deal);
  // Whether the game can grant the deal.
  static bool Grantable(const DirectDeal& deal);

  DirectDeal* currentDirectDeal = nullptr;
  bool shopVariant = true;

  // ---- set by the template ----
  ::Engine::Handle<ItemIconSkin> iconSkin;
  ::Engine::Handle<ItemIcon> iconItem;
  ::Engine::Handle<ItemIconBook> iconBook;
  ::Engine::Handle<ItemIconResource> iconResource;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelQuantity, labelTitle, labelPrice;
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Handle<::Engine::GameObject> containerPurchased;
  ::Engine::Handle<::Engine::Sprite> spritePriceCurrency;
  ::Engine::Handle<UIObjectPositionToTextMesh> pricePlacement;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPurchased(bool purchased);
  void Bind(bool on);
  DirectDeal ownCopy_;
};

// The countdown to the next set of deals, above the deals.
class UIShopDirectDealTimer final : public ::Engine::Behaviour {
 public:
  // The countdown's text: hours (however many) and minutes, minutes and
  // seconds, or seconds; empty below one second.
  static std::string TimeText(int64_t seconds);
  void SetAvailabilityTime();

  std::string textLocalizedAvailableFor;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTime;
  ::Engine::Handle<::Engine::GameObject> containerClock;
  ::Engine::Handle<UIObjectPositionToTextMesh> clockPlacement;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
