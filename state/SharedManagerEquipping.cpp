// SharedManager: equipping (see the header's section list).

#include <algorithm>
#include <fmt/format.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/types/ItemStatEnums.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/PlayersDataController.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using ::Engine::JsonValue;
using N = SharedManagerNeighbours;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// What a swap notes of one hero's entries before relabelling them.
struct SlotRarity {
  EnumItemRarity rarity;
  EnumItemType type;
};
struct Enchanted {
  EnumItemRarity rarity;
  EnumItemType type;
  EnchantmentType enchantment;
  int32_t level;
};
// Rarity and slot are enough to find a piece again after the swap, when its class label has
// changed. One set of notes is kept for each of the two heroes.
struct SwapNotes {
  std::vector<SlotRarity> equipped;
  std::vector<Enchanted> enchanted;
};

// The entry takes its new owner's enchantment of that rarity and slot, or
// none.
void TakeEnchantment(JsonEntity_Item& entry, const std::vector<Enchanted>& owners) {
  // Cleared first, so a piece whose new owner had no enchanted match loses its enchantment. The
  // first match is taken.
  entry.EnchantmentType = EnchantmentType::None;
  entry.EnchantmentLevel = 0;
  for (const Enchanted& copy : owners)
    if (copy.rarity == entry.Rarity && copy.type == entry.Type) {
      entry.EnchantmentType = copy.enchantment;
      entry.EnchantmentLevel = copy.level;
      return;
    }
}

// With enchantments, they travel with the piece. Without them, they stay with the hero: if the new
// owner had a level 2 helmet of the same rarity, the incoming helmet becomes level 2, whatever
// level it had.
void Relabel(JsonEntity_Item& entry, EnumClass newClass, bool withEnchantments, const std::vector<Enchanted>& owners) {
  entry.ItemClass = newClass;
  if (!withEnchantments) TakeEnchantment(entry, owners);
  // Made last, because the stats are computed from the class and the enchantment set just above.
  entry.Data = ItemStats::CreateRandomStats(entry.ItemLevel, entry.ItemQuantity, entry.Rarity, entry.Type, entry.Tier,
                                            entry.EnchantmentType, entry.EnchantmentLevel, entry.ItemClass, false,
                                            std::nullopt, false)
                   .ToJSON();
}

void ShowPopup(const char* title, const char* body) {
  StateInformationPopup popup;
  popup.titleKey = title;
  popup.bodyKey = body;
  popup.buttonKey = "ID_OK";
  N::ShowInformationPopup.IfPresent(popup);
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] equipping

void SharedManager::EquipItemBase(std::shared_ptr<JsonEntity_Item> item) {
  if (!item) return;
  IMenuHero* hero = PlayerUI[static_cast<size_t>(GetPlayerIDByClass(item->ItemClass))].Get();
  if (!hero || hero->HeroClass() != item->ItemClass) {
    ::Engine::Debug::LogError(fmt::format("{} != {}", hero ? EnumName(hero->HeroClass()) : "None",
                                          EnumName(item->ItemClass)));
    return;
  }
  // An equip that stopped (offline, no entry) changed nothing to save.
  if (!EquipItem(item, false, false)) return;
  SaveCurrentCharacterUnderSpecifiedID(*hero, PlayerExperienceLevel(), false);
  hero->ApplyItemsParameters();
}

// Works on the inventory's entry, not on the object passed in, which may be a separate copy such
// as a record read back from the equip queue. False means that nothing was marked, saved or worn.
// The second parameter is ignored.
bool SharedManager::EquipItem(std::shared_ptr<JsonEntity_Item> item, bool, bool fromUnequip) {
  if (!item) return false;
  const int32_t slot = GetPlayerIDByClass(item->ItemClass);
  IMenuHero* hero = PlayerUI[static_cast<size_t>(slot)].Get();
  if (!hero || hero->HeroClass() != item->ItemClass) {
    ::Engine::Debug::LogError(fmt::format("{} != {}", hero ? EnumName(hero->HeroClass()) : "None",
                                          EnumName(item->ItemClass)));
    return false;
  }
  std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(*item);
  if (!entry) {
    ::Engine::Debug::LogError("EquipItem: the item has no inventory entry; nothing is equipped.");
    return false;
  }
  const bool weapon = entry->Type == EnumItemType::Weapon;
  // Read before the piece is worn, so that the floating text on the inventory screen can show the
  // change. Weapons are measured by damage, the other slots by health.
  const float before = weapon ? hero->HeroAverageDamage() : hero->HeroMaxHP();
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return false;
  }
  entry->IsEquiped = true;
  // Takes the mark off the other entries of the slot before the inventory is saved, so the save
  // does not hold two worn pieces for it.
  MarkItemEquiped(*entry);
  SaveChangeInInventory(entry, false);
  hero->Wear(*entry, true, fromUnequip);
  if (N::InventoryScreenActive && N::InventoryScreenActive()) {
    N::InventorySetHeroStatistics.IfPresent();
    N::InventorySpawnFloatingText.IfPresent(slot, before,
                                            static_cast<int32_t>(weapon ? EnumItemStat::Damage : EnumItemStat::HP),
                                            0.0f);
  }
  return true;
}

