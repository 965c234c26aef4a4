/*
 * Turns a tapped shop card into a purchase and plays what it brought. A TryToBuy method records
 * the request in the public fields, StartStorePurchase asks about the cloud save, OnCanBeSaved
 * passes the request to the purchase manager, and OnBuySucces later reads the same fields to run
 * fly-in, VIP points and completion as a chain of callbacks. An offer adds a loop, one round of
 * CheckForItemOrSkinInSpecialOffer per queued reward. Input and back key are held along the chain,
 * so a step added to it must call its successor on each of its paths.
 */
#include "screens/shop/UIShopCheckout.h"

#include <fmt/format.h>

#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Source = EnumVipCurrencySource;

void LoadingIndicator(bool shown, bool cancel = false) {
  if (SharedManager* shared = SharedManager::Instance()) shared->ToggleLoadingIndicator(shown, cancel);
}

// Null when either the top bar or its animation manager is absent; FlyIn treats both alike.
CurrencyAnimationManager* FlyIns() {
  TopHUDController* hud = TopHUDController::Instance();
  return hud ? hud->currencyAnimationManager.Get() : nullptr;
}

enum class Fly { Coins, Diamonds, Rubies };

// A fly-in into the top bar, then `arrived`; without a bar to fly to the
// step goes straight on.
void FlyIn(Fly kind, ::Engine::Transform* from, int32_t amount, float delay, ::Engine::Delegate<void()> arrived) {
  CurrencyAnimationManager* flyIns = FlyIns();
  if (!flyIns) {
    arrived.InvokeIfSet();
    return;
  }
  switch (kind) {
    case Fly::Coins: flyIns->StartCoinAnimation(from, amount, delay, std::move(arrived)); break;
    case Fly::Diamonds: flyIns->StartDiamondAnimation(from, amount, delay, std::move(arrived)); break;
    case Fly::Rubies: flyIns->StartRubyAnimation(from, amount, delay, std::move(arrived)); break;
  }
}

}  // namespace

UIShopCheckout::UIShopCheckout() = default;
UIShopCheckout::~UIShopCheckout() = default;

void UIShopCheckout::Awake() { ClaimInstance(); }

void UIShopCheckout::OnDestroy() {
  // The reward routine works on this object's members, so it must not outlive them.
  StopRoutine(rewards_);
  ReleaseInstance();
}

UIShopCheckout* UIShopCheckout::EnsureOn(::Engine::GameObject& object) {
  // An existing checkout wins even if it sits on another object, so the result need not be a
  // component of the one passed in.
  if (UIShopCheckout* existing = Instance()) return existing;
  return object.AddComponent<UIShopCheckout>();
}

// Card ids are not the enum's own numbers, hence the table. Id 3 has no case and takes the
// default, as do negative ids and those above 12.
EnumChestType UIShopCheckout::ChestTypeOfCard(int32_t cardId) {
  switch (cardId) {
    case 0: return EnumChestType::SmallItems;
    case 1: return EnumChestType::MediumItems;
    case 2: return EnumChestType::BigItems;
    case 4: return EnumChestType::ClassWarrior;
    case 5: return EnumChestType::ClassArcher;
    case 6: return EnumChestType::ClassMage;
    case 7: return EnumChestType::ChestForGold;
    case 8: return EnumChestType::ClassSpearman;
    case 9: return EnumChestType::ClassAssassin;
    case 10: return EnumChestType::ClassReaper;
    case 11: return EnumChestType::ClassPaladin;
    case 12: return EnumChestType::ClassShinobi;
    default: return EnumChestType::ClassWarrior;
  }
}

// ---- Store purchases ---------------------------------------------------------------------

