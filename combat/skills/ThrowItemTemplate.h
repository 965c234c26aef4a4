#pragma once
// The thrown items of the thrower skills' templates (Shuriken Toss, Hammer
// Throw, the ice cubes, Item Throw): from a skill's "throwItems" entry of
// resources/Skills/skills.json (format in resources/Skills/README.md),
// hidden children "ThrowItem_{i}" of the template root, each a ThrowingItemController with its own weapon
// on a trigger box, its look as child 0 "Sprite" (spinning when asked) and,
// when asked, a trail renderer as child 1 "Trail"; and the skill's particle
// trail "ThrowParticles". The copies the skills make of an item or a trail
// are built the same way from the original. Main thread.

namespace Engine {
class GameObject;
class JsonValue;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quenthal {
class ThrowingItemController;
}

namespace Quenthal::ThrowItemTemplate {

// Adds the entry's items and trail under the root and gives them to the
// root's thrower skill; an entry without a positive "count" adds none,
// with an error line.
void AddItems(Engine::GameObject* root, const Engine::JsonValue& entry);
// One item of such an entry's look under the parent, hidden, as
// "ThrowItem_{index}" (the entry's "count" and "particles" play no part).
ThrowingItemController* BuildItem(const Engine::JsonValue& entry, Engine::Transform* parent, int index);
// A copy of the item (look, box, spin, arming, trail) under the parent,
// hidden, as "ThrowItem_{index}".
ThrowingItemController* CopyItem(const ThrowingItemController& item, Engine::Transform* parent, int index);
// A copy of a particle trail under the parent, stopped.
Engine::ParticleSystem* CopyTrail(const Engine::ParticleSystem& trail, Engine::Transform* parent);

}  // namespace Quenthal::ThrowItemTemplate
