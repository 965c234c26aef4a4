#pragma once
// The falling items of Item Fall, Item Fall 2 and A_ZombieFall, from a
// skill's "fallItems" entry of resources/Skills/skills.json (format in
// resources/Skills/README.md): hidden children "FallItem_{i}" of the
// template root, each a FallingItemController falling at the entry's speed
// down to the arena's floor, with its own armed weapon on a trigger box,
// its look as child "Sprite", the hidden bursts "HitParticles" (on a
// fighter) and "GroundDust" (on the floor) and a landing animation that
// ends its effects. The entry also sets the row (from the back, shift,
// sprite variants). Main thread.

#include "combat/records/EnumSkillType.h"

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal::FallItemTemplate {

// Adds the entry's items under the root and gives them to the root's
// falling-item skill, of that type; an entry without a positive "count"
// adds none, with an error line.
void AddItems(Engine::GameObject* root, EnumSkillType type, const Engine::JsonValue& entry);

}  // namespace Quenthal::FallItemTemplate
