#pragma once
// What follows a collected sponsor chest, from the hub's chest or from the
// free-rewards button during the first-chest tutorial: the opening is
// reported and queued, and once it has granted the contents the sponsor
// tutorial moves one step, the chest timers reload from the server and the
// caller's own step runs. Main thread.

#include "engine/core/Delegate.h"

namespace Quenthal::SponsorChestOpening {

// The chest opening of a collected sponsor chest; afterShown runs once the
// opening has granted the contents (at once when the game refuses it).
void OpenCollected(::Engine::Delegate<void()> afterShown);

// The opening's shown step alone: the tutorial's step and the timers.
void OnShown();

// The sponsor tutorial waits for its first chest, the only one the hub's
// chest and the free-rewards button collect themselves: past it their taps
// open the free rewards, and their looks must not offer a chest.
bool AtFirstChest();

}  // namespace Quenthal::SponsorChestOpening
