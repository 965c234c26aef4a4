#include "sdk/store/Store.h"

#include "core/logging/Log.h"

namespace PM {
namespace {

struct StoreState {
  std::vector<std::string> products;
  int initCount = 0;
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

const std::vector<std::string>& PluginManager::Store::InitializedProducts() { return State().products; }

int PluginManager::Store::InitInappsCount() { return State().initCount; }

void PluginManager::Store::Reset() { State() = {}; }

}  // namespace PM
