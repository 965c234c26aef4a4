#pragma once
// The reaching objects of the hook skills' templates, built from a skill's
// "hook" (Pull, A_Pull) or "pliers" (Pliers) entry of resources/Skills/
// skills.json (format in resources/Skills/README.md). Main thread.
//
// The hook is a hidden child "Hook" of the template root, turned a quarter
// round so that the skill's mirroring of its height points it outward: its
// picture and chain run along its own y axis, the chain behind it as
// children "ChainSegment_{i}" of links "Link_{j}". The pliers are a hidden
// child "Pliers" whose picture opens towards its own -x.

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal::HookTemplate {

// The hook with its weapon on a trigger box and its chain, given to the
// root's Pull skill; an entry without a positive "box" adds none, logged.
void AddHook(Engine::GameObject* root, const Engine::JsonValue& entry);
// The pliers with their weapon and their sprite carrying the trigger box
// (off until a thrust), given to the root's Pliers skill; an entry without
// a positive "box" adds none, logged.
void AddPliers(Engine::GameObject* root, const Engine::JsonValue& entry);

}  // namespace Quenthal::HookTemplate