void UIShopCheckout::TryToBuyShopItemSpecialOffer(SpecialOfferLocation location, int32_t shopItemId, int32_t offerId,
                                                  int32_t diamonds, ::Engine::Transform* diamondsPos, int32_t gold,
                                                  ::Engine::Transform* goldPos, int32_t rubies,
                                                  ::Engine::Transform* rubiesPos, std::shared_ptr<IconQueue> icons,
                                                  int32_t eventSlotId, UIVipPointsSource* marker) {
  specialOfferLocation = location;
  processedItemId = shopItemId;
  processedOfferId = offerId;
  quantityDiamondsInPack = diamonds;
  diamondsAnimationPos = diamondsPos;
  quantityGoldInPack = gold;
  goldAnimationPos = goldPos;
  // Accepted as the cards pass them; an offer's rubies do not fly.
  (void)rubies;
  (void)rubiesPos;
  // A null queue becomes an empty one, so the reward rounds simply find nothing to show. The queue
  // is shared, not copied: a card that keeps its pointer sees entries leave as their popups come
  // up.
  iconRewards = icons ? std::move(icons) : std::make_shared<IconQueue>();
  eventSpecialOfferSlotId = eventSlotId;
  vipPointsSource = marker;
  // The fly-in shows this amount, with the VIP bonus; quantityDiamondsInPack keeps the plain one,
  // which decides whether diamonds fly at all.
  quantityToDisplay = ShopManager::DiamondsWithVipBonus(diamonds);
  StartStorePurchase(ShopItemType::SpecialOffer, IAPManager::ProductId(static_cast<EnumSpecialOffers>(offerId)));
}

// The gold, icon and event-slot fields keep what an earlier offer left in them; the diamond pack's
// chain reads none of them. The card id doubles as the pack type, both for the product id and for
// BuyIAP.
void UIShopCheckout::TryToBuyShopItemDiamondPack(SpecialOfferLocation location, int32_t shopItemId, int32_t diamonds,
                                                 ::Engine::Transform* diamondsPos, UIVipPointsSource* marker) {
  specialOfferLocation = location;
  processedItemId = shopItemId;
  quantityDiamondsInPack = diamonds;
  diamondsAnimationPos = diamondsPos;
  vipPointsSource = marker;
  quantityToDisplay = ShopManager::DiamondsWithVipBonus(diamonds);
  StartStorePurchase(ShopItemType::DiamondPack, IAPManager::ProductId(static_cast<EnumDiamondPackTypes>(shopItemId)));
}

void UIShopCheckout::TryToBuyShopItemRubyPack(SpecialOfferLocation location, int32_t shopItemId, int32_t rubies,
                                              ::Engine::Transform* rubyPos, UIVipPointsSource* marker) {
  specialOfferLocation = location;
  processedItemId = shopItemId;
  quantityRubiesInPack = rubies;
  rubyAnimationPos = rubyPos;
  vipPointsSource = marker;
  StartStorePurchase(ShopItemType::RubyPack, IAPManager::ProductId(static_cast<EnumRubiesPackTypes>(shopItemId)));
}

// The kind and product are recorded before the question is asked, because OnCanBeSaved reads both
// and may run before this method returns, as it does without a data service.
void UIShopCheckout::StartStorePurchase(ShopItemType kind, std::string productId) {
  processedItemType = kind;
  processedProductId = std::move(productId);
  ::Orvandel::Log::Info([&] { return "UIShopCheckout: asks to buy " + processedProductId; });
  LoadingIndicator(true, true);
  Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  if (!data) {
    // No data service counts as a save that cannot be written, so the request ends through the
    // same clean-up as a refused one.
    OnCanBeSaved(++storeRequests_, false);
    return;
  }
  // Numbered, not named: a request asked again for the same product (the
  // indicator cancelled, the card tapped again) must buy once, not twice.
  const uint64_t asked = ++storeRequests_;
  data->CanSave(data->DefaultCloudContainerKey(),
                guard_.Wrap([this, asked](const std::string&, bool ok) { OnCanBeSaved(asked, ok); }));
}

void UIShopCheckout::OnCanBeSaved(uint64_t request, bool ok) {
  // A later request replaced the one this answer was for.
  if (request != storeRequests_ || processedProductId.empty()) return;
  if (!ok) {
    ::Orvandel::Log::Info("UIShopCheckout: the save cannot be written now; nothing is bought");
    // Forgetting the product keeps a late store success from being played as this request.
    processedProductId.clear();
    LoadingIndicator(false);
    SharedManager::ShowNoInternetPopup();
    return;
  }
  switch (processedItemType) {
    case ShopItemType::SpecialOffer: ProcessShopItemSpecialOffer(); break;
    case ShopItemType::DiamondPack: ProcessShopItemDiamondPack(); break;
    case ShopItemType::RubyPack: ProcessShopItemRubyPack(); break;
    default: break;
  }
}