// Keeps one rarity marked per class and slot: marking the Mythic helmet takes the mark off that
// hero's Legendary one. It changes flags only; it neither saves nor dresses the hero, and the swap
// uses it for heroes outside the party.
void SharedManager::MarkItemEquiped(const JsonEntity_Item& item) {
  for (const std::shared_ptr<JsonEntity_Item>& entry : allItemsInInventory)
    if (entry && entry->ItemClass == item.ItemClass && entry->Type == item.Type)
      entry->IsEquiped = entry->Rarity == item.Rarity;
}

void SharedManager::SetupEquipedItemsFromInventory(EnumClass enumClass) {
  // Collected first, because EquipItemBase rewrites the equipped flags that this loop reads.
  InventoryList marked;
  for (const std::shared_ptr<JsonEntity_Item>& entry : allItemsInInventory)
    if (entry && entry->ItemClass == enumClass && entry->IsEquiped) marked.push_back(entry);
  for (const std::shared_ptr<JsonEntity_Item>& entry : marked) EquipItemBase(entry);
}

// ---------------------------------------------------------------- [SECTION] the equip queue

void SharedManager::AddItemToEquipList(std::shared_ptr<JsonEntity_Item> item) {
  // Duplicates are recognised by pointer, so two separate records of the same piece would both be
  // queued. Null is kept out here, and SaveItemsForEquip relies on that when it dereferences each
  // element.
  if (!item || std::find(listToEquip.begin(), listToEquip.end(), item) != listToEquip.end()) return;
  listToEquip.push_back(std::move(item));
  SaveItemsForEquip();
}

void SharedManager::SaveItemsForEquip() {
  JsonValue list = JsonValue::MakeArray();
  for (auto it = listToEquip.rbegin(); it != listToEquip.rend(); ++it) list.Append(JsonEntity_Item::CreateJSON(**it));
  Save().SetString(ItemsForEquipKey, ::Engine::JsonWriter::Write(list));
}

// Replaces the queue in memory with the stored one and equips it. A missing key reads as an empty
// array, and elements that do not form a valid record are skipped without stopping the rest.
void SharedManager::ExecuteItemsForEquipFromSave() {
  ::Engine::JsonReadResult stored = ::Engine::JsonReader::Parse(Save().GetString(ItemsForEquipKey, "[]"));
  listToEquip.clear();
  if (!stored || !stored.value.IsArray()) {
    ::Engine::Debug::LogError("ExecuteItemsForEquipFromSave: the stored equip queue is not a JSON array; dropped.");
  } else {
    for (const JsonValue& element : stored.value.Items())
      if (std::optional<JsonEntity_Item> record = JsonEntity_Item::CreateFromJSON(element, EnumClass::Count, false))
        listToEquip.push_back(std::make_shared<JsonEntity_Item>(std::move(*record)));
  }
  ExecuteItemsForEquip();
}

void SharedManager::ExecuteItemsForEquip() {
  // A copy is walked, so the loop stays valid even if equipping a piece adds to the queue.
  const InventoryList queued = listToEquip;
  for (const std::shared_ptr<JsonEntity_Item>& item : queued) EquipItemBase(item);
  listToEquip.clear();
  // The stored queue is emptied together with the one in memory; otherwise the next
  // ExecuteItemsForEquipFromSave would equip the same pieces again.
  Save().SetString(ItemsForEquipKey, "[]");
}

