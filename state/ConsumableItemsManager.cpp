/*
 * Keeps the potion records: a fixed table fills them at construction, and Init adds the remote
 * level lists, the saved counts and the passive levels drawn from both. Brewing checks the recipe,
 * spends it, raises the owned and brewed counts, recomputes the level and saves. The level and its
 * bonus are not saved, as they follow from the brewed count. Records are found by kind, while the
 * saved lists are ordered by kind number, which differs from the order of the records.
 */
#include "state/ConsumableItemsManager.h"

#include <fmt/format.h>

#include <array>
#include <initializer_list>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "state/ItemResourcesManager.h"
#include "state/SavedCountList.h"

namespace Quenthal {
namespace {

using C = ConsumableItemType;
using R = ItemResourceType;

struct PotionRow {
  C type;
  const char* nameID;
  const char* descriptionID;
  std::initializer_list<R> recipe;  // one of each
  float activeBonus;
};

// The potions in the order the screens list them.
const std::array<PotionRow, 9>& PotionRows() {
  // A row's position is not its kind number: StunReduction (5) stands fifth, at index 4, and
  // HPRegen (4) sixth, at index 5. Look records up by type, never by index.
  static const std::array<PotionRow, 9> rows = {{
      {C::HPBoost, "ID_CONSUMABLE_ITEM_HPBOOST_NAME", "ID_CONSUMABLE_ITEM_HPBOOST_DSC",
       {R::Beast, R::BeastBoss, R::Undead, R::UndeadBoss}, 0.2f},
      {C::DmgBoost, "ID_CONSUMABLE_ITEM_DMGBOOST_NAME", "ID_CONSUMABLE_ITEM_DMGBOOST_DSC",
       {R::Undead, R::UndeadBoss, R::Orc, R::OrcBoss}, 0.2f},
      {C::AttackSpeed, "ID_CONSUMABLE_ITEM_ATTACKSPEED_NAME", "ID_CONSUMABLE_ITEM_ATTACKSPEED_DSC",
       {R::Beast, R::Drow, R::DrowBoss, R::DemonBoss}, 0.2f},
      {C::MovementSpeed, "ID_CONSUMABLE_ITEM_MOVEMENTSPEED_NAME", "ID_CONSUMABLE_ITEM_MOVEMENTSPEED_DSC",
       {R::BeastBoss, R::Drow, R::Chaos, R::ChaosBoss}, 0.2f},
      {C::StunReduction, "ID_CONSUMABLE_ITEM_STUNREDUCTION_NAME", "ID_CONSUMABLE_ITEM_STUNREDUCTION_DSC",
       {R::Orc, R::DrowBoss, R::Demon, R::Chaos}, 0.2f},
      {C::HPRegen, "ID_CONSUMABLE_ITEM_HPREGEN_NAME", "ID_CONSUMABLE_ITEM_HPREGEN_DSC",
       {R::OrcBoss, R::Demon, R::DemonBoss, R::ChaosBoss}, 0.25f},
      {C::CooldownReduction, "ID_CONSUMABLE_ITEM_COOLDOWNREDUCTION_NAME", "ID_CONSUMABLE_ITEM_COOLDOWNREDUCTION_DSC",
       {R::Beast, R::BeastBoss, R::Undead, R::UndeadBoss, R::WorldBoss1}, 0.4f},
      {C::DodgeBoost, "ID_CONSUMABLE_ITEM_DODGEBOOST_NAME", "ID_CONSUMABLE_ITEM_DODGEBOOST_DSC",
       {R::Orc, R::OrcBoss, R::Drow, R::DrowBoss, R::WorldBoss2}, 0.4f},
      {C::DmgReduction, "ID_CONSUMABLE_ITEM_DMGREDUCTION_NAME", "ID_CONSUMABLE_ITEM_DMGREDUCTION_DSC",
       {R::Demon, R::DemonBoss, R::Chaos, R::ChaosBoss, R::WorldBoss3}, 0.4f},
  }};
  return rows;
}

// Sizes both the table and the saved lists, so a new kind needs a row, the next free number before
// None, and a higher count here.
constexpr size_t kKinds = 9;
constexpr int32_t kLevels = 10;

}  // namespace

ConsumableItemsManager* ConsumableItemsManager::Instance() {
  return FindOrCreate(
      [] { return ::Engine::GameObject::SurvivingComponent<ConsumableItemsManager>("ConsumableItemsManager"); });
}

// Gives the texts, recipes and active bonuses. Counts and levels stay at zero until Init.
ConsumableItemsManager::ConsumableItemsManager() {
  allConsumableItems.reserve(kKinds);
  for (const PotionRow& row : PotionRows()) {
    ConsumableItem& item = allConsumableItems.emplace_back();
    item.type = row.type;
    item.nameID = row.nameID;
    item.descriptionID = row.descriptionID;
    item.activeBonus = row.activeBonus;
    for (R resource : row.recipe) item.itemRecipe[resource] = 1;
  }
}

void ConsumableItemsManager::Awake() { ClaimInstance(); }

// The pointer leads into the vector, so it holds as long as no record is added to or removed from
// allConsumableItems. Callers must test for null, which None gives.
ConsumableItem* ConsumableItemsManager::GetConsumableItem(ConsumableItemType itemType) {
  for (ConsumableItem& item : allConsumableItems)
    if (item.type == itemType) return &item;
  return nullptr;
}

// Shares the search above; casting const away is harmless as the search changes nothing, and the
// result is const again.
const ConsumableItem* ConsumableItemsManager::GetConsumableItem(ConsumableItemType itemType) const {
  return const_cast<ConsumableItemsManager*>(this)->GetConsumableItem(itemType);
}

// The order matters: the passive levels are worked out last because they need both the level lists
// and the brewed counts.
void ConsumableItemsManager::Init() {
  consumableItemsNeededPerLevel = PMBindings::PM_RemoteParameters::CONSUMABLE_ITEMS_NEEDED_PER_LEVEL();
  consumableItemsBonusPerLevel = PMBindings::PM_RemoteParameters::CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL();
  LoadQuantities();
  LoadCreatedCounts();
  CalculateCurrentPassiveBoosts();
  initialized_ = true;
}

void ConsumableItemsManager::LoadQuantities() {
  SavedCountList::Load(QuantitiesKey, kKinds, CountRange, [this](size_t kind, int32_t count) {
    // No null test, as each number from 0 to 8 has a row in the table.
    GetConsumableItem(static_cast<C>(kind))->quantity = count;
  });
}

void ConsumableItemsManager::LoadCreatedCounts() {
  SavedCountList::Load(CreatedKey, kKinds, CountRange, [this](size_t kind, int32_t count) {
    GetConsumableItem(static_cast<C>(kind))->createdConsumableItemCount = count;
  });
}

void ConsumableItemsManager::CalculateCurrentPassiveBoosts() {
  for (const ConsumableItem& item : allConsumableItems) ReCalculateCurrentPassiveBoost(item.type);
}

void ConsumableItemsManager::ReCalculateCurrentPassiveBoost(ConsumableItemType itemType) {
  ConsumableItem* item = GetConsumableItem(itemType);
  if (!item) return;
  // If either list has fewer than ten entries, the record is left untouched; entries after the
  // tenth are ignored.
  const std::vector<int32_t>& needed = consumableItemsNeededPerLevel;
  const std::vector<int32_t>& bonus = consumableItemsBonusPerLevel;
  // Before Init there are no levels to reach.
  if (needed.size() < kLevels || bonus.size() < kLevels) return;
  // Goes from the top down, so the highest level whose count is met wins. If the counts began 10,
  // 25, 50 and 30 were brewed, level 3 fails and level 2 is taken, with 50 as the next count.
  for (int32_t level = kLevels; level >= 1; --level) {
    if (item->createdConsumableItemCount >= needed[level - 1]) {
      item->currentPassiveBonusLevel = level;
      // Thousandths to a fraction: 25 becomes 0.025.
      item->currentPassiveBonus = static_cast<float>(bonus[level - 1]) * 0.001f;
      item->consumableItemsNeededToNextLevel = level < kLevels ? needed[level] : needed[kLevels - 1];
      return;
    }
  }
  // Gives a kind still at level 0 its first goal. A kind that keeps a higher level also keeps its
  // old goal and bonus.
  if (item->currentPassiveBonusLevel == 0) item->consumableItemsNeededToNextLevel = needed[0];
}

void ConsumableItemsManager::WriteQuantities() const {
  std::array<int32_t, kKinds> counts{};
  // Placed by kind number and not by position in the vector, to match how the loaders hand the
  // entries back.
  for (const ConsumableItem& item : allConsumableItems) counts[static_cast<size_t>(item.type)] = item.quantity;
  SavedCountList::Write(QuantitiesKey, counts);
}

void ConsumableItemsManager::WriteCreatedCounts() const {
  std::array<int32_t, kKinds> counts{};
  for (const ConsumableItem& item : allConsumableItems)
    counts[static_cast<size_t>(item.type)] = item.createdConsumableItemCount;
  SavedCountList::Write(CreatedKey, counts);
}

// Both lists are written before the container save is asked for, so that it comes after the new
// counts.
void ConsumableItemsManager::SaveQuantitiesAndCreated() {
  WriteQuantities();
  WriteCreatedCounts();
  VARNSaveLoadManager::Instance().Save();
}

bool ConsumableItemsManager::CheckIfConsumableItemCanBeCreated(ConsumableItemType itemType) const {
  const ConsumableItem* item = GetConsumableItem(itemType);
  if (!item) {
    Engine::Debug::LogError(fmt::format("ConsumableItemsManager: {} is no potion kind.", static_cast<int>(itemType)));
    return false;
  }
  const ItemResourcesManager* resources = ItemResourcesManager::Instance();
  // Without a resources manager nothing can be brewed, and no error is logged.
  if (!resources) return false;
  for (const auto& [resource, count] : item->itemRecipe)
    if (resources->GetItemResource(resource) < count) return false;
  return true;
}

// The check comes first and covers the whole recipe, so nothing is spent when one resource is
// short. It also proves the record and the resources manager exist, which is why neither is tested
// again below.
bool ConsumableItemsManager::TryCreateConsumableItem(ConsumableItemType itemType) {
  if (!CheckIfConsumableItemCanBeCreated(itemType)) return false;
  ConsumableItem* item = GetConsumableItem(itemType);
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  for (const auto& [resource, count] : item->itemRecipe) resources->allResourceItems.at(resource).quantity -= count;
  ++item->quantity;
  ++item->createdConsumableItemCount;
  ReCalculateCurrentPassiveBoost(itemType);
  // The spent resources are written before the potion lists, whose save ends with the container
  // save.
  resources->SaveQuantities();
  SaveQuantitiesAndCreated();
  return true;
}

// The brewed count is untouched, so drinking never lowers the passive level. No container save is
// asked for here.
void ConsumableItemsManager::ConsumeItem(ConsumableItemType itemType) {
  ConsumableItem* item = GetConsumableItem(itemType);
  if (!item) return;
  --item->quantity;
  WriteQuantities();
}

// Level 3 reads index 2. Together with consumableItemsNeededToNextLevel this bounds the current
// level's span; at level 10 both are the tenth count, so the span is zero and must not be divided
// by.
int32_t ConsumableItemsManager::GetItemsNeededOnEarlierLevel(ConsumableItemType itemType) const {
  const ConsumableItem* item = GetConsumableItem(itemType);
  if (!item || item->currentPassiveBonusLevel <= 0) return 0;
  const size_t index = static_cast<size_t>(item->currentPassiveBonusLevel - 1);
  return index < consumableItemsNeededPerLevel.size() ? consumableItemsNeededPerLevel[index] : 0;
}

// The passive level lags behind until ReCalculateCurrentPassiveBoost runs for the kind. Call
// SaveQuantitiesAndCreated to keep both counts, as a later ConsumeItem would write the owned one
// alone.
void ConsumableItemsManager::AddConsumableItem(ConsumableItemType itemType) {
  if (ConsumableItem* item = GetConsumableItem(itemType)) {
    ++item->quantity;
    ++item->createdConsumableItemCount;
  }
}

// The brewed count stays, so the passive bonus is unaffected.
void ConsumableItemsManager::SubtractConsumableItem(ConsumableItemType itemType) {
  if (ConsumableItem* item = GetConsumableItem(itemType)) --item->quantity;
}

}  // namespace Quenthal
