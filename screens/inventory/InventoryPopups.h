#pragma once
// The arguments of the inventory's popups (their openers are in
// InventoryPopups.cpp).

#include <cstdint>

#include "combat/records/JsonEntity_Item.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "screens/inventory/SkillsPopupController.h"

namespace Quenthal {

struct InventoryPopupRequest {
  // Empty when none was given or it is gone by the presentation.
  Engine::Handle<PlayerUIController> characterToShow;
  int32_t slotId = 0;
};

// The record travels as a copy: the caller's may change or go before the
// request is presented, and the set-up looks up the inventory's own.
struct ItemDetailsPopupRequest {
  JsonEntity_Item item;
  // These three travel unread.
  bool isAlsoEquipped = false;
  bool isBought = false;
  Engine::Vector3 position;
  bool selectionMode = false;
};

struct SkillsPopupRequest {
  bool useLastTab = false;
  EnumSkillTab startingSkillTab = EnumSkillTab::Characters;
};

}  // namespace Quenthal
