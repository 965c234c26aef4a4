/*
 * Builds the reaper's skill objects from JSON entries as children of a skill's root. Both entry
 * points share the helpers for trigger boxes, particle systems and clip sprites, and the weapons
 * get their box as WeaponCollider. The pieces of a spike are also handed to its
 * BoneSpikeController, while the drain's pieces are only created and named. Particle objects, the
 * spike's mask and the drain sphere start inactive, so whoever plays the skill has to activate
 * them.
 */
#include "combat/skills/ReaperTemplates.h"

#include <memory>
#include <string>

#include "combat/items/WeaponController.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/BoneSpikeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"

namespace Quenthal::ReaperTemplates {
namespace {

// Seconds a one-shot burst emits. Callers divide a particle count by it to get the rate that
// AddParticles takes.
constexpr float kBurstTime = 0.2f;

// A trigger box of the entry's "box" (its width and height, and how far
// above the object its centre is), or of the fallback size.
Engine::BoxCollider* AddBox(Engine::GameObject* object, const Engine::JsonValue& entry, Engine::Vector2 fallback) {
  const Engine::JsonValue& box = entry["box"];
  const Engine::Vector2 size{box["width"].AsFloat(fallback.x), box["height"].AsFloat(fallback.y)};
  return object->AddComponent<Engine::BoxCollider>(Engine::Vector2{0, box["y"].AsFloat(0)}, size, true);
}

Engine::ParticleSystem* AddParticles(Engine::Transform* parent, const char* name, Engine::Color color, float lifetime,
                                     float rate, bool loop) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  // Neither creating nor activating the object is meant to start the emission; it has to be played
  // explicitly.
  particles->SetPlayOnAwake(false);
  particles->SetLoop(loop);
  // A looping system uses a one-second cycle, where the rate alone decides the density; a burst
  // stops emitting after kBurstTime.
  particles->SetDuration(loop ? 1 : kBurstTime);
  particles->SetStartColor(Engine::MinMaxGradient(color, color.WithAlpha(0.3f)));
  particles->SetStartLifetime(lifetime);
  particles->SetStartSize(12);
  particles->SetStartSpeed(20);
  particles->SetRateOverTime(rate);
  object->SetActive(false);
  return particles;
}

// The sprite of a clip sprite made by the skills' table, or none.
Engine::Sprite* ClipSprite(Engine::Transform* parent, const char* name, const Engine::JsonValue& entry,
                           const char* key, const Engine::JsonValue& clips, const char* skill) {
  Engine::GameObject* object =
      SkillTemplates::AddClipSprite(parent, name, key, entry[key].AsString(), clips, skill);
  return object ? object->GetComponent<Engine::Sprite>() : nullptr;
}

// Returns a complete spike under the given parent. Also runs for every copy made through MakeCopy,
// so whatever is added here appears in the copies too.
BoneSpikeController* BuildSpike(Engine::Transform* parent, const Engine::JsonValue& entry,
                                const Engine::JsonValue& clips) {
  Engine::GameObject* root = Engine::GameObject::Create("BoneSpike", parent);
  auto* spike = root->AddComponent<BoneSpikeController>();
  Engine::Transform* t = root->GetTransform();
  Engine::Sprite* crack = ClipSprite(t, "Crack", entry, "crack", clips, "BoneSpike");
  Engine::Sprite* bone = ClipSprite(t, "Spike", entry, "bone", clips, "BoneSpike");
  spike->mainSprite = crack;
  spike->boneSpikeSprite = bone;
  // Only sprites that were really made go into assets, so a missing clip leaves no empty entry
  // there.
  if (crack) spike->assets.emplace_back(crack->GetGameObject());
  // The weapon hangs under the bone sprite, so a spike without that sprite gets no weapon box and
  // its weaponController is not set here.
  if (bone) {
    spike->assets.emplace_back(bone->GetGameObject());
    // The weapon rides up and down with the spike.
    Engine::GameObject* hit = Engine::GameObject::Create("SpikeWeapon", bone->GetTransform());
    auto* box = AddBox(hit, entry, {70, 230});
    auto* weapon = hit->AddComponent<WeaponController>();
    weapon->WeaponCollider = box;
    spike->weaponController = weapon;
  }
  Engine::GameObject* mask = Engine::GameObject::Create("SpikeMask", t);
  mask->SetActive(false);
  spike->spikeMask = mask;
  spike->assets.emplace_back(mask);
  // The entry gives a count, not a rate: 10 dust particles become 50 per second over 0.2 seconds.
  // Without a "dust" member the rate is 0.
  Engine::ParticleSystem* dust =
      AddParticles(t, "SpikeDust", Engine::Color{0.85f, 0.8f, 0.7f, 1}, 0.5f, entry["dust"].AsFloat(0) / kBurstTime, false);
  spike->particles.emplace_back(dust);
  spike->assets.emplace_back(dust->GetGameObject());
  // The spike may be copied long after the caller's JSON is gone, so it keeps its own. The shared
  // pointers let copies of the MakeCopy function share one entry and one clip table.
  auto copyOf = std::make_shared<const Engine::JsonValue>(entry);
  auto clipsOf = std::make_shared<const Engine::JsonValue>(clips);
  // Goes through BuildSpike again, so a copy carries its own MakeCopy and can be copied in turn.
  spike->MakeCopy = [copyOf, clipsOf](Engine::Transform* under) { return BuildSpike(under, *copyOf, *clipsOf); };
  return spike;
}

}  // namespace

void AddBoneSpike(Engine::GameObject* root, const Engine::JsonValue& spike, const Engine::JsonValue& clips) {
  BuildSpike(root->GetTransform(), spike, clips);
}

void AddDrain(Engine::GameObject* root, const Engine::JsonValue& drain, const Engine::JsonValue& clips) {
  Engine::Transform* t = root->GetTransform();
  Engine::GameObject* sphere = Engine::GameObject::Create("DrainWeapon", t);
  // The 60 by 60 box applies when the entry gives no size.
  auto* box = AddBox(sphere, drain, {60, 60});
  auto* weapon = sphere->AddComponent<WeaponController>();
  weapon->WeaponCollider = box;
  ClipSprite(sphere->GetTransform(), "Sphere", drain, "sphere", clips, "LifeDrain");
  const Engine::Color blood{0.75f, 0.05f, 0.1f, 1};
  // A child of the sphere, so the trail moves with it; the systems below hang under the root and
  // stay independent of the sphere.
  AddParticles(sphere->GetTransform(), "DrainParticles", blood, 0.3f, 60, true);
  AddParticles(t, "DrainBottomParticles", blood, 0.3f, 60, true);
  // 20 particles over 0.2 seconds, so a rate of 100 per second.
  AddParticles(t, "DrainExplosion", blood, 0.4f, 20 / kBurstTime, false);
  AddParticles(t, "DrainExplosionHeal", Engine::Color{0.3f, 0.9f, 0.4f, 1}, 0.4f, 20 / kBurstTime, false);
  AddParticles(t, "HealParticles", Engine::Color{0.3f, 0.9f, 0.4f, 1}, 0.6f, 16 / kBurstTime, false);
  // Optional, so it is looked up first and no sprite is requested for an entry without it.
  if (drain.Has("bloodLines")) ClipSprite(t, "BloodLines", drain, "bloodLines", clips, "LifeDrain");
  // Hides the weapon box, the sprite and the trail together, as they sit on or under this object.
  sphere->SetActive(false);
}

}  // namespace Quenthal::ReaperTemplates
