// The economy, shop and ad events of the analytics layer: currency and item
// gains, real-money and in-game payments, the shop, offers, chests and
// finished rewarded videos. Each operation builds a fresh property map in
// the order the dashboards read it and ends in TrackEvent.

#include "config/analytics/ExponeaManager.h"

#include "config/analytics/ShopEnums.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/TextCase.h"
#include "state/SharedManager.h"

namespace Quenthal {

// ===== [Economy, shop and ad events] =====

void ExponeaManager::OnReward(const std::string& type, const std::string& name,
                              const std::optional<std::string>& rarity, int64_t amount, const std::string& source,
                              bool isBought) {
  // A gain reported by the game state comes in through rewardEntry_, which passes isBought as
  // false, so only a direct caller can mark a reward as bought.
  PropertyMap properties{{"type", type},     {"name", name},     {"rarity", rarity},
                         {"amount", amount}, {"source", source}, {"isBought", isBought}};
  // The source arrives as text, so the match is exact and case-sensitive against the enum's member
  // name; any other spelling sends the reward without the fight count. The count is only read
  // here, with 0 for a device that has none stored, so a fight is included only if it was counted
  // before this call.
  if (source == EnumName(EnumRewardSource::OfflineTraining))
    properties.Set("offlineGamesPlayed", Engine::PlayerPrefs::GetInt(OfflineGamesPlayedKey, 0));
  TrackEvent("reward", properties);
}

// Cost, amount and currency are passed on as the caller's text, with no parsing, rounding or
// conversion here.
void ExponeaManager::OnPayment(const std::string& type, const std::string& productId, const std::string& base_cost,
                               const std::string& gross_amount, const std::string& currency,
                               const std::string& source) {
  TrackEvent("payment", {{"type", type},
                         {"productId", productId},
                         {"base_cost", base_cost},
                         {"gross_amount", gross_amount},
                         {"currency", currency},
                         {"source", source}});
}

void ExponeaManager::OnPayment_Failed(const std::string& type, const std::string& productId,
                                      const std::string& base_cost, const std::string& gross_amount,
                                      const std::string& currency) {
  // Same keys as "payment" except for the source, which a failed purchase does not carry.
  TrackEvent("payment_failed", {{"type", type},
                                {"productId", productId},
                                {"base_cost", base_cost},
                                {"gross_amount", gross_amount},
                                {"currency", currency}});
}

// Works in two steps on one map. A price of 50 in Diamonds sends "gems_payment" with four
// properties, then "virtual_payment" with the same four plus currency "gems". A currency without a
// case of its own sends only the second event.
void ExponeaManager::OnVirtualPayment(const std::string& purchased_item, int32_t price, const std::string& cause,
                                      int32_t amount, EnumCurrencyType currency) {
  // Only the price decides: an amount of 0 with a price of 50 is still reported.
  if (price == 0) return;
  PropertyMap properties{{"purchased_item", purchased_item}, {"price", price}, {"cause", cause}, {"amount", amount}};
  // The per-currency events go out before the currency is named in the map.
  switch (currency) {
    case EnumCurrencyType::Rubies:
      // TrackEvent reads the map only during the call, so the same map can be extended afterwards
      // for the second event.
      TrackEvent("rubies_payment", properties);
      properties.Set("currency", "Rubies");
      break;
    case EnumCurrencyType::Diamonds:
      TrackEvent("gems_payment", properties);
      // The reported text differs from the member name Diamonds, so this case cannot be folded
      // into the default branch without changing the event's data.
      properties.Set("currency", "gems");
      break;
    default: properties.Set("currency", EnumName(currency)); break;
  }
  TrackEvent("virtual_payment", properties);
}

void ExponeaManager::OnShopOpen(const std::string& cause) {
  // Invariant rules, so the device's language never changes the reported text.
  TrackEvent("shop_opened", {{"cause", Engine::ToLowerInvariant(cause)}});
}

void ExponeaManager::OnShopItemClicked(const std::string& id, const std::string& price, const std::string& currency,
                                       const std::string& location) {
  // The price is text here, whereas "virtual_payment" sends a number under the same key.
  TrackEvent("shop_item_clicked", {{"id", id}, {"price", price}, {"currency", currency}, {"location", location}});
}

namespace {
// Shared by both overloads so that their events keep the same keys and order. The offer's name is
// both a reported property and the key of the price lookup, so renaming an enum member affects
// both.
PropertyMap OfferInteraction(const std::string& source, const std::string& interactionType,
                             const std::string& offerType, std::string_view offerName) {
  return {{"source", source},
          {"interactionType", interactionType},
          {"offerType", offerType},
          {"offerName", offerName},
          {"base_cost", SharedManager::GetBaseCost(std::string(offerName))}};
}
}  // namespace

void ExponeaManager::OnOfferInteraction(const std::string& source, const std::string& interactionType,
                                        const std::string& offerType, EnumSpecialOffers offerName) {
  // The event does not say which enum the name came from; only the caller's offerType can tell the
  // two kinds apart.
  TrackEvent("offer_interaction", OfferInteraction(source, interactionType, offerType, EnumName(offerName)));
}

void ExponeaManager::OnOfferInteraction(const std::string& source, const std::string& interactionType,
                                        const std::string& offerType, EnumDiamondPackTypes offerName) {
  TrackEvent("offer_interaction", OfferInteraction(source, interactionType, offerType, EnumName(offerName)));
}

void ExponeaManager::OnChestInteraction(const std::string& action_type, const std::string& chest_type,
                                        bool used_speedup, int32_t gems_speedup_used, int32_t ad_speedups_used,
                                        int32_t item_count, int32_t coins_count, int32_t gems_count) {
  PropertyMap properties{{"action_type", action_type}, {"chest_type", chest_type}};
  // Set at this point to keep its place as third property: "open" sends eight properties, any
  // other action seven. The comparison is case-sensitive, so "Open" would lose the flag.
  if (action_type == "open") properties.Set("used_speedup", used_speedup);
  // The speed-up counts go with every action, zeros included.
  properties.Set("gems_speedup_used", gems_speedup_used);
  properties.Set("ad_speedups_used", ad_speedups_used);
  properties.Set("item_count", item_count);
  properties.Set("coins_count", coins_count);
  properties.Set("gems_count", gems_count);
  TrackEvent("chest_interaction", properties);
}

void ExponeaManager::OnContentChest(const std::string& chest_type, const std::string& message) {
  TrackEvent("content_chest", {{"chest_type", chest_type}, {"message", message}});
}

void ExponeaManager::OnAdView(EnumVideoAction action, EnumLocation location, EnumCause reward_1_type,
                              int32_t reward_1_amount, const std::string& ad_source, const std::string& ad_type) {
  // The earlier stages of a video are reported too, but only its end is an event.
  if (action != EnumVideoAction::finished) return;
  PropertyMap properties{{"action", EnumName(action)},
                         {"location", EnumName(location)},
                         {"reward_1_type", EnumName(reward_1_type)},
                         {"reward_1_amount", reward_1_amount}};
  // An empty source leaves the key out altogether, while ad_type is sent even when empty. Both are
  // set after the initial list so that the source, when present, comes before the type.
  if (!ad_source.empty()) properties.Set("ad_source", ad_source);
  properties.Set("ad_type", ad_type);
  TrackEvent("ad_view", properties);
}

}  // namespace Quenthal
