// The subscription's perks, its daily rewards on every game-server day and
// the hub's presentation of what they paid.

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "config/binding/StoreProductIds.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "core/logging/Log.h"
#include "engine/json/JsonValue.h"
#include "net/server/MultiplayerState.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopManagerTunables.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using PMBindings::Tuning::Read;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Without a purchase manager the purchases count as not restored, which holds back both the perks
// and the day change's rewards.
bool PurchasesRestored() {
  const IAPManager* iap = IAPManager::Instance();
  return iap && iap->restorePurchasesSucceeded();
}

// Without shop data this returns a static empty value, so callers can loop over its items without
// a check and the reference stays valid.
const ::Engine::JsonValue& Subscriptions() {
  static const ::Engine::JsonValue none;
  const ::Engine::JsonValue* data = ShopManager::ShopData();
  return data ? (*data)["subscriptions"] : none;
}

std::vector<int32_t> ChestNumbers(const std::vector<EnumChestType>& chests) {
  std::vector<int32_t> numbers;
  numbers.reserve(chests.size());
  for (const EnumChestType chest : chests) numbers.push_back(static_cast<int32_t>(chest));
  return numbers;
}

constexpr int32_t kBasic = static_cast<int32_t>(EnumSubscriptionTypes::basic);
constexpr const char* kRewardSource = "INAPP";

}  // namespace

::Engine::Event<>& ShopManager::RefreshSubscriptions() {
  // One event shared by all callers, created on first use.
  static ::Engine::Event<> event;
  return event;
}

// The shop's product table comes first. A type that is neither in it nor the basic one gives an
// empty id, which IsSubscriptionActive treats as not active.
std::string ShopManager::SubscriptionProductId(int32_t type) {
  const auto it = StoreProductIds::Subscription.find(type);
  if (it != StoreProductIds::Subscription.end()) return it->second;
  // The purchase manager registers the same id with the store.
  return type == kBasic ? "Kestrune_Basic" : std::string();
}

bool ShopManager::IsSubscriptionActive(int32_t type) {
  const std::string product = SubscriptionProductId(type);
  return !product.empty() && PM::PluginManager::Store::IsSubscriptionActive(product);
}

std::string ShopManager::subscriptionForPurchase() const { return Save().GetString(SubscriptionForPurchaseKey, ""); }

void ShopManager::SetsubscriptionForPurchase(const std::string& text) { Save().SetString(SubscriptionForPurchaseKey, text); }

// Renews the stored rewards from the current shop data, but only where the key already exists.
// SubscriptionStarted is what writes the key when a subscription begins.
void ShopManager::RefreshRewardsKey(int32_t type, const ::Engine::JsonValue& subscription) {
  const std::string key = RewardsKey(type);
  const auto* data = ::Orvandel::Core::Data();
  if (!data || !data->ContainsPropertyKey(key)) return;
  const std::string rewards = subscription["rewards"].ToJson();
  Save().SetStringFromCore(key, rewards);
  SetsubscriptionForPurchase(rewards);
}

void ShopManager::RestorePurchasesSucceeded() {
  // The purchase manager is told first, because SetPropertiesFromSubscriptions returns at once
  // while the purchases are not marked as restored.
  if (IAPManager* iap = IAPManager::Instance()) iap->OnRestorePurchasesFinished(true);
  SetPropertiesFromSubscriptions();
}

