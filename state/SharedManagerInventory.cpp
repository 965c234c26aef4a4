// The item inventory: its load, completion and saves, the lookups and small
// mutators, the merge of granted items, the starting entries, the base-stat
// getters and the small id tables. The stat tables are loaded by the set-up
// (SharedManagerStartUp.cpp).
//
// [SECTION] load and save
// [SECTION] lookups and mutators
// [SECTION] merging granted items
// [SECTION] item creation and the starting entries
// [SECTION] base stats by level, prices and id tables

#include "state/SharedManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "app/save/SavedTextLimit.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "config/EnumLocation.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"
#include "state/ItemUpgradeReadiness.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using N = SharedManagerNeighbours;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// These five rarities times the four slots below make the 20 entries of a class's starting set.
// Basic is not among them, so no starting entry has that rarity.
constexpr std::array<EnumItemRarity, 5> kRarities{EnumItemRarity::Common, EnumItemRarity::Rare, EnumItemRarity::Epic,
                                                   EnumItemRarity::Legendary, EnumItemRarity::Mythic};
constexpr std::array<EnumItemType, 4> kSlots{EnumItemType::Weapon, EnumItemType::Armor, EnumItemType::Helmet,
                                              EnumItemType::AdditionalGear};

// Rarity, slot and class together identify an inventory entry. Level and quantity are left out
// because they are the entry's changing state, so an item with other values still finds its entry.
bool SameItem(const JsonEntity_Item& entry, EnumItemRarity rarity, EnumItemType type, EnumClass enumClass) {
  return entry.Rarity == rarity && entry.Type == type && entry.ItemClass == enumClass;
}

// Looks only for the weapon and takes it as a sign of the whole set, which holds because BaseItems
// and AddOnlyMythicItems add all four slots of a rarity together.
bool HasEntry(const SharedManager::InventoryList& list, EnumItemRarity rarity, EnumClass enumClass) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) {
    return entry && SameItem(*entry, rarity, EnumItemType::Weapon, enumClass);
  });
}

// The stats text made again from the entry's own fields, keeping the stored
// record's statistics map.
void RebuildStats(JsonEntity_Item& entry) {
  // Stays empty if there is no stored text or it does not read; the new text is then made without
  // an earlier statistics map.
  std::optional<std::map<EnumItemStat, float>> dictionary;
  if (entry.Data)
    if (auto old = ItemStats::CreateFromJSON(*entry.Data, false, false, -1)) dictionary = old->ItemStats_DICTIONARY;
  // Reads the entry's level, quantity and other fields as they are now, so callers change those
  // first and rebuild afterwards.
  entry.Data = ItemStats::CreateRandomStatsText(entry.ItemLevel, entry.ItemQuantity, entry.Rarity, entry.Type,
                                                entry.Tier, entry.EnchantmentType, entry.EnchantmentLevel,
                                                entry.ItemClass, dictionary, false);
}

std::string ListText(const SharedManager::InventoryList& list, bool reversed) {
  std::string text = "[";
  // Each record is a few hundred bytes: one growth step for the whole list.
  text.reserve(list.size() * 512);
  // Null entries are skipped before the comma is written, so they leave no gap. A length above 1
  // means that something already follows the opening bracket.
  auto append = [&](const auto& record) {
    if (!record) return;
    if (text.size() > 1) text += ',';
    JsonEntity_Item::AppendJSON(text, *record);
  };
  if (reversed)
    std::for_each(list.rbegin(), list.rend(), append);
  else
    std::for_each(list.begin(), list.end(), append);
  text += ']';
  return text;
}

// Common entries worn and nothing new, for the entries of one class or, with
// Count, of all.
void MarkStartingState(const SharedManager::InventoryList& list, EnumClass only) {
  // The list is const but its records are shared pointers, so the entries themselves do change.
  // The worn mark is only ever set here, never taken away from entries of other rarities.
  for (const auto& entry : list) {
    if (!entry || (only != EnumClass::Count && entry->ItemClass != only)) continue;
    if (entry->Rarity == EnumItemRarity::Common) entry->IsEquiped = true;
    entry->IsNew = false;
  }
}

