#pragma once
// The weapons' own content: the archer's arrow "Prefabs/Weapons/Arrow" (a
// weapon with its hit box, its picture "arrowIcon" and its flight
// particles), the weapon particle effects
// "Prefabs/WeaponsEffects/{class prefix}/{Bleed|Arcane|Frost}[Staff]" (a
// loop of particles in the damage type's colour) and the parts every weapon
// and shield template adds to its art: the hit box, the particle container
// and the trail. Builders only: nothing is built before a template is
// instantiated.

#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class ShieldController;
class WeaponController;

// Registers the arrow and the particle templates and returns their paths.
std::vector<std::string> RegisterWeaponTemplates();

// The drawn blade of every weapon piece, from the grip up, in the piece's
// own units.
Engine::Vector2 WeaponBladeCenter();
Engine::Vector2 WeaponBladeSize();
// The hit box of the class's weapon: from the grip along the blade, as long
// as the class's swings need to reach a body at the class's attack reach.
Engine::Vector2 WeaponHitBoxCenter(EnumClass type);
Engine::Vector2 WeaponHitBoxSize(EnumClass type);

// The hit box (a trigger) of the class's weapon, the particle container and
// the trail of a weapon piece on `root`.
void AddWeaponParts(Engine::GameObject& root, WeaponController& weapon, EnumClass type);
// The hit box of a shield, whose contacts count as its weapon's.
void AddShieldParts(Engine::GameObject& root);

}  // namespace Quenthal
