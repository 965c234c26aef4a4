/*
 * Turns an offer's entry in the loaded shop data into the slot records a card draws, for regular
 * offers, event sub-offers and subscriptions. OfferEntry returns a pointer into the data set
 * itself, and the slot builders read each reward through it. Regular and event offers share the
 * currency and item helpers, while the skin rules serve regular offers only. Building slots is not
 * purely a read: an item reward can have its class rewritten in the data set, so a later build
 * from the same entry sees the new class. Subscriptions use numeric codes instead of names and
 * change nothing.
 */
#include "screens/shop/ShopOfferRecords.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "balance/calculator/LevelRewards.h"
#include "balance/loader/ShopDataHandler.h"
#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/MenuHero.h"
#include "config/PM_RemoteParameters.h"
#include "engine/json/JsonValue.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal::ShopOfferRecords {
namespace {

// Help offers, ids 2 to 7 and 28 to 37, keep the item class written in their entry even when that
// class is locked. The ranges are tied to the numeric values of EnumSpecialOffers, so renumbering
// that enum means changing them here.
bool IsHelpOffer(EnumSpecialOffers offer) {
  const auto id = static_cast<int32_t>(offer);
  return (id >= 2 && id <= 7) || (id >= 28 && id <= 37);
}

// The skin tier a race name draws from; 0 for a named skin.
int32_t SkinTier(std::string_view name) {
  // Tiers start at 1 because 0 is the answer for a name that is not in the table.
  constexpr std::array<std::pair<std::string_view, int32_t>, 7> tiers{
      {{"Random", 7}, {"Beast", 1}, {"Undead", 2}, {"Orc", 3}, {"Drow", 4}, {"Demon", 5}, {"Chaos", 6}}};
  for (const auto& [tierName, tier] : tiers)
    if (tierName == name) return tier;
  return 0;
}

const IMenuHero* FirstHubHero() {
  const SharedManager* shared = SharedManager::Instance();
  return shared ? shared->PlayerUI[0].Get() : nullptr;
}

// The currency part both kinds of offer share; false for another text.
bool FillCurrency(const ::Engine::JsonValue& reward, EnumCurrencyType& currency, int32_t& quantity) {
  // Both outputs are written on every path, so whatever the slot held before is replaced.
  const std::string name = reward["currencyType"].AsString();
  const int32_t q = reward["quantity"].AsInt();
  if (name == "diamonds") {
    currency = EnumCurrencyType::Diamonds;
    quantity = q;
  } else if (name == "gold") {
    currency = EnumCurrencyType::Gold;
    const GMCalculator::LevelRewards* levels = GMCalculator::LevelRewards::Instance();
    // Gold is the one currency scaled here; without the level data the entry's raw quantity is
    // shown.
    quantity = levels ? levels->SpecialOfferGold(q) : q;
  } else if (name == "rubies") {
    currency = EnumCurrencyType::Rubies;
    quantity = q;
  } else {
    // An unknown currency becomes zero gold. Both callers ignore the false result, so the slot
    // still appears on the card, only with nothing in it.
    currency = EnumCurrencyType::Gold;
    quantity = 0;
    return false;
  }
  return true;
}

// The item an "item" entry stands for; the class substitution is written
// back into the entry first.
JsonEntity_Item ItemOf(EnumSpecialOffers offer, ::Engine::JsonValue& reward, bool substitute) {
  std::string className = reward["itemClass"].AsString();
  const std::optional<EnumClass> named = EnumByName<EnumClass>(className);
  // Four things must hold for a substitution: the caller asks for it, the class is not "Random",
  // the name is a known class, and that class has state 0. An unknown class name is therefore
  // never replaced and falls to WeaponShield below.
  if (substitute && className != "Random" && named && CharactersManager::GetCharacterState(*named) == 0 &&
      !IsHelpOffer(offer))
    if (const IMenuHero* hero = FirstHubHero()) {
      className = std::string(EnumName(hero->HeroClass()));
      // Written into the loaded entry and not just the local name, so that a later read of this
      // reward starts from the substituted class.
      reward.Set("itemClass", ::Engine::JsonValue(className));
    }
  // Count stands for "Random" here and in the item type below, while a misspelt or missing name
  // gets a fixed fallback instead of a random pick.
  const EnumClass itemClass =
      className == "Random" ? EnumClass::Count : EnumByName<EnumClass>(className).value_or(EnumClass::WeaponShield);
  const EnumItemRarity rarity =
      EnumByName<EnumItemRarity>(reward["itemRarity"].AsString()).value_or(EnumItemRarity::Basic);
  const std::string typeName = reward["itemType"].AsString();
  const EnumItemType itemType =
      typeName == "Random" ? EnumItemType::Count : EnumByName<EnumItemType>(typeName).value_or(EnumItemType::Helmet);
  const ShopManager* shop = ShopManager::Instance();
  const std::shared_ptr<JsonEntity_Item> found = shop ? shop->GetNecesseryItem(itemClass, rarity, itemType, true)
                                                      : nullptr;
  // When no item is found the slot still gets a default-constructed item, so the caller never has
  // to handle a missing one.
  return found ? *found : JsonEntity_Item{};
}

void FillSkin(const ::Engine::JsonValue& reward, SpecialOfferContentSlot& slot) {
  const int32_t q = reward["quantity"].AsInt();
  SkinsManager* skins = SkinsManager::Instance();
  const std::string name = reward["skinType"].AsString();
  // Count means no skin was chosen. It remains so without a skins manager or with a name that is
  // neither a tier nor a skin, and each of those cases ends in the diamond payout below.
  EnumSkeleton skin = EnumSkeleton::Count;
  if (skins) {
    // Tier names are tried first, so "Demon" draws a random skin of tier 5, while a name outside
    // the table is looked up as one particular skin.
    if (const int32_t tier = SkinTier(name); tier != 0) skin = skins->GetRandomSkin(true, tier);
    else if (const auto named = EnumByName<EnumSkeleton>(name)) skin = skins->GetBestSkin(*named);
  }
  if (skin == EnumSkeleton::Count) {
    // No skin left to give: its worth in diamonds, as the grant pays it.
    slot.contentType = SpecialOfferSlotContentType::VirtualCurrency;
    slot.currencyType = EnumCurrencyType::Diamonds;
    // The product is taken in 64 bits and then clamped, since two large 32-bit factors could
    // overflow before the clamp had any effect.
    slot.quantity = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{q} * PMBindings::PM_RemoteParameters::SKIN_VALUE_IN_DIAMONDS(), INT32_MIN,
                            INT32_MAX));
    slot.graphicPackId = "monstrous";
    return;
  }
  slot.contentType = SpecialOfferSlotContentType::Skin;
  slot.skinType = skin;
  // The skins manager needs no check here, because a skin other than Count can only have come from
  // it.
  const int32_t missing = SkinsManager::GetSkinAmountNeededToUnlock(skin) - skins->GetSkinsAmount(skin);
  // Caps the shards at what is still missing: with 50 needed, 45 owned and 10 offered, the slot
  // shows 5. The inner max keeps the upper bound at 1 or more, as std::clamp requires its low
  // bound not to exceed its high one; an already complete skin would thus show 1.
  slot.quantity = std::clamp(q, 1, std::max(1, missing));
}

}  // namespace

