/*
 * Plays the part of a platform store on the desktop, with its state held in memory in
 * function-level statics. Requests such as InitInapps and BuyInapp are noted in the shared state
 * at once, then answered through Later, which changes the state and raises the events. Products
 * come in two sets: those a test set by hand, which take precedence for prices and whose purchases
 * get no answer, and those the store initialised itself, priced from the catalogue. Two resets
 * exist, the enrolled one and Reset; both bump the generation so that answers still waiting are
 * dropped.
 */
#include "sdk/store/Store.h"

#include <optional>

#include "core/logging/Log.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"

namespace PM {
namespace {

struct StoreState {
  std::vector<std::string> products;
  int initCount = 0;
  std::set<std::string> activeSubscriptions;
  // Products set by hand with their prices; PriceOf and BuyInapp look here first, so an entry here
  // hides the same product in storeInited.
  std::map<std::string, PluginManager::Store::DesktopPrice> inited;
  // Products this store initialised itself after InitInapps.
  std::set<std::string> storeInited;
  std::vector<std::pair<std::string, bool>> purchaseRequests;
  int restoreRequests = 0;
  std::vector<PluginManager::Store::StoredPurchase> stored;
  // Numbers the purchase tokens, raised before use, so the first is desktop-1; it starts over at
  // each reset, together with stored.
  int tokensIssued = 0;
};

StoreState& State() {
  static StoreState state;
  return state;
}

// Held apart from StoreState, so neither reset drops it: the catalogue stays until
// SetDesktopCatalogue replaces it.
PluginManager::Store::DesktopCatalogue& Catalogue() {
  static PluginManager::Store::DesktopCatalogue catalogue;
  return catalogue;
}

// Bumped by every reset, so an answer posted before it never lands after.
int& Generation() {
  static int generation = 0;
  return generation;
}

// The store answers on the next frame, as a platform store answers later;
// with no frame loop running it answers at once.
void Later(std::function<void()> answer) {
  // Without a runtime the answer runs inside the caller, so events are raised before InitInapps or
  // BuyInapp returns.
  auto* runtime = ::Engine::Runtime::Current();
  if (!runtime) {
    answer();
    return;
  }
  // The generation is copied when posting and read afresh when the answer runs: posted at 3 and
  // run after a reset made it 4, the answer does nothing.
  runtime->MainThread().Post([generation = Generation(), answer = std::move(answer)] {
    if (generation == Generation()) answer();
  });
}

// With no catalogue set this gives an empty price and no subscription, since calling an empty
// std::function would throw.
PluginManager::Store::DesktopProduct CatalogueEntry(const std::string& productId) {
  return Catalogue() ? Catalogue()(productId) : PluginManager::Store::DesktopProduct{};
}

// The answer for a product: the one a test set, else the catalogue's for a
// product this store initialised; nullopt for one it does not know.
std::optional<PluginManager::Store::DesktopPrice> PriceOf(const std::string& productId) {
  const auto it = State().inited.find(productId);
  if (it != State().inited.end()) return it->second;
  if (!State().storeInited.contains(productId)) return std::nullopt;
  const std::string base = CatalogueEntry(productId).basePrice;
  if (base.empty()) return std::nullopt;
  // A base of 4.99 gives 4.99 USD without special characters, $4.99 for display, and USD as the
  // code.
  return PluginManager::Store::DesktopPrice{base + " USD", "$" + base, "USD"};
}

// What a test sets the desktop store to answer never reaches the next test.
void EnrolTestAnswers() {
  // The static's initialiser runs once in the process, so the reset is enrolled once however often
  // requests and setters call this.
  static const bool enrolled = [] {
    ::Engine::RunWideState::Enrol([] {
      // products and initCount are left alone here; Reset clears them as well.
      ++Generation();
      State().activeSubscriptions.clear();
      State().inited.clear();
      State().storeInited.clear();
      State().purchaseRequests.clear();
      State().restoreRequests = 0;
      State().stored.clear();
      State().tokensIssued = 0;
    });
    return true;
  }();
  (void)enrolled;
}

}  // namespace

void PluginManager::Store::InitInapps(const std::vector<std::string>& productIds) {
  EnrolTestAnswers();
  State().products = productIds;
  ++State().initCount;
  ::Orvandel::Log::Info([&] {
    std::string list;
    for (const auto& id : productIds) list += (list.empty() ? "" : ", ") + id;
    return "Store: InitInapps with " + std::to_string(productIds.size()) + " products" +
           (list.empty() ? std::string() : ": " + list);
  });
  Later([productIds] {
    // Marked before the event, so a handler that asks for prices or buys finds the products
    // initialised.
    for (const auto& id : productIds) State().storeInited.insert(id);
    ::Orvandel::Log::Info("Store: " + std::to_string(productIds.size()) + " products initialised");
    InitPurchasesSucceeded().Raise();
  });
}

::Engine::Event<const std::string&, const PurchaseEventArgs&>& PluginManager::Store::PurchaseSucceeded() {
  static ::Engine::Event<const std::string&, const PurchaseEventArgs&> event;
  return event;
}

bool PluginManager::Store::IsInappInited(const std::string& productId) {
  return State().inited.contains(productId) || State().storeInited.contains(productId);
}

void PluginManager::Store::BuyInapp(const std::string& productId, bool isConsumable) {
  EnrolTestAnswers();
  // Recorded before any check, so PurchaseRequests also lists purchases that fail or get no
  // answer.
  State().purchaseRequests.emplace_back(productId, isConsumable);
  if (State().inited.contains(productId)) {
    // A product a test set by hand: the test raises its answer.
    ::Orvandel::Log::Info("Store: purchase " + productId + " recorded; its answer is set by hand");
    return;
  }
  ::Orvandel::Log::Info("Store: purchase " + productId);
  Later([productId, isConsumable] {
    // Checked when the answer runs, not when asked, so products initialised between the request
    // and its answer can be bought.
    if (!State().storeInited.contains(productId)) {
      ::Orvandel::Log::Warning("Store: purchase " + productId + " failed; the store has not initialised it");
      PurchaseFailed().Raise(productId);
      return;
    }
    const bool subscription = CatalogueEntry(productId).subscription;
    if (subscription) State().activeSubscriptions.insert(productId);
    // Stored before the events are raised, so a handler of PurchaseSucceeded can find the purchase
    // and its token. A subscription is stored as not consumed even when bought as a consumable.
    State().stored.push_back({productId, "desktop-" + std::to_string(++State().tokensIssued), subscription,
                              isConsumable && !subscription});
    ::Orvandel::Log::Info("Store: purchase " + productId + " succeeded");
    PurchaseSucceeded().Raise(productId, PurchaseEventArgs{productId});
    if (subscription) SubscriptionStarted().Raise(productId);
  });
}

void PluginManager::Store::RestoreInapps() {
  EnrolTestAnswers();
  ++State().restoreRequests;
  ::Orvandel::Log::Info("Store: RestoreInapps asked; the desktop has no store to restore from");
}

std::string PluginManager::Store::GetInappPriceWithoutSpecialCharacters(const std::string& productId) {
  const auto price = PriceOf(productId);
  return price ? price->priceWithoutSpecialCharacters : "0.00 USD";
}

std::string PluginManager::Store::GetInappFormattedPrice(const std::string& productId) {
  const auto price = PriceOf(productId);
  return price ? price->formattedPrice : std::string();
}

std::string PluginManager::Store::GetInappCurrencyCode(const std::string& productId) {
  const auto price = PriceOf(productId);
  return !price || price->currencyCode.empty() ? "USD" : price->currencyCode;
}

void PluginManager::Store::SetDesktopCatalogue(DesktopCatalogue catalogue) { Catalogue() = std::move(catalogue); }

void PluginManager::Store::SetInappInited(const std::string& productId, DesktopPrice price) {
  EnrolTestAnswers();
  State().inited[productId] = std::move(price);
}

const std::vector<std::pair<std::string, bool>>& PluginManager::Store::PurchaseRequests() {
  return State().purchaseRequests;
}

int PluginManager::Store::RestoreRequests() { return State().restoreRequests; }

const std::vector<PluginManager::Store::StoredPurchase>& PluginManager::Store::StoredPurchases() {
  return State().stored;
}

bool PluginManager::Store::ConsumePurchase(const std::string& productId, const std::string& purchaseToken) {
  // The same product can be stored several times, so the token picks the purchase. Tokens do not
  // repeat between resets, so the first match settles the answer.
  for (auto& purchase : State().stored) {
    if (purchase.productId != productId || purchase.purchaseToken != purchaseToken) continue;
    if (purchase.subscription || purchase.consumed) return false;
    purchase.consumed = true;
    ::Orvandel::Log::Info("Store: purchase " + productId + " consumed");
    return true;
  }
  ::Orvandel::Log::Warning("Store: no stored purchase " + productId + " with that token to consume");
  return false;
}

::Engine::Event<>& PluginManager::Store::RestorePurchasesSucceeded() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<>& PluginManager::Store::RestorePurchasesFailed() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<>& PluginManager::Store::InitPurchasesSucceeded() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<>& PluginManager::Store::InitPurchasesFailed() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::Store::PurchaseFailed() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::Store::SubscriptionStarted() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::Store::SubscriptionEnded() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

bool PluginManager::Store::IsSubscriptionActive(const std::string& productId) {
  return State().activeSubscriptions.contains(productId);
}

// Changes the set only; SubscriptionStarted and SubscriptionEnded are not raised.
void PluginManager::Store::SetSubscriptionActive(const std::string& productId, bool active) {
  EnrolTestAnswers();
  if (active) State().activeSubscriptions.insert(productId);
  else State().activeSubscriptions.erase(productId);
}

const std::vector<std::string>& PluginManager::Store::InitializedProducts() { return State().products; }

int PluginManager::Store::InitInappsCount() { return State().initCount; }

void PluginManager::Store::Reset() {
  State() = {};
  ++Generation();
}

}  // namespace PM
