#include "sdk/store/Store.h"

#include "core/logging/Log.h"
#include "engine/core/RunWide.h"

namespace PM {
namespace {

struct StoreState {
  std::vector<std::string> products;
  int initCount = 0;
  std::set<std::string> activeSubscriptions;
  std::map<std::string, PluginManager::Store::DesktopPrice> inited;
  std::vector<std::pair<std::string, bool>> purchaseRequests;
  int restoreRequests = 0;
};

StoreState& State() {
  static StoreState state;
  return state;
}

// What a test sets the desktop store to answer never reaches the next test.
void EnrolTestAnswers() {
  static const bool enrolled = [] {
    ::Engine::RunWideState::Enrol([] {
      State().activeSubscriptions.clear();
      State().inited.clear();
      State().purchaseRequests.clear();
      State().restoreRequests = 0;
    });
    return true;
  }();
  (void)enrolled;
}

}  // namespace

void PluginManager::Store::InitInapps(const std::vector<std::string>& productIds) {
  State().products = productIds;
  ++State().initCount;
  // No platform store on the desktop: the products are only told.
  ::Orvandel::Log::Info([&] {
    std::string list;
    for (const auto& id : productIds) list += (list.empty() ? "" : ", ") + id;
    return "Store: InitInapps with " + std::to_string(productIds.size()) + " products" +
           (list.empty() ? std::string() : ": " + list);
  });
}

::Engine::Event<const std::string&, const PurchaseEventArgs&>& PluginManager::Store::PurchaseSucceeded() {
  static ::Engine::Event<const std::string&, const PurchaseEventArgs&> event;
  return event;
}

bool PluginManager::Store::IsInappInited(const std::string& productId) { return State().inited.contains(productId); }

void PluginManager::Store::BuyInapp(const std::string& productId, bool isConsumable) {
  EnrolTestAnswers();
  State().purchaseRequests.emplace_back(productId, isConsumable);
  ::Orvandel::Log::Info("Store: BuyInapp " + productId + " asked; the desktop has no store to buy from");
}

void PluginManager::Store::RestoreInapps() {
  EnrolTestAnswers();
  ++State().restoreRequests;
  ::Orvandel::Log::Info("Store: RestoreInapps asked; the desktop has no store to restore from");
}

std::string PluginManager::Store::GetInappPriceWithoutSpecialCharacters(const std::string& productId) {
  const auto it = State().inited.find(productId);
  return it == State().inited.end() ? "0.00 USD" : it->second.priceWithoutSpecialCharacters;
}

std::string PluginManager::Store::GetInappFormattedPrice(const std::string& productId) {
  const auto it = State().inited.find(productId);
  return it == State().inited.end() ? std::string() : it->second.formattedPrice;
}

std::string PluginManager::Store::GetInappCurrencyCode(const std::string& productId) {
  const auto it = State().inited.find(productId);
  return it == State().inited.end() || it->second.currencyCode.empty() ? "USD" : it->second.currencyCode;
}

void PluginManager::Store::SetInappInited(const std::string& productId, DesktopPrice price) {
  EnrolTestAnswers();
  State().inited[productId] = std::move(price);
}

const std::vector<std::pair<std::string, bool>>& PluginManager::Store::PurchaseRequests() {
  return State().purchaseRequests;
}

int PluginManager::Store::RestoreRequests() { return State().restoreRequests; }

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

void PluginManager::Store::SetSubscriptionActive(const std::string& productId, bool active) {
  EnrolTestAnswers();
  if (active) State().activeSubscriptions.insert(productId);
  else State().activeSubscriptions.erase(productId);
}

const std::vector<std::string>& PluginManager::Store::InitializedProducts() { return State().products; }

int PluginManager::Store::InitInappsCount() { return State().initCount; }

void PluginManager::Store::Reset() { State() = {}; }

}  // namespace PM
