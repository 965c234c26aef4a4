#pragma once
// The built-in rig templates, one per body of the rig tables
// (resources/Rig/bodies.json): "Prefabs/Players/{Body}Skeleton", and for the
// world bosses "Prefabs/WorldBosses/{Body}Skeleton". Each builds the body's
// rig from its table. Main thread.

#include <string>
#include <vector>

#include "balance/types/EnumSkeleton.h"

namespace Quenthal::RigTemplates {

// The template path of a body's built-in rig.
std::string PathOf(EnumSkeleton body);
// Registers every body's template and returns the paths, in body order;
// bodies whose table does not read are left out (logged).
std::vector<std::string> Register();
// Registers them unless they already are (the first rig made registers
// them, so rigs can be made before the game's content is set up).
void EnsureRegistered();
void Unregister();

}  // namespace Quenthal::RigTemplates
