#pragma once
// A roll of the computer opponent: U(0, 1) from the game's one random
// stream, so scripted rolls pin each choice. A roll <= p succeeds with
// chance p.

#include "state/SharedManager.h"

namespace Quenthal {

inline float AIRoll() { return SharedManager::RandomFloat(0, 1); }

}  // namespace Quenthal
