// SharedManager: enchanting and mythic items (see the header's section
// list).

#include <cstdint>
#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/tuning/EnchantmentsTunables.h"
#include "engine/core/Debug.h"
#include "state/ItemResourcesManager.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr float kShortageMessageTime = 2.5f;

void ShowShortage(const char* key) { SharedManager::ShowMessage(LocalText(key), kShortageMessageTime); }

// The entry's stats made again from its fields (level unchanged).
void RebuildStats(SharedManager& state, const JsonEntity_Item& entry) {
  state.SetLevelInInventoryItems(entry, entry.ItemLevel);
}

// Returns a pointer into the calculator's own map, so it is for immediate use and not for keeping.
// Null means that there is no calculator or no recipe for the slot.
const MythicRequirement* RequirementFor(EnumItemType itemType) {
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  if (!items) return nullptr;
  const auto found = items->allMythicRequirements.find(itemType);
  return found == items->allMythicRequirements.end() ? nullptr : &found->second;
}

// Without a resource manager each held amount counts as 0, so a recipe asking for at least one of
// anything fails. An empty recipe passes.
bool ResourcesSuffice(const MythicRequirement& requirement) {
  const ItemResourcesManager* resources = ItemResourcesManager::Instance();
  for (const auto& [type, amount] : requirement.itemRecipe) {
    const int32_t held = resources ? resources->GetItemResource(type) : 0;
    if (held < amount) return false;
  }
  return true;
}

}  // namespace

// Weapons have a cap of their own; the other item types share one.
int32_t SharedManager::EnchantmentMaxLevel(EnumItemType itemType) {
  namespace Tuning = PMBindings::Tuning;
  return Tuning::Read(itemType == EnumItemType::Weapon ? Tuning::Enchantments::ENCHANTMENT_MAX_LEVEL_WEAPON
                                                       : Tuning::Enchantments::ENCHANTMENT_MAX_LEVEL);
}

// ---------------------------------------------------------------- [SECTION] enchanting

void SharedManager::EnchantCurrentItem(const JsonEntity_Item& itemForEnchant, EnchantmentType enchantmentType,
                                       ItemAction onSuccess) {
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  // The argument merely identifies the item. The changes go to the inventory's own entry, since
  // the caller may hold a copy.
  const std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(itemForEnchant);
  if (!entry) return;
  const int32_t level = entry->EnchantmentLevel;
  // The cap is tested against the current level: with a cap of 10, level 9 may still go to 10,
  // while level 10 stops here.
  if (level >= EnchantmentMaxLevel(entry->Type)) return;
  EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
  // Prices are looked up by the level before the upgrade, so going from 3 to 4 costs what the
  // tables give for 3. A price below 1 in either currency refuses the upgrade instead of making it
  // free.
  const int32_t goldPrice = enchantments.GetEnchantCostInGold(level);
  const int32_t tomePrice = enchantments.GetEnchantCostInTom(level);
  if (goldPrice < 1 || tomePrice <= 0) return;
  if (Gold() < static_cast<float>(goldPrice)) {
    ShowShortage("ID_NO_GOLD_AVAILABLE_TITLE");
    return;
  }
  if (enchantments.TomCount(enchantmentType) < tomePrice) {
    ShowShortage("ID_NOT_ENOUGH_TOMS");
    return;
  }
  // Another element changes only after a disenchantment.
  if (entry->EnchantmentType != enchantmentType && entry->EnchantmentType != EnchantmentType::None &&
      entry->EnchantmentLevel > 0)
    return;

  entry->EnchantmentType = enchantmentType;
  entry->EnchantmentLevel = level + 1;
  // The stats depend on the enchantment, so they are rebuilt after both fields are set and before
  // the entry is saved and worn.
  RebuildStats(*this, *entry);
  enchantments.SetTomCount(enchantmentType, enchantments.TomCount(enchantmentType) - tomePrice);
  SaveChangeInInventory(entry, false);
  // The hero wears the piece again to take over the rebuilt stats; saving the entry alone would
  // not change the hero.
  if (entry->IsEquiped) EquipItemBase(entry);
  SetGold(Gold() - static_cast<float>(goldPrice), "Upgrade", true);
  onSuccess.InvokeIfSet();
}

