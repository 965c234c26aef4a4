#pragma once
// The potions: nine kinds, each brewed from crafting resources and drunk
// before a fight for its active bonus, and each raising a passive bonus of
// its kind as more are ever brewed, in ten levels whose brewed counts and
// bonuses (in thousandths) are remote lists. A component on the object
// "ConsumableItemsManager", which survives scene loads; Instance finds or
// creates it. Main thread.
//
// Saved, by kind number 0 to 8, as comma lists under the save facade's cloud
// keys "collectedQuantitiesConsumableItems" (owned) and
// "createdConsumableItems" (ever brewed). A brew saves both lists, the
// resources it spent and the cloud container; drinking one writes the owned
// list alone; Add and Subtract change memory only.

#include <cstdint>
#include <vector>

#include "app/save/SavedRange.h"
#include "state/ConsumableItem.h"
#include "state/ConsumableItemType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ConsumableItemsManager
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<ConsumableItemsManager, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* QuantitiesKey = "collectedQuantitiesConsumableItems";
  static constexpr const char* CreatedKey = "createdConsumableItems";
  // Each potion's count held and created: tallies (SavedRange.h).
  static constexpr SavedRange<int32_t> CountRange = SavedCountRange;

  static ConsumableItemsManager* Instance();

  ConsumableItemsManager();

  // The nine kinds in the order the potion screens list them (StunReduction
  // before HPRegen), filled at creation.
  std::vector<ConsumableItem> allConsumableItems;
  // The brewed count and the bonus in thousandths of levels 1 to 10; empty
  // until Init.
  std::vector<int32_t> consumableItemsNeededPerLevel;
  std::vector<int32_t> consumableItemsBonusPerLevel;

  // The kind's record; null for None.
  ConsumableItem* GetConsumableItem(ConsumableItemType itemType);
  const ConsumableItem* GetConsumableItem(ConsumableItemType itemType) const;

  // Reads the level lists, the saved counts and the passive levels; the
  // set-up calls it.
  void Init();
  bool IsInitialized() const { return initialized_; }

  // Entry k of the saved list goes to the kind numbered k.
  void LoadQuantities();
  void LoadCreatedCounts();
  void CalculateCurrentPassiveBoosts();
  // The passive level reached by the kind's brewed count, with its bonus and
  // the count of the next level. A count below level 1 leaves the level as
  // it is.
  void ReCalculateCurrentPassiveBoost(ConsumableItemType itemType);
  // Writes both saved lists and asks for a container save.
  void SaveQuantitiesAndCreated();

  // Every resource of the recipe is owned at least in the recipe's count.
  bool CheckIfConsumableItemCanBeCreated(ConsumableItemType itemType) const;
  // Spends the recipe and brews one, raising the passive level when due,
  // then saves; false, with nothing changed, when a resource is short.
  bool TryCreateConsumableItem(ConsumableItemType itemType);
  // One fewer owned, written to the save. Not checked: callers offer only
  // owned potions.
  void ConsumeItem(ConsumableItemType itemType);
  // The brewed count of the current level; 0 at level 0.
  int32_t GetItemsNeededOnEarlierLevel(ConsumableItemType itemType) const;
  // One more owned and brewed; nothing saved or recomputed.
  void AddConsumableItem(ConsumableItemType itemType);
  // One fewer owned; nothing saved.
  void SubtractConsumableItem(ConsumableItemType itemType);

 protected:
  void Awake() override;

 private:
  void WriteQuantities() const;
  void WriteCreatedCounts() const;

  bool initialized_ = false;
};

}  // namespace Quenthal
