/*
 * Carries a real-money purchase from the request to the saved reward, and answers price questions
 * for the shop's cards. BuyIAP only starts a purchase; the answer arrives through the store's
 * static events, which Subscribe ties to this object, so InitInApps has to run before an answer
 * can be handled. A success passes through OnPurchaseSucceeded, HandlePurchaseSucceded and
 * HandleIAPReward to GrantReward, which finds the table that knows the product id and runs the
 * grant for that kind. Saves asked for on the way are held back and written once the grant is
 * over. A price the store can't give yet leaves the card's PriceUpdate subscribed until the
 * products load.
 */
#include "screens/shop/IAPManager.h"

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/EnumRewardSource.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/Guarded.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Mathf.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/social/MailboxManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Store = PM::PluginManager::Store;

constexpr float kRestoreToastSeconds = 2.5f;
constexpr const char* kRestoreToastKey = "ID_RESTORE_PURCHASES_SUCCESS";

// A lookup that leaves the table as it is: a missing key gives the empty text, where operator[]
// would have added an entry.
template <class K>
std::string IdIn(const std::map<K, std::string>& table, K key) {
  const auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}

// Null means the id is not of this kind, which lets callers try one table after another. The
// pointer leads into the table itself, so it holds only while that entry stays there.
template <class K>
const K* KindIn(const std::map<std::string, K>& table, const std::string& productId) {
  const auto it = table.find(productId);
  return it == table.end() ? nullptr : &it->second;
}

ExponeaManager* Analytics() { return ExponeaManager::Instance(); }

std::string RewardSource() { return std::string(EnumName(EnumRewardSource::INAPP)); }

// What the payment report says besides its type and product.
struct PaymentFacts {
  std::string baseCost;
  std::string price;
  std::string currency;
};

// The base cost is found by the enumerator's name, the price and currency by the product id. A
// grant gathers them once and uses the same base cost for its report and its VIP points.
PaymentFacts FactsOf(std::string_view name, const std::string& productId) {
  return {SharedManager::GetBaseCost(std::string(name)), Store::GetInappPriceWithoutSpecialCharacters(productId),
          Store::GetInappCurrencyCode(productId)};
}

// Without an analytics manager the report is dropped and the grant goes on; a reward never depends
// on its report.
void ReportPayment(const char* type, std::string_view name, const PaymentFacts& facts, const std::string& source) {
  if (ExponeaManager* analytics = Analytics())
    analytics->OnPayment(type, std::string(name), facts.baseCost, facts.price, facts.currency, source);
}

// The shop's opening cause when it was opened over the hub, else empty.
std::string ShopCause() {
  const ShopPopupController* shop = ShopPopupController::Instance();
  if (!shop || shop->currentPopupLocation != EnumShopLocation::MainMenu) return {};
  return std::string(EnumName(shop->cause));
}

// Points follow the base cost, not the price the store displays, so the player's currency plays no
// part in them.
void AddVipPoints(const std::string& baseCost) {
  if (VipManager* vip = VipManager::Instance()) vip->AddVipPoints(vip->GetVipPointsFromPrice(baseCost));
}

void CheckoutDone(const std::string& productId) { IAPManager::CheckoutBuySuccess.IfPresent(productId); }

void HideLoadingIndicator() {
  if (SharedManager* shared = SharedManager::Instance()) shared->ToggleLoadingIndicator(false);
}

void SaveGame() { VARNSaveLoadManager::Instance().Save(); }

// The saves a grant asks for on its way (the wallet's, the VIP points', the
// offer's) wait while this lives; its owner then saves once.
class SavesAsOne {
 public:
  SavesAsOne() { VARNSaveLoadManager::Instance().SetSave_Lock(true); }
  // Runs on every way out of the scope, an exception included, so a failing grant can't leave
  // saving locked.
  ~SavesAsOne() { VARNSaveLoadManager::Instance().SetSave_Lock(false); }
  // A copy would release the lock a second time, while the first owner still counts on it.
  SavesAsOne(const SavesAsOne&) = delete;
  SavesAsOne& operator=(const SavesAsOne&) = delete;
};