// Empty text counts as blank too. The unsigned char matters because isspace is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A damaged inventory is copied aside before the starting entries replace
// it, under a name of its own (milliseconds, and a number if that is taken),
// so that support can still recover the player's items.
void DumpDamagedInventory(const std::string& text, const std::string& problem, const std::string& outcome) {
  const std::filesystem::path folder = ::Engine::Application::PersistentDataPath();
  const std::string base =
      std::string(SharedManager::InventoryDumpPrefix) + ::Engine::DateTime::UtcNow().ToString("yyyyMMdd-HHmmss-fff");
  std::filesystem::path path = folder / (base + ".txt");
  // The overloads that take an error code do not throw, so a problem with the folder cannot stop
  // the load. If the existence check itself fails it returns false, which ends the search for a
  // free name.
  std::error_code error;
  for (int copy = 2; std::filesystem::exists(path, error); ++copy)
    path = folder / (base + "-" + std::to_string(copy) + ".txt");
  std::filesystem::create_directories(folder, error);
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  // Tested after the close, because buffered text may reach the disk only then and a full disk
  // would show up no earlier.
  if (!file) {
    ::Engine::Debug::LogError("SharedManager.LoadInventoryObjects: the saved inventory " + problem +
                              " and could not be kept in '" + path.string() + "'; " + outcome);
    return;
  }
  ::Engine::Debug::LogError("SharedManager.LoadInventoryObjects: the saved inventory " + problem + "; kept it in '" +
                            path.string() + "', " + outcome);
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] load and save

void SharedManager::LoadInventoryObjects(int32_t /*ID*/) {
  // Fills the inventory in stages: read or replace the stored list, add missing starting sets,
  // save if any were added, then add missing Mythic entries. The parameter is not used.
  const std::string text = LoadInventory();
  allItemsInInventory.clear();
  // A text above the saved texts' limit is refused unread and kept aside
  // like a damaged one.
  const bool fits = SavedTextLimit::Fits(text);
  // A text over the limit yields an empty result, so it takes the same path below as one that
  // failed to parse.
  const ::Engine::JsonReadResult parsed = fits ? ::Engine::JsonReader::Parse(text) : ::Engine::JsonReadResult{};
  const bool isArray = parsed && parsed.value.IsArray();
  if (!fits)
    DumpDamagedInventory(text, SavedTextLimit::Excess(text), "the starting entries replace it");
  else if (!isArray && !IsBlank(text))
    DumpDamagedInventory(text, "is no JSON array", "the starting entries replace it");

  // Starting entries are marked as each class's are added, and the list is
  // saved once after the last of them: the stored text is the one the last
  // of one save per class would leave, without writing the growing list
  // again for every class.
  bool addedStartingEntries = false;
  // An empty array counts as a first start as well, and like blank text it is not copied aside
  // because it holds nothing to keep.
  if (!isArray || parsed.value.Items().empty()) {
    BaseItems(allItemsInInventory, EnumClass::WeaponShield);
    BaseItems(allItemsInInventory, EnumClass::Archer);
    BaseItems(allItemsInInventory, EnumClass::Mage);
    // Count marks every entry in the list, which is right only because the list holds nothing but
    // new entries at this point. The loop for the other classes marks one class at a time, so that
    // loaded entries keep their state.
    MarkStartingState(allItemsInInventory, EnumClass::Count);
    addedStartingEntries = true;
  } else {
    const auto& elements = parsed.value.Items();
    bool skipped = false;
    for (size_t i = 0; i < elements.size(); ++i) {
      // One unreadable element does not cost the player the rest: it is logged with its index and
      // skipped, and the others still load.
      auto record = JsonEntity_Item::CreateFromJSON(elements[i], EnumClass::Count, false);
      if (!record) {
        ::Engine::Debug::LogError("SharedManager.LoadInventoryObjects: inventory element " + std::to_string(i) +
                                  " does not read as an item; it is skipped");
        skipped = true;
        continue;
      }
      // The stored stats text is not used as it stands but made again from level, rarity and the
      // other fields, with the statistics map carried over.
      RebuildStats(*record);
      allItemsInInventory.push_back(std::make_shared<JsonEntity_Item>(std::move(*record)));
    }
    // The next save drops the skipped ones: keep the whole text first.
    if (skipped) DumpDamagedInventory(text, "has elements that do not read", "the others are kept");
  }

  // Runs for new and loaded inventories alike. On a first start the three classes above bring 60
  // entries and these five another 100; on a loaded one, only classes without a Common weapon are
  // completed.
  for (EnumClass cls : {EnumClass::Assassin, EnumClass::Spearman, EnumClass::Reaper, EnumClass::Paladin,
                        EnumClass::Shinobi}) {
    if (HasEntry(allItemsInInventory, EnumItemRarity::Common, cls)) continue;
    BaseItems(allItemsInInventory, cls);
    MarkStartingState(allItemsInInventory, cls);
    addedStartingEntries = true;
  }
  // Comes before the Mythic entries are completed, so those added by the next loop are not part of
  // this save. Until a later save stores them, each load adds them again.
  if (addedStartingEntries) SaveInventoryObjects();
  for (EnumClass cls : {EnumClass::WeaponShield, EnumClass::Paladin, EnumClass::Shinobi, EnumClass::Archer,
                        EnumClass::Mage, EnumClass::Assassin, EnumClass::Spearman, EnumClass::Reaper})
    if (!HasEntry(allItemsInInventory, EnumItemRarity::Mythic, cls)) AddOnlyMythicItems(allItemsInInventory, cls);
}