// Works out the perks from nothing each time, so it can be called repeatedly. A subscription that
// is no longer active simply adds nothing. Until the purchases are restored, the old values stay
// as they are.
void ShopManager::SetPropertiesFromSubscriptions() {
  if (!PurchasesRestored()) return;
  // The restore event has done its work once this point is reached. The delegate has to name the
  // same object and method as the one that was added, or the removal would not find it.
  if (restoreSubscribed_) {
    restoreSubscribed_ = false;
    PM::PluginManager::Store::RestorePurchasesSucceeded().Remove(
        ::Engine::Delegate<void()>::Bind(this, &ShopManager::RestorePurchasesSucceeded));
  }
  // Several perks are added up below, so without this reset each further call would count them
  // again.
  subscriptionAvatarFrameType = -1;
  subscriptionGoldDropBonus = 0;
  subscriptionItemDropBonus = 0;
  subscriptionChestTimeReductionPercentage = 0;
  subscriptionTicketsForSurvivalTower = 0;
  subscriptionFreeEntryColosseum = 0;
  subscriptionAdditionalVipPointsDropBonus = 0;
  subscriptionAdditionalGoldPurchase = 0;
  for (const ::Engine::JsonValue& subscription : Subscriptions().Items()) {
    const int32_t type = subscription["itemId"].AsInt();
    if (!IsSubscriptionActive(type)) continue;
    RefreshRewardsKey(type, subscription);
    for (const ::Engine::JsonValue& reward : subscription["rewards"].Items()) {
      // The default of -1 keeps a reward without a contentType from passing as type 0. Types 2 and
      // 3 are the daily chests and currencies, which GiveDailyRewardsFromSubscryptions pays.
      switch (reward["contentType"].AsInt(-1)) {
        // With several active subscriptions the highest frame wins. The drop bonuses below are
        // summed instead, and the remaining perks take the value of the last subscription that has
        // them.
        case 0: subscriptionAvatarFrameType = std::max(subscriptionAvatarFrameType, reward["avatar"].AsInt()); break;
        case 1: {
          // The data holds percent and the field a fraction: a rate of 25 adds 0.25.
          const float rate = reward["dropRate"].AsFloat() / 100;
          const int32_t dropType = reward["dropRateType"].AsInt(-1);
          if (dropType == 0) subscriptionGoldDropBonus += rate;
          else if (dropType == 3) subscriptionItemDropBonus += rate;
          break;
        }
        case 4: subscriptionChestTimeReductionPercentage = reward["chestTime"].AsFloat() / 100; break;
        case 5: subscriptionTicketsForSurvivalTower = reward["vcQuantity"].AsInt(); break;
        case 6: subscriptionFreeEntryColosseum = reward["vcQuantity"].AsInt(); break;
        case 7: subscriptionAdditionalVipPointsDropBonus += reward["dropRate"].AsFloat() / 100; break;
        case 8: subscriptionAdditionalGoldPurchase = static_cast<float>(reward["vcQuantity"].AsInt()); break;
        default: break;
      }
    }
  }
  subscriptionIsInitialized = true;
  SharedManagerNeighbours::UpdateAvatar.IfPresent();
}

// The day flag stays set while the purchases are not restored or no subscription counts, so a
// later call can still pay for that day.
void ShopManager::HandleSubscriptionDayChanged() {
  if (!PurchasesRestored() || !isDayChangedDirtyToSubscription) return;
  // Lets the rewards through once the subscription has ended, provided that tuning allows it and
  // the last grant found the basic subscription active.
  const bool lapsedDay = Read(ShopTuning::ADDITIONAL_SUB_DAY) && ForceDaySubRewards;
  if (!IsSubscriptionActive(kBasic) && !lapsedDay) return;
  ExponeaManager::LogInfo("GiveDailyRewardsFromSubscriptions", "start");
  // Cleared before the grant, so another call on the same day change does not enter it again.
  isDayChangedDirtyToSubscription = false;
  GiveDailyRewardsFromSubscryptions();
  ExponeaManager::LogInfo("GiveDailyRewardsFromSubscriptions", "done");
}

