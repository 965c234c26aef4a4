#pragma once
// The result screen's chest-token panel: a title, the total plate (three
// layered backgrounds and a top strip, the "total" text, the token icon and
// its number, which the flying tokens start from) and, to its right, the
// bonus plate that slides in from behind it (backgrounds, arrow, text,
// number, token icon, multiplier and the refill hint). Pictures: the
// "Chests" collection.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class UIChestTokensReward;

// Built under `parent` at `at` and prepared, inactive until its TweenIn.
UIChestTokensReward* BuildChestTokensReward(Engine::Transform* parent, Engine::Vector3 at);

}  // namespace Quenthal
