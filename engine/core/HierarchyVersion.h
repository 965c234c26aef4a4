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

}  // namespace Engine