// The desktop store's catalogue: each product's base price, the same one
// the payment report and the VIP points read, and which is the subscription.
Store::DesktopProduct DesktopProductOf(const std::string& productId) {
  std::string_view name;
  bool subscription = false;
  if (const auto* pack = KindIn(StoreProductIds::DiamondsReversed, productId)) name = EnumName(*pack);
  else if (const auto* offer = KindIn(StoreProductIds::OffersReversed, productId)) name = EnumName(*offer);
  else if (const auto* type = KindIn(StoreProductIds::SubscriptionReversed, productId)) {
    // The subscription, ruby and event-currency tables hold plain numbers, which are cast back to
    // their enum to get the name the base cost is filed under.
    name = EnumName(static_cast<EnumSubscriptionTypes>(*type));
    subscription = true;
  } else if (const auto* rubies = KindIn(StoreProductIds::RubiesReversed, productId))
    name = EnumName(static_cast<EnumRubiesPackTypes>(*rubies));
  else if (const auto* currency = KindIn(StoreProductIds::EventCurrencyReversed, productId))
    name = EnumName(static_cast<EnumEventCurrencyPackTypes>(*currency));
  // An id found in no table gives a default product instead of a cost looked up under an empty
  // name.
  if (name.empty()) return {};
  return {SharedManager::GetBaseCost(std::string(name)), subscription};
}

}  // namespace

// ===== [Price updates] =====

::Engine::Delegate<void()> IAPManager::PriceUpdate::Handler() {
  // Built afresh on each use. Add, Remove and Contains must all take it from here, or they would
  // speak of different subscriptions.
  return ::Engine::Delegate<void()>::Bind(this, &PriceUpdate::OnProductsInitialised);
}

bool IAPManager::PriceUpdate::IsWaiting() const {
  // The handler's identity is (this, method); building it changes nothing.
  return Store::InitPurchasesSucceeded().Contains(const_cast<PriceUpdate*>(this)->Handler());
}

void IAPManager::PriceUpdate::Wait() {
  if (!IsWaiting()) Store::InitPurchasesSucceeded().Add(Handler());
}

// Called without asking first whether anything waits: the destructor does so, and so does each
// price that is found.
void IAPManager::PriceUpdate::Drop() { Store::InitPurchasesSucceeded().Remove(Handler()); }

void IAPManager::PriceUpdate::OnProductsInitialised() {
  // Dropped before the call: the card may ask again, or go, inside it.
  Drop();
  // The callback runs from a local copy, because it may set another callback or destroy this
  // object while it runs. For the same reason no member is touched after the call.
  const ::Engine::Delegate<void()> update = updatePrice_;
  update.InvokeIfSet();
}

// ===== [Life cycle and the store's events] =====

IAPManager::~IAPManager() = default;

// Subscribe(false) covers only the handlers InitInApps added. The toast handler is added by
// RestorePurchases on its own, so it has to be removed on its own; left behind, it would be called
// on a destroyed manager.
void IAPManager::OnDestroy() {
  Subscribe(false);
  Store::RestorePurchasesSucceeded().Remove(
      ::Engine::Delegate<void()>::Bind(this, &IAPManager::OnAskedRestoreSucceeded));
}