// The default is an empty array, which LoadInventoryObjects answers with the starting entries.
std::string SharedManager::LoadInventory() { return Save().GetStringFromCore(InventorySaveKey, "[]"); }

// Only sets the value under its key; unlike SaveArchEnemies, it does not follow up with a call to
// Save(). The flag has no effect.
void SharedManager::SaveInventory(const std::string& json, bool /*useSave*/) {
  // Made once: the key is too long to be built on every save for free. Never
  // freed, so a save made while the program ends still has it.
  static const std::string* const key = new std::string(InventorySaveKey);
  Save().SetStringFromCore(*key, json);
}

void SharedManager::SaveInventoryObjects() { SaveInventory(inventoryText_.Text(allItemsInInventory), true); }

void SharedManager::SaveInventoryObjects(bool /*useSave*/) { SaveInventoryObjects(); }

// Writes the given list from its last entry to its first, and leaves allItemsInInventory
// untouched. The next load reads the entries in that reversed order.
void SharedManager::SaveProvidedInventory(const InventoryList& inventoryList) {
  SaveInventory(ListText(inventoryList, true), true);
}

// Swaps the whole record for the given one, so the caller's object becomes the inventory entry.
// Anyone still holding the old pointer keeps the old record, whose changes no longer reach the
// inventory. An item without a matching entry is not added.
void SharedManager::SaveChangeInInventory(std::shared_ptr<JsonEntity_Item> item, bool withoutSaveObject) {
  if (!item) {
    ::Engine::Debug::LogError("SharedManager.SaveChangeInInventory: no item was given; nothing is replaced");
  } else {
    for (auto& entry : allItemsInInventory)
      if (entry && SameItem(*entry, item->Rarity, item->Type, item->ItemClass)) {
        entry = std::move(item);
        // The item has just been moved from and is null, so another pass through the condition
        // would dereference a null pointer.
        break;
      }
  }
  if (!withoutSaveObject) SaveInventoryObjects();
}

// ---------------------------------------------------------------- [SECTION] lookups and mutators

std::shared_ptr<JsonEntity_Item> SharedManager::GetEntityFromInventory(const JsonEntity_Item& item) const {
  return GetEntityFromInventory(item.Rarity, item.Type, item.ItemClass);
}

std::shared_ptr<JsonEntity_Item> SharedManager::GetEntityFromInventory(EnumItemRarity rarity, EnumItemType type,
                                                                      EnumClass enumClass) const {
  // Returns the entry itself, not a copy: a change made through the pointer is a change to the
  // inventory and goes out with its next save. With duplicates the first one is returned.
  for (const auto& record : allItemsInInventory)
    if (record && SameItem(*record, rarity, type, enumClass)) return record;
  return nullptr;
}

std::shared_ptr<JsonEntity_Item> SharedManager::GetHigherRarityEntityFromInventory(const JsonEntity_Item& item) const {
  // This start value is also the answer for rarities without a case below, so a Mythic or Basic
  // item is looked up as Legendary. The result is null if the inventory has no such entry.
  EnumItemRarity next = EnumItemRarity::Legendary;
  switch (item.Rarity) {
    case EnumItemRarity::Common: next = EnumItemRarity::Rare; break;
    case EnumItemRarity::Rare: next = EnumItemRarity::Epic; break;
    case EnumItemRarity::Epic: next = EnumItemRarity::Legendary; break;
    case EnumItemRarity::Legendary: next = EnumItemRarity::Mythic; break;
    default: break;
  }
  return GetEntityFromInventory(next, item.Type, item.ItemClass);
}

