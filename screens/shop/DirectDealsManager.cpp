/*
 * Rolls, prices, stores and restores the shop's set of deals. LoadDirectDeals reads the tuning
 * parameters, then either parses the saved slots or goes through SetNewDirectDeals, which rolls,
 * writes the slots and saves the game. Slots 1 to 4 share one path, in which the contents are
 * drawn first and Price then reads their type and amount; slots 5 and 6 are filled directly in
 * RollDirectDeals. The roll and the later refresh of amounts both work from directDealParams, so a
 * call before the load uses the defaults of that record.
 */
#include "screens/shop/DirectDealsManager.h"

#include <algorithm>
#include <cmath>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "config/tuning/ShopTunables.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/random/Random.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopManagerTunables.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

using Deal = DirectDealsManager::DirectDeal;
using CostType = DirectDealsManager::DirectDealCostType;
using DealType = DirectDealsManager::DirectDealType;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

template <class E>
int32_t N(E value) {
  return static_cast<int32_t>(value);
}

// The rarity of item slots 1 to 4.
constexpr EnumItemRarity kSlotRarity[4] = {EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic,
                                           EnumItemRarity::Legendary};

// A missing tutorial manager counts as a finished tutorial, so deals are not held back without
// one; SkinsTutorialDone does the same.
bool FightAndInventoryDone() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial ||
         tutorial->currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::Finished;
}

bool SkinsTutorialDone() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->currentTutorialSkinStep == EnumTutorialSkinStep::Finished;
}

const char* KindName(DealType type) {
  switch (type) {
    case DealType::Skin: return "skin";
    case DealType::Item: return "item";
    case DealType::Resources: return "resources";
    case DealType::Books: return "books";
  }
  // Reached when a saved number matches no kind, since FromJson casts numbers to enums unchecked.
  return "?";
}

}  // namespace

// ===== [Records] =====

std::string Deal::ToJson() const {
  // std::to_string would write a bool as 1 or 0, while FromJson reads these two members back with
  // AsBool, so they are written as JSON words. The rest are plain numbers, which is why nothing
  // needs escaping. Renumbering one of these enums changes what an already saved deal means.
  auto flag = [](bool value) { return value ? "true" : "false"; };
  return "{\"cost\":" + std::to_string(cost) + ",\"costType\":" + std::to_string(N(costType)) +
         ",\"directDealType\":" + std::to_string(N(directDealType)) + ",\"amount\":" + std::to_string(amount) +
         ",\"skinClass\":" + std::to_string(N(skinClass)) + ",\"skinType\":" + std::to_string(N(skinType)) +
         ",\"itemClass\":" + std::to_string(N(itemClass)) + ",\"itemType\":" + std::to_string(N(itemType)) +
         ",\"itemRarity\":" + std::to_string(N(itemRarity)) + ",\"purchased\":" + flag(purchased) +
         ",\"available\":" + flag(available) + ",\"resourceType\":" + std::to_string(N(resourceType)) +
         ",\"bookType\":" + std::to_string(N(bookType)) + "}";
}

std::optional<Deal> Deal::FromJson(const std::string& text) {
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  // The text "null" is valid JSON but no object, so an empty slot comes back as none through this
  // same test.
  if (!parsed.ok || !parsed.value.IsObject()) return std::nullopt;
  const ::Engine::JsonValue& v = parsed.value;
  Deal deal;
  // A missing cost keeps the record's 14000 rather than becoming zero, which would make the deal
  // free.
  deal.cost = v["cost"].AsInt(deal.cost);
  deal.costType = static_cast<CostType>(v["costType"].AsInt());
  deal.directDealType = static_cast<DealType>(v["directDealType"].AsInt());
  deal.amount = v["amount"].AsInt();
  deal.skinClass = static_cast<EnumClass>(v["skinClass"].AsInt());
  deal.skinType = static_cast<EnumSkeleton>(v["skinType"].AsInt());
  deal.itemClass = static_cast<EnumClass>(v["itemClass"].AsInt());
  deal.itemType = static_cast<EnumItemType>(v["itemType"].AsInt());
  deal.itemRarity = static_cast<EnumItemRarity>(v["itemRarity"].AsInt());
  deal.purchased = v["purchased"].AsBool();
  deal.available = v["available"].AsBool();
  deal.resourceType = static_cast<ItemResourceType>(v["resourceType"].AsInt());
  deal.bookType = static_cast<EnchantmentType>(v["bookType"].AsInt());
  return deal;
}

