#pragma once
// One hub chest slot as the chest controller draws it, and the states a
// slot can be in.

#include <cstdint>

#include "balance/types/EnumChestType.h"

namespace Quenthal {

enum class ChestState : int32_t { ReadyToChoose = 0, CountingDown = 1, ReadyToOpen = 2, EmptySlot = 3, Animation = 4 };

struct Chest {
  ChestState state = ChestState::EmptySlot;
  EnumChestType type = EnumChestType::Regular;
  // Seconds shown while the slot is ReadyToChoose.
  int32_t maxTime = 0;
  // -1 for the sponsor chest.
  int32_t id = -1;
  int32_t ad_speedups_used = 0;
  int32_t arenaLevel = 0;

  Chest() = default;
  Chest(int32_t id, EnumChestType type, ChestState state, int32_t maxTime, int32_t arenaLevel)
      : state(state), type(type), maxTime(maxTime), id(id), arenaLevel(arenaLevel) {}
  bool operator==(const Chest&) const = default;
};

}  // namespace Quenthal