// One list serves both directions, so a handler added here is also taken off in OnDestroy. A new
// store event belongs in this list.
void IAPManager::Subscribe(bool subscribe) {
  using Plain = ::Engine::Delegate<void()>;
  using WithId = ::Engine::Delegate<void(const std::string&)>;
  using Succeeded = ::Engine::Delegate<void(const std::string&, const PM::PurchaseEventArgs&)>;
  const auto bind = [subscribe](auto& event, auto handler) {
    // Removed first, so a second subscription never doubles a handler.
    event.Remove(handler);
    if (subscribe) event.Add(std::move(handler));
  };
  bind(Store::RestorePurchasesSucceeded(), Plain::Bind(this, &IAPManager::OnRestoreSucceeded));
  bind(Store::RestorePurchasesFailed(), Plain::Bind(this, &IAPManager::OnRestoreFailed));
  bind(Store::InitPurchasesSucceeded(), Plain::Bind(this, &IAPManager::OnInitSucceeded));
  bind(Store::InitPurchasesFailed(), Plain::Bind(this, &IAPManager::OnInitFailed));
  bind(Store::PurchaseSucceeded(), Succeeded::Bind(this, &IAPManager::OnPurchaseSucceeded));
  bind(Store::PurchaseFailed(), WithId::Bind(this, &IAPManager::OnPurchaseFailed));
  bind(Store::SubscriptionStarted(), WithId::Bind(this, &IAPManager::OnSubscriptionStarted));
  bind(Store::SubscriptionEnded(), WithId::Bind(this, &IAPManager::OnSubscriptionEnded));
  // Not withdrawn when unsubscribing: the function is a free one that reads static tables and
  // needs no live manager.
  if (subscribe) Store::SetDesktopCatalogue(&DesktopProductOf);
}

// From here on restorePurchasesFinished() is true, even before a store has answered. A real answer
// that comes later still sets or clears the success through its own handler.
void IAPManager::InitInApps() {
  Subscribe(true);
  // Debt: the desktop store never answers a restore; it counts as answered
  // and not succeeded, so nothing waits on it for ever.
  OnRestorePurchasesFinished(false);
}

// Two sources count: the store's word, kept in the member, and the flag in the save.
// ClearReadiness resets only the member, so a stored flag keeps this true.
bool IAPManager::restorePurchasesSucceeded() const {
  return _restorePurchasesSucceeded ||
         VARNSaveLoadManager::Instance().GetBoolFromCore(Zuli2Social::MailboxManager::RestoredPurchasesFlag, false);
}

void IAPManager::RestorePurchases() {
  Store::RestoreInapps();
  // A second handler on an event Subscribe already listens to: OnRestoreSucceeded records the
  // result, this one only tells the player. The Contains check keeps two asks in a row from
  // showing two toasts.
  const auto toast = ::Engine::Delegate<void()>::Bind(this, &IAPManager::OnAskedRestoreSucceeded);
  if (!Store::RestorePurchasesSucceeded().Contains(toast)) Store::RestorePurchasesSucceeded().Add(toast);
}

void IAPManager::OnAskedRestoreSucceeded() {
  // One toast per ask.
  Store::RestorePurchasesSucceeded().Remove(
      ::Engine::Delegate<void()>::Bind(this, &IAPManager::OnAskedRestoreSucceeded));
  // In any other scene the restore still counts but shows nothing, and the toast is not kept for
  // later, since its handler is already gone.
  if (VARNScenesManager::IsCurrentScene(SharedManager::HubSceneName))
    SharedManager::ShowMessage(VARNPopupManager::Localized(kRestoreToastKey), kRestoreToastSeconds);
}

// The second half of buying a subscription: GrantReward only reports the payment, and this event
// passes the product on to the shop manager.
void IAPManager::SubscriptionStarted(const std::string& productId) {
  if (ShopManager* shop = ShopManager::Instance()) shop->SubscriptionStarted(productId);
}

void IAPManager::SubscriptionEnded(const std::string& productId) {
  if (ShopManager* shop = ShopManager::Instance()) shop->SubscriptionEnded(productId);
}

// ===== [Products and prices] =====

std::string IAPManager::ProductId(EnumSpecialOffers value) { return IdIn(IAPMapOffers, value); }
std::string IAPManager::ProductId(EnumDiamondPackTypes value) { return IdIn(IAPMapDiamonds, value); }
// This table and the two for rubies and event currency are keyed by number, hence the casts;
// offers and diamond packs are keyed by the enum itself.
std::string IAPManager::ProductId(EnumSubscriptionTypes value) {
  return IdIn(IAPMapSubscription, static_cast<int32_t>(value));
}
std::string IAPManager::ProductId(EnumRubiesPackTypes value) { return IdIn(IAPMapRubies, static_cast<int32_t>(value)); }
std::string IAPManager::ProductId(EnumEventCurrencyPackTypes value) {
  return IdIn(IAPMapEventCurrency, static_cast<int32_t>(value));
}

