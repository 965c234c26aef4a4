// What a special offer holds, made concrete (class chests by hero, items the
// player lacks or owns, race skins), and the grant of a bought offer.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/random/Random.h"
#include "engine/text/DateTime.h"
#include "screens/shop/ShopManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {

namespace {

// The searches return the first match in this order, so reordering it changes which item an offer
// shows and grants.
constexpr std::array<EnumItemType, 4> kSearchOrder{EnumItemType::Weapon, EnumItemType::Armor, EnumItemType::Helmet,
                                                   EnumItemType::AdditionalGear};

// Starts the shared generator afresh after a seeded draw, so later draws
// are not repeatable. A run given a fixed seed must replay alike: there the
// stream goes on from the seeded draw instead of the clock.
void ReseedFromTicks() {
  if (SharedManager::FixedRandomSeed) return;
  // The cast keeps only part of the tick count, which is enough here: the seed has to differ from
  // call to call, not to tell the time.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  ::Engine::Random::InitState(static_cast<int32_t>(ticks));
}

// Null both without a shared manager and for an empty hub slot. Callers test MenuHero(0) to tell
// whether the hub's heroes are there to be read.
IMenuHero* MenuHero(size_t index) {
  const SharedManager* shared = SharedManager::Instance();
  return shared ? shared->PlayerUI[index].Get() : nullptr;
}

// Slots count from 0; every value other than 0 and 1 reads as the third slot.
int32_t PartySlotId(int32_t slot) {
  switch (slot) {
    case 0: return CharactersManager::firstCharacterID();
    case 1: return CharactersManager::secondCharacterID();
    default: return CharactersManager::thirdCharacterID();
  }
}

EnumClass PartySlotClass(int32_t slot) { return Converters::GetClassByIdInJSON(PartySlotId(slot)); }

// A slot whose hero is not unlocked stands for the first hero.
EnumClass UnlockedSlotClass(int32_t slot) {
  // Only the asked slot is checked; the first slot's class is returned without a check of its own.
  const EnumClass heroClass = PartySlotClass(slot);
  return CharactersManager::CheckIfClassIsUnlocked(heroClass) ? heroClass : PartySlotClass(0);
}

std::shared_ptr<JsonEntity_Item> Entry(EnumItemRarity rarity, EnumItemType type, EnumClass heroClass) {
  const SharedManager* shared = SharedManager::Instance();
  return shared ? shared->GetEntityFromInventory(rarity, type, heroClass) : nullptr;
}

// Quantity alone does not decide: a record with quantity 0 and level 2 counts as owned. A null
// entry fails this test and Owned alike, so the searches pass over it.
bool NeverOwned(const std::shared_ptr<JsonEntity_Item>& entry) {
  return entry && entry->ItemQuantity < 1 && entry->ItemLevel == 0;
}

bool Owned(const std::shared_ptr<JsonEntity_Item>& entry) {
  return entry && (entry->ItemQuantity > 0 || entry->ItemLevel > 0);
}

// Casts the drawn number straight to the enum, so it depends on the numeric values of
// EnumItemType; renumbering that enum changes what can be drawn.
EnumItemType RandomType() { return static_cast<EnumItemType>(::Engine::Random::Range(0, 4)); }

// The first entry of the search order that passes, else one of a random type.
template <class Test>
std::shared_ptr<JsonEntity_Item> FirstOfClass(EnumClass heroClass, EnumItemRarity rarity, Test test) {
  for (const EnumItemType type : kSearchOrder)
    if (auto entry = Entry(rarity, type, heroClass); test(entry)) return entry;
  // Reached when no type passed the test, so the result can be an item that fails it. Callers must
  // not take the test as met.
  return Entry(rarity, RandomType(), heroClass);
}

// Works on the numeric offer ids, both ends included: 7 and 28 are help offers, 8 and 27 are not.
// SpecialOfferBought leaves the item class of these offers as the data names it.
bool IsHelpOffer(EnumSpecialOffers offer) {
  const auto id = static_cast<int32_t>(offer);
  return (id >= 2 && id <= 7) || (id >= 28 && id <= 37);
}

int32_t SkinTier(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, int32_t>, 7> tiers{
      {{"Random", 7}, {"Beast", 1}, {"Undead", 2}, {"Orc", 3}, {"Drow", 4}, {"Demon", 5}, {"Chaos", 6}}};
  for (const auto& [tierName, tier] : tiers)
    if (tierName == name) return tier;
  // 0 means the text is no tier name; SpecialOfferBought then tries it as the name of a single
  // skin.
  return 0;
}

}  // namespace

