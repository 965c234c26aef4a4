/*
 * Builds a subscription card from a list of perks and then keeps its list scrolling up and down
 * until the user takes over. Setup stores the state, creates the rows, shows either the active or
 * the purchase view, and starts the scroll. A change announced by the shop reaches
 * RefreshSubscription, which reads the perks again and goes back through Setup. Scrolling is
 * shared between the per-frame idle count, a short tween back to the start and an endless
 * sequence, with isContentAutocrollActive telling the idle count to wait. Button and event
 * handlers are attached while the card is enabled.
 */
#include "screens/shop/UIShopItemSubscription.h"

#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/ShopDataHandler.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/device/Device.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "core/logging/Log.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPackEnums.h"
#include "screens/shop/UISubscriptionRewardSlot.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;

// Changes the height alone; x and z stay as the row template placed them.
void SetLocalY(::Engine::Transform* t, float y) {
  ::Engine::Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

}  // namespace

// Can be called again on a live card. The state is stored first because the row filling, badge,
// price and length code below read the members, not the parameters.
void UIShopItemSubscription::Setup(SubscriptionLocation location, int32_t itemId, int32_t offer,
                                   ActivityPeriod period, std::vector<SubscriptionContentSlot> slots,
                                   bool subscribed) {
  currentSubscriptionLocation = location;
  shopItemId = itemId;
  offerId = offer;
  isSubscribed = subscribed;
  // A period outside 0 to 2 is ignored, so the card keeps the one it had, which is Day on a new
  // card.
  if (static_cast<int32_t>(period) >= 0 && static_cast<int32_t>(period) <= 2) currentActivityPeriod = period;
  rewardSlots = std::move(slots);
  if (auto* name = labelName.Get())
    name->SetTextDirectly(VARNPopupManager::Localized("ID_SHOP_SUBSCRIPTION_" + std::to_string(offerId)));

  ::Engine::UIScrollArea* area = scrollArea.Get();
  // Set without the event, since OnUserScroll would take a move made here, outside
  // scrollingItself_, for the user's.
  if (area) area->SetValueWithoutEvent(0);
  // The old rows are destroyed before their handles are dropped; a handle whose row is already
  // gone is skipped.
  for (auto& row : rewardSlotsController)
    if (UISubscriptionRewardSlot* r = row.Get()) ::Engine::GameObject::Destroy(r->GetGameObject());
  rewardSlotsController.clear();

  // The daily fight perk is not in the list passed in; it is added when the two remote limits
  // differ. Because rewardSlots was just replaced, repeated set-ups do not pile up copies.
  if (PMBindings::PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB() !=
      PMBindings::PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT()) {
    SubscriptionContentSlot limit;
    limit.contentType = SubscriptionSlotContentType::DailyStoryLimit;
    rewardSlots.push_back(limit);
  }
  // Points into rewardSlots, so nothing may be added to that vector from here until the badge is
  // set. With several currency perks the last one whose row was built wins.
  const SubscriptionContentSlot* currency = nullptr;
  for (size_t i = 0; i < rewardSlots.size(); ++i) {
    ::Engine::GameObject* object = ::Engine::Templates::Instantiate(RowTemplate, rowsParent.Get());
    UISubscriptionRewardSlot* row = object ? object->GetComponent<UISubscriptionRewardSlot>() : nullptr;
    // A perk whose row cannot be created is passed over, so rewardSlotsController can be shorter
    // than rewardSlots and their indexes need not match.
    if (!row) continue;
    object->SetName("Container - Reward - " + std::to_string(i));
    FillRow(*row, rewardSlots[i]);
    rewardSlotsController.emplace_back(row);
    // With the defaults the rows sit at -30, -78, -126 and so on. The position follows the perk's
    // index, so a skipped row leaves its gap.
    SetLocalY(object->GetTransform(),
              scrollElementsInitialVerticalPosition - scrollElementSeparator * static_cast<float>(i));
    object->SetActive(true);
    if (rewardSlots[i].contentType == SubscriptionSlotContentType::AdditionalCurrency) currency = &rewardSlots[i];
  }
  // Counts perks, not built rows. With the default separator of 48 the extra 24 and the half
  // separator cancel out: five perks give 240 + 24 - 24 = 240.
  if (area)
    area->SetContentLength(scrollElementSeparator * static_cast<float>(rewardSlots.size()) + 24 -
                           0.5f * scrollElementSeparator);

  if (isSubscribed) {
    ::Engine::SetActive(buttonSubscribe, false);
    ::Engine::SetActive(containerPriceDetails, false);
    ::Engine::SetActive(mainBackground, false);
    ::Engine::SetActive(containerAdditionalInformation, false);
    ::Engine::SetActive(containerTotalBadge, false);
    ::Engine::SetActive(labelSubscribed, true);
    ::Engine::SetActive(labelActiveState, true);
    if (auto* note = labelAutoRenewal.Get()) {
      ::Engine::Transform* t = note->GetTransform();
      ::Engine::Vector3 p = t->LocalPosition();
      // With the price and button hidden, the renewal note moves to x 0 of its parent.
      p.x = 0;
      t->SetLocalPosition(p);
    }
  } else {
    if (currency) SetTotalBadge(currency->currencyType, currency->currencyQuantity);
    else ::Engine::SetActive(containerTotalBadge, false);
    const auto type = static_cast<EnumSubscriptionTypes>(offerId);
    // The callback is set before priceUpdate_ is handed to the price query below. When it runs it
    // asks again with an empty PriceUpdate, so that reading does not register the card a second
    // time.
    priceUpdate_.SetCallback(::Engine::Delegate<void()>([this, type] {
      IAPManager::PriceUpdate none;
      SetPrice(IAPManager::GetFormattedPrice(type, none));
    }));
    SetPrice(IAPManager::GetFormattedPrice(type, priceUpdate_));
    ::Engine::SetActive(buttonSubscribe, true);
    ::Engine::SetActive(mainBackground, true);
    ::Engine::SetActive(containerAdditionalInformation, true);
    ::Engine::SetActive(labelSubscribed, false);
  }
  // Needs isSubscribed, and the scroll start after it needs the finished rows, since their number
  // sets its speed.
  SetItemLength();
  StartAutomaticContentScroll();
}

