/*
 * Fills a deal card, takes payment for the deal and grants it, and keeps a countdown label up to
 * date. Setup stores the deal pointer and the variant flag, which the title, price and buying code
 * then read, so it has to run before the others have anything to show or sell. A tap reaches
 * TryToBuy through the handler that Bind adds while the card is enabled. There the order is check,
 * pay, grant, show, mark and save, so a refusal leaves wallet and record untouched. The timer
 * stands apart from the cards and redraws on the shop's time event.
 */
#include "screens/shop/UIShopDirectDeal.h"

#include <cmath>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/EnchantmentsManager.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

using Type = DirectDealsManager::DirectDealType;
using Cost = DirectDealsManager::DirectDealCostType;

// Passed as the source of the diamond, gold and crafting resource changes made by a purchase.
constexpr const char* kSource = "DailyDeal";

}  // namespace

void UIShopDirectDeal::Setup(DirectDeal& directDeal, bool isShopVariant) {
  // Both fields are set before anything else because SetTitle and SetItemPrice read them further
  // down.
  shopVariant = isShopVariant;
  currentDirectDeal = &directDeal;
  ShowPurchased(directDeal.purchased);
  // The four icons go off first because a card can be set up again with another kind of deal;
  // without this the icon of the former kind would stay beside the new one. The friends variant
  // leaves its icons as they are.
  if (shopVariant) {
    ::Engine::SetActive(iconSkin, false);
    ::Engine::SetActive(iconItem, false);
    ::Engine::SetActive(iconBook, false);
    ::Engine::SetActive(iconResource, false);
  }
  SetCaption("x" + std::to_string(directDeal.amount));
  if (auto* label = labelQuantity.Get()) label->SetTextDirectly("x" + std::to_string(directDeal.amount));
  if (shopVariant) {
    // One icon is switched on to match the kind. A kind outside the four matches no case, so the
    // card then shows no icon and SetTitle leaves the title alone.
    switch (directDeal.directDealType) {
      case Type::Skin:
        if (ItemIconSkin* icon = iconSkin.Get()) {
          icon->GetGameObject()->SetActive(true);
          icon->SetupSimple(directDeal.skinType);
        }
        break;
      case Type::Item:
        if (ItemIcon* icon = iconItem.Get()) {
          icon->GetGameObject()->SetActive(true);
          icon->SetupSimple(directDeal.itemClass, directDeal.itemType, directDeal.itemRarity, 0);
        }
        break;
      case Type::Resources:
        if (ItemIconResource* icon = iconResource.Get()) {
          icon->GetGameObject()->SetActive(true);
          icon->SetupSimple(directDeal.resourceType);
        }
        break;
      case Type::Books:
        if (ItemIconBook* icon = iconBook.Get()) {
          icon->GetGameObject()->SetActive(true);
          icon->SetupSimple(directDeal.bookType);
        }
        break;
    }
    SetTitle();
  }
  // Runs for both variants, but the currency picture is changed just for the shop variant.
  SetItemPrice(directDeal.cost);
}

void UIShopDirectDeal::Setup(const DirectDeal& directDeal, bool isShopVariant) {
  // The copy lives in the card, so the caller's deal may go away afterwards. Since ownCopy_ is not
  // const, the call below picks the other overload rather than this one again. A later purchase
  // marks this copy, not the caller's deal.
  ownCopy_ = directDeal;
  Setup(ownCopy_, isShopVariant);
}

std::string UIShopDirectDeal::TitleKey(const DirectDeal& deal) {
  switch (deal.directDealType) {
    case Type::Skin: return "ID_SKIN_PART";
    // An item's key is built from its class and type names in upper case, joined by underscores.
    // The other kinds share one fixed key each, whatever the skin, resource or tome.
    case Type::Item:
      return ::Engine::Format("ID_{0}_{1}", ::Engine::ToUpper(EnumName(deal.itemClass)),
                              ::Engine::ToUpper(EnumName(deal.itemType)));
    case Type::Resources: return "ID_ITEM_RESOURCE";
    case Type::Books: return "ID_ITEM_BOOK";
  }
  // Reached when the stored number matches none of the four kinds, which an enum read from data
  // can do. SetTitle takes the empty key as a sign to keep the present title.
  return {};
}

