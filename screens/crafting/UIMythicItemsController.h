#pragma once
// The mythic forge's item list as other screens reach it: the selected item
// and the selection of a forge slot by class and item type. For now it keeps
// the selection; the anvil, price and forge button come with the forge.
// Main thread.

#include <optional>

#include "app/widgets/icons/ItemIcon.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIMythicItemsController final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<ItemIcon> currentlySelectedItem;
  // The forge slot selected; none after ItemDeselect.
  std::optional<ItemIcon::ItemBasicInfo> selectedSlot;

  void ItemSelect(const ItemIcon::ItemBasicInfo& item) { selectedSlot = item; }
  void ItemDeselect() {
    selectedSlot.reset();
    currentlySelectedItem = nullptr;
  }
};

}  // namespace Quenthal