// The amounts are fixed here, unlike the diamond packs', which come from the shop data. Any value
// outside the four cases gives 5, so a pack added to the enum needs its own case.
int32_t IAPManager::RubiesInPack(EnumRubiesPackTypes value) {
  switch (value) {
    case EnumRubiesPackTypes::smallRubies: return 10;
    case EnumRubiesPackTypes::mediumRubies: return 20;
    case EnumRubiesPackTypes::largeRubies: return 100;
    case EnumRubiesPackTypes::monstrousRubies: return 200;
  }
  return 5;
}

// Returns whatever the store has at this moment and waits for nothing; a card that must refresh
// later uses GetFormattedPrice.
std::string IAPManager::GetPrice(EnumSpecialOffers value) {
  return Store::GetInappPriceWithoutSpecialCharacters(ProductId(value));
}
std::string IAPManager::GetPrice(EnumDiamondPackTypes value) {
  return Store::GetInappPriceWithoutSpecialCharacters(ProductId(value));
}
std::string IAPManager::GetPrice(EnumSubscriptionTypes value) {
  return Store::GetInappPriceWithoutSpecialCharacters(ProductId(value));
}
std::string IAPManager::GetPrice(EnumRubiesPackTypes value) {
  return Store::GetInappPriceWithoutSpecialCharacters(ProductId(value));
}
std::string IAPManager::GetPrice(EnumEventCurrencyPackTypes value) {
  return Store::GetInappPriceWithoutSpecialCharacters(ProductId(value));
}

// The whole text is compared, so "0.00" counts as missing while "0.99" is a price.
bool IAPManager::IsMissingPrice(std::string_view text) {
  return text.empty() || text == "0" || text == "$" || text == "0.00" || text == "0.00 USD";
}

namespace {

// A card that gets "$" shows the empty text and waits. When the products load, its callback asks
// again; if the store now says "$4.99", that is returned and the wait is over. If the text is
// still unusable, Wait subscribes anew, which works because OnProductsInitialised dropped the old
// subscription before the callback.
std::string FormattedOrWait(const std::string& productId, IAPManager::PriceUpdate& updatePrice) {
  std::string text = Store::GetInappFormattedPrice(productId);
  if (IAPManager::IsMissingPrice(text)) {
    updatePrice.Wait();
    return {};
  }
  // A card may find its price by asking again for its own reasons while it still waits; dropping
  // here spares it a needless call later.
  updatePrice.Drop();
  return text;
}

}  // namespace

std::string IAPManager::GetFormattedPrice(EnumSpecialOffers value, PriceUpdate& updatePrice) {
  return FormattedOrWait(ProductId(value), updatePrice);
}
std::string IAPManager::GetFormattedPrice(EnumDiamondPackTypes value, PriceUpdate& updatePrice) {
  return FormattedOrWait(ProductId(value), updatePrice);
}
std::string IAPManager::GetFormattedPrice(EnumSubscriptionTypes value, PriceUpdate& updatePrice) {
  return FormattedOrWait(ProductId(value), updatePrice);
}
std::string IAPManager::GetFormattedPrice(EnumRubiesPackTypes value, PriceUpdate& updatePrice) {
  return FormattedOrWait(ProductId(value), updatePrice);
}
std::string IAPManager::GetFormattedPrice(EnumEventCurrencyPackTypes value, PriceUpdate& updatePrice) {
  return FormattedOrWait(ProductId(value), updatePrice);
}

// ===== [Purchases] =====

