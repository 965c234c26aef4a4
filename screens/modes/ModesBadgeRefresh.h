#pragma once
// A mode's screen closing has its building on the modes map look at its
// badge again; the other buildings' badges stay as they were. Nothing
// happens without the map. Main thread.

#include <cstdint>

namespace Quenthal {

enum class ModesMapBadge : int32_t { WorldBoss, Tower, PathOfGods, Colosseum };

void RefreshModesMapBadge(ModesMapBadge building);

}  // namespace Quenthal
