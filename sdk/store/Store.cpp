#include "sdk/store/Store.h"

#include "core/logging/Log.h"
#include "engine/core/RunWide.h"

namespace PM {
namespace {

struct StoreState {
  std::vector<std::string> products;
  int initCount = 0;
  std::set<std::string> activeSubscriptions;
};

StoreState& State() {
  static StoreState state;
  return state;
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

::Engine::Event<>& PluginManager::Store::RestorePurchasesSucceeded() {
  static ::Engine::Event<> event;
  return event;
}

bool PluginManager::Store::IsSubscriptionActive(const std::string& productId) {
  return State().activeSubscriptions.contains(productId);
}

void PluginManager::Store::SetSubscriptionActive(const std::string& productId, bool active) {
  // A test's subscriptions never reach the next test.
  static const bool enrolled = [] {
    ::Engine::RunWideState::Enrol([] { State().activeSubscriptions.clear(); });
    return true;
  }();
  (void)enrolled;
  if (active) State().activeSubscriptions.insert(productId);
  else State().activeSubscriptions.erase(productId);
}

const std::vector<std::string>& PluginManager::Store::InitializedProducts() { return State().products; }

int PluginManager::Store::InitInappsCount() { return State().initCount; }

void PluginManager::Store::Reset() { State() = {}; }

}  // namespace PM