void IAPManager::BuyIAP(const std::string& productId, bool isConsumable, ::Engine::Delegate<void(bool)> callback) {
  // The callback hears only that nothing started: it gets false on the two refusals below and is
  // not called or kept for a purchase that did start. Code that needs the outcome must follow the
  // store's events.
  SharedManager* shared = SharedManager::Instance();
  if (!Store::IsInappInited(productId)) {
    ::Orvandel::Log::Warning("IAPManager: the store has not initialised \"" + productId + "\"; no purchase starts");
    callback.InvokeIfSet(false);
    if (shared) shared->ToggleLoadingIndicator(false);
    return;
  }
  ::Orvandel::Log::Info([&] { return "IAPManager: purchase of " + productId + " started"; });
  // Shown before the store is asked. Should the answer come while BuyInapp is still running, its
  // handler hides an indicator that is already up; the other order would show it after the answer
  // and leave it there.
  if (shared) shared->ToggleLoadingIndicator(true, true);
  // A store that fails to start the purchase will never answer it: the indicator goes now.
  if (!::Engine::Guarded("IAPManager: the store's BuyInapp", [&] { Store::BuyInapp(productId, isConsumable); })) {
    callback.InvokeIfSet(false);
    if (shared) shared->ToggleLoadingIndicator(false);
  }
}

// An event whose arguments name no product is accepted on productId alone; only two different
// names are refused. A refused success is not counted as a purchase either, but the indicator
// still goes, as the store has answered.
void IAPManager::OnPurchaseSucceeded(const std::string& productId, const PM::PurchaseEventArgs& args) {
  // The store names the product twice; a success that disagrees with itself grants nothing.
  if (!args.productId.empty() && args.productId != productId) {
    ::Orvandel::Log::Error("IAPManager: a purchase success for \"" + productId + "\" carries the product \"" +
                           args.productId + "\"; nothing granted");
    HideLoadingIndicator();
    return;
  }
  HandlePurchaseSucceded(productId);
}

void IAPManager::HandlePurchaseSucceded(const std::string& productId) {
  ::Orvandel::Log::Info([&] { return "IAPManager: purchase of " + productId + " succeeded"; });
  {
    // The inner braces matter: the lock must be gone before SaveGame below, or that save would be
    // held back too.
    const SavesAsOne saves;
    // Counted before the grant and whatever its outcome, so a subscription, which grants nothing
    // at this point, is counted as well.
    if (SharedManager* shared = SharedManager::Instance()) shared->SetallPurchases(shared->allPurchases() + 1);
    HandleIAPReward(productId);
    PM::PluginManager::BlockAdsAfterBuyingInapp();
    HideLoadingIndicator();
  }
  // Saves even when the grant gave nothing, because the purchase count has changed.
  SaveGame();
}

void IAPManager::HandleIAPReward(const std::string& productId) {
  // A grant that throws half-way may have changed the wallet already: it is saved too.
  bool granted = true;
  {
    // Guarded keeps an exception from leaving this method, so the caller still blocks ads, hides
    // the indicator and saves. The assignment to granted is skipped by a throw, which leaves it
    // true and leads to the save below; a plain false from GrantReward skips that save.
    const SavesAsOne saves;
    ::Engine::Guarded("IAPManager: a purchase's grant", [&] { granted = GrantReward(productId); });
  }
  if (granted) SaveGame();
}

// The tables are tried in order and the first match ends the search, so one purchase runs one
// grant at most. The result tells HandleIAPReward whether there is something to save.
bool IAPManager::GrantReward(const std::string& productId) {
  if (const auto* pack = KindIn(IAPMapDiamondsReversed, productId)) {
    GrantDiamondPack(*pack);
    return true;
  }
  if (const auto* offer = KindIn(IAPMapOffersReversed, productId)) {
    GrantSpecialOffer(*offer);
    return true;
  }
  if (const auto* subscription = KindIn(IAPMapSubscriptionReversed, productId)) {
    const std::string_view name = EnumName(static_cast<EnumSubscriptionTypes>(*subscription));
    ReportPayment("Subscription", name, FactsOf(name, productId), "shop_popup");
    // Its rewards come with the store's subscription-started event.
    ::Orvandel::Log::Info([&] { return "IAPManager: " + productId + " reported; it grants when it starts"; });
    // False although the product is known: only a report went out, and the player's state is
    // unchanged.
    return false;
  }
  if (const auto* rubies = KindIn(IAPMapRubiesReversed, productId)) {
    GrantRubies(static_cast<EnumRubiesPackTypes>(*rubies));
    return true;
  }
  if (const auto* currency = KindIn(IAPMapEventCurrencyReversed, productId)) {
    GrantEventCurrency(static_cast<EnumEventCurrencyPackTypes>(*currency));
    return true;
  }
  ::Orvandel::Log::Warning("IAPManager: \"" + productId + "\" is no product of the game; nothing granted");
  return false;
}