void SharedManager::TryExecuteCharacterSave() {
  // The skins and skills screens mark the records through the roster's own
  // flag: either flag asks for the save.
  if (saveCharacterIsDirty || characterSaveDirty) {
    ReportScoreToMultiplayer();
    Save().Save();
  }
  // Both flags are cleared, since one save serves both; leaving either set would ask for another
  // save on the next call.
  saveCharacterIsDirty = false;
  characterSaveDirty = false;
}

// ---------------------------------------------------------------- [SECTION] swapping two heroes' items

void SharedManager::SwapInventoryItems(EnumClass fromClass, EnumClass toClass, bool withEnchantments) {
  const int32_t price = PMBindings::PM_RemoteParameters::SWAP_INVENTORY_COST();
  const int32_t diamonds = Diamonds();
  if (diamonds < price) {
    GameUtils::ShowNoDiamondsPopup(price - diamonds, {}, {}, false);
    return;
  }
  // Both powers are read before either is written, or the second hero would get its own value
  // back. With 500 and 800 they become 800 and 500. A hero in the party is skipped here; its
  // pieces are put on again through EquipItemBase below.
  const float powerTo = PlayersDataController::GetPower(toClass);
  const float powerFrom = PlayersDataController::GetPower(fromClass);
  const bool toInParty = CharactersManager::CheckIfClassIsInParty(toClass);
  const bool fromInParty = CharactersManager::CheckIfClassIsInParty(fromClass);
  if (!toInParty) PlayersDataController::SetClassPower(toClass, powerFrom);
  if (!fromInParty) PlayersDataController::SetClassPower(fromClass, powerTo);

  // Must be filled before any relabelling: afterwards an entry no longer tells whose it was.
  SwapNotes to, from;
  for (const std::shared_ptr<JsonEntity_Item>& entry : allItemsInInventory) {
    if (!entry || (entry->ItemClass != toClass && entry->ItemClass != fromClass)) continue;
    SwapNotes& notes = entry->ItemClass == toClass ? to : from;
    if (entry->IsEquiped) notes.equipped.push_back({entry->Rarity, entry->Type});
    if (entry->EnchantmentType != EnchantmentType::None)
      notes.enchanted.push_back({entry->Rarity, entry->Type, entry->EnchantmentType, entry->EnchantmentLevel});
  }
  // EnumClass::Count serves as a temporary label. If the first hero's pieces went straight to
  // toClass, they could not be told from the ones already there, and the last pass would send both
  // sets to fromClass.
  for (const std::shared_ptr<JsonEntity_Item>& entry : allItemsInInventory)
    if (entry && entry->ItemClass == toClass) entry->ItemClass = EnumClass::Count;
  // Pieces moving to toClass get the enchantments noted for toClass, their new owner. The next
  // pass mirrors this for fromClass.
  for (const std::shared_ptr<JsonEntity_Item>& entry : allItemsInInventory)
    if (entry && entry->ItemClass == fromClass) Relabel(*entry, toClass, withEnchantments, to.enchanted);
  for (const std::shared_ptr<JsonEntity_Item>& entry : allItemsInInventory)
    if (entry && entry->ItemClass == EnumClass::Count) Relabel(*entry, fromClass, withEnchantments, from.enchanted);

  auto reequip = [this](EnumClass owner, bool inParty, const std::vector<SlotRarity>& pairs) {
    for (const SlotRarity& pair : pairs) {
      std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(pair.rarity, pair.type, owner);
      if (!entry) continue;
      // Only party heroes are dressed through EquipItemBase, which needs the hero on show. For the
      // others the mark in the inventory is enough.
      if (inParty) EquipItemBase(entry);
      else MarkItemEquiped(*entry);
    }
  };
  // The lists are crossed on purpose: the pieces toClass wore now belong to fromClass, so
  // fromClass puts on the same rarities and slots.
  reequip(fromClass, fromInParty, to.equipped);
  reequip(toClass, toInParty, from.equipped);

  SetDiamonds(static_cast<int64_t>(Diamonds()) - price, "SwapInventory", true);
  SaveInventoryObjects();
}

// ---------------------------------------------------------------- [SECTION] automatic pick

int32_t SharedManager::FindBestItemIndexInInventory(const InventoryList& items, EnumItemType itemType,
                                                     const IMenuHero& referencedCharacter) const {
  int32_t best = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    const JsonEntity_Item* item = items[i].get();
    if (!item || item->Type != itemType || item->ItemClass != referencedCharacter.HeroClass()) continue;
    if (best < 0 || GameUtils::CompareItems(*items[static_cast<size_t>(best)], *item) < 0)
      best = static_cast<int32_t>(i);
  }
  return best;
}

