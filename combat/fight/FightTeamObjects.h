#pragma once
// The fight scene's template fighters: three hero objects in Players
// (Player the first), all on the player's HUD, and one opponent object as
// Enemy, each an object with a rigid body and its controller, not yet
// initialised from a record; a copy takes its template's HUD. The
// fight's set-up removes the heroes it does not need and copies the
// templates for more (MakePlayerCopy, MakeEnemyCopy), and places and
// activates them with the steps below. Main thread.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class GameManager;
class CharacterBase;
class PlayerController;
class EnemyController;

// Adds the template fighters to the fight, the heroes' left of the arena's
// middle and the opponent's right of it by the start distance; call once
// while building the scene, after the arena's bounds and the HUDs are set.
void BuildFightTeamObjects(GameManager& fight);

// A new fighter object like the template: under its parent, at its local
// position and scale; an opponent copy is computer-driven.
PlayerController* MakePlayerCopy(const CharacterBase& fighterTemplate);
EnemyController* MakeEnemyCopy(const CharacterBase& fighterTemplate);

namespace FightPlacement {

void SetVisible(CharacterBase* fighter, bool visible);
void SetLocalX(CharacterBase& fighter, float x);
void SetLocalZScale(CharacterBase& fighter, float z);
void MoveBy(CharacterBase& fighter, Engine::Vector3 by);
// Controls off, the rig invulnerable, no clamping: waiting or walking in.
void Lock(CharacterBase& fighter);
// Its side's active fighter: shown, vulnerable, clamped, not leaving; its
// controls as given.
void TakeTheField(CharacterBase& fighter, bool controls);
// A later fighter walks in from its side's walk-in position.
void WalkIn(CharacterBase& fighter);

}  // namespace FightPlacement

}  // namespace Quenthal