// Each perk type reads its own fields of the slot, and some share one: tickets, colosseum entries
// and gold purchases take their number from currencyQuantity, and VIP points take theirs from
// dropPercentage. A type without a case leaves the row as the template made it.
void UIShopItemSubscription::FillRow(UISubscriptionRewardSlot& row, const SubscriptionContentSlot& perk) {
  using T = SubscriptionSlotContentType;
  const bool s = isSubscribed;
  switch (perk.contentType) {
    case T::UniqueAvatarFrame: row.SetupUniqueAvatarFrame(s, perk.avatarFrameType); break;
    case T::IncreasedDropRate: row.SetupIncreasedDropRate(s, perk.increasedDropRateType, perk.dropPercentage); break;
    case T::AdditionalChest: row.SetupAdditionalChest(s, perk.chestType, perk.activityPeriod); break;
    case T::AdditionalCurrency:
      row.SetupAdditionalCurrency(s, perk.currencyType, perk.currencyQuantity, perk.activityPeriod);
      break;
    case T::ChestTokensReduction: row.SetupChestTokensReduction(s, perk.chestTokensReductionPercentage); break;
    case T::AdditionalSurvivalTowerTicket:
      row.SetupAdditionalSurvivalTickets(s, perk.currencyQuantity, perk.activityPeriod);
      break;
    case T::AdditionalColosseumEntry:
      row.SetupAdditionalColosseumEntry(s, perk.currencyQuantity, perk.activityPeriod);
      break;
    case T::AdditionalVipPoints: row.SetupAdditionalVipPoints(s, perk.dropPercentage, perk.activityPeriod); break;
    case T::DailyStoryLimit:
      // The row gets the difference, not the new limit: limits of 15 with the subscription and 10
      // without show 5.
      row.SetupDailyStoryLimit(s,
                               PMBindings::PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB() -
                                   PMBindings::PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT(),
                               perk.activityPeriod);
      break;
    case T::AdditionalGoldPurchase:
      row.SetupAdditionalGoldPurchase(s, perk.currencyQuantity, perk.activityPeriod);
      break;
  }
}

