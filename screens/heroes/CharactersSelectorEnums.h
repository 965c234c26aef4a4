#pragma once
// The hero carousel's host screen and a slot's state. The first three slot
// states mirror the roster states (0 locked, 1 owned, 2 in the party);
// Unselectable is the slot's own, for a hero that may not be chosen now.

#include <cstdint>

namespace Quenthal {

enum class CharactersLocation : int32_t { CharactersSelection = 0, Skins = 1 };

enum class EnumCharacterState : int32_t { Locked = 0, Unlocked = 1, InParty = 2, Unselectable = 3 };

}  // namespace Quenthal
