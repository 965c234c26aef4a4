#pragma once
// The card of a chest sold for gold (the chest for gold) or diamonds. Its
// set-up picks the chest's picture, size, particles and shine, the currency
// icon, and the items of each rarity the chest guarantees at the player's
// next reward level, with the highest of them shown on its rarity icon. In
// the shop a first tap enlarges a copy of the card in the item focus; a tap
// on that copy buys through the checkout. Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class UIObjectPositionToTextMesh;

class UIShopItemChest final : public UIShopCard {
 public:
  // A chest type's picture, icon scale and shine (alpha 80 of 255).
  struct Look {
    const char* sprite;
    float scale;
    ::Engine::Color shine;
  };
  static Look LookOf(EnumChestType chest);
  // The items of each rarity the chest guarantees at reward level `level`.
  struct Guarantees {
    int32_t rare = 0, epic = 0, legendary = 0;
  };
  static Guarantees GuaranteesOf(EnumChestType chest, int32_t level);
  // Legendary with one or more, else Epic with one or more, else Rare.
  static EnumItemRarity MaxGuaranteed(const Guarantees& g);

  void Setup(int32_t shopItemId, int32_t priceVirtualCurrency, EnumChestType chestType, bool isShopVariant,
             bool purchased);
  // Refuses a price below 1; without the price in the wallet, unfocuses and
  // says which currency is missing; else buys through the checkout.
  void TryToBuy();
  // A shop card's tap: into the item focus (a friend card buys at once).
  void InitiateFocusOnItem();
  // The enlarged copy shows its own frame, title and counts.
  void PrepareItemFocus();
  void EnableBuyButton();
  void DisableBuyButton();

  ShopItemType currentShopItemType = ShopItemType::Chest;
  int32_t shopItemId = 0;
  int32_t priceVirtualCurrency = 0;
  EnumChestType chestType = EnumChestType::SmallItems;
  EnumCurrencyType currencyType = EnumCurrencyType::Diamonds;
  std::string itemName;
  int32_t itemsQuantity = 0;
  int32_t itemsQuantityGuaranteedRare = 0, itemsQuantityGuaranteedEpic = 0, itemsQuantityGuaranteedLegendary = 0;
  EnumItemRarity maxGuaranteedItemRarity = EnumItemRarity::Rare;
  bool isFocused = false;
  bool isShopVariant = true;
  bool purchased = false;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Handle<::Engine::Transform> containerTweenContentButtonBuy;
  ::Engine::Handle<::Engine::GameObject> containerParticles;
  ::Engine::Handle<::Engine::GameObject> containerPurchased;
  ::Engine::Handle<::Engine::Sprite> spriteChest, spriteShine, spriteCurrency, spriteRarity;
  ::Engine::Handle<::Engine::GameObject> containerFrame, containerGuaranteedLabels;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTitle, labelPrice, labelGuaranteed, labelTooltip;
  // Keeps the currency icon beside the price as its length changes (optional).
  ::Engine::Handle<UIObjectPositionToTextMesh> pricePlacement;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindTap(bool bind);
  // The friend card's purchased stamp in place of its buy button.
  void ShowPurchased(bool bought);
  ::Engine::Sequence bounce_;
};

}  // namespace Quenthal