// An item without an entry counts as 0 parts, the same as an entry that is present but empty.
int64_t SharedManager::GetQuantityInInventoryItems(const JsonEntity_Item& item) const {
  const auto entry = GetEntityFromInventory(item);
  return entry ? entry->ItemQuantity : 0;
}

int32_t SharedManager::GetReadyForUpgradeItems(EnumClass characterClass) const {
  // Relies on the order of the enum, with WeaponShield as the first playable value and Count as
  // the end. Count means all classes in MarkStartingState, but here it gives 0.
  if (characterClass < EnumClass::WeaponShield || characterClass >= EnumClass::Count) return 0;
  int32_t ready = 0;
  for (const auto& record : allItemsInInventory)
    if (record && record->IsEquiped && record->ItemClass == characterClass &&
        ItemUpgradeReadiness::IsReadyForUpgrade(*record))
      ++ready;
  return ready;
}

// Updates every matching entry and rebuilds its stats, since they depend on the level. Nothing is
// saved here; the caller has to do that.
void SharedManager::SetLevelInInventoryItems(const JsonEntity_Item& item, int32_t lvl) {
  for (const auto& entry : allItemsInInventory)
    if (entry && SameItem(*entry, item.Rarity, item.Type, item.ItemClass)) {
      entry->ItemLevel = lvl;
      RebuildStats(*entry);
    }
}

void SharedManager::SetQuantityInInventoryItems(const JsonEntity_Item& item, int64_t quantity, bool andLevel) {
  for (const auto& entry : allItemsInInventory)
    if (entry && SameItem(*entry, item.Rarity, item.Type, item.ItemClass)) {
      entry->ItemQuantity = quantity;
      // With quantity alone the stats text stays as it was. With andLevel the level goes back to 0
      // first, because the rebuild reads it. As with SetLevelInInventoryItems, the change is not
      // saved here.
      if (!andLevel) continue;
      entry->ItemLevel = 0;
      RebuildStats(*entry);
    }
}

// Uses the item's own Compare instead of the rarity, slot and class test of the other lookups.
// Only the first match is removed, and without one there is no save.
void SharedManager::RemoveItemFromInventory(const JsonEntity_Item& item) {
  const auto found = std::find_if(allItemsInInventory.begin(), allItemsInInventory.end(),
                                  [&](const auto& entry) { return entry && JsonEntity_Item::Compare(item, *entry); });
  if (found == allItemsInInventory.end()) return;
  allItemsInInventory.erase(found);
  SaveInventoryObjects();
}

// ---------------------------------------------------------------- [SECTION] merging granted items

namespace {

// With one hero chosen at a time, the hero a first item brings in fills the
// next party slot while the hero-choice tutorial waits for it.
void TakeIntoPartySlot(EnumClass cls, int32_t partySlot) {
  // Every value other than 2 is handled as the third slot. The party change comes first in both
  // branches, because the hub view is then set up with the id read back from that slot.
  if (partySlot == 2) {
    CharactersManager::ChangeSecondCharacter(cls);
    N::SetUpHubHeroView.IfPresent(2, CharactersManager::secondCharacterID());
    N::TweenHubHeroes.IfPresent(false, 0);
    N::HideChoseCharacter2.IfPresent(false);
    // Moving the tutorial on closes the second slot to later heroes, because FirstPartArrived
    // offers it only while the step is SecondCharacterChose.
    TutorialProgress::SetNewCharactersStep(EnumTutorialNewCharacters::ThirdCharacterChose);
  } else {
    CharactersManager::ChangeThirdCharacter(cls);
    N::SetUpHubHeroView.IfPresent(3, CharactersManager::thirdCharacterID());
    N::TweenHubHeroes.IfPresent(false, 0);
    N::HideChoseCharacter3.IfPresent();
    TutorialProgress::SetNewCharactersStep(EnumTutorialNewCharacters::Finished);
  }
  CharactersManager::SetCharacterAsInParty(cls);
}

// Handles the first part of an item the player never had: it may open the new-item tutorial, marks
// the entry as new and, if the hero is still locked, unlocks the class.
void FirstPartArrived(JsonEntity_Item& entry, EnumClass cls) {
  if (StoryManager::LastPassedLevelMain() <= 9 && TutorialProgress::NewItemStep() == EnumTutorialNewItem::Locked)
    TutorialProgress::SetNewItemStep(EnumTutorialNewItem::Unlocked);
  entry.IsNew = true;
  if (CharactersManager::CheckIfClassIsUnlocked(cls)) return;
  // The unlock has to precede the counts below, which include the new class: the second available
  // class goes to slot 2, the third to slot 3.
  CharactersManager::SetCharacterAsUnlocked(cls, false, 0, false, std::string(EnumName(EnumLocation::chest_popup)));
  if (!PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) return;
  if (CharactersManager::GetAvailableClasses(false).size() == 2 &&
      TutorialProgress::NewCharactersStep() == EnumTutorialNewCharacters::SecondCharacterChose)
    TakeIntoPartySlot(cls, 2);
  // The count is needed besides the step: filling slot 2 has just set the step to
  // ThirdCharacterChose, and with only two classes available the same hero must not take slot 3
  // too.
  if (CharactersManager::GetAvailableClasses(false).size() == 3 &&
      TutorialProgress::NewCharactersStep() == EnumTutorialNewCharacters::ThirdCharacterChose)
    TakeIntoPartySlot(cls, 3);
}

}  // namespace

