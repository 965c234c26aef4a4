/*
 * Setup turns a chest type into the card's picture, texts, guaranteed counts and rarity colors,
 * and starts an endless bounce on the rarity icon. The buy button carries a single handler chosen
 * by isFocused: a plain card opens the item focus, a focused copy goes to TryToBuy. TryToBuy then
 * splits by variant, with friend cards paid through the friend shop and shop cards checked against
 * the wallet before the checkout. Setup has to run before a tap can buy, since the price starts at
 * zero and TryToBuy refuses that.
 */
#include "screens/shop/UIShopItemChest.h"

#include <cmath>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Color;

Color Shine(uint8_t r, uint8_t g, uint8_t b) { return Color::FromBytes(r, g, b, 80); }

// Drops the fraction toward zero, so 2.9 becomes 2. NaN is caught first because converting it to
// an integer is undefined.
int32_t Truncate(float v) { return std::isnan(v) ? 0 : static_cast<int32_t>(std::trunc(v)); }

}  // namespace

UIShopItemChest::Look UIShopItemChest::LookOf(EnumChestType chest) {
  switch (chest) {
    case EnumChestType::SmallItems: return {"shopChestSmallItems", 0.7f, Shine(255, 219, 202)};
    case EnumChestType::MediumItems: return {"shopChestMediumItems", 0.7f, Shine(167, 211, 183)};
    case EnumChestType::BigItems: return {"shopChestBigItems", 0.7f, Shine(250, 240, 14)};
    case EnumChestType::ClassWarrior: return {"shopChestWarrior", 0.9f, Shine(255, 164, 45)};
    case EnumChestType::ClassArcher: return {"shopChestArcher", 0.9f, Shine(154, 222, 44)};
    case EnumChestType::ClassMage: return {"shopChestMage", 0.9f, Shine(31, 221, 196)};
    case EnumChestType::ClassAssassin: return {"shopChestAssassin", 0.8f, Shine(244, 144, 237)};
    case EnumChestType::ClassSpearman: return {"shopChestSpearman", 0.8f, Shine(253, 172, 60)};
    case EnumChestType::ClassReaper: return {"shopChestReaper", 0.8f, Shine(233, 161, 138)};
    case EnumChestType::ChestForGold: return {"shopChestForGold", 0.7f, Shine(250, 210, 14)};
    case EnumChestType::ClassPaladin: return {"shopChestPaladin", 0.8f, Shine(250, 210, 14)};
    case EnumChestType::ClassShinobi: return {"shopChestShinobi", 0.8f, Shine(250, 210, 14)};
    // A chest type without its own case gets the look of the small items chest, so the card still
    // has a picture.
    default: return {"shopChestSmallItems", 0.7f, Shine(255, 219, 202)};
  }
}

// The counts stay zero when either calculator is absent or the chest has no balance record;
// MaxGuaranteed then answers Rare.
UIShopItemChest::Guarantees UIShopItemChest::GuaranteesOf(EnumChestType chest, int32_t level) {
  Guarantees g;
  const GMCalculator::Chests* chests = GMCalculator::Chests::Instance();
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  if (!chests || !items) return g;
  const auto it = chests->chestsData.find(chest);
  if (it == chests->chestsData.end()) return g;
  const auto& data = it->second;
  // The quantity is truncated twice, and the inner step matters. With a modifier of 1.5, a
  // quantity of 3 and a guarantee of 0.9, 4.5 becomes 4 and 3.6 becomes 3; without the inner
  // truncation 4.05 would give 4. Weapon quantities stand in for all item types here.
  auto count = [&](EnumItemRarity rarity, float guarantee) {
    const auto quantity = static_cast<float>(items->GetItemQuantity(EnumItemType::Weapon, rarity, level, true));
    return Truncate(guarantee * static_cast<float>(Truncate(data.itemData.itemsQuantityModifier * quantity)));
  };
  g.legendary = count(EnumItemRarity::Legendary, data.rarityGuarantee.legendaryItemGuarantee);
  g.epic = count(EnumItemRarity::Epic, data.rarityGuarantee.epicItemGuarantee);
  g.rare = count(EnumItemRarity::Rare, data.rarityGuarantee.rareItemGuarantee);
  return g;
}

EnumItemRarity UIShopItemChest::MaxGuaranteed(const Guarantees& g) {
  if (g.legendary >= 1) return EnumItemRarity::Legendary;
  if (g.epic >= 1) return EnumItemRarity::Epic;
  return EnumItemRarity::Rare;
}