// Turns the amount paid per day into the total for one billing period. A daily subscription has no
// badge, as its total would equal the amount in the row.
void UIShopItemSubscription::SetTotalBadge(EnumCurrencyType currency, int32_t quantity) {
  if (currentActivityPeriod == ActivityPeriod::Day) {
    ::Engine::SetActive(containerTotalBadge, false);
    return;
  }
  const int32_t multiplier = currentActivityPeriod == ActivityPeriod::Week    ? 7
                             : currentActivityPeriod == ActivityPeriod::Month ? 30
                                                                              : 1;
  if (::Engine::Sprite* icon = spriteTotalBadgeIcon.Get()) {
    // Other currencies keep the sprite and scale the icon already has.
    if (currency == EnumCurrencyType::Diamonds || currency == EnumCurrencyType::Gold) {
      icon->SetSprite(currency == EnumCurrencyType::Diamonds ? "iconCurrencyDiamond" : "iconCurrencyGold");
      icon->GetTransform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    }
  }
  ::Engine::SetActive(containerTotalBadge, true);
  // Widened before multiplying, so a large amount cannot overflow: 100,000,000 a day for a month
  // is 3,000,000,000, beyond 32 bits. A weekly 50 shows 350.
  if (auto* label = labelTotalBadge.Get())
    label->SetTextDirectly(std::to_string(int64_t{quantity} * multiplier) + " " + VARNPopupManager::Localized("ID_TOTAL"));
}

// An empty string means the price is not known yet and switches to the loading label; the callback
// registered in Setup calls this again with a fresh reading.
void UIShopItemSubscription::SetPrice(const std::string& price) {
  if (price.empty()) {
    ::Engine::SetActive(containerPriceDetails, false);
    ::Engine::SetActive(labelPriceLoading, true);
    return;
  }
  // Day is the fallback of this choice, matching the default period.
  const char* key = currentActivityPeriod == ActivityPeriod::Week    ? "ID_SUB_INFO_PRICE_WEEKLY"
                    : currentActivityPeriod == ActivityPeriod::Month ? "ID_SUB_INFO_PRICE_MONTHLY"
                                                                     : "ID_SUB_INFO_PRICE_DAILY";
  if (auto* label = labelPrice.Get()) {
    label->SetText(key, price);
    label->GetGameObject()->SetActive(true);
  }
  ::Engine::SetActive(labelPriceLoading, false);
}

// The active card is shorter because its price, button and additional information are hidden.
void UIShopItemSubscription::SetItemLength() { itemLength = isSubscribed ? 403.f : 612.f; }

void UIShopItemSubscription::SetName(const std::string& title) {
  if (auto* label = labelName.Get()) label->SetTextDirectly(title);
}

// Rebuilds the card in its current location and period, with the perks and the active state read
// anew. Without an entry for this offer in the shop data the card stays as it is.
void UIShopItemSubscription::RefreshSubscription() {
  ShopDataHandler* handler = ShopDataHandler::Instance();
  ::Engine::JsonValue* list = handler && handler->jsonParsedData ? handler->jsonParsedData->Find("subscriptions") : nullptr;
  ::Engine::JsonValue* entry = list && list->IsArray() ? list->At(static_cast<size_t>(offerId)) : nullptr;
  if (!entry) return;
  // The data set's own rewards serve as the default, so a player with nothing saved gets those.
  const std::string stored =
      VARNSaveLoadManager::Instance().GetStringFromCore(ShopManager::RewardsKey(offerId), (*entry)["rewards"].ToJson());
  ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(stored);
  // Writes into the shared shop data, so later readers of this entry see the saved perks too. If
  // the text does not parse, the entry is left alone and the card is still set up from it.
  if (parsed.ok) entry->Set("rewards", std::move(parsed.value));
  else ::Orvandel::Log::Warning("Shop: the saved rewards of subscription " + std::to_string(offerId) + " do not parse");
  Setup(currentSubscriptionLocation, shopItemId, offerId, currentActivityPeriod,
        ShopOfferRecords::SubscriptionSlots((*entry)["rewards"]), ShopManager::IsSubscriptionActive(offerId));
}

