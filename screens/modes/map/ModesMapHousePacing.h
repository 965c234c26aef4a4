#pragma once
// The random pacing the potion house's explosions and the dragon's breaths
// share: a wait of a random length, then a coin toss that may put the
// animation off; three tosses in a row that put it off make every later
// check play at once, for the rest of the building's life. Nothing new is
// scheduled once the modes map has started closing. Draws come from the
// presentation stream. Main thread.

#include <cstdint>

#include "engine/core/Delegate.h"

namespace Engine {
class Object;
}

namespace Quenthal::ModesMapHouses {

// The id of every tween of these cycles, and of the map's lava glow: the
// map kills them all whenever it becomes active or inactive.
inline constexpr const char* TweenId = "TweensButtonModes";
inline constexpr int32_t MaxFailedAttempts = 3;

// From the start of the map's closing animation until its end.
bool MapIsClosing();
// A wait, uniform in [minSeconds, maxSeconds], then `check`; none while the
// map closes. The wait stops with `owner`.
void WaitThenCheck(::Engine::Object* owner, float minSeconds, float maxSeconds, ::Engine::Delegate<void()> check);
// Whether this check plays now; a toss that puts it off counts one more
// failed attempt, one that plays resets the count. At the cap it plays
// without a toss and the count stays.
bool CheckPlays(int32_t& failedAttempts);

}  // namespace Quenthal::ModesMapHouses