void UIShopItemChest::Setup(int32_t itemId, int32_t price, EnumChestType chest, bool shopVariant, bool bought) {
  isShopVariant = shopVariant;
  shopItemId = itemId;
  purchased = bought;
  if (shopVariant) {
    // Only the chest for gold costs gold. A friend card leaves currencyType as it was, because its
    // purchase returns before the currency is read.
    currencyType = chest == EnumChestType::ChestForGold ? EnumCurrencyType::Gold : EnumCurrencyType::Diamonds;
    if (auto* icon = spriteCurrency.Get())
      icon->SetSprite(currencyType == EnumCurrencyType::Gold ? "iconCurrencyGold" : "iconCurrencyDiamond");
  } else {
    ShowPurchased(bought);
  }
  chestType = chest;
  priceVirtualCurrency = price;
  SetCaption(std::to_string(price));
  if (auto* label = labelPrice.Get()) label->SetTextDirectly(std::to_string(price));
  // This follows the price text, since the icon's place depends on how long that text is.
  if (UIObjectPositionToTextMesh* placer = pricePlacement.Get()) placer->SetSpritePosition(false, true);
  // The title is looked up by the shop item id, while the picture and the guarantees come from the
  // chest type, so the caller must pass a matching pair.
  itemName = VARNPopupManager::Localized("ID_SHOP_CHEST_" + std::to_string(itemId));
  if (auto* title = labelTitle.Get()) title->SetTextDirectly(itemName);

  const Look look = LookOf(chest);
  if (auto* icon = spriteChest.Get()) {
    icon->SetSprite(look.sprite);
    icon->GetTransform()->SetLocalScale({look.scale, look.scale, 1});
  }
  if (auto* shine = spriteShine.Get()) shine->SetColor(look.shine);

  // With level 12 passed last, the guarantees are worked out for level 13.
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards() + 1;
  if (const GMCalculator::Chests* chests = GMCalculator::Chests::Instance())
    if (const auto it = chests->chestsData.find(chest); it != chests->chestsData.end())
      itemsQuantity = it->second.itemData.itemsCount;
  const Guarantees g = GuaranteesOf(chest, level);
  itemsQuantityGuaranteedRare = g.rare;
  itemsQuantityGuaranteedEpic = g.epic;
  itemsQuantityGuaranteedLegendary = g.legendary;
  maxGuaranteedItemRarity = MaxGuaranteed(g);
  // The Rare look is the starting point and a higher rarity replaces all four values together, so
  // sprite, tooltip and both colors stay in step.
  const char* stack = "cardsStackRare";
  const char* tooltip = "ID_TOOLTIP_ITEM_RARE";
  Color normal = UIConstants::colorUIRarityNormalRare, dark = UIConstants::colorUIRarityDarkRare;
  if (maxGuaranteedItemRarity == EnumItemRarity::Legendary) {
    stack = "cardsStackLegendary";
    tooltip = "ID_TOOLTIP_ITEM_LEGENDARY";
    normal = UIConstants::colorUIRarityNormalLegendary;
    dark = UIConstants::colorUIRarityDarkLegendary;
  } else if (maxGuaranteedItemRarity == EnumItemRarity::Epic) {
    stack = "cardsStackEpic";
    tooltip = "ID_TOOLTIP_ITEM_EPIC";
    normal = UIConstants::colorUIRarityNormalEpic;
    dark = UIConstants::colorUIRarityDarkEpic;
  }
  if (auto* icon = spriteRarity.Get()) icon->SetSprite(stack);
  if (auto* label = labelGuaranteed.Get()) {
    label->SetColor(normal);
    label->SetOutlineColor(dark);
  }
  if (auto* label = labelTooltip.Get()) label->SetText(tooltip);

  // A second Setup must stop the old loop first, or two sequences would move and scale the same
  // icon at once.
  bounce_.Kill();
  if (::Engine::Sprite* icon = spriteRarity.Get()) {
    ::Engine::Transform* t = icon->GetTransform();
    bounce_ = ::Engine::Tweens::NewSequence();
    // One round lasts 2 seconds: from 0 to 0.8 the icon moves to height 10 and shrinks to 0.9, and
    // from 0.8 to 2.0 it returns to height 0 and full size. Ending where it should begin keeps the
    // loop free of jumps.
    bounce_.Insert(0, ::Engine::Tweens::LocalMoveY(t, 10, 0.8f).SetEase(::Engine::Ease::OutCubic));
    bounce_.Insert(0, ::Engine::Tweens::Scale(t, 0.9f, 0.8f).SetEase(::Engine::Ease::OutCubic));
    bounce_.Insert(0.8f, ::Engine::Tweens::LocalMoveY(t, 0, 1.2f).SetEase(::Engine::Ease::OutCubic));
    bounce_.Insert(0.8f, ::Engine::Tweens::Scale(t, 1.0f, 1.2f).SetEase(::Engine::Ease::OutCubic));
    // The loop has no end of its own; it runs until the next Setup or OnDestroy kills it.
    bounce_.SetLoops(-1).SetTarget(GetGameObject());
  }
}

