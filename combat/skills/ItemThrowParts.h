#pragma once
// Item Throw's template parts beyond its thrown items, from the skill's
// "itemThrow" entry of resources/Skills/skills.json (format in
// resources/Skills/README.md): each item's burst, a hidden child
// "Explosion" playing the entry's "explosion" clip that hides again when
// the clip ends, and the yeti boss's item, a template of its own at
// kYetiItemPath built from the entry's "yeti" look with such a burst.
// Main thread.

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal::ItemThrowParts {

inline constexpr const char* kYetiItemPath = "Prefabs/Skills/ItemThrow_YetiItem";

// Gives the root's Item Throw skill its bursts and the yeti's item
// template; `clips` are the table's "effectClips".
void Add(Engine::GameObject* root, const Engine::JsonValue& entry, const Engine::JsonValue& clips);
void Unregister();

}  // namespace Quenthal::ItemThrowParts