bool UIShopDirectDeal::Grantable(const DirectDeal& deal) {
  // Keep this in step with the grant switch in TryToBuy: a kind or tome accepted here is paid for
  // there, so it needs a branch that hands it over. Tomes are checked one by one because just four
  // of them have a counter to raise.
  switch (deal.directDealType) {
    case Type::Skin: case Type::Item: case Type::Resources: return true;
    case Type::Books:
      return deal.bookType == EnchantmentType::Lightning || deal.bookType == EnchantmentType::Poison ||
             deal.bookType == EnchantmentType::Fire || deal.bookType == EnchantmentType::Ice;
  }
  return false;
}

void UIShopDirectDeal::SetTitle() {
  if (!currentDirectDeal) return;
  const std::string key = TitleKey(*currentDirectDeal);
  if (key.empty()) return;
  if (auto* label = labelTitle.Get()) label->SetTextDirectly(VARNPopupManager::Localized(key));
}

void UIShopDirectDeal::SetItemPrice(int32_t price) {
  // The friends variant keeps the currency picture of its template. In the shop variant, a cost
  // type other than gold shows the diamond.
  if (shopVariant && currentDirectDeal)
    if (::Engine::Sprite* icon = spritePriceCurrency.Get())
      icon->SetSprite(currentDirectDeal->costType == Cost::Gold ? "iconCurrencyGold" : "iconCurrencyDiamond");
  if (auto* label = labelPrice.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(price));
  // Placed after the label has its new text, so the position is worked out from the price now
  // shown.
  if (UIObjectPositionToTextMesh* placer = pricePlacement.Get()) placer->SetSpritePosition(false, false);
}

// The purchased sign and the buy button are opposites. Hiding the button also takes away the tap
// that leads to TryToBuy.
void UIShopDirectDeal::ShowPurchased(bool purchased) {
  ::Engine::SetActive(containerPurchased, purchased);
  ::Engine::SetActive(buttonBuy, !purchased);
}

