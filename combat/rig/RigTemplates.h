#pragma once
// The built-in rig templates, one per body of the rig tables
// (resources/Rig/bodies.json): "Prefabs/Players/{Body}Skeleton", and for the
// world bosses "Prefabs/WorldBosses/{Body}Skeleton". Each builds the body's
// rig from its table, read when the template is first asked for; a body
// whose table does not read has none (logged when asked). Main thread.

#include <string>
#include <vector>

#include "balance/types/EnumSkeleton.h"

namespace Quenthal::RigTemplates {

// The template path of a body's built-in rig.
std::string PathOf(EnumSkeleton body);
// Registers every body's template.
void Register();
// The registered templates' paths, in body order (reading every table).
std::vector<std::string> Paths();
// Registers them unless they already are (the first rig made registers
// them, so rigs can be made before the game's content is set up).
void EnsureRegistered();
void Unregister();

}  // namespace Quenthal::RigTemplates