::Engine::JsonValue* OfferEntry(EnumSpecialOffers offer) {
  ShopDataHandler* handler = ShopDataHandler::Instance();
  ::Engine::JsonValue* offers =
      handler && handler->jsonParsedData ? handler->jsonParsedData->Find("specialOffers") : nullptr;
  // The result belongs to the handler's parsed data, so callers must not free it, and changes made
  // through it stay in the data set.
  return offers ? offers->Find(EnumName(offer)) : nullptr;
}

SpecialOfferEntryValues EntryValues(const ::Engine::JsonValue& entry) {
  // The order must match the field order of SpecialOfferEntryValues. All six are plain ints, so a
  // swapped pair would compile without complaint.
  return {entry["itemId"].AsInt(),       entry["availabilityTime"].AsInt(), entry["spenderValue"].AsInt(),
          entry["spenderTierMin"].AsInt(), entry["spenderTierMax"].AsInt(),   entry["discount"].AsInt()};
}

std::optional<SpecialOfferContentSlot> SpecialOfferSlot(EnumSpecialOffers offer, ::Engine::JsonValue& reward) {
  const std::string type = reward["contentType"].AsString();
  if (type == "empty") return std::nullopt;
  SpecialOfferContentSlot slot;
  if (type == "virtualCurrency") {
    slot.contentType = SpecialOfferSlotContentType::VirtualCurrency;
    FillCurrency(reward, slot.currencyType, slot.quantity);
    slot.graphicPackId = reward["graphicPackId"].AsString();
  } else if (type == "chest") {
    slot.contentType = SpecialOfferSlotContentType::Chest;
    if (const ShopManager* shop = ShopManager::Instance())
      slot.chestType = shop->GetChestTypeFromString(reward["chestType"].AsString());
    slot.quantity = reward["quantity"].AsInt();
  } else if (type == "item") {
    slot.contentType = SpecialOfferSlotContentType::Item;
    slot.entityItem = ItemOf(offer, reward, true);
    slot.quantity = reward["quantity"].AsInt();
  } else if (type == "skin") {
    FillSkin(reward, slot);
  } else if (type == "resource") {
    slot.contentType = SpecialOfferSlotContentType::Resource;
    slot.resourceType = static_cast<ItemResourceType>(reward["resourceTypeId"].AsInt());
    slot.quantity = reward["quantity"].AsInt();
  }
  // A type not matched above arrives here with the slot's defaults, which read as a virtual
  // currency of quantity 0.
  return slot;
}