void UIShopItemSubscription::TryToBuy() {
  ShopManager* shop = ShopManager::Instance();
  if (shop) {
    const auto seen = shop->lastSeenSubscriptions.find(offerId);
    // Set before the purchase starts, so the shop already holds the value last seen for this
    // offer; an offer not seen yet passes an empty string.
    shop->SetsubscriptionForPurchase(seen != shop->lastSeenSubscriptions.end() ? seen->second : std::string());
  }
  const auto type = static_cast<EnumSubscriptionTypes>(offerId);
  if (IAPManager* iap = IAPManager::Instance()) iap->BuyIAP(type);
  // Reports the click itself; the outcome of the purchase is not waited for.
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const std::string location =
        currentSubscriptionLocation == SubscriptionLocation::Shop ? "Shop" : "NewSpecialOfferPopup";
    analytics->OnShopItemClicked(std::string(EnumName(type)), IAPManager::GetPrice(type), "Real Money", location);
  }
}

void UIShopItemSubscription::VisitTermsOfService() { ::Engine::Device::OpenURL(termsOfServiceUrl); }
void UIShopItemSubscription::VisitPrivacyPolicy() { ::Engine::Device::OpenURL(privacyPolicyUrl); }

// ---- Auto-scroll ----------------------------------------------------------------------------

void UIShopItemSubscription::Update() { TryToEnableContentAutoscroll(); }

void UIShopItemSubscription::TryToEnableContentAutoscroll() {
  const ::Engine::UIScrollArea* area = scrollArea.Get();
  // While the list is dragged the count stands still but is not reset; OnUserScroll resets it when
  // the list moves.
  if (isContentAutocrollActive || (area && area->IsDragging())) return;
  contentScrollTimeWithoutUserAction += ::Engine::Time::DeltaTime();
  if (contentScrollTimeWithoutUserAction < contentScrollTimeNeededForAutoscroll) return;
  contentScrollTimeWithoutUserAction = 0;
  PrepareAndStartContentAutoscroll();
}

// Brings the list back to the top in 0.3 seconds before the endless scroll takes over, because
// that sequence's first leg runs towards the end. Swiping is off during the return and
// StartAutomaticContentScroll turns it on again.
void UIShopItemSubscription::PrepareAndStartContentAutoscroll() {
  ::Engine::UIScrollArea* area = scrollArea.Get();
  if (!area) return;
  area->allowSwipeScrolling = false;
  // Marked active while it runs, so the idle count does not start it twice.
  isContentAutocrollActive = true;
  toStart_.Kill();
  ::Engine::Handle<::Engine::UIScrollArea> h(area);
  toStart_ = Tweens::To([h] { return h ? h->Value() : 0.f; },
                        [this, h](float v) {
                          // The handle is checked on each step because the scroll area can be
                          // destroyed while the tween runs.
                          if (!h) return;
                          // An OnScroll raised inside SetValue reaches OnUserScroll, which would
                          // stop this very tween if the flag were not set.
                          scrollingItself_ = true;
                          h->SetValue(v);
                          scrollingItself_ = false;
                        },
                        0, 0.3f)
                 .SetEase(::Engine::Ease::OutSine)
                 .SetTarget(GetGameObject())
                 .OnComplete([this] { StartAutomaticContentScroll(); });
}