EnumChestType ShopManager::ClassChest(EnumClass heroClass) {
  switch (heroClass) {
    case EnumClass::Spearman: return EnumChestType::ClassSpearman;
    case EnumClass::Reaper: return EnumChestType::ClassReaper;
    case EnumClass::Assassin: return EnumChestType::ClassAssassin;
    case EnumClass::Archer: return EnumChestType::ClassArcher;
    case EnumClass::Mage: return EnumChestType::ClassMage;
    case EnumClass::Paladin: return EnumChestType::ClassPaladin;
    case EnumClass::Shinobi: return EnumChestType::ClassShinobi;
    // Takes in WeaponShield as well as any class without a case above, so a class added to the
    // enum gets the warrior chest until it has its own case.
    default: return EnumChestType::ClassWarrior;
  }
}

// Fixed names are matched first, by exact spelling. The three names after them depend on the party
// at the time of the call, so the same text can give another chest later. Unknown text gives the
// warrior chest.
EnumChestType ShopManager::GetChestTypeFromString(std::string_view text) const {
  constexpr std::array<std::pair<std::string_view, EnumChestType>, 11> named{{
      {"SmallItemsChest", EnumChestType::SmallItems},
      {"MediumItemsChest", EnumChestType::MediumItems},
      {"BigItemsChest", EnumChestType::BigItems},
      {"ClassWarrior", EnumChestType::ClassWarrior},
      {"ClassArcher", EnumChestType::ClassArcher},
      {"ClassMage", EnumChestType::ClassMage},
      {"ClassAssassin", EnumChestType::ClassAssassin},
      {"ClassSpearman", EnumChestType::ClassSpearman},
      {"ClassReaper", EnumChestType::ClassReaper},
      {"ClassPaladin", EnumChestType::ClassPaladin},
      {"ClassShinobi", EnumChestType::ClassShinobi},
  }};
  for (const auto& [name, chest] : named)
    if (name == text) return chest;
  if (text == "BestClass") return ClassChest(PartySlotClass(GetBestPlayerID()));
  if (text == "WeakestClass") return ClassChest(PartySlotClass(GetWeakestPlayerID()));
  if (text == "RandomClass") {
    // The same class all day.
    ::Engine::Random::InitState(::Engine::DateTime::Now().DayOfYear());
    // What the day fixes is the slot, not the hero: if the party changes, the chest follows the
    // hero now in that slot.
    const int32_t slot = ::Engine::Random::Range(0, 3);
    // Without this, every later draw in the game would follow from the day's seed and repeat after
    // each call.
    ReseedFromTicks();
    return ClassChest(PartySlotClass(slot));
  }
  return EnumChestType::ClassWarrior;
}

namespace {

// In a fight, the powers of its warrior, archer and mage as heroes 0, 1 and
// 2; a missing one counts 0.
std::array<float, 3> FightPowers() {
  std::array<float, 3> powers{};
  const GameManager* fight = GameManager::Instance();
  if (!fight) return powers;
  for (const auto& handle : fight->Players) {
    const CharacterBase* fighter = handle.Get();
    if (!fighter) continue;
    switch (fighter->RigClass()) {
      case EnumClass::WeaponShield: powers[0] = fighter->POWER(); break;
      case EnumClass::Archer: powers[1] = fighter->POWER(); break;
      case EnumClass::Mage: powers[2] = fighter->POWER(); break;
      default: break;
    }
  }
  return powers;
}

}  // namespace

namespace {

// The hub's three heroes' powers; one that is missing counts 0.
std::array<float, 3> MenuPowers() {
  std::array<float, 3> powers{};
  for (size_t i = 0; i < powers.size(); ++i)
    if (const IMenuHero* hero = MenuHero(i)) powers[i] = hero->HeroPower();
  return powers;
}

}  // namespace