// Takes the whole enchantment off for diamonds and gives back the tomes invested in it. Unlike
// enchanting, a price of 0 is accepted here; only a negative one is refused.
void SharedManager::DisenchantCurrentItem(const JsonEntity_Item& itemForDisenchant, ItemAction onSuccess) {
  if (!IsConnectedToInternet()) {
    ShowNoInternetPopup();
    return;
  }
  const std::shared_ptr<JsonEntity_Item> entry = GetEntityFromInventory(itemForDisenchant);
  if (!entry) return;
  const int32_t level = entry->EnchantmentLevel;
  EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
  const int32_t price = enchantments.GetDisenchantCostInDiamonds(level);
  if (price < 0) return;
  if (Diamonds() < price) {
    ShowShortage("ID_NO_DIAMONDS_AVAILABLE_TITLE");
    return;
  }
  if (level == 0) return;

  // Noted before the fields are cleared, because the refund must go to the element that was paid
  // in. The level was read above for the same reason.
  const EnchantmentType element = entry->EnchantmentType;
  enchantments.SetTomCount(element, enchantments.TomCount(element) + enchantments.GetInvestedTomsInItem(level));
  entry->EnchantmentType = EnchantmentType::None;
  entry->EnchantmentLevel = 0;
  RebuildStats(*this, *entry);
  SaveChangeInInventory(entry, false);
  if (entry->IsEquiped) EquipItemBase(entry);
  // Widened to 64 bits before the subtraction, as SetDiamonds is given a 64-bit amount.
  SetDiamonds(static_cast<int64_t>(Diamonds()) - price, "Upgrade", true);
  onSuccess.InvokeIfSet();
}

// ---------------------------------------------------------------- [SECTION] mythic items

bool SharedManager::IsLegendaryItemMythicReady(EnumItemType itemType, EnumClass enumClass) const {
  // Only an existing legendary entry below the required level holds the forging back; a class
  // without such an entry passes.
  const auto legendary = GetEntityFromInventory(EnumItemRarity::Legendary, itemType, enumClass);
  return !legendary || legendary->ItemLevel >= MythicReadyItemLevel;
}

// The order of the tests decides which reason is returned when several apply: resources first,
// then the legendary's level, then diamonds. A slot without a recipe is reported as short of
// resources.
int32_t SharedManager::IsMythicItemCreatable(EnumItemType itemType, EnumClass enumClass) const {
  const MythicRequirement* requirement = RequirementFor(itemType);
  if (!requirement || !ResourcesSuffice(*requirement)) return MythicResourcesShort;
  if (!IsLegendaryItemMythicReady(itemType, enumClass)) return MythicLegendaryLevelShort;
  if (Diamonds() < requirement->costInDiamonds) return MythicDiamondsShort;
  return MythicCreatable;
}

// Forging fills in the Mythic entry that the inventory already holds and adds no new one. With
// checkRequirements false the item is granted free, and the requirement, which may then be null,
// is not read.
void SharedManager::CreateMythicItem(EnumItemType itemType, EnumClass enumClass, bool checkRequirements) {
  const MythicRequirement* requirement = RequirementFor(itemType);
  if (checkRequirements && (!requirement || IsMythicItemCreatable(itemType, enumClass) != MythicCreatable)) return;
  const std::shared_ptr<JsonEntity_Item> mythic = GetEntityFromInventory(EnumItemRarity::Mythic, itemType, enumClass);
  if (!mythic) {
    ::Engine::Debug::LogError("SharedManager.CreateMythicItem: the class has no Mythic entry of that slot");
    return;
  }
  // Forged once: a mythic with a part or a level is left as it is, unpaid.
  if (mythic->ItemQuantity > 0 || mythic->ItemLevel > 0) return;
  mythic->IsNew = true;
  mythic->ItemQuantity = 1;
  mythic->ItemLevel = 1;
  if (checkRequirements) {
    ItemResourcesManager* resources = ItemResourcesManager::Instance();
    // The quantities are lowered directly in the manager's table, and IsMythicItemCreatable has
    // just found enough of each. They are stored together by SaveQuantities once the diamonds are
    // taken.
    if (resources)
      for (const auto& [type, amount] : requirement->itemRecipe) resources->allResourceItems[type].quantity -= amount;
    SetDiamonds(static_cast<int64_t>(Diamonds()) - requirement->costInDiamonds, "Mythic_Create", true);
    if (resources) resources->SaveQuantities();
  }
  SaveInventoryObjects();
  VARNSaveLoadManager::Instance().Save();
}

// Filters by class and rarity alone, so entries of level 0 are listed as well. The list shares the
// inventory's entries, so a change made through it changes the inventory.
SharedManager::InventoryList SharedManager::GetItemsForEnchanting(EnumClass enumClass) const {
  InventoryList enchantable;
  for (const auto& entry : allItemsInInventory)
    if (entry && entry->ItemClass == enumClass &&
        (entry->Rarity == EnumItemRarity::Legendary || entry->Rarity == EnumItemRarity::Mythic))
      enchantable.push_back(entry);
  return enchantable;
}

// Level 0 marks a Mythic as not yet forged, matching the level of 1 that CreateMythicItem sets.
// Heroes still locked are left out.
SharedManager::InventoryList SharedManager::GetItemsToForge() const {
  InventoryList toForge;
  for (const auto& entry : allItemsInInventory)
    if (entry && entry->Rarity == EnumItemRarity::Mythic && entry->ItemLevel == 0 &&
        CharactersManager::CheckIfClassIsUnlocked(entry->ItemClass))
      toForge.push_back(entry);
  return toForge;
}

}  // namespace Quenthal