std::vector<SpecialOfferContentSlot> SpecialOfferSlots(EnumSpecialOffers offer, ::Engine::JsonValue& entry) {
  std::vector<SpecialOfferContentSlot> slots;
  ::Engine::JsonValue* rewards = entry.Find("rewards");
  // A missing or non-array "rewards" counts as no rewards and gives an empty list.
  const size_t count = rewards && rewards->IsArray() ? rewards->Size() : 0;
  for (size_t i = 0; i < count; ++i)
    if (auto slot = SpecialOfferSlot(offer, *rewards->At(i))) slots.push_back(std::move(*slot));
  return slots;
}

std::optional<EventSpecialOfferSubOfferContent> EventSubOffer(EnumSpecialOffers offer, int32_t regularOffers,
                                                              int32_t position, bool isBought) {
  ::Engine::JsonValue* entry = OfferEntry(offer);
  if (!entry) return std::nullopt;
  const SpecialOfferEntryValues values = EntryValues(*entry);
  EventSpecialOfferSubOfferContent content;
  content.specialOfferType = offer;
  content.specialOfferLocation = SpecialOfferLocation::Shop;
  // Event cards are numbered on from the regular ones: with 4 regular offers, position 2 gets shop
  // item id 6.
  content.shopItemId = regularOffers + position;
  content.offerId = values.offerId;
  content.availabilityTime = values.availabilityTime;
  content.spenderValue = values.spenderValue;
  content.spenderTierMin = values.spenderTierMin;
  content.spenderTierMax = values.spenderTierMax;
  content.discount = values.discount;
  content.isBought = isBought;
  ::Engine::JsonValue* rewards = entry->Find("rewards");
  const size_t count = rewards && rewards->IsArray() ? rewards->Size() : 0;
  for (size_t i = 0; i < count; ++i) {
    ::Engine::JsonValue& reward = *rewards->At(i);
    const std::string type = reward["contentType"].AsString();
    if (type == "empty") continue;
    EventSpecialOfferContentSlot slot;
    if (type == "virtualCurrency") {
      // contentType is left alone because VirtualCurrency is already its default.
      FillCurrency(reward, slot.currencyType, slot.quantity);
    } else if (type == "chest") {
      slot.contentType = EventSpecialOfferSlotContentType::Chest;
      if (const ShopManager* shop = ShopManager::Instance())
        slot.chestType = shop->GetChestTypeFromString(reward["chestType"].AsString());
      slot.quantity = reward["quantity"].AsInt();
    } else if (type == "item") {
      slot.contentType = EventSpecialOfferSlotContentType::Item;
      slot.entityItem = ItemOf(offer, reward, true);
      slot.quantity = reward["quantity"].AsInt();
    } else if (type == "resource") {
      slot.contentType = EventSpecialOfferSlotContentType::Resource;
      slot.resourceType = static_cast<ItemResourceType>(reward["resourceTypeId"].AsInt());
      slot.quantity = reward["quantity"].AsInt();
    }
    // A skin, like any other text, stays a zero slot on an event card.
    content.contentSlots.push_back(std::move(slot));
  }
  return content;
}

