#pragma once
// The plug-in manager's store as the game reaches it: PluginManager::Store.
// InitInapps hands the platform store the products to offer. The desktop has
// no platform store, so it is a development store: on the frame after
// InitInapps it reports every product initialised, priced from the desktop
// catalogue, and raises InitPurchasesSucceeded; a BuyInapp of such a product
// succeeds on the next frame (a subscription product becomes active and
// starts) and is stored with a purchase token of its own, consumed at once
// when bought as a consumable, owned until consumed otherwise. A product a test sets by hand (SetInappInited) is the test's to
// answer: its purchases are only recorded. Main thread.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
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

  // Whether the store has initialised the product.
  static bool IsInappInited(const std::string& productId);
  // Starts a purchase; its result comes as PurchaseSucceeded or
  // PurchaseFailed. The desktop records the request and answers it on the
  // next frame.
  static void BuyInapp(const std::string& productId, bool isConsumable);
  // Asks for the owned purchases; the answer comes as RestorePurchases-
  // Succeeded or RestorePurchasesFailed. The desktop only counts the ask.
  static void RestoreInapps();
  // The price, a blank and the currency code ("0.00 USD" before the product
  // is initialised); the display text (empty until then); the currency code
  // ("USD" when the store gives none).
  static std::string GetInappPriceWithoutSpecialCharacters(const std::string& productId);
  static std::string GetInappFormattedPrice(const std::string& productId);
  static std::string GetInappCurrencyCode(const std::string& productId);

  // The store's answers.
  static ::Engine::Event<>& RestorePurchasesSucceeded();
  static ::Engine::Event<>& RestorePurchasesFailed();
  static ::Engine::Event<>& InitPurchasesSucceeded();
  static ::Engine::Event<>& InitPurchasesFailed();
  static ::Engine::Event<const std::string&>& PurchaseFailed();
  static ::Engine::Event<const std::string&>& SubscriptionStarted();
  static ::Engine::Event<const std::string&>& SubscriptionEnded();
  // Whether a subscription of that product is active, as the store reports
  // it. The desktop has no platform store: none is active at start; a
  // subscription bought there, or set here (by tests), is.
  static bool IsSubscriptionActive(const std::string& productId);
  static void SetSubscriptionActive(const std::string& productId, bool active);

  // What the desktop store answers, as tests set it: a product initialised
  // with its prices (price text without special characters, display text,
  // currency code).
  struct DesktopPrice {
    std::string priceWithoutSpecialCharacters;
    std::string formattedPrice;
    std::string currencyCode;
  };
  static void SetInappInited(const std::string& productId, DesktopPrice price);

  // What the desktop store knows of a product it was handed: its base price
  // ("4.99", shown as "$4.99"; empty leaves it without a price) and whether
  // it is a subscription, which a purchase starts. The purchase manager
  // fills it when it takes the store's events; without it products have no
  // price and no purchase starts a subscription.
  struct DesktopProduct {
    std::string basePrice;
    bool subscription = false;
  };
  using DesktopCatalogue = std::function<DesktopProduct(const std::string& productId)>;
  static void SetDesktopCatalogue(DesktopCatalogue catalogue);
  // Every BuyInapp asked (product id, consumable), oldest first; how many
  // restores were asked.
  static const std::vector<std::pair<std::string, bool>>& PurchaseRequests();
  static int RestoreRequests();

  // The development store's purchases, oldest first.
  struct StoredPurchase {
    std::string productId;
    std::string purchaseToken;
    bool subscription = false;
    bool consumed = false;
  };
  static const std::vector<StoredPurchase>& StoredPurchases();
  // Consumes the stored purchase of that product and token; false when
  // there is none, or it is a subscription or consumed already.
  static bool ConsumePurchase(const std::string& productId, const std::string& purchaseToken);

  // The list of the last InitInapps, and how many were made in this run.
  static const std::vector<std::string>& InitializedProducts();
  static int InitInappsCount();
  // Forgets all of it (a new run).
  static void Reset();
};

}  // namespace PM
