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

namespace Engine {
class GameObject;
}

namespace Quenthal {

class ShieldController;
class WeaponController;

// Registers the arrow and the particle templates and returns their paths.
std::vector<std::string> RegisterWeaponTemplates();

// The hit box (a trigger), the particle container and the trail of a weapon
// piece on `root`.
void AddWeaponParts(Engine::GameObject& root, WeaponController& weapon);
// The hit box of a shield, whose contacts count as its weapon's.
void AddShieldParts(Engine::GameObject& root);

}  // namespace Quenthal