void IAPManager::GrantDiamondPack(EnumDiamondPackTypes pack) {
  const std::string_view name = EnumName(pack);
  const std::string productId = ProductId(pack);
  const PaymentFacts facts = FactsOf(name, productId);
  // Reported before the pack is looked up, so a payment is on record even if the shop data can't
  // say what it buys.
  ReportPayment("Diamonds", name, facts, ShopCause());

  // The order of the enum decides: each pack declared after biggerWhale is a double offer. An
  // ordinary pack added behind it would be sought in the wrong section of the shop data.
  const bool doubleOffer = static_cast<int32_t>(pack) > static_cast<int32_t>(EnumDiamondPackTypes::biggerWhale);
  if (doubleOffer) {
    if (ExponeaManager* analytics = Analytics())
      analytics->OnOfferInteraction("NewSpecialOfferPopup", "Buy", "DiamondPack", pack);
  }
  // Missing data, a missing section and a missing pack all end as a null member, so the single
  // check below covers the three.
  const ::Engine::JsonValue* data = ShopManager::ShopData();
  const ::Engine::JsonValue* section = data ? data->Find(doubleOffer ? "doubleOfferDiamondPacks" : "diamondPacks")
                                            : nullptr;
  // The key is the enumerator's name, so renaming a pack in the code means renaming it in the shop
  // data as well.
  const ::Engine::JsonValue* member = section ? section->Find(name) : nullptr;
  if (!member) {
    ::Orvandel::Log::Error("IAPManager: the shop data holds no diamond pack " + std::string(name) + " to grant for " +
                           productId);
  } else {
    const int32_t quantity = (*member)["quantityDiamondsInPack"].AsInt();
    if (ShopManager* shop = ShopManager::Instance())
      shop->spenderValue = shop->spenderValue + (*member)["spenderValue"].AsInt();
    // Worked out before AddVipPoints at the end, so the points this purchase earns can't count
    // towards its own bonus.
    const int32_t diamonds = ShopManager::DiamondsWithVipBonus(quantity);
    if (SharedManager* shared = SharedManager::Instance()) {
      // Widened before the addition, as the sum may pass the 32-bit limit of 2,147,483,647: a
      // wallet of 2,147,483,000 plus 1,200 makes 2,147,484,200.
      shared->SetDiamonds(int64_t{shared->Diamonds()} + diamonds, RewardSource(), true);
      ::Orvandel::Log::Info([&] {
        return "IAPManager: " + productId + " granted " + std::to_string(diamonds) + " diamonds; wallet " +
               std::to_string(shared->Diamonds()) + " diamonds";
      });
    } else {
      ::Orvandel::Log::Error("IAPManager: no game state to grant the diamonds of " + productId + " to");
    }
  }
  // Outside the branches above on purpose to note: the payment has been made by now, so the VIP
  // points and the checkout's step follow whichever branch ran.
  AddVipPoints(facts.baseCost);
  CheckoutDone(productId);
}

void IAPManager::GrantSpecialOffer(EnumSpecialOffers offer) {
  const std::string_view name = EnumName(offer);
  const std::string productId = ProductId(offer);
  const PaymentFacts facts = FactsOf(name, productId);
  ReportPayment("SpecialOffer", name, facts, ShopCause());

  float cost = 0;
  // A base cost that is no number counts as 0, whatever the failed parse may have left in the
  // variable; the offer itself is granted all the same.
  if (!VARNUtils::TryParseFloat(facts.baseCost, cost)) cost = 0;
  if (ShopManager* shop = ShopManager::Instance()) {
    // The cost goes in first, so it is in place when SpecialOfferBought runs.
    shop->SetNewCostValue(::Engine::Mathf::ToInt(cost));
    shop->SpecialOfferBought(offer);
    ::Orvandel::Log::Info([&] { return "IAPManager: " + productId + " granted the offer " + std::string(name); });
  } else {
    ::Orvandel::Log::Error("IAPManager: no shop to grant the offer of " + productId);
  }
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  // Judged by the popup queue after the grant: with the offer's popup still queued the purchase is
  // put down to it, otherwise, or without a popup manager, to the shop.
  const char* location = popups && popups->FindInQueue(EnumPopup::NewSpecialOffer) ? "NewSpecialOfferPopup" : "Shop";
  if (ExponeaManager* analytics = Analytics()) analytics->OnOfferInteraction(location, "Buy", "SpecialOffer", offer);
  AddVipPoints(facts.baseCost);
  CheckoutDone(productId);
}