void UIShopItemSubscription::StartAutomaticContentScroll() {
  ::Engine::UIScrollArea* area = scrollArea.Get();
  // Killed first, even when there is no scroll area, so that a repeated set-up does not leave two
  // sequences moving the list.
  Tweens::Kill(::Engine::TweenId(AutoScrollId));
  if (!area) return;
  area->allowSwipeScrolling = true;
  isContentAutocrollActive = true;
  ::Engine::Handle<::Engine::UIScrollArea> h(area);
  auto scrollTo = [this, h](float end, float seconds) {
    return Tweens::To([h] { return h ? h->Value() : 0.f; },
                      [this, h](float v) {
                        if (!h) return;
                        scrollingItself_ = true;
                        h->SetValue(v);
                        scrollingItself_ = false;
                      },
                      end, seconds)
        .SetEase(::Engine::Ease::OutSine);
  };
  // The time grows with the rows, which keeps the pace similar for short and long lists: five rows
  // take 3 seconds a leg, so a full loop with both pauses lasts 7.
  const float leg = AutoScrollLegSeconds();
  ::Engine::Sequence seq = Tweens::NewSequence();
  seq.AppendInterval(0.5f);
  seq.Append(scrollTo(1, leg));
  seq.AppendInterval(0.5f);
  seq.Append(scrollTo(0, leg));
  // Endless and not killed automatically, so it runs until killed by its id or by its target, the
  // card's object.
  seq.SetLoops(-1).SetAutoKill(false).SetId(::Engine::TweenId(AutoScrollId)).SetTarget(GetGameObject());
}

// Clearing the active flag is what lets the idle count in Update run again, from zero.
void UIShopItemSubscription::StopAutomaticContentScroll() {
  Tweens::Kill(::Engine::TweenId(AutoScrollId));
  toStart_.Kill();
  contentScrollTimeWithoutUserAction = 0;
  isContentAutocrollActive = false;
}

void UIShopItemSubscription::OnUserScroll(::Engine::UIScrollArea*) {
  if (!scrollingItself_) StopAutomaticContentScroll();
}

// ---- Lifecycle ------------------------------------------------------------------------------

void UIShopItemSubscription::OnEnable() { Bind(true); }
void UIShopItemSubscription::OnDisable() { Bind(false); }

// The second call ends the tweens targeted at this object, which include the endless scroll; their
// steps capture this card and must not outlive it.
void UIShopItemSubscription::OnDestroy() {
  toStart_.Kill();
  Tweens::Kill(GetGameObject());
}

// Each handler is removed before it is added, so enabling twice still leaves one registration and
// a click does not buy twice. Disabling runs the removal alone.
void UIShopItemSubscription::Bind(bool on) {
  using D = ::Engine::Delegate<void()>;
  auto bind = [on](::Engine::UIItem* button, D handler) {
    if (!button) return;
    button->OnClick.Remove(handler);
    if (on) button->OnClick.Add(handler);
  };
  bind(buttonSubscribe.Get(), D::Bind(this, &UIShopItemSubscription::TryToBuy));
  bind(buttonTerms.Get(), D::Bind(this, &UIShopItemSubscription::VisitTermsOfService));
  bind(buttonPrivacy.Get(), D::Bind(this, &UIShopItemSubscription::VisitPrivacyPolicy));
  ShopManager::RefreshSubscriptions().Remove(D::Bind(this, &UIShopItemSubscription::RefreshSubscription));
  if (on) ShopManager::RefreshSubscriptions().Add(D::Bind(this, &UIShopItemSubscription::RefreshSubscription));
  if (::Engine::UIScrollArea* area = scrollArea.Get()) {
    using S = ::Engine::Delegate<void(::Engine::UIScrollArea*)>;
    area->OnScroll.Remove(S::Bind(this, &UIShopItemSubscription::OnUserScroll));
    if (on) area->OnScroll.Add(S::Bind(this, &UIShopItemSubscription::OnUserScroll));
  }
}

}  // namespace Quenthal
