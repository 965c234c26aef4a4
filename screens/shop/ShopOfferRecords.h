#pragma once
// The plain records an offer card is filled from, and the rules that turn
// an offer's entry of the shop data set into them. What depends on the
// player is resolved here, once, so the card only draws: gold scaled to the
// level, the item picked for the offer, the skin shards still missing and a
// skin that can no longer be given turned into diamonds.
//
// Rules it keeps:
//   - Every slot starts with all fields zero; an "empty" entry leaves no
//     slot, an entry of an unknown kind a zero slot.
//   - An item for a locked class (not a help offer) takes the class of the
//     hub's first hero, and the loaded data set keeps that class, so the
//     grant gives what the card showed.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/analytics/ShopEnums.h"
#include "screens/shop/ShopEnums.h"

namespace Engine {
class JsonValue;
}  // namespace Engine

namespace Quenthal {

enum class SpecialOfferSlotContentType : int32_t {
  VirtualCurrency = 0,
  Chest = 1,
  Item = 2,
  Skin = 3,
  Character = 4,
  Resource = 5
};

struct SpecialOfferContentSlot {
  SpecialOfferSlotContentType contentType = SpecialOfferSlotContentType::VirtualCurrency;
  EnumChestType chestType{};
  EnumCurrencyType currencyType{};
  JsonEntity_Item entityItem;
  EnumSkeleton skinType{};
  int32_t quantity = 0;
  std::string graphicPackId;
  ItemResourceType resourceType{};
};

enum class EventSpecialOfferSlotContentType : int32_t { VirtualCurrency = 0, Chest = 1, Item = 2, Resource = 3 };

struct EventSpecialOfferContentSlot {
  EventSpecialOfferSlotContentType contentType = EventSpecialOfferSlotContentType::VirtualCurrency;
  EnumChestType chestType{};
  EnumCurrencyType currencyType{};
  ItemResourceType resourceType{};
  JsonEntity_Item entityItem;
  int32_t quantity = 0;
};

struct EventSpecialOfferSubOfferContent {
  EnumSpecialOffers specialOfferType{};
  SpecialOfferLocation specialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t offerId = 0;
  int32_t availabilityTime = 0;
  int32_t spenderValue = 0;
  int32_t spenderTierMin = 0;
  int32_t spenderTierMax = 0;
  int32_t discount = 0;
  bool isBought = false;
  std::vector<EventSpecialOfferContentSlot> contentSlots;
};

enum class SubscriptionSlotContentType : int32_t {
  UniqueAvatarFrame = 0,
  IncreasedDropRate = 1,
  AdditionalChest = 2,
  AdditionalCurrency = 3,
  ChestTokensReduction = 4,
  AdditionalSurvivalTowerTicket = 5,
  AdditionalColosseumEntry = 6,
  AdditionalVipPoints = 7,
  DailyStoryLimit = 8,
  AdditionalGoldPurchase = 9
};
enum class ContentActivityPeriod : int32_t { WhileSubscribed = 0, PerMonth = 1, PerWeek = 2, PerDay = 3 };
enum class IncreasedDropRateType : int32_t { Gold = 0, Diamonds = 1, Ingots = 2, Items = 3 };

struct SubscriptionContentSlot {
  SubscriptionSlotContentType contentType = SubscriptionSlotContentType::UniqueAvatarFrame;
  ContentActivityPeriod activityPeriod = ContentActivityPeriod::WhileSubscribed;
  IncreasedDropRateType increasedDropRateType = IncreasedDropRateType::Gold;
  EnumChestType chestType{};
  EnumCurrencyType currencyType{};
  int32_t avatarFrameType = 0;
  int32_t dropPercentage = 0;
  int32_t chestTokensReductionPercentage = 0;
  int32_t currencyQuantity = 0;
};

// The values a regular offer's card is set up with besides its slots.
struct SpecialOfferEntryValues {
  int32_t offerId = 0;
  int32_t availabilityTime = 0;
  int32_t spenderValue = 0;
  int32_t spenderTierMin = 0;
  int32_t spenderTierMax = 0;
  int32_t discount = 0;
};

namespace ShopOfferRecords {

// The data set's entry of an offer; none without one.
::Engine::JsonValue* OfferEntry(EnumSpecialOffers offer);
SpecialOfferEntryValues EntryValues(const ::Engine::JsonValue& entry);

// A regular offer's reward slots, from its entry's "rewards" (which an item
// reward's class substitution may change).
std::vector<SpecialOfferContentSlot> SpecialOfferSlots(EnumSpecialOffers offer, ::Engine::JsonValue& entry);
// One reward entry; none for "empty".
std::optional<SpecialOfferContentSlot> SpecialOfferSlot(EnumSpecialOffers offer, ::Engine::JsonValue& reward);

// An event sub-offer at card position 0 to 2 after `regularOffers` shown
// regular offers; none when the data set has no entry for it.
std::optional<EventSpecialOfferSubOfferContent> EventSubOffer(EnumSpecialOffers offer, int32_t regularOffers,
                                                              int32_t position, bool isBought);

// A subscription's perks, from its "rewards" array.
std::vector<SubscriptionContentSlot> SubscriptionSlots(const ::Engine::JsonValue& rewards);

}  // namespace ShopOfferRecords

}  // namespace Quenthal