// Adds the rewards of every day since the last grant to what is waiting; nothing reaches the
// wallet here. Payment follows when the popups of ShowSubscriptionRewards close.
void ShopManager::GiveDailyRewardsFromSubscryptions() {
  const int32_t today = OPLUX::MultiplayerState::day;
  for (const ::Engine::JsonValue& subscription : Subscriptions().Items()) {
    const int32_t type = subscription["itemId"].AsInt();
    if (!IsSubscriptionActive(type) && !(Read(ShopTuning::ADDITIONAL_SUB_DAY) && ForceDaySubRewards)) continue;
    RefreshRewardsKey(type, subscription);
    const std::string lastDayKey = LastDayKey(type);
    const int32_t lastDay = Save().GetIntFromCore(lastDayKey, -1, LastDayRange);
    // A saved day of -1 means nothing was granted yet and counts as one day. Otherwise the gap
    // counts: last day 10 and today 13 give three days, while a second call on day 13 gives zero
    // and is skipped.
    const int32_t days = lastDay == -1 ? 1 : today - lastDay;
    // A saved day ahead of the server's (a clock moved back) grants nothing
    // and keeps the day, so later grants are not eaten by a negative count.
    if (days < 1) {
      ::Orvandel::Log::Warning("ShopManager: subscription day " + std::to_string(lastDay) + " is after today's " +
                               std::to_string(today) + "; nothing granted");
      continue;
    }
    // Kept in memory by the hub's tests; the save is what survives a restart.
    LoadPendingChests();
    // Starts from what still waits, so rewards that were not collected carry over. The sums are
    // kept in 64 bits because many days times a large quantity could exceed an int32_t before the
    // caps below are applied.
    int64_t gold = goldToCollect;
    int64_t diamonds = diamondsToCollect;
    for (const ::Engine::JsonValue& reward : subscription["rewards"].Items()) {
      const int32_t kind = reward["contentType"].AsInt(-1);
      if (kind == 2) {
        const auto chest = static_cast<EnumChestType>(reward["chestType"].AsInt());
        // Chests are listed one by one, so three missed days put the same chest in the list three
        // times.
        for (int32_t n = 0; n < days; ++n) listToSave.push_back(chest);
      } else if (kind == 3) {
        const int64_t amount = int64_t{days} * reward["vcQuantity"].AsInt();
        const int32_t currency = reward["currencyType"].AsInt(-1);
        if (currency == 0) gold += amount;
        else if (currency == 1) diamonds += amount;
      }
    }
    // The pending rewards and the day they were given for go together.
    goldToCollect = static_cast<int32_t>(std::min<int64_t>(gold, PendingGoldRange().max));
    // Whatever exceeds the cap is lost, since the day is marked as granted all the same.
    diamondsToCollect = static_cast<int32_t>(std::min<int64_t>(diamonds, PendingDiamondsRange().max));
    SavePendingChests();
    Save().SetIntFromCore(lastDayKey, today);
  }
  // Remembers whether the basic subscription was active at this grant. Once it has lapsed, the
  // next day change can still pay, and that grant sets this to false, which ends the extra
  // payments.
  ForceDaySubRewards = IsSubscriptionActive(kBasic);
}

SavedRange<int32_t> ShopManager::PendingGoldRange() {
  const float cap = PMBindings::PM_RemoteParameters::MAX_CAP_GOLD();
  // INT32_MAX becomes 2147483648 as a float, one more than an int32_t can hold. A cap at or above
  // that is therefore replaced by INT32_MAX before the cast could overflow, and a negative cap
  // becomes 0.
  return {0, cap >= static_cast<float>(INT32_MAX) ? INT32_MAX : std::max(0, static_cast<int32_t>(cap))};
}

SavedRange<int32_t> ShopManager::PendingDiamondsRange() {
  return {0, std::max(0, PMBindings::PM_RemoteParameters::MAX_CAP_DIAMONDS())};
}

// Looks at the amounts and chests in memory. Chests already handed to SharedManager are not
// counted, which is why ShowSubscriptionRewards checks those separately.
bool ShopManager::SubscriptionRewardsWait() const {
  return diamondsToCollect > 0 || goldToCollect > 0 || !listToSave.empty();
}

void ShopManager::SavePendingChests() {
  Save().SetStringFromCore(PendingChestsKey, VARNUtils::ToCommaString(ChestNumbers(listToSave)));
}

void ShopManager::LoadPendingChests() {
  // A list in memory is taken as the newer one. Reading the save on top of it would add the same
  // chests a second time.
  if (!listToSave.empty()) return;
  const std::string text = Save().GetStringFromCore(PendingChestsKey, "");
  if (text.empty()) return;
  for (const int32_t chest : VARNUtils::CommaStringToIntList(text).value_or(std::vector<int32_t>{}))
    if (chest >= 0 && chest < static_cast<int32_t>(EnumChestType::Count))
      listToSave.push_back(static_cast<EnumChestType>(chest));
}

