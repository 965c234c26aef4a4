#pragma once
// The thrown spears' pool in the Spear Throw template, built from the
// skill's "spears" entry of resources/Skills/skills.json (format in
// resources/Skills/README.md): the pool size, the variant flags, the trail
// colour of each variant, and per slot a hidden trail and break sprite.
// Main thread.

#include <string_view>

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal {
class SkillController_SpearThrow;
}

namespace Quenthal::SpearTemplate {

// Per slot a hidden trail "ThrowParticles_{i}" and a hidden break sprite
// "SpearBreakAnimation_{i}" under the root, playing the entry's "break"
// clip of `clips`; `name` is the skill's, for the error lines.
void AddSpears(Engine::GameObject* root, SkillController_SpearThrow& skill, const Engine::JsonValue& spears,
               const Engine::JsonValue& clips, std::string_view name);

}  // namespace Quenthal::SpearTemplate
