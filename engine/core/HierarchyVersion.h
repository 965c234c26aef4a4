#pragma once
// A count that moves whenever the shape of the object tree changes in any
// runtime: an object made or gone, a component attached, marked for
// destruction or removed, an object switched on or off, or reparented. What
// is built from that shape alone (which objects are active and which
// components they hold) stays good while the count stands still. Field values
// (layers, enabled switches, positions) are not part of it.

#include <cstdint>

namespace Engine {

uint64_t HierarchyVersion();
void HierarchyChanged();

// The key of each object's cached answer to whether it is active: narrower
// than the count above, it does not move when a component comes or goes,
// which builds do hundreds of times. An object with children switched or
// moved moves it; one without clears only its own answer and leaves it be,
// so it is no key for a list of active objects. Moving it moves the count
// above.
uint64_t ActivityVersion();
void ActivityChanged();

}  // namespace Engine