void UIShopDirectDeal::TryToBuy() {
  DirectDeal* deal = currentDirectDeal;
  // The purchased flag stops a second payment even if a tap arrives while the button is still
  // there.
  if (!deal || deal->purchased) return;
  // The friend shop does its own buying, so this path ends before any wallet code. If the slot is
  // refused, the card keeps its button and nothing changes.
  if (!shopVariant) {
    FriendShopManager* friends = FriendShopManager::Instance();
    // The friend shop's ticket slot.
    if (!friends || !friends->PurchaseSlot(1)) return;
    ShowPurchased(true);
    return;
  }
  SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  const bool diamonds = deal->costType == Cost::Diamonds;
  // A cost type that is neither gold nor diamonds is turned away here, since the code below treats
  // whatever is not diamonds as gold.
  if (deal->costType != Cost::Gold && !diamonds) return;
  // Diamonds are compared as whole numbers, while gold is kept as a float and the cost is
  // converted to match. Having exactly the price is enough: 50 diamonds buy a deal that costs 50.
  const bool affordable = diamonds ? wallet->Diamonds() >= deal->cost
                                   : wallet->Gold() >= static_cast<float>(deal->cost);
  if (!affordable) {
    // The flag is true when gold is what the player lacks, false for diamonds.
    UIShopItemsController::ShowMissingCurrencyPopup(!diamonds);
    return;
  }
  // A kind the game cannot grant would take the price for nothing.
  if (!Grantable(*deal)) {
    ::Orvandel::Log::Error("Shop: a direct deal of kind " + std::to_string(static_cast<int32_t>(deal->directDealType)) +
                           " (tome " + std::to_string(static_cast<int32_t>(deal->bookType)) +
                           ") cannot be granted; nothing is paid");
    return;
  }
  // Paid after the last refusal above, so no later return can leave the price taken without
  // reaching the grant. With 120 diamonds and a cost of 50 the wallet is set to 70. The
  // subtraction is done in 64 bits.
  if (diamonds) wallet->SetDiamonds(int64_t{wallet->Diamonds()} - deal->cost, kSource, true);
  else wallet->SetGold(wallet->Gold() - static_cast<float>(deal->cost), kSource, true);

  RewardClaimPopupRequest claim;
  // Each branch raises the player's holdings and then describes the same amount in the claim,
  // which the reward popup receives below.
  switch (deal->directDealType) {
    case Type::Skin:
      if (SkinsManager* skins = SkinsManager::Instance()) skins->AddCollectedSkin(deal->skinType, deal->amount);
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Skin, deal->amount);
      claim.rewardSkinClass = deal->skinClass;
      claim.rewardSkinType = deal->skinType;
      break;
    case Type::Item: {
      if (auto item = wallet->GetEntityFromInventory(deal->itemRarity, deal->itemType, deal->itemClass)) {
        wallet->SetQuantityInInventoryItems(*item, item->ItemQuantity + deal->amount, false);
        wallet->SaveInventoryObjects();
      }
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Item, deal->amount);
      claim.rewardItemClass = deal->itemClass;
      claim.rewardItemType = deal->itemType;
      claim.rewardItemRarity = deal->itemRarity;
      break;
    }
    case Type::Resources:
      if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
        resources->AddItemResource(deal->resourceType, deal->amount, kSource);
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Resource, deal->amount);
      claim.rewardResourceType = deal->resourceType;
      break;
    case Type::Books: {
      EnchantmentsManager& tomes = EnchantmentsManager::Instance();
      // The default branch is not reached from a shop deal, as Grantable has already let through
      // just these four tomes. A new tome needs a case both here and there.
      switch (deal->bookType) {
        case EnchantmentType::Lightning: tomes.SetlightningTomCount(tomes.lightningTomCount() + deal->amount); break;
        case EnchantmentType::Poison: tomes.SetpoisonTomCount(tomes.poisonTomCount() + deal->amount); break;
        case EnchantmentType::Fire: tomes.SetfireTomCount(tomes.fireTomCount() + deal->amount); break;
        case EnchantmentType::Ice: tomes.SeticeTomCount(tomes.iceTomCount() + deal->amount); break;
        default: break;
      }
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::EnchantmentBook, deal->amount);
      claim.rewardTomsType = deal->bookType;
      break;
    }
  }
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    // Both are given back when the reward popup has gone.
    auto back = std::make_shared<::Engine::LockToken>(VARNBackButtonManager::Hold("direct deal: its reward popup"));
    auto input = std::make_shared<::Engine::LockToken>(SharedManager::HoldUiInputOff("direct deal: its reward popup"));
    // The closing action may be copied, so it holds the two tokens through shared pointers and
    // every copy refers to the same pair. Assigning an empty token ends the hold. The holds are
    // taken inside this block, so without a popup manager nothing is locked that no popup would
    // release.
    popups->ShowRewardClaimPopup(claim, VARNPopupManager::Action([back, input] {
                                   *back = {};
                                   *input = {};
                                 }));
  }
  // The flag is set before the saves so that they include it. The full save comes after payment,
  // grant and flag, which puts all three in the same saved state.
  deal->purchased = true;
  if (DirectDealsManager* deals = DirectDealsManager::Instance()) deals->SaveDirectDeals();
  VARNSaveLoadManager::Instance().Save();
  ShowPurchased(true);
}

void UIShopDirectDeal::OnEnable() { Bind(true); }
void UIShopDirectDeal::OnDisable() { Bind(false); }