// Compares the hub heroes when the first one exists, else the fighters of the running fight. The
// comparisons are strict, so a tie goes to the lower index: powers 50, 80, 80 give 1, and three
// equal powers give 0.
int32_t ShopManager::GetBestPlayerID() const {
  if (MenuHero(0)) {
    const std::array<float, 3> p = MenuPowers();
    const int32_t best = p[1] > p[0] ? 1 : 0;
    return p[2] > p[static_cast<size_t>(best)] ? 2 : best;
  }
  const std::array<float, 3> p = FightPowers();
  return p[2] > std::max(p[0], p[1]) ? 2 : p[1] > p[0] ? 1 : 0;
}

// Mirrors GetBestPlayerID with the comparisons turned round; ties again go to the lower index, so
// 50, 50, 70 gives 0.
int32_t ShopManager::GetWeakestPlayerID() const {
  if (MenuHero(0)) {
    const std::array<float, 3> p = MenuPowers();
    const int32_t weakest = p[1] < p[0] ? 1 : 0;
    return p[2] < p[static_cast<size_t>(weakest)] ? 2 : weakest;
  }
  const std::array<float, 3> p = FightPowers();
  return p[2] < std::min(p[0], p[1]) ? 2 : p[1] < p[0] ? 1 : 0;
}

// Count as class means any class of the party, Count as type means any type. A search prefers a
// never-owned item but can end on an owned one, and the result may be null. The generator is
// reseeded on the way out, whether or not specialOffer seeded it.
std::shared_ptr<JsonEntity_Item> ShopManager::GetNecesseryItem(EnumClass itemClass, EnumItemRarity rarity,
                                                               EnumItemType itemType, bool specialOffer) const {
  if (specialOffer) {
    // The same offer shows and grants the same item until another is added.
    const int32_t added = VARNSaveLoadManager::Instance().GetIntFromCore(OffersAddedKey, 0);
    ::Engine::Random::InitState(added < 4 ? 3 : added);
  }
  std::shared_ptr<JsonEntity_Item> found;
  if (itemClass == EnumClass::Count) {
    // The lower bound keeps the remainders below from dividing by zero when the party list is
    // empty; the upper bound matches the three party slots.
    const int32_t n = std::clamp(static_cast<int32_t>(CharactersManager::GetClassesInParty().size()), 1, 3);
    const int32_t c = ::Engine::Random::Range(0, n);
    const int32_t d = (c + 1) % n;
    const int32_t e = (d + 1) % n;
    // Tries the drawn slot first and then the others in turn: with n = 3 and c = 2 the order is 2,
    // 0, 1. With fewer heroes slots repeat, for example 1, 0, 1 for n = 2, which only repeats a
    // lookup.
    const std::array<int32_t, 3> slots{c, d, e};
    if (itemType != EnumItemType::Count) {
      for (const int32_t slot : slots) {
        found = Entry(rarity, itemType, UnlockedSlotClass(slot));
        // When no slot passes, found keeps the record of the last slot tried, so an offer with a
        // fixed type still gets an item of that type.
        if (NeverOwned(found)) break;
      }
    } else {
      for (const int32_t slot : slots) {
        for (const EnumItemType type : kSearchOrder) {
          if (auto entry = Entry(rarity, type, UnlockedSlotClass(slot)); NeverOwned(entry)) {
            found = entry;
            break;
          }
        }
        if (found) break;
      }
      // The type is drawn after the slot from the same seeded stream, so this fallback repeats for
      // an offer too. Adding a draw before it, or reordering the two, changes the item. With n = 3
      // the slot is the first one tried: c = 1 gives e = 0 and slot 1 again.
      if (!found) found = Entry(rarity, RandomType(), UnlockedSlotClass((e + 1) % n));
    }
  } else if (itemType != EnumItemType::Count) {
    // With class and type both given there is nothing to search: the one matching record is
    // returned, owned or not.
    found = Entry(rarity, itemType, itemClass);
  } else {
    found = FirstOfClass(itemClass, rarity, NeverOwned);
  }
  ReseedFromTicks();
  return found;
}