// Puts the piece on if the slot is empty or the worn piece compares lower. On a tie the worn piece
// stays and the result is false, so equal pieces are not swapped back and forth.
bool SharedManager::compareWithEquippedItemAndEquipBest(IMenuHero& referencedCharacter, InventoryList& items,
                                                         EnumItemType itemType, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return false;
  const JsonEntity_Item candidate = *items[static_cast<size_t>(index)];
  const std::optional<JsonEntity_Item> worn = referencedCharacter.WornPiece(itemType);
  if (!worn) {
    UseItem(referencedCharacter, items, candidate, false);
    return true;
  }
  if (GameUtils::CompareItems(*worn, candidate) < 0) {
    UseItem(referencedCharacter, items, candidate, true);
    return true;
  }
  return false;
}

bool SharedManager::AutoPickBestItem(IMenuHero& referencedCharacter, InventoryList& items, EnumItemType itemType) {
  const int32_t index = FindBestItemIndexInInventory(items, itemType, referencedCharacter);
  if (index < 0) return false;
  // Held by pointer because the index may go stale: a candidate at 2 moves to 3 when the worn
  // piece is inserted at the front.
  const std::shared_ptr<JsonEntity_Item> candidate = items[static_cast<size_t>(index)];
  if (!compareWithEquippedItemAndEquipBest(referencedCharacter, items, itemType, index)) return false;
  // The worn piece may have been put in front, so the candidate is found by identity.
  std::erase(items, candidate);
  return true;
}

bool SharedManager::AutoPickBestItems(IMenuHero& referencedCharacter, InventoryList& items) {
  bool any = false;
  // The pick stands before the || so that it runs for all four slots; with the operands reversed,
  // the first success would skip the rest.
  for (EnumItemType type :
       {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::Weapon, EnumItemType::AdditionalGear})
    any = AutoPickBestItem(referencedCharacter, items, type) || any;
  return any;
}

// Dresses the hero and hands the replaced piece back to the front of the list. It changes neither
// the inventory's equipped flags nor the save.
void SharedManager::UseItem(IMenuHero& referencedCharacter, InventoryList& items, const JsonEntity_Item& item,
                            bool isAlsoEquipped) {
  // The worn piece is fetched before Wear replaces it. For armor this is done even when the caller
  // reports nothing worn, and a piece with Index -1 is not put in the list.
  if (item.Type == EnumItemType::Armor || isAlsoEquipped)
    if (std::optional<JsonEntity_Item> worn = referencedCharacter.WornPiece(item.Type); worn && worn->Index != -1)
      items.insert(items.begin(), std::make_shared<JsonEntity_Item>(std::move(*worn)));
  referencedCharacter.Wear(item, false, true);
}

// ---------------------------------------------------------------- [SECTION] skill points

bool SharedManager::DistributeSkillPoint(EnumSkillType skill, IMenuHero& character) {
  // A reference to the hero's own map, so the increment below takes effect directly. Looking up a
  // skill that has no entry yet adds it with 0 points.
  std::map<EnumSkillType, int32_t>& points = character.DistributedSkillPoints();
  // The cap is tested before the remaining points, so a hero who has a full skill and no points
  // left sees the message about the maximum level.
  if (points[skill] >= MaxSkillPoints) {
    ShowPopup("ID_MAX_SKILL_LEVEL_REACHED_TITLE", "ID_MAX_SKILL_LEVEL_REACHED_BODY");
    return false;
  }
  if (character.HeroSkillPointsLeft() > 0) {
    ++points[skill];
    return true;
  }
  ShowPopup("ID_NO_SKILL_POINTS_AVAILABLE_TITLE", "ID_NO_SKILL_POINTS_AVAILABLE_BODY");
  return false;
}

// Writes 0 for each skill below Count instead of clearing the map, so afterwards each of them has
// an entry. Nothing is saved here.
void SharedManager::ResetSkillPoints(IMenuHero& character) {
  std::map<EnumSkillType, int32_t>& points = character.DistributedSkillPoints();
  for (int32_t skill = 0; skill < static_cast<int32_t>(EnumSkillType::Count); ++skill)
    points[static_cast<EnumSkillType>(skill)] = 0;
}

}  // namespace Quenthal