// Adds quantities to entries that already exist; a granted item with no matching entry is passed
// over. The list is saved once after all grants rather than after each.
void SharedManager::AddListOfItemsToInventory(const InventoryList& items, bool /*useSave*/) {
  for (const auto& item : items) {
    if (!item) continue;
    for (const auto& entry : allItemsInInventory) {
      if (!entry || !SameItem(*entry, item->Rarity, item->Type, item->ItemClass)) continue;
      // Must be tested before the quantity is added. A grant of 5 to an entry at quantity 0 and
      // level 0 triggers it and leaves 5; a further 3 in the same list gives 8 without triggering
      // it again.
      if (entry->ItemQuantity == 0 && entry->ItemLevel == 0) FirstPartArrived(*entry, item->ItemClass);
      entry->ItemQuantity += item->ItemQuantity;
    }
  }
  SaveInventoryObjects();
}

// ---------------------------------------------------------------- [SECTION] item creation and the starting entries

JsonEntity_Item SharedManager::CreateRandomItem(int32_t level, int32_t quantity, int32_t tier, EnumClass classType,
                                                EnumItemRarity forcedItemRarity, EnumItemType forcedItemType) {
  return GameUtils::CreateRandomItem(level, quantity, tier, 0, EnchantmentType::None, classType, forcedItemRarity,
                                     forcedItemType, std::nullopt, false, -1, false, false);
}

// Appends without looking for existing entries, so calling it twice for a class would create
// duplicates. Callers check first or start from an empty list.
void SharedManager::BaseItems(InventoryList& loadedInventoryList, EnumClass enumClass) {
  for (EnumItemRarity rarity : kRarities)
    for (EnumItemType slot : kSlots) {
      // Only Common entries start with a part. The others exist at quantity 0 and level 0, the
      // state by which AddListOfItemsToInventory recognises a first part.
      const int32_t parts = rarity == EnumItemRarity::Common ? 1 : 0;
      loadedInventoryList.push_back(std::make_shared<JsonEntity_Item>(CreateRandomItem(0, parts, 0, enumClass, rarity, slot)));
    }
}

void SharedManager::SetBeginingItemsState() {
  MarkStartingState(allItemsInInventory, EnumClass::Count);
  SaveInventoryObjects();
}

// Touches one class only, although the whole inventory is saved. Passing Count does the same as
// the version without a parameter.
void SharedManager::SetBeginingItemsState(EnumClass enumClass) {
  MarkStartingState(allItemsInInventory, enumClass);
  SaveInventoryObjects();
}

void SharedManager::AddOnlyMythicItems(InventoryList& loadedInventoryList, EnumClass enumClass) {
  for (EnumItemType slot : kSlots) {
    auto entry = std::make_shared<JsonEntity_Item>(CreateRandomItem(0, 0, 0, enumClass, EnumItemRarity::Mythic, slot));
    // Set here because no MarkStartingState call follows for these entries.
    entry->IsNew = false;
    loadedInventoryList.push_back(std::move(entry));
  }
}

// ---------------------------------------------------------------- [SECTION] base stats by level, prices and id tables