// The id goes back to the enum type that picks the matching BuyIAP overload, so the cast here must
// agree with the one used for the product id. With no purchase manager nothing would answer, so
// the loading indicator is taken down at once. The two pack methods below work the same way.
void UIShopCheckout::ProcessShopItemSpecialOffer() {
  if (IAPManager* iap = IAPManager::Instance()) iap->BuyIAP(static_cast<EnumSpecialOffers>(processedOfferId));
  else LoadingIndicator(false);
}

void UIShopCheckout::ProcessShopItemDiamondPack() {
  if (IAPManager* iap = IAPManager::Instance()) iap->BuyIAP(static_cast<EnumDiamondPackTypes>(processedItemId));
  else LoadingIndicator(false);
}

void UIShopCheckout::ProcessShopItemRubyPack() {
  if (IAPManager* iap = IAPManager::Instance()) iap->BuyIAP(static_cast<EnumRubiesPackTypes>(processedItemId));
  else LoadingIndicator(false);
}

// ---- A played success ---------------------------------------------------------------------

void UIShopCheckout::OnBuySucces(const std::string& productId) {
  if (processedProductId.empty() || productId != processedProductId) {
    // Granted already; the counters only need to show it.
    ::Orvandel::Log::Info("UIShopCheckout: " + productId + " succeeded outside the recorded request");
    if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUDMinimal();
    return;
  }
  OnBuySucces();
}

// The kind is checked before any lock is taken, so a call with a chest or no request recorded
// leaves input and back key alone.
void UIShopCheckout::OnBuySucces() {
  if (processedItemType != ShopItemType::RubyPack && processedItemType != ShopItemType::DiamondPack &&
      processedItemType != ShopItemType::SpecialOffer)
    return;
  // Spent: a second success of the same product plays nothing again.
  processedProductId.clear();
  inputOff_ = SharedManager::HoldUiInputOff("UIShopCheckout: a purchase plays");
  TakeBackKey();
  ::Engine::Transform* diamondsFrom = diamondsAnimationPos.Get();
  switch (processedItemType) {
    case ShopItemType::RubyPack:
      // The marker names the source while the badge plays its points, so it is set before the
      // fly-in and reset to None only in the step after the points. The completion comes last
      // because it gives the input back.
      SetMarker(Source::RubyPack);
      FlyIn(Fly::Rubies, rubyAnimationPos.Get(), quantityRubiesInPack, 0, guard_.Wrap([this] {
        VipPoints(Source::RubyPack, [this] {
          SetMarker(Source::None);
          HandleRubyPackBuySuccess();
        });
      }));
      return;
    case ShopItemType::DiamondPack:
      SetMarker(Source::DiamondPack);
      FlyIn(Fly::Diamonds, diamondsFrom, quantityToDisplay, 0, guard_.Wrap([this] {
        VipPoints(Source::DiamondPack, [this] {
          SetMarker(Source::None);
          HandleDiamondPackBuySuccess();
        });
      }));
      return;
    default: break;
  }
  SetMarker(Source::SpecialOffer);
  // Shared by the offer branches that have a single chain: points first, then the reward rounds.
  const auto thenRewards = [this] {
    VipPoints(Source::SpecialOffer, [this] {
      SetMarker(Source::None);
      HandleSpecialItems();
    });
  };
  const bool diamonds = quantityDiamondsInPack >= 1, gold = quantityGoldInPack >= 1;
  // Two chains run side by side here. The diamonds' arrival plays the points and resets the
  // marker; the coins' arrival, started 0.8 seconds later, begins the reward rounds. Just one of
  // them may call HandleSpecialItems, or the rounds would be started twice. The rounds do not wait
  // for the points to end.
  if (diamonds && gold) {
    FlyIn(Fly::Diamonds, diamondsFrom, quantityToDisplay, 0,
          guard_.Wrap([this] { VipPoints(Source::SpecialOffer, [this] { SetMarker(Source::None); }); }));
    FlyIn(Fly::Coins, goldAnimationPos.Get(), quantityGoldInPack, CoinsAfterDiamondsSeconds,
          guard_.Wrap([this] { HandleSpecialItems(); }));
  } else if (diamonds) {
    FlyIn(Fly::Diamonds, diamondsFrom, quantityToDisplay, 0, guard_.Wrap(thenRewards));
  } else if (gold) {
    FlyIn(Fly::Coins, goldAnimationPos.Get(), quantityGoldInPack, 0, guard_.Wrap(thenRewards));
  } else {
    // Nothing flies, so the points start straight away.
    thenRewards();
  }
}

