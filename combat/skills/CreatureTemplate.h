#pragma once
// The bombarding creatures of the rush skills and Item Bombard, from a
// skill's "creature" entry of resources/Skills/skills.json (format in
// resources/Skills/README.md). The skill gets the creature's template: each
// call makes a new creature, hidden, in the world: a trigger box with its
// BombardingItemController, the look as child "Sprite", when asked a floor
// shadow as child "Shadow" and the burst clip as the hidden child
// "Explosion". Main thread.

#include <string_view>

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal::CreatureTemplate {

// Gives the root's rush or bombard skill its creature template; an entry
// without a "sprite" gives none, with an error line.
void AddCreature(Engine::GameObject* root, const Engine::JsonValue& entry, const Engine::JsonValue& clips,
                 std::string_view skill);

}  // namespace Quenthal::CreatureTemplate
