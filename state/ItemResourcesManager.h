#pragma once
// The crafting resources: fifteen kinds (a normal and a boss part of each of
// the six races, and the three dragon wings), the quantity owned of each,
// and the rules that decide which one a fight, a chest or a direct deal
// yields. A component on the object "ItemResourcesManager", which survives
// scene loads; Instance finds or creates it. Main thread.
//
// The quantities are saved, by kind number 0 to 14, as a comma list under
// the save facade's cloud key "itemResourcesQuantities"; every gain writes
// the list and is reported to analytics as a "resources" reward. The cloud
// container itself is saved by the callers. Every draw goes through the
// game state's random stream: the chest and the direct deal draw r1, then
// r2, then the race when no wing is taken; the raid boss draws a human
// boss's race before its drop roll.

#include <cstdint>
#include <map>
#include <string>

#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/ItemResource.h"

namespace Quenthal {

class ItemResourcesManager : public Engine::Behaviour,
                             public ::Engine::SceneSingleton<ItemResourcesManager, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* QuantitiesKey = "itemResourcesQuantities";

  static ItemResourcesManager* Instance();

  ItemResourcesManager();

  // The fifteen kinds, in kind order, filled at creation.
  std::map<ItemResourceType, ItemResource> allResourceItems;

  // The quantity owned; 0 for None.
  int32_t GetItemResource(ItemResourceType type) const;
  // Reports the gain from the source, adds the quantity (as a 32-bit amount;
  // the sum is held between 0 and the largest int) and writes the saved list.
  void AddItemResource(ItemResourceType type, int64_t quantity, const std::string& source);
  // Resources dropped by arena wins since the last day change (saved).
  static int32_t todayDroppedResourceQuantityFromArena();
  static void SettodayDroppedResourceQuantityFromArena(int32_t quantity);

  // Reads the saved quantities; the set-up calls it.
  void Init();
  bool IsInitialized() const { return initialized_; }
  // Entry k of the saved list goes to the kind numbered k.
  void LoadQuantities();
  // Writes the saved list; no container save is asked for.
  void SaveQuantities() const;

  // The drops: the kind given (and added), or None when the roll fails.
  // The arena's chance grows with the level, falls with the day's arena
  // drops and doubles past the hardcore level; its kind follows the level's
  // race. The raid boss's chance grows with the story level used for
  // rewards.
  ItemResourceType GiveResourceFromArena(int32_t currentArenaLevel);
  ItemResourceType GiveResourceFromWorldBoss(int32_t currentWorldBossId);
  ItemResourceType GiveResourceFromRaidBoss(EnumSkeleton currentSkeleton);
  // A chest's resource, in the quantity the chest decides: the wing owned
  // fewest, or a race's part; added.
  ItemResourceType GetTypeForChest(int32_t quantity);
  // A direct deal's resource offer; nothing is added until it is bought.
  ItemResourceType GetTypeForDirectDeal();

  // The sprite of the kind; a kind without one shows the beast's fur.
  static std::string GetItemResourceSpriteName(ItemResourceType resourceType);

 protected:
  void Awake() override;

 private:
  // The dragon wing owned fewest; ties go to the lower kind.
  ItemResourceType FewestOwnedWing() const;

  bool initialized_ = false;
};

}  // namespace Quenthal