int32_t SharedManager::getItemStat(const std::vector<int32_t>& array, int32_t itemLevel) {
  const auto n = static_cast<int64_t>(array.size());
  if (n == 0) return 0;
  // A negative level has no entry of its own: it reads the first.
  if (itemLevel < 0) itemLevel = 0;
  if (itemLevel < n) return array[static_cast<size_t>(itemLevel)];
  // Steps the table is too short for count as 0.
  const int64_t last = array[static_cast<size_t>(n - 1)];
  const int64_t step1 = n >= 2 ? last - array[static_cast<size_t>(n - 2)] : 0;
  const int64_t step2 = n >= 3 ? array[static_cast<size_t>(n - 2)] - array[static_cast<size_t>(n - 3)] : 0;
  // Counted from the first level beyond the table, so that level still gives the last entry. For
  // the table 10, 14, 20 the steps are 6 and 4: level 3 gives 20, and level 8 gives 20 + 5 * 4 + 1
  // * 6 = 46.
  const int64_t k = itemLevel - n;
  const int64_t value = last + k * step2 + (k / 5) * step1;
  // The sum is formed in 64 bits and held to the int range here, so very high levels stop at the
  // limit instead of wrapping round.
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t SharedManager::GetWeaponMinDamage(int32_t itemLevel) const {
  return getItemStat(_item_stats_weapon_min_dmg, itemLevel);
}
int32_t SharedManager::GetWeaponMaxDamage(int32_t itemLevel) const {
  return getItemStat(_item_stats_weapon_max_dmg, itemLevel);
}
int32_t SharedManager::GetItemHP(int32_t itemLevel) const { return getItemStat(_item_stats_hp, itemLevel); }

namespace {
float StatAtFractionalLevel(const std::vector<int32_t>& table, float itemLevel) {
  // Fractions are rounded up to the next whole level and only scale the result below level 1: 0.4
  // gives 0.4 times the entry of level 1, while 2.3 gives the full entry of level 3.
  const float up = std::ceil(itemLevel);
  // NaN reads as level 0; levels beyond the int range are held at its ends.
  const int32_t level = std::isnan(up)                                        ? 0
                        : up >= static_cast<float>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                        : up <= static_cast<float>(std::numeric_limits<int32_t>::min()) ? std::numeric_limits<int32_t>::min()
                                                                                        : static_cast<int32_t>(up);
  return std::min(itemLevel, 1.0f) * static_cast<float>(SharedManager::getItemStat(table, level));
}
}  // namespace

float SharedManager::GetWeaponMinDamage(float itemLevel) const {
  return StatAtFractionalLevel(_item_stats_weapon_min_dmg, itemLevel);
}
float SharedManager::GetWeaponMaxDamage(float itemLevel) const {
  return StatAtFractionalLevel(_item_stats_weapon_max_dmg, itemLevel);
}
float SharedManager::GetItemHP(float itemLevel) const { return StatAtFractionalLevel(_item_stats_hp, itemLevel); }

int32_t SharedManager::EvaluateItemPrice(const ItemStats& item) {
  // The numbers do not rise with rarity: Epic gives 350, but Legendary 2 and Mythic 1. Callers
  // therefore cannot use the price to rank items.
  switch (item.RARITY) {
    case EnumItemRarity::Basic: return 20;
    case EnumItemRarity::Common: return 35;
    case EnumItemRarity::Rare: return 200;
    case EnumItemRarity::Epic: return 350;
    case EnumItemRarity::Legendary: return 2;
    case EnumItemRarity::Mythic: return 1;
    default: return 0;
  }
}

EnumClass SharedManager::GetClassEnumFromClassId(int32_t id) { return Converters::GetClassByIdInJSON(id); }

int32_t SharedManager::GetItemTypeId(EnumItemType itemType) {
  switch (itemType) {
    case EnumItemType::Armor: return 0;
    case EnumItemType::Helmet: return 1;
    case EnumItemType::Weapon: return 2;
    case EnumItemType::AdditionalGear: return 3;
    // Shares its id with Armor, so 0 alone does not prove that the type was Armor.
    default: return 0;
  }
}

EnumClassAttribute SharedManager::GetClassAttribute(EnumClass classType) {
  switch (classType) {
    case EnumClass::Reaper:
    case EnumClass::Mage: return EnumClassAttribute::Magic;
    case EnumClass::Assassin:
    case EnumClass::Archer:
    case EnumClass::Shinobi: return EnumClassAttribute::Dexterity;
    // WeaponShield, Spearman and Paladin arrive here, as does any class added to the enum without
    // a case of its own.
    default: return EnumClassAttribute::Strength;
  }
}

}  // namespace Quenthal
