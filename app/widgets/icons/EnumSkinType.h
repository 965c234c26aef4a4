#pragma once
// The kinds of look a hero can wear: its own look, a race skin collected
// part by part, a bought class outfit and an outfit earned by an
// achievement.

#include <cstdint>

namespace Quenthal {

enum class EnumSkinType : int32_t { Base = 0, Collectible = 1, Purchasable = 2, Event = 3 };

}  // namespace Quenthal