// Moves the waiting chests to the offer chests' queue. The emptied list has to be saved too, or
// the next LoadPendingChests would bring the same chests back.
void ShopManager::QueuePendingChests() {
  LoadPendingChests();
  if (listToSave.empty()) return;
  SharedManager::AddSpecialOfferChest(ChestNumbers(listToSave));
  listToSave.clear();
  SavePendingChests();
}

// Chests are handed over and the free entries filled up before the first popup shows, so neither
// depends on the player closing it.
void ShopManager::ExecuteSubscriptionRewards(::Engine::Delegate<void()> callbackFinish) {
  QueuePendingChests();
  // Fills up to the limit but takes nothing away: with a limit of 3, one ticket becomes 3 and five
  // stay 5. The Colosseum's free entries below work the same way.
  if (SurvivalTowerManager* tower = SurvivalTowerManager::Instance())
    if (const int32_t limit = tower->ticketsLimit(); tower->tickets() < limit) tower->SetTickets(limit);
  if (ColosseumManager* colosseum = ColosseumManager::Instance())
    if (const int32_t most = colosseum->maxFreeEntries(); colosseum->freeEntriesLeft() < most)
      colosseum->SetfreeEntriesLeft(most);
  ShowSubscriptionRewards(std::move(callbackFinish));
}

namespace {

using RewardType = RewardClaimPopupController::RewardType;

// The claim of a wallet currency: every other reward field neutral.
bool ShowCollected(VARNPopupManager& popups, RewardType type, int32_t amount, EnumCurrencyType currency,
                   ::Engine::Delegate<void()> onHidden) {
  // The popup call's own outcome is not used here. A queue that has grown is the sign that the
  // claim was accepted.
  const size_t before = popups.Queue().size();
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(type, amount);
  claim.rewardCurrencyType = currency;
  popups.ShowRewardClaimPopup(claim, std::move(onHidden));
  return popups.Queue().size() > before;
}

}  // namespace

// Shows one reward per call: diamonds first, then gold, then the chests. Closing a claim pays it
// and starts this method again, until nothing waits and callbackFinish runs.
void ShopManager::ShowSubscriptionRewards(::Engine::Delegate<void()> callbackFinish) {
  // Chests granted while a claim showed are still in listToSave: they join
  // the offer chests' queue first, so the chest shown below is one that is there.
  QueuePendingChests();
  // Read after the hand-over above, so chests that were still pending a moment ago are included.
  const std::vector<int32_t> chests = SharedManager::specialOffertChestSave();
  if (!SubscriptionRewardsWait() && chests.empty()) {
    callbackFinish.InvokeIfSet();
    return;
  }
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Nothing is paid or cleared on this path and callbackFinish does not run.
  if (!popups) {
    ::Orvandel::Log::Warning("ShopManager: no popup manager to show the subscription rewards with; they wait");
    return;
  }
  ::Engine::Handle<ShopManager> self(this);
  // Each popup pays what waits as it closes, then shows the next.
  auto thenNext = [self, callbackFinish](void (*pay)(ShopManager&, SharedManager&)) {
    // Holds a handle instead of the bare pointer, because the shop may be gone by the time the
    // popup closes. In that case nothing is paid.
    return ::Engine::Delegate<void()>([self, callbackFinish, pay] {
      ShopManager* shop = self.Get();
      if (!shop) return;
      // The claim popup took the input while it showed.
      SharedManager::EnableUiInput();
      // Without a SharedManager there is no wallet to pay into. The amount stays waiting and is
      // offered again by the routine started below.
      if (SharedManager* shared = SharedManager::Instance()) pay(*shop, *shared);
      SharedManagerNeighbours::UpdateTopHUD.IfPresent();
      // The next reward goes through a routine because the closing claim can still block a new one
      // at this moment.
      shop->StartRoutine(shop->ShowSubscriptionRewardsWhenClaimGone(callbackFinish));
    });
  };
  bool shown = false;
  if (diamondsToCollect > 0) {
    shown = ShowCollected(*popups, RewardType::Diamond, diamondsToCollect, EnumCurrencyType::Diamonds,
                          thenNext([](ShopManager& shop, SharedManager& shared) {
                            // The amount is read when the popup closes, not when it opened, so
                            // diamonds granted in between are paid along with the rest.
                            const int32_t diamonds = shop.diamondsToCollect;
                            shop.diamondsToCollect = 0;
                            // The sum is formed in 64 bits, so a full wallet plus the reward
                            // cannot overflow before SetDiamonds gets it.
                            shared.SetDiamonds(int64_t{shared.Diamonds()} + diamonds, kRewardSource, true);
                            ::Orvandel::Log::Info("Subscription claim: " + std::to_string(diamonds) + " diamonds");
                          }));
  } else if (goldToCollect > 0) {
    shown = ShowCollected(*popups, RewardType::Gold, goldToCollect, EnumCurrencyType::Gold,
                          thenNext([](ShopManager& shop, SharedManager& shared) {
                            // Follows the diamonds' pattern: the field is read at closing time and
                            // emptied before the wallet changes.
                            const int32_t gold = shop.goldToCollect;
                            shop.goldToCollect = 0;
                            shared.SetGold(shared.Gold() + static_cast<float>(gold), kRewardSource, true);
                            ::Orvandel::Log::Info("Subscription claim: " + std::to_string(gold) + " gold");
                          }));
  } else {
    // Only chests are left to show; with none, nothing waits.
    if (!chests.empty()) popups->ShowChestOpen(static_cast<EnumChestType>(chests.back()), {}, callbackFinish, true);
    else callbackFinish.InvokeIfSet();
    // The chest popup was given callbackFinish itself, so this path leaves without the message
    // below about a waiting claim.
    return;
  }
  // Reached by the two currencies. A claim that was not accepted has paid nothing, so its amount
  // is still there for the next call.
  if (!shown) ::Orvandel::Log::Info("ShopManager: a subscription reward waits for the popup before it");
}