DirectDealsManager::DirectDealParams DirectDealsManager::DirectDealParams::FromJson(const std::string& text) {
  DirectDealParams p;
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed.ok || !parsed.value.IsObject()) {
    ::Orvandel::Log::Error("DirectDealsManager: the direct deals' parameters are no JSON object; defaults used");
    // One unreadable document drops the whole set of parameters, while a single missing member
    // below falls back alone.
    return p;
  }
  const ::Engine::JsonValue& v = parsed.value;
  // The field's own type picks the reader, and its present value is the fallback. A float modifier
  // such as 2.5 thus keeps its fraction, which AsInt could not give it.
  auto read = [&v](const char* key, auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, float>) field = v[key].AsFloat(field);
    else field = v[key].AsInt(field);
  };
  read("chanceForLegendary", p.chanceForLegendary);
  read("itemsQuantityCommonModifier", p.itemsQuantityCommonModifier);
  read("itemsQuantityRareModifier", p.itemsQuantityRareModifier);
  read("itemsQuantityEpicModifier", p.itemsQuantityEpicModifier);
  read("itemsQuantityLegendaryModifier", p.itemsQuantityLegendaryModifier);
  read("priceInGoldChanceCommon", p.priceInGoldChanceCommon);
  read("priceInGoldChanceRare", p.priceInGoldChanceRare);
  read("priceInGoldChanceEpic", p.priceInGoldChanceEpic);
  read("priceInGoldChanceLegendary", p.priceInGoldChanceLegendary);
  read("priceInGoldSlotCommon", p.priceInGoldSlotCommon);
  read("priceInDiamondSlotCommon", p.priceInDiamondSlotCommon);
  read("priceInGoldSlotRare", p.priceInGoldSlotRare);
  read("priceInDiamondSlotRare", p.priceInDiamondSlotRare);
  read("priceInGoldSlotEpic", p.priceInGoldSlotEpic);
  read("priceInDiamondSlotEpic", p.priceInDiamondSlotEpic);
  read("priceInGoldSlotLegendary", p.priceInGoldSlotLegendary);
  read("priceInDiamondSlotLegendary", p.priceInDiamondSlotLegendary);
  read("skinChance", p.skinChance);
  read("skinCostInDiamonds", p.skinCostInDiamonds);
  read("skinAmount", p.skinAmount);
  read("priceInDiamondSlotResource", p.priceInDiamondSlotResource);
  read("priceInDiamondSlotBook", p.priceInDiamondSlotBook);
  read("resourceAmount", p.resourceAmount);
  read("booksAmount", p.booksAmount);
  return p;
}

// Points at the member itself, so writing through the result changes the deal. Callers here
// dereference it unchecked and must stay within 1 to kSlots.
std::optional<Deal>* DirectDealsManager::Slot(int32_t slot) {
  std::optional<Deal>* slots[kSlots] = {&directDealSlot1, &directDealSlot2, &directDealSlot3,
                                        &directDealSlot4, &directDealSlot5, &directDealSlot6};
  return slot >= 1 && slot <= kSlots ? slots[slot - 1] : nullptr;
}

// ===== [Load and save] =====