void UIShopItemChest::ShowPurchased(bool bought) {
  ::Engine::SetActive(containerPurchased, bought);
  ::Engine::SetActive(buttonBuy, !bought);
}

void UIShopItemChest::OnEnable() { BindTap(true); }
void UIShopItemChest::OnDisable() { BindTap(false); }
void UIShopItemChest::OnDestroy() { bounce_.Kill(); }

// Both possible handlers are removed before one is added, so a tap never runs the focus and the
// purchase together, even if isFocused changed since the last binding.
void UIShopItemChest::BindTap(bool bind) {
  ::Engine::UIItem* button = buttonBuy.Get();
  if (!button) return;
  using D = ::Engine::Delegate<void()>;
  button->OnClick.Remove(D::Bind(this, &UIShopItemChest::TryToBuy));
  button->OnClick.Remove(D::Bind(this, &UIShopItemChest::InitiateFocusOnItem));
  if (bind) button->OnClick.Add(D::Bind(this, isFocused ? &UIShopItemChest::TryToBuy : &UIShopItemChest::InitiateFocusOnItem));
}

// Binding again here picks up an isFocused that was set after OnEnable; without it an enlarged
// copy would keep the handler that opens the focus.
void UIShopItemChest::EnableBuyButton() {
  BindTap(true);
  if (auto* button = buttonBuy.Get()) button->SetEnabled(true);
}

void UIShopItemChest::DisableBuyButton() {
  if (auto* button = buttonBuy.Get()) button->SetEnabled(false);
}

void UIShopItemChest::PrepareItemFocus() {
  ::Engine::SetActive(containerFrame, false);
  ::Engine::SetActive(labelTitle, false);
  ::Engine::SetActive(containerGuaranteedLabels, false);
}

void UIShopItemChest::InitiateFocusOnItem() {
  if (!isShopVariant) return TryToBuy();
  UIShopItemFocusController* focus = UIShopItemFocusController::Instance();
  if (!focus) return;
  focus->FocusOnItem(GetGameObject(), currentShopItemType, itemName, itemsQuantityGuaranteedRare,
                     itemsQuantityGuaranteedEpic, itemsQuantityGuaranteedLegendary);
}

void UIShopItemChest::TryToBuy() {
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  // This also stops a card that has not been set up, whose price is still 0.
  if (priceVirtualCurrency < 1) return;
  if (!isShopVariant) {
    // The friend shop's chest slot; a refusal is the friend shop's to explain.
    FriendShopManager* friends = FriendShopManager::Instance();
    // The purchased state is set only after the friend shop accepts, so a refused purchase leaves
    // the buy button in place.
    if (!friends || !friends->PurchaseSlot(2)) return;
    purchased = true;
    ShowPurchased(true);
    return;
  }
  const SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  const bool gold = currencyType == EnumCurrencyType::Gold;
  // Having exactly the price is enough: 500 gold buys a chest for 500. Gold is compared as a float
  // because the wallet holds it that way.
  const bool affordable = gold ? wallet->Gold() >= static_cast<float>(priceVirtualCurrency)
                               : wallet->Diamonds() >= priceVirtualCurrency;
  if (!affordable) {
    ::Engine::LockToken lock = VARNBackButtonManager::Hold("chest card: the missing currency's popup");
    // The enlarged copy is dismissed before the popup for the missing currency opens.
    if (UIShopItemFocusController* focus = UIShopItemFocusController::Instance()) focus->Unfocus(true);
    UIShopItemsController::ShowMissingCurrencyPopup(gold);
  } else if (UIShopCheckout* checkout = UIShopCheckout::Instance()) {
    checkout->TryToBuyShopItemChest(shopItemId, priceVirtualCurrency, currencyType);
  }
  // This reports the click, not a sale: it runs for shop cards after a refusal for lack of
  // currency as well as after the checkout call. Friend cards have returned before this point.
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnShopItemClicked(std::string(EnumName(chestType)), std::to_string(priceVirtualCurrency),
                                 std::string(EnumName(currencyType)), "Shop");
}

}  // namespace Quenthal