void IAPManager::GrantRubies(EnumRubiesPackTypes pack) {
  const std::string_view name = EnumName(pack);
  const std::string productId = ProductId(pack);
  const PaymentFacts facts = FactsOf(name, productId);
  const int32_t rubies = RubiesInPack(pack);
  if (SharedManager* shared = SharedManager::Instance()) {
    // Neither the shop data nor a VIP bonus has a part here: a wallet of 30 rubies and a
    // mediumRubies pack make 30 + 20 = 50.
    shared->SetRubies(shared->Rubies() + rubies, RewardSource(), true);
    ::Orvandel::Log::Info(
        [&] { return "IAPManager: " + productId + " granted " + std::to_string(rubies) + " rubies"; });
  } else {
    ::Orvandel::Log::Error("IAPManager: no game state to grant the rubies of " + productId + " to");
  }
  AddVipPoints(facts.baseCost);
  CheckoutDone(productId);
  ReportPayment("Rubies", name, facts, ShopCause());
}

// SetItems gets the pack and does the granting, so no amount appears here. This method adds only
// the log line and a report with an empty source; it gives no VIP points and doesn't call the
// checkout's step.
void IAPManager::GrantEventCurrency(EnumEventCurrencyPackTypes pack) {
  const std::string_view name = EnumName(pack);
  const std::string productId = ProductId(pack);
  // Granted whichever popup is in front, or with the shop closed: the store can answer late.
  EventCurrencyShopPopupController::SetItems(pack);
  ::Orvandel::Log::Info([&] { return "IAPManager: " + productId + " granted through the event-currency shop"; });
  ReportPayment("EventCurrency", name, FactsOf(name, productId), "");
}

void IAPManager::HandlePurchaseFailed(const std::string& productId) {
  ::Orvandel::Log::Info([&] { return "IAPManager: purchase of " + productId + " failed"; });
  // Shared by the five tables below, so a failure is reported under the same type names as a
  // success.
  const auto report = [&productId](const char* type, std::string_view name) {
    const PaymentFacts facts = FactsOf(name, productId);
    if (ExponeaManager* analytics = Analytics())
      analytics->OnPayment_Failed(type, std::string(name), facts.baseCost, facts.price, facts.currency);
  };
  // These checks don't return on a match, unlike those in GrantReward, because the indicator must
  // be hidden and the game saved in every case. An id found in no table sends no report but still
  // reaches both steps.
  if (const auto* pack = KindIn(IAPMapDiamondsReversed, productId)) report("Diamonds", EnumName(*pack));
  if (const auto* offer = KindIn(IAPMapOffersReversed, productId)) report("SpecialOffer", EnumName(*offer));
  if (const auto* subscription = KindIn(IAPMapSubscriptionReversed, productId))
    report("Subscription", EnumName(static_cast<EnumSubscriptionTypes>(*subscription)));
  if (const auto* rubies = KindIn(IAPMapRubiesReversed, productId))
    report("Rubies", EnumName(static_cast<EnumRubiesPackTypes>(*rubies)));
  if (const auto* currency = KindIn(IAPMapEventCurrencyReversed, productId))
    report("EventCurrency", EnumName(static_cast<EnumEventCurrencyPackTypes>(*currency)));
  HideLoadingIndicator();
  SaveGame();
}

}  // namespace Quenthal
