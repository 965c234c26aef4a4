#pragma once
// The arguments of the chests' popups that take any (their openers are in
// ChestPopups.cpp).

#include <cstdint>

#include "app/popups/PopupAction.h"
#include "balance/types/EnumChestType.h"

namespace Quenthal {

struct ChestInfoPopupRequest {
  EnumChestType chest = EnumChestType::Regular;
  bool forceOpenNow = false;
};

struct ChestOpenPopupRequest {
  EnumChestType chestType = EnumChestType::Regular;
  // Run once the chest is ready to open.
  PopupAction::Action callback;
  bool isBought = false;
  bool isFromGame = false;
  bool isChampionsChest = false;
  // The level the rewards are for: the caller's, or the story level for rewards.
  int32_t arenaLevel = 0;
  // The pending list's size when the chain asked for this chest; -1 for a
  // request of the game's own.
  int32_t pendingAtChain = -1;
};

}  // namespace Quenthal
