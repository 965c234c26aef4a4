#pragma once
// The hero inventory screen. It lives as long as the hub scene: when made it
// becomes the static instance, registers its own popup as the popup
// manager's kept Inventory (so the inventory opener reuses it instead of
// building a template) and hides its object until a set-up shows it. The
// screen counts as open while its component is active and enabled.
// The hero views, equipped items and statistics come with the inventory
// itself; the set-up records what it was given.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class InventoryItemScrollManager;

class InventoryPopupControllerNew : public ScreenControllerBase,
                                    public ::Engine::SceneSingleton<InventoryPopupControllerNew> {
 public:
  InventoryPopupControllerNew() = default;

  static bool IsOpen() { return Instance() && Instance()->IsActiveAndEnabled(); }

  // The screen's item scroll; may be empty.
  ::Engine::Handle<InventoryItemScrollManager> scrollManager;

  // characterToShow may be empty (the first hero is shown then). Shows the
  // object, hooks the back action and the closing step, writes the ingot
  // count, selects the hero a frame later.
  void Setup(PlayerUIController* characterToShow, int32_t slotId);

  // The item scroll's count of new items of the class; 0 without a scroll
  // or for a value outside the classes.
  int32_t GetNewItemCountClass(EnumClass characterClass) const;

  // The closing step: the floating statistics ("FloatingStatistics") stop.
  void OnPopupHide();

  // What the last set-up was given and the hero selected since.
  PlayerUIController* CharacterToShow() const { return characterToShow_.Get(); }
  int32_t SlotId() const { return slotId_; }
  int32_t SelectedSlotId() const { return selectedSlotId_; }
  bool SwapButtonShown() const { return swapButtonShown_; }
  int64_t IngotsShown() const { return ingotsShown_; }

 protected:
  void Awake() override;

 private:
  ::Engine::Routine selectCharacter(int32_t slotId);

  ::Engine::Handle<PlayerUIController> characterToShow_;
  int32_t slotId_ = 0;
  int32_t selectedSlotId_ = -1;
  bool swapButtonShown_ = false;
  int64_t ingotsShown_ = 0;
  ::Engine::RoutineHandle selecting_;
};

}  // namespace Quenthal
