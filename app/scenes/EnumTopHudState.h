#pragma once
// The states of the hub's top bar, which a scene change asks for and the
// hub's menu manager (screens/hub/MenuManager.h) carries out.

#include <cstdint>

namespace Quenthal {

enum class EnumTopHudState : int32_t { Hidden = 0, VisibleFull = 1, VisibleCurrenciesOnly = 2, Tweening = 3 };

}  // namespace Quenthal
