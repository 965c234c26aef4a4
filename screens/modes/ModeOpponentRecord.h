#pragma once
// The generated fighter record the survival tower's run starts from: a random
// power from 50 to 1999 and bot level from 1 to 4 (drawn in that order), a
// player's trophies of 10000, not offline, the four item rarities rolled
// and a talisman skill allowed. Main thread.

#include "balance/types/EnumClass.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

::Engine::JsonValue ModeOpponentRecord(EnumClass heroType);

}  // namespace Quenthal