void DirectDealsManager::LoadDirectDeals() {
  directDealsAreSet = false;
  // Read before the slots, because a roll started below already draws and prices with these
  // parameters.
  directDealParams = DirectDealParams::FromJson(PMBindings::Tuning::Read(PMBindings::Tuning::Shop::DIRECT_DEALS_PARAMS));
  // Slot 5's text stands for the whole set: SaveDirectDeals writes every key, with "null" for an
  // empty slot, so after a save this text is not empty even when the slot has no deal.
  if (Save().GetStringFromCore(SlotKey(5), "").empty()) {
    // May return without rolling while the tutorial runs; directDealsAreSet then stays false.
    SetNewDirectDeals();
  } else {
    for (int32_t slot = 1; slot <= kSlots; ++slot) *Slot(slot) = Deal::FromJson(Save().GetStringFromCore(SlotKey(slot), "null"));
    directDealsAreSet = true;
  }
  ::Orvandel::Log::Info("DirectDealsManager: " + Describe());
}

void DirectDealsManager::SaveDirectDeals() {
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Deal>& deal = *Slot(slot);
    Save().SetStringFromCore(SlotKey(slot), deal ? deal->ToJson() : "null");
  }
}

std::string DirectDealsManager::Describe() const {
  // Slot() is not const, so the table is built again here. A line reads, for example, "slot 1:
  // item x40 for 500 gold".
  const std::optional<Deal>* slots[kSlots] = {&directDealSlot1, &directDealSlot2, &directDealSlot3,
                                              &directDealSlot4, &directDealSlot5, &directDealSlot6};
  std::string text = "direct deals";
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Deal>& deal = *slots[slot - 1];
    text += "; slot " + std::to_string(slot) + ": ";
    if (!deal) {
      text += "none";
      continue;
    }
    text += std::string(KindName(deal->directDealType)) + " x" + std::to_string(deal->amount) + " for " +
            std::to_string(deal->cost) + (deal->costType == CostType::Gold ? " gold" : " diamonds") +
            (deal->available ? "" : " (not on sale)") + (deal->purchased ? " (bought)" : "");
  }
  return text;
}

// ===== [The roll] =====

int32_t DirectDealsManager::ResourceAmount(ItemResourceType type, int32_t resourceAmount, float basicModifier) {
  const int32_t t = static_cast<int32_t>(type);
  // Types numbered 12 to 14 are scaled and the others pass through unchanged. The product is cut,
  // not rounded: 4 x 1.6 = 6.4 gives 6.
  if (t < 12 || t > 14) return resourceAmount;
  return static_cast<int32_t>(static_cast<float>(resourceAmount) * basicModifier);
}

// Takes the weapon quantity one level above the given one, whatever type the deal holds, so the
// amount depends on slot and level alone and can be worked out again later. The slot must be 1 to
// 4, as it indexes tables of four.
int32_t DirectDealsManager::ItemAmount(int32_t slot, int32_t level) const {
  const EnumItemRarity rarity = kSlotRarity[slot - 1];
  const float modifiers[4] = {directDealParams.itemsQuantityCommonModifier, directDealParams.itemsQuantityRareModifier,
                              directDealParams.itemsQuantityEpicModifier,
                              directDealParams.itemsQuantityLegendaryModifier};
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  const int64_t q = items ? items->GetItemQuantity(EnumItemType::Weapon, rarity, level + 1, true) : 0;
  int64_t amount = static_cast<int64_t>(modifiers[slot - 1] * static_cast<float>(q));
  // Slots 1 and 2 go down to a multiple of 5: quantity 14 with modifier 3 gives 42, then 40.
  if (slot <= 2) amount = amount / 5 * 5;
  // The minimum comes after the rounding, which can reach zero: quantity 1 with modifier 3 gives
  // 3, then 0, then 1. A missing calculator ends at 1 as well.
  return static_cast<int32_t>(std::clamp<int64_t>(amount, 1, INT32_MAX));
}