void UIShopDirectDeal::Bind(bool on) {
  using D = ::Engine::Delegate<void()>;
  if (::Engine::UIItem* button = buttonBuy.Get()) {
    // Removing before adding leaves one handler however often the card is enabled. When switching
    // off, the removal is all that happens.
    button->OnClick.Remove(D::Bind(this, &UIShopDirectDeal::TryToBuy));
    if (on) button->OnClick.Add(D::Bind(this, &UIShopDirectDeal::TryToBuy));
  }
}

// ---- Countdown to the next deals ---------------------------------------------------------------

std::string UIShopDirectDealTimer::TimeText(int64_t seconds) {
  // Below one second there is nothing to count, and the caller shows other words instead.
  if (seconds < 1) return {};
  // TimeSpan takes its seconds as a 32-bit number, so larger values are capped first.
  const ::Engine::TimeSpan span(0, 0, static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)));
  // Total hours are used so that days are not lost: 90000 seconds read 25h 00m. Shorter times drop
  // to the next pair of units: 3725 gives 1h 02m, 125 gives 2m 05s and 45 gives 45s.
  const auto hours = static_cast<int32_t>(span.TotalHours());
  if (hours >= 1) return ::Engine::Format("{0:0}h {1:00}m", hours, span.Minutes());
  if (span.Minutes() > 0) return ::Engine::Format("{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  return ::Engine::Format("{0:0}s", span.Seconds());
}

void UIShopDirectDealTimer::SetAvailabilityTime() {
  const ShopManager* shop = ShopManager::Instance();
  const float left = shop ? shop->GetTimeToNextDeals() : -INFINITY;
  // Fractions are cut off, so 59.9 counts as 59 and 0.9 as 0. A time that is not finite must not
  // be cast to an integer: plus infinity becomes the largest 32-bit number, while minus infinity,
  // used when there is no shop, becomes -1 and leads to the last chance text.
  const int64_t t = std::isfinite(left) ? static_cast<int64_t>(std::trunc(left)) : (left > 0 ? INT32_MAX : -1);
  if (auto* label = labelTime.Get()) {
    if (t < 1) {
      label->SetTextDirectly(::Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE")));
    } else {
      const std::string wrapped = "<color=#F61B1BFF>" + TimeText(t) + "</color>";
      // The phrase is upper-cased on its own and the time is passed beside it, so the colour tag
      // and the small unit letters h, m and s keep their case.
      label->SetTextDirectly(::Engine::ToUpper(textLocalizedAvailableFor), wrapped);
      label->SetParameter(0, wrapped);
    }
  }
  if (UIObjectPositionToTextMesh* placer = clockPlacement.Get()) placer->SetSpritePosition(false, false);
}

void UIShopDirectDealTimer::OnEnable() {
  textLocalizedAvailableFor = VARNPopupManager::Localized("ID_NEW_DEALS_IN");
  if (ShopManager* shop = ShopManager::Instance()) {
    using D = ::Engine::Delegate<void()>;
    // The same remove-then-add order as for the buy button, so one time change redraws the label
    // once.
    shop->OnSpecialOfferTimeChange.Remove(D::Bind(this, &UIShopDirectDealTimer::SetAvailabilityTime));
    shop->OnSpecialOfferTimeChange.Add(D::Bind(this, &UIShopDirectDealTimer::SetAvailabilityTime));
  }
  // Draws at once rather than leaving the label as it was until the next time event.
  SetAvailabilityTime();
}

// The shop manager can go on raising the event after this object is disabled, so the handler has
// to be taken off here.
void UIShopDirectDealTimer::OnDisable() {
  if (ShopManager* shop = ShopManager::Instance())
    shop->OnSpecialOfferTimeChange.Remove(
        ::Engine::Delegate<void()>::Bind(this, &UIShopDirectDealTimer::SetAvailabilityTime));
}

}  // namespace Quenthal