::Engine::Routine ShopManager::ShowSubscriptionRewardsWhenClaimGone(::Engine::Delegate<void()> callbackFinish) {
  // Asked anew each frame, together with the popup manager. If that manager disappears, the wait
  // ends instead of going on forever.
  const auto claimInTheWay = [] {
    const VARNPopupManager* popups = VARNPopupManager::Instance();
    return popups && popups->RewardClaimWouldBeDropped();
  };
  while (claimInTheWay()) co_await ::Engine::NextFrame{};
  // Starts over with a fresh look at what waits, which also picks up rewards granted during the
  // wait.
  ShowSubscriptionRewards(callbackFinish);
}

// Finds the subscription type behind the product id, then records and pays it. A product that
// matches no subscription is ignored.
void ShopManager::SubscriptionStarted(const std::string& productId) {
  int32_t type = -1;
  for (const ::Engine::JsonValue& subscription : Subscriptions().Items())
    if (SubscriptionProductId(subscription["itemId"].AsInt()) == productId) type = subscription["itemId"].AsInt();
  // Covers the case where the shop's data has no entry for the product: the basic subscription is
  // still recognised by its product id.
  if (type < 0 && productId == SubscriptionProductId(kBasic)) type = kBasic;
  if (type < 0) return;
  ::Orvandel::Log::Error("ON SUBSCRIPTION SUCCESS");
  // Forgets the last paid day, so the grant below counts one day even when an earlier subscription
  // was already paid today.
  Save().SetIntFromCore(LastDayKey(type), -1);
  // Writes the key that RefreshRewardsKey looks for. It must exist before the grant below, which
  // then replaces its text with the rewards in the current shop data.
  Save().SetStringFromCore(RewardsKey(type), subscriptionForPurchase());
  RefreshSubscriptions().Raise();
  GiveDailyRewardsFromSubscryptions();
  SetPropertiesFromSubscriptions();
}

// Just a log entry. The perks keep their values until SetPropertiesFromSubscriptions next works
// them out.
void ShopManager::SubscriptionEnded(const std::string&) { ::Orvandel::Log::Error("ON SUBSCRIPTION STOPPED"); }

}  // namespace Quenthal
