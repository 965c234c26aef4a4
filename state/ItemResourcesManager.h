#pragma once
// The crafting resources the player owns, by kind. A component on the object
// "ItemResourcesManager", which survives scene loads; Instance finds or
// creates it. Every gain is reported to analytics as a "resources" reward
// and asks the save facade to save; the amounts themselves live in memory
// until the crafting screens keep them in the save. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ItemResourcesManager : public Engine::Behaviour,
                             public ::Engine::SceneSingleton<ItemResourcesManager, ::Engine::Registration::WhenFound> {
 public:
  static ItemResourcesManager* Instance();

  // 0 for a kind never granted.
  int64_t GetItemResource(ItemResourceType type) const;
  // Adds the quantity (never below 0 in all), reports a gain from the
  // source and saves.
  void AddItemResource(ItemResourceType type, int64_t quantity, const std::string& source);
  // Resources dropped by arena wins since the last day change (saved).
  static int32_t todayDroppedResourceQuantityFromArena();
  static void SettodayDroppedResourceQuantityFromArena(int32_t quantity);
  // Reads the amounts from the save; the set-up calls it.
  void Init();
  bool IsInitialized() const { return initialized_; }

 protected:
  void Awake() override;

 private:
  std::map<ItemResourceType, int64_t> amounts_;
  bool initialized_ = false;
};

}  // namespace Quenthal
