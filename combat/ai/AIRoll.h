#pragma once
// A computer opponent's roll: U(0, 1) from the game's one random stream, so
// scripted rolls pin every decision. A chance p succeeds when roll <= p.

#include "state/SharedManager.h"

namespace Quenthal {

inline float AIRoll() { return SharedManager::RandomFloat(0, 1); }

}  // namespace Quenthal