void DirectDealsManager::SetItemDeal(Deal& deal, int32_t slot, int32_t level) const {
  deal.directDealType = DealType::Item;
  const auto type = static_cast<EnumItemType>(::Engine::Random::Range(0, 4));
  const EnumItemRarity rarity = kSlotRarity[slot - 1];
  const auto heroClass = static_cast<EnumClass>(::Engine::Random::Range(0, static_cast<int32_t>(EnumClass::Count)));
  if (const ShopManager* shop = ShopManager::Instance()) {
    // The drawn type counts for slots 1 and 2; slots 3 and 4 pass Count in its place. The deal
    // copies class, rarity and type from the item returned, not from the draws.
    if (auto item = shop->GetUnlockedNecesseryItem(heroClass, rarity, slot <= 2 ? type : EnumItemType::Count)) {
      deal.itemClass = item->ItemClass;
      deal.itemRarity = item->Rarity;
      deal.itemType = item->Type;
    }
  }
  deal.amount = ItemAmount(slot, level);
}

// Writes to the deal only after the last check, so on false the caller can turn the same deal into
// an item deal.
bool DirectDealsManager::SetSkinDeal(Deal& deal) const {
  SkinsManager* skins = SkinsManager::Instance();
  if (!skins) return false;
  const int32_t k = directDealParams.skinAmount;
  EnumSkeleton skin = skins->GetRandomSkin(false, 7);
  // Draws again while k shards would be more than the skin still needs. With k = 2 and 10 needed,
  // 8 owned is kept (10 < 10 fails) and 9 owned is redrawn (10 < 11).
  for (int32_t redraws = 0;
       skin != EnumSkeleton::Count &&
       SkinsManager::GetSkinAmountNeededToUnlock(skin) < k + skins->GetSkinsAmount(skin);
       ++redraws) {
    // Bounds the search: after eight redraws one last skin is drawn with 6 and taken without the
    // test above, so the amount has to be cut and checked below.
    if (redraws == 8) {
      skin = skins->GetRandomSkin(false, 6);
      break;
    }
    skin = skins->GetRandomSkin(false, 7);
  }
  if (skin == EnumSkeleton::Count) return false;
  const int32_t amount =
      SkinDealAmount(SkinsManager::GetSkinAmountNeededToUnlock(skin), skins->GetSkinsAmount(skin), k);
  // The last draw may be a skin with nothing left to unlock; with 10 needed and 9 owned it still
  // sells 1 shard.
  if (amount <= 0) return false;
  deal.directDealType = DealType::Skin;
  deal.skinType = skin;
  deal.amount = amount;
  return true;
}

// Needs the deal's type and amount already set, and a slot from 1 to 4.
void DirectDealsManager::Price(Deal& deal, int32_t slot) const {
  deal.purchased = false;
  if (slot == 4 && deal.directDealType == DealType::Skin) {
    deal.costType = CostType::Diamonds;
    // Skin shards are priced by the piece, 150 x 2 = 300 diamonds by default, while an item deal
    // has one price for its whole amount.
    deal.cost = directDealParams.skinCostInDiamonds * deal.amount;
    return;
  }
  const DirectDealParams& p = directDealParams;
  const int32_t chance[4] = {p.priceInGoldChanceCommon, p.priceInGoldChanceRare, p.priceInGoldChanceEpic,
                             p.priceInGoldChanceLegendary};
  const int32_t gold[4] = {p.priceInGoldSlotCommon, p.priceInGoldSlotRare, p.priceInGoldSlotEpic,
                           p.priceInGoldSlotLegendary};
  const int32_t diamonds[4] = {p.priceInDiamondSlotCommon, p.priceInDiamondSlotRare, p.priceInDiamondSlotEpic,
                               p.priceInDiamondSlotLegendary};
  // The draw runs from 0 to 99, so a chance of 100 is always gold and 0 always diamonds.
  const bool inGold = ::Engine::Random::Range(0, 100) < chance[slot - 1];
  deal.costType = inGold ? CostType::Gold : CostType::Diamonds;
  deal.cost = inGold ? gold[slot - 1] : diamonds[slot - 1];
}

