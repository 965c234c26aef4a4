#pragma once
// The consumables (potions) the player owns, by kind. A component on the
// object "ConsumableItemsManager", which survives scene loads; Instance finds
// or creates it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ConsumableItemsManager
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<ConsumableItemsManager, ::Engine::Registration::WhenFound> {
 public:
  static ConsumableItemsManager* Instance();

  // Reads the amounts from the save; the set-up calls it.
  void Init();
  bool IsInitialized() const { return initialized_; }

 protected:
  void Awake() override;

 private:
  bool initialized_ = false;
};

}  // namespace Quenthal