void UIShopCheckout::VipPoints(EnumVipCurrencySource source, std::function<void()> then) {
  UIVipProgressMini* badge = UIVipProgressMini::Instance();
  const VipManager* vip = VipManager::Current();
  // The badge calls back only when it has points to play: with none the
  // purchase would keep the input off for good.
  if (!badge || !vip || vip->queuePointTiersOfAchievedLevels.empty()) {
    if (then) then();
    return;
  }
  // An empty `then` is passed on as an empty delegate instead of wrapping a function that cannot
  // be called.
  badge->AddPoints(source, then ? ::Engine::Delegate<void()>(guard_.Wrap(std::move(then))) : Action{});
}

void UIShopCheckout::SetMarker(EnumVipCurrencySource source) {
  if (UIVipPointsSource* marker = vipPointsSource.Get()) marker->currencySource = source;
}

void UIShopCheckout::TakeBackKey() {
  // The popup manager's own default lock stays out of it.
  backKeyLock_ = VARNBackButtonManager::Hold("UIShopCheckout: a purchase plays", true);
}

// ---- The reward popups --------------------------------------------------------------------

void UIShopCheckout::HandleSpecialItems() {
  // A round still waiting is stopped first, so two rounds never draw from the queue side by side.
  StopRoutine(rewards_);
  rewards_ = StartRoutine(CheckForItemOrSkinInSpecialOffer());
}

::Engine::Routine UIShopCheckout::CheckForItemOrSkinInSpecialOffer() {
  // The round before may have given its level up to a popup or kept it because no popup was shown;
  // releasing and taking again ends with one level held in both cases.
  ReleaseBackKey();
  TakeBackKey();
  // Suspending here lets the hide callback that started this round return before another popup is
  // requested.
  co_await ::Engine::WaitForEndOfFrame{};
  // The rounds end here: each earlier one took an entry off, so an offer with two rewards runs
  // three rounds and the third completes the purchase.
  if (!iconRewards || iconRewards->empty()) {
    HandleSpecialOfferBuySuccess();
    co_return;
  }
  // Copied, not referenced, since pop_front destroys the entry while the claim below still needs
  // it.
  const ConentTypeIcon front = iconRewards->front();
  // Taken now, not when its popup hides: the next run shows the next one.
  iconRewards->pop_front();
  // The type and quantity come from the queue entry itself, the details from the card's icon. If
  // that icon is already gone, the claim keeps its neutral details and is still shown.
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(front.iconType, front.quantity);
  if (front.iconType == EnumRewardType::Skin) {
    if (const ItemIconSkin* skin = front.iconSkin.Get()) {
      claim.rewardSkinClass = skin->currentClass;
      claim.rewardSkinType = skin->currentSkin;
    }
  } else if (front.iconType == EnumRewardType::Item) {
    if (const ItemIcon* item = front.iconItem.Get()) {
      claim.rewardItemClass = item->itemClass;
      claim.rewardItemType = item->itemType;
      claim.rewardItemRarity = item->itemRarity;
    }
  } else if (front.iconType == EnumRewardType::Resource) {
    if (const ItemIconResource* resource = front.iconResource.Get())
      claim.rewardResourceType = resource->currentResourceType;
  }
  claim.rewardVipPointsSource = Source::Fallback;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups || popups->RewardClaimWouldBeDropped()) {
    // Another reward popup up or queued would drop this request and its hide
    // with it, leaving the input off for good; the reward is granted already.
    if (popups) ::Orvandel::Log::Warning("UIShopCheckout: another reward popup is up; this reward is not shown");
    // The entry is already off the queue, so the next round moves on to the following reward or
    // completes the offer.
    HandleSpecialItems();
    co_return;
  }
  // The popup's own presentation holds the key now; once it is in, its
  // claim button must answer. Its hide starts the next round, which takes
  // the checkout's level again.
  ReleaseBackKey();
  popups->ShowRewardClaimPopup(claim, guard_.Wrap([this] { HandleSpecialItems(); }));
}

// ---- Completions --------------------------------------------------------------------------