// Unlike GetNecesseryItem it neither seeds nor reseeds the generator, so two calls with the same
// arguments can differ. A caller that shows an item and grants it later has to keep the result.
std::shared_ptr<JsonEntity_Item> ShopManager::GetUnlockedNecesseryItem(EnumClass itemClass, EnumItemRarity rarity,
                                                                       EnumItemType itemType) const {
  if (itemClass != EnumClass::Count) {
    return itemType != EnumItemType::Count ? Entry(rarity, itemType, itemClass)
                                           : FirstOfClass(itemClass, rarity, Owned);
  }
  const int32_t b = ::Engine::Random::Range(0, 3);
  const std::array<int32_t, 3> slots{b, (b + 1) % 3, (b + 2) % 3};
  if (itemType != EnumItemType::Count) {
    // Declared outside the loop so that the last slot's record is returned when none is owned; the
    // result can therefore be an item the player lacks, or null.
    std::shared_ptr<JsonEntity_Item> entry;
    for (const int32_t slot : slots) {
      entry = Entry(rarity, itemType, UnlockedSlotClass(slot));
      if (Owned(entry)) return entry;
    }
    return entry;
  }
  for (const int32_t slot : slots)
    for (const EnumItemType type : kSearchOrder)
      if (auto entry = Entry(rarity, type, UnlockedSlotClass(slot)); Owned(entry)) return entry;
  return Entry(rarity, RandomType(), UnlockedSlotClass(b));
}

