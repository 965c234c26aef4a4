#pragma once
// The damage areas of Infinite Gas and the spinning axe, from the skills'
// "gas" and "axe" entries of resources/Skills/skills.json (format in
// resources/Skills/README.md). Main thread.
//
// - The cloud is a template of its own at kGasCloudPath: a gas cloud with
//   its look as child "Sprite"; the entry's "lifetime" (0, the whole fight,
//   when left out) becomes the skill's TimeToRemove.
// - The axe is a hidden child "SpinningAxe" of the skill's template: its
//   damage area (disabled until thrown), its look as child "Sprite"
//   spinning "spin" degrees per 1/60 s, the trail renderer "Trail" of
//   width "trail" and the looping particle trail "AxeParticles" of
//   "particles" a second; beside it the hidden "SpinningAxeIcons" with the
//   "icon" picture, shown while the axe flies.

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal::AreaSkillTemplates {

inline constexpr const char* kGasCloudPath = "Prefabs/Skills/InfiniteGas_Cloud";

// Registers the cloud template and gives it to the root's Infinite Gas.
void AddGas(Engine::GameObject* root, const Engine::JsonValue& entry);
// Builds the axe and gives it to the root's spinning axe skill.
void AddAxe(Engine::GameObject* root, const Engine::JsonValue& entry);
void Unregister();

}  // namespace Quenthal::AreaSkillTemplates
