#pragma once
// The inventory screen's row of class slots, one per hub slot: fills them
// from the hub heroes, selects the opening hero's slot, refreshes their
// upgrade badges (only in the hub scene) and answers the class in a slot.
// Main thread.

#include <array>
#include <cstdint>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Quenthal {

class InventoryClassSlot;
class InventoryPopupControllerNew;

class InventoryClassSlotsController final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<InventoryPopupControllerNew> popupController;
  EnumClass currentlySelectedClass = EnumClass::Count;
  std::array<::Engine::Handle<InventoryClassSlot>, 3> slots;
  // The class name's text and outline colours, set in the template.
  ::Engine::Color colorSelectedInside{1, 1, 1, 1};
  ::Engine::Color colorSelectedBorder{0.45f, 0.16f, 0.02f, 1};
  ::Engine::Color colorDeselectedInside{0.75f, 0.82f, 0.95f, 1};
  ::Engine::Color colorDeselectedBorder{0.05f, 0.07f, 0.18f, 1};

  void SetSlotsInformation();
  void SetUpgradeAvailableBadges();
  void SelectAvatarOnStart(EnumClass characterClass);
  void DeselectPreviouslySelectedAvatar();
  // Count for a slot outside the row or an empty one.
  EnumClass GetCharacterClassInSlot(int32_t slotId) const;
};

}  // namespace Quenthal