void UIShopCheckout::HandleSpecialOfferBuySuccess() {
  // An offer bought in its popup closes that popup and leaves the shop list alone; bought
  // elsewhere, it is taken off the list if there is one.
  if (specialOfferLocation == SpecialOfferLocation::NewSpecialOfferPopup) {
    if (NewSpecialOfferPopupController* offer = NewSpecialOfferPopupController::Instance()) {
      offer->hideWithParticles = false;
      offer->InitiateHidePopupForced();
    }
  } else if (UIShopItemsController* list = UIShopItemsController::instance()) {
    list->RemoveSpecialOffers();
  }
  // Slots 1 to 3 are marked as bought; any other value, such as the default 0, marks none.
  switch (eventSpecialOfferSlotId) {
    case 1: ShopManager::isEventOfferBoughtSlot1 = true; break;
    case 2: ShopManager::isEventOfferBoughtSlot2 = true; break;
    case 3: ShopManager::isEventOfferBoughtSlot3 = true; break;
    default: break;
  }
  ReleaseBackKey();
  ReleaseInput();
  // With no offer chest to open the badge shows the purchase's points on its own.
  if (SharedManager::specialOffertChestSave().empty()) VipPoints(Source::Fallback, {});
}

void UIShopCheckout::HandleDiamondPackBuySuccess() {
  // A pack bought in a popup closes the double offer and raises no further one; only a purchase
  // made elsewhere can lead to it.
  if (specialOfferLocation == SpecialOfferLocation::NewSpecialOfferPopup) {
    ReleaseBackKey();
    if (DoubleSpecialOfferPopupController* offer = DoubleSpecialOfferPopupController::Instance())
      offer->InitiateHidePopup();
  } else {
    const ShopManager* shop = ShopManager::Instance();
    VARNPopupManager* popups = VARNPopupManager::Instance();
    if (shop && shop->doubleOfferEnabled && popups) {
      // The double offer takes the checkout's level over and gives it back once it is in;
      // taken again just before the request, whose one-shot exemption it sets.
      TakeBackKey();
      popups->QueueHolding(std::move(backKeyLock_), [&] {
        // Card 2 asks for pack type 2 + 7 = 9. The quantity passed is the plain one, without the
        // VIP bonus shown in the fly-in.
        popups->ShowDoubleSpecialOfferPopup(static_cast<EnumDiamondPackTypes>(processedItemId + DoublePackOffset),
                                            quantityDiamondsInPack);
      });
    }
    // Gives back the level taken when the play began if no double offer followed; after a
    // hand-over the token has already been moved out.
    ReleaseBackKey();
  }
  ReleaseInput();
}

// No popup follows a ruby pack, so both holds simply end here.
void UIShopCheckout::HandleRubyPackBuySuccess() {
  ReleaseBackKey();
  ReleaseInput();
}

// ---- Chests -------------------------------------------------------------------------------

void UIShopCheckout::TryToBuyShopItemChest(int32_t shopItemId, int32_t price, EnumCurrencyType currencyType) {
  processedItemType = ShopItemType::Chest;
  processedItemId = shopItemId;
  priceVirtualCurrency = price;
  processedCurrencyType = currencyType;
  // With no product recorded, a store success arriving later only refreshes the top bar, and a
  // save check still under way stops in OnCanBeSaved instead of buying.
  processedProductId.clear();
  ProcessShopItemChest();
}

void UIShopCheckout::ProcessShopItemChest() { GiveBoughtBenefits(); }

void UIShopCheckout::GiveBoughtBenefits() {
  if (SharedManager* wallet = SharedManager::Instance()) {
    // Diamonds are widened to 64 bits before the subtraction, so it cannot overflow. Any currency
    // other than diamonds is charged as gold.
    if (processedCurrencyType == EnumCurrencyType::Diamonds)
      wallet->SetDiamonds(int64_t{wallet->Diamonds()} - priceVirtualCurrency, ChestPaymentSource, true);
    else
      wallet->SetGold(wallet->Gold() - static_cast<float>(priceVirtualCurrency), ChestPaymentSource, true);
  }
  // The enlarged card drops out of the screen as the chest opens.
  if (UIShopItemFocusController* focus = UIShopItemFocusController::Instance()) focus->Unfocus(true);
  const EnumChestType chest = ChestTypeOfCard(processedItemId);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment("ItemChest_" + std::string(EnumName(chest)), priceVirtualCurrency, "chestPurchase", 1,
                                processedCurrencyType);
  ::Orvandel::Log::Info([&] { return fmt::format("UIShopCheckout: bought a {} chest", EnumName(chest)); });
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowChestOpen(chest, {}, {}, true, false, false, 0, false);
}

}  // namespace Quenthal
