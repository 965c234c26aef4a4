#pragma once
// The reaper's skill parts in their templates, built from the entries
// "spike" (Bone Spike) and "drain" (Life Drain) of resources/Skills/
// skills.json (format in resources/Skills/README.md). Main thread.

namespace Engine {
class GameObject;
class JsonValue;
}  // namespace Engine

namespace Quenthal::ReaperTemplates {

// One bone spike under the skill's root: a "BoneSpike" object with its
// BoneSpikeController, the crack and the spike sprites, the spike's weapon
// box, the mask and the dust; the spike can build copies of itself.
void AddBoneSpike(Engine::GameObject* root, const Engine::JsonValue& spike, const Engine::JsonValue& clips);
// The drain sphere ("DrainWeapon": trigger box, weapon, sprite and trail
// "DrainParticles"), the returning stream "DrainBottomParticles", the
// bursts "DrainExplosion", "DrainExplosionHeal" and "HealParticles", and
// the optional "BloodLines" sprite.
void AddDrain(Engine::GameObject* root, const Engine::JsonValue& drain, const Engine::JsonValue& clips);

}  // namespace Quenthal::ReaperTemplates