void DirectDealsManager::SetNewDirectDeals() {
  if (!FightAndInventoryDone()) {
    ::Orvandel::Log::Info("DirectDealsManager: no direct deals before the fight-and-inventory tutorial is over");
    // Leaves the present slots, the save and the toast flags as they were.
    return;
  }
  RollDirectDeals();
  SaveDirectDeals();
  Save().Save();
  showDirectDealToast = true;
  newDirectDeals = true;
}

void DirectDealsManager::RollDirectDeals() {
  directDealsAreSet = true;
  // Without the finished skins tutorial no day is legendary, so slot 4 stays off sale and slot 1
  // on.
  const bool legendaryDay = ::Engine::Random::Range(0, 100) < directDealParams.chanceForLegendary && SkinsTutorialDone();
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();

  for (int32_t slot = 1; slot <= 4; ++slot) {
    Deal deal;
    // A legendary day sells slots 2, 3 and 4, another day 1, 2 and 3. The slot off sale is still
    // drawn and priced.
    deal.available = slot == 1 ? !legendaryDay : slot == 4 ? legendaryDay : true;
    deal.directDealType = DealType::Item;
    bool skin = false;
    if (slot == 4 && ::Engine::Random::Range(0, 100) < directDealParams.skinChance) skin = SetSkinDeal(deal);
    if (!skin) SetItemDeal(deal, slot, level);
    Price(deal, slot);
    *Slot(slot) = deal;
  }

  // Below the unlock level the slot still gets a record, not none: it is off sale with the default
  // values, which Describe shows as "skin x0 for 14000 gold (not on sale)".
  Deal resources;
  if (level >= PMBindings::Tuning::Read(PMBindings::Tuning::Progression::HERO_VALLEY_UNLOCK_LEVEL_POTIONS)) {
    resources.available = true;
    resources.costType = CostType::Diamonds;
    resources.cost = directDealParams.priceInDiamondSlotResource;
    resources.directDealType = DealType::Resources;
    if (ItemResourcesManager* manager = ItemResourcesManager::Instance())
      resources.resourceType = manager->GetTypeForDirectDeal();
    // Comes after the type is chosen, because the type decides whether the amount is scaled.
    resources.amount = ResourceAmount(resources.resourceType, directDealParams.resourceAmount,
                                      PMBindings::Tuning::Read(ShopTuning::DIRECTDEAL_BASIC_RESOURCES_MODIFIER));
  }
  directDealSlot5 = resources;

  Deal books;
  if (level >= PMBindings::Tuning::Read(PMBindings::Tuning::Progression::HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS)) {
    books.available = true;
    books.costType = CostType::Diamonds;
    books.cost = directDealParams.priceInDiamondSlotBook;
    books.directDealType = DealType::Books;
    books.bookType = EnchantmentsManager::Instance().GetEnchantmentTypeForDirectDeal();
    GMCalculator::Chests* chests = GMCalculator::Chests::Instance();
    // Without the chest calculator a book quantity of 1 is used, so the default gives 4 x 1 = 4
    // books.
    books.amount = directDealParams.booksAmount * (chests ? chests->GetBookQuantity() : 1);
  }
  directDealSlot6 = books;
}

// Draws nothing and leaves prices alone, so an unbought item deal keeps its item and cost while
// its amount follows the level. A bought deal keeps the amount it was sold with.
void DirectDealsManager::RefreshDirectDealsAmounts() {
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  for (int32_t slot = 1; slot <= 4; ++slot) {
    std::optional<Deal>& deal = *Slot(slot);
    // A refreshed deal keeps the roll's minimum of one part: a deal of none
    // would take its price for nothing.
    if (deal && deal->directDealType == DealType::Item && !deal->purchased) deal->amount = ItemAmount(slot, level);
  }
}

}  // namespace Quenthal
