#pragma once
// The status effects' templates: one per kind at "Prefabs/Effects/{kind}",
// the kind's component with its time type, sign, time, interval, infinite
// flag, particle, sprites and sounds from the authored table
// resources/Effects/effects.json (its format documented beside it). The
// table is read when the first template is built; a kind the table lacks or
// cannot describe builds nothing, with an error line naming the fault.

#include <string>
#include <vector>

namespace Quenthal {

inline constexpr const char* kEffectsTable = "Effects/effects";

// Registers every kind's template and returns their paths in kind order.
std::vector<std::string> RegisterEffectTemplates();
// Forgets them again (a test's own run).
void UnregisterEffectTemplates();

}  // namespace Quenthal