std::vector<SubscriptionContentSlot> SubscriptionSlots(const ::Engine::JsonValue& rewards) {
  std::vector<SubscriptionContentSlot> slots;
  if (!rewards.IsArray()) return slots;
  for (const ::Engine::JsonValue& reward : rewards.Items()) {
    // The -1 default marks an entry without a content type; it is skipped, whereas an unknown
    // number still produces a slot.
    const int32_t type = reward["contentType"].AsInt(-1);
    if (type == -1) continue;
    SubscriptionContentSlot slot;
    const int32_t period = reward["period"].AsInt();
    // A period outside 0 to 3 falls back to WhileSubscribed, so the cast only sees values the enum
    // defines.
    slot.activityPeriod = period >= 0 && period <= 3 ? static_cast<ContentActivityPeriod>(period)
                                                     : ContentActivityPeriod::WhileSubscribed;
    using T = SubscriptionSlotContentType;
    switch (type) {
      case 0:
        slot.contentType = T::UniqueAvatarFrame;
        slot.avatarFrameType = reward["avatar"].AsInt();
        break;
      case 1: {
        slot.contentType = T::IncreasedDropRate;
        const int32_t rate = reward["dropRateType"].AsInt();
        slot.increasedDropRateType =
            rate >= 0 && rate <= 3 ? static_cast<IncreasedDropRateType>(rate) : IncreasedDropRateType::Gold;
        slot.dropPercentage = reward["dropRate"].AsInt();
        break;
      }
      case 2:
        slot.contentType = T::AdditionalChest;
        slot.chestType = static_cast<EnumChestType>(reward["chestType"].AsInt());
        break;
      case 3:
        slot.contentType = T::AdditionalCurrency;
        // Only 1 selects diamonds; any other number, or none, means gold.
        slot.currencyType = reward["currencyType"].AsInt() == 1 ? EnumCurrencyType::Diamonds : EnumCurrencyType::Gold;
        slot.currencyQuantity = reward["vcQuantity"].AsInt();
        break;
      case 4:
        slot.contentType = T::ChestTokensReduction;
        slot.chestTokensReductionPercentage = reward["chestTime"].AsInt();
        break;
      case 5:
        slot.contentType = T::AdditionalSurvivalTowerTicket;
        slot.currencyQuantity = reward["vcQuantity"].AsInt();
        break;
      case 6:
        slot.contentType = T::AdditionalColosseumEntry;
        slot.currencyQuantity = reward["vcQuantity"].AsInt();
        break;
      case 7:
        slot.contentType = T::AdditionalVipPoints;
        slot.dropPercentage = reward["dropRate"].AsInt();
        break;
      // The data's number and the enum's part ways here: 8 in the enum is DailyStoryLimit and
      // AdditionalGoldPurchase is 9, so this switch cannot be replaced by a plain cast.
      case 8:
        // The data set numbers the extra gold purchase 8, as the perks do.
        slot.contentType = T::AdditionalGoldPurchase;
        slot.currencyQuantity = reward["vcQuantity"].AsInt();
        break;
      // An unknown kind drops the period read above, which leaves a slot with all its defaults; it
      // is still added to the list.
      default: slot.activityPeriod = ContentActivityPeriod::WhileSubscribed; break;
    }
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace Quenthal::ShopOfferRecords
