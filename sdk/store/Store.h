#pragma once
// The plug-in manager's store as the game reaches it: PluginManager::Store.
// InitInapps hands the platform store the products to offer; the desktop has
// no platform store, so the list is logged and kept (the last one handed
// over) for whoever asks. PurchaseSucceeded is raised by the billing bridge
// (by tests on the desktop) once per succeeded purchase. Main thread.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/manager/PluginManager.h"

namespace PM {

// What a succeeded purchase carries besides its product id.
struct PurchaseEventArgs {
  std::string productId;
};

class PluginManager::Store {
 public:
  static void InitInapps(const std::vector<std::string>& productIds);
  // (product id, purchase arguments) of each succeeded purchase.
  static ::Engine::Event<const std::string&, const PurchaseEventArgs&>& PurchaseSucceeded();

  // Raised once the store has restored the player's owned purchases.
  static ::Engine::Event<>& RestorePurchasesSucceeded();
  // Whether a subscription of that product is active, as the store reports
  // it. The desktop has no platform store: its state is what was set here
  // (by tests), none active at start.
  static bool IsSubscriptionActive(const std::string& productId);
  static void SetSubscriptionActive(const std::string& productId, bool active);

  // The list of the last InitInapps, and how many were made in this run.
  static const std::vector<std::string>& InitializedProducts();
  static int InitInappsCount();
  // Forgets both and the active subscriptions (a new run).
  static void Reset();
};

}  // namespace PM
