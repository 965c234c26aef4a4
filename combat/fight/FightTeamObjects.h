#pragma once
// The fight scene's template fighters: three hero objects in Players
// (Player the first) and one opponent object as Enemy, each an object with
// a rigid body and its controller, not yet initialised from a record. The
// fight's set-up removes the heroes it does not need and copies the
// templates for more (MakeFighterCopy). Main thread.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class GameManager;
class CharacterBase;
class PlayerController;
class EnemyController;

// Adds the template fighters to the fight; call once while building the
// scene.
void BuildFightTeamObjects(GameManager& fight);

// A new fighter object like the template: under its parent, at its local
// position and scale; an opponent copy is computer-driven.
PlayerController* MakePlayerCopy(const CharacterBase& fighterTemplate);
EnemyController* MakeEnemyCopy(const CharacterBase& fighterTemplate);

}  // namespace Quenthal