int32_t ShopManager::DiamondsWithVipBonus(int32_t quantity) {
  const float percent = GMCalculator::RewardBonuses::VipPercent(BonusType::AdditionalDiamondsFromOffersPercentage);
  // Whole percentages in integers, so 100 at 15 % is 15 and never 14.999.
  const int64_t bonus = percent == std::floor(percent)
                            ? int64_t{quantity} * static_cast<int64_t>(percent) / 100
                            : static_cast<int64_t>(std::floor(static_cast<double>(quantity) * percent / 100.0));
  // The rounding applies to the sum, not to the bonus: 99 at 10 % gives a bonus of 9, a sum of 108
  // and a result of 105. Even without a bonus, 99 becomes 95. The 64-bit sum is clamped before it
  // is narrowed.
  const int64_t total = (int64_t{quantity} + bonus) / 5 * 5;
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void ShopManager::SpecialOfferBought(EnumSpecialOffers offer) {
  SharedManager* shared = SharedManager::Instance();
  ShopDataHandler* handler = ShopDataHandler::Instance();
  ::Engine::JsonValue* members = handler && handler->jsonParsedData ? handler->jsonParsedData->Find("specialOffers")
                                                                    : nullptr;
  ::Engine::JsonValue* data = members ? members->Find(EnumName(offer)) : nullptr;
  // Leaves before anything is granted, removed or saved, so the offer stays in the list.
  if (!shared || !data) {
    ::Orvandel::Log::Error("ShopManager: no offer " + std::string(EnumName(offer)) + " in the shop data to grant");
    return;
  }
  const std::string source = "Chest_" + std::string(EnumName(offer));
  std::vector<int32_t> chests;
  ::Engine::JsonValue* rewards = data->Find("rewards");
  // An offer without a rewards list grants nothing but is still removed and saved below.
  const size_t count = rewards ? rewards->Size() : 0;
  for (size_t i = 0; i < count; ++i) {
    ::Engine::JsonValue& reward = *rewards->At(i);
    const std::string type = reward["contentType"].AsString();
    const int32_t q = reward["quantity"].AsInt();
    if (type == "virtualCurrency") {
      const std::string currency = reward["currencyType"].AsString();
      if (currency == "diamonds") {
        // Widened to 64 bits before the addition, so a large balance plus the reward cannot
        // overflow here.
        shared->SetDiamonds(int64_t{shared->Diamonds()} + DiamondsWithVipBonus(q), source, true);
      } else if (currency == "gold") {
        const GMCalculator::LevelRewards* levels = GMCalculator::LevelRewards::Instance();
        // The data's quantity goes through the level rewards first; without them it is granted as
        // it stands.
        shared->SetGold(shared->Gold() + static_cast<float>(levels ? levels->SpecialOfferGold(q) : q), source, true);
      } else if (currency == "rubies") {
        shared->SetRubies(shared->Rubies() + q, source, true);
      }
    } else if (type == "chest") {
      const EnumChestType chest = GetChestTypeFromString(reward["chestType"].AsString());
      // Chests are only collected here and handed over in one call after the loop. A quantity of 0
      // adds none.
      for (int32_t n = 0; n < q; ++n) chests.push_back(static_cast<int32_t>(chest));
    } else if (type == "item") {
      std::string className = reward["itemClass"].AsString();
      const std::optional<EnumClass> named = EnumByName<EnumClass>(className);
      // Applies to a named class whose character state is 0, and needs the first hub hero to take
      // the class from. The reward is a reference into the parsed shop data, so the Set below
      // changes that data in memory for every later reader, not just this grant.
      if (className != "Random" && named && CharactersManager::GetCharacterState(*named) == 0 && !IsHelpOffer(offer) &&
          MenuHero(0)) {
        // Cards shown later agree with what was granted.
        className = std::string(EnumName(MenuHero(0)->HeroClass()));
        reward.Set("itemClass", ::Engine::JsonValue(className));
      }
      // Random becomes Count, which GetNecesseryItem reads as any class of the party; an unknown
      // name falls back to WeaponShield. The item type below follows the same pattern.
      const EnumClass itemClass = className == "Random" ? EnumClass::Count
                                                        : EnumByName<EnumClass>(className).value_or(EnumClass::WeaponShield);
      const EnumItemRarity rarity =
          EnumByName<EnumItemRarity>(reward["itemRarity"].AsString()).value_or(EnumItemRarity::Common);
      const std::string typeName = reward["itemType"].AsString();
      const EnumItemType itemType = typeName == "Random" ? EnumItemType::Count
                                                         : EnumByName<EnumItemType>(typeName).value_or(EnumItemType::Weapon);
      // Passing true seeds the draw from the count of added offers, which is what makes this the
      // item the card showed. The offer must not be replaced by a new one before this call.
      const std::shared_ptr<JsonEntity_Item> entry = GetNecesseryItem(itemClass, rarity, itemType, true);
      if (!entry) {
        ::Orvandel::Log::Error("ShopManager: no inventory record for an item of " + std::string(EnumName(offer)));
        // Skips only this reward; the others are still granted and the offer is still removed.
        continue;
      }
      if (ExponeaManager* analytics = ExponeaManager::Instance())
        analytics->OnReward("Item",
                            std::string(EnumName(entry->Type)) + std::string(EnumName(entry->ItemClass)) +
                                std::string(EnumName(entry->Rarity)),
                            std::string(EnumName(entry->Rarity)), entry->ItemQuantity + q, "SpecialOffer", false);
      // Takes the new total, not the amount to add. The report above computes the same sum from
      // the entry, so it has to come before this write.
      shared->SetQuantityInInventoryItems(*entry, entry->ItemQuantity + q, false);
      shared->SaveInventoryObjects();
    } else if (type == "skin") {
      SkinsManager* skins = SkinsManager::Instance();
      const std::string skinName = reward["skinType"].AsString();
      EnumSkeleton skin = EnumSkeleton::Count;
      if (skins) {
        // Tier names are tried first, and only a name that is no tier is looked up as a single
        // skin.
        if (const int32_t tier = SkinTier(skinName); tier != 0) skin = skins->GetRandomSkin(true, tier);
        else if (const auto named = EnumByName<EnumSkeleton>(skinName)) skin = skins->GetBestSkin(*named);
      }
      // Count also remains when there is no skins manager or the name is unknown, so those cases
      // are paid in diamonds too, q times the value of one skin.
      if (skin == EnumSkeleton::Count) {
        // No skin left to give: its worth in diamonds.
        shared->SetDiamonds(int64_t{shared->Diamonds()} + int64_t{q} * PMBindings::PM_RemoteParameters::SKIN_VALUE_IN_DIAMONDS(),
                            source, true);
      } else {
        // The manager needs no null test here: skin can only have left Count inside the check on
        // skins above.
        skins->AddCollectedSkin(skin, q);
      }
    } else if (type == "resource") {
      if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
        resources->AddItemResource(static_cast<ItemResourceType>(reward["resourceTypeId"].AsInt()), q, "SpecialOffer");
    }
  }
  if (!chests.empty()) SharedManager::AddSpecialOfferChest(chests);
  RemoveSpecialOfferByID(offer);
  // Comes after both the grants and the removal, so that this save covers the two together.
  VARNSaveLoadManager::Instance().Save();
}

}  // namespace Quenthal
