/*
 * Builds the template objects for a fight rig's particle effects and gives the engine one builder
 * per resource path. Four paths are a single burst described by a constant Burst; the mage's
 * effect is a small tree of three bursts and two sprite flashes, wired into a
 * MageAdditionalEffects component. Everything built is set not to play by itself, so other code
 * has to start it. Register and Unregister list the same five paths, and a new template belongs in
 * both.
 */
#include "combat/rig/RigEffectTemplates.h"

#include "combat/skills/MageAdditionalEffects.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"

namespace Quenthal::RigEffectTemplates {

namespace {

// One short burst that plays only when asked.
struct Burst {
  Engine::Color from;
  Engine::Color to;
  // Emission time against the life of one particle: kJumpDust emits for 0.15 s at 120 a second,
  // about 18 particles, and the last fades 0.4 s later.
  float seconds = 0.3f;
  float lifetime = 0.4f;
  float size = 20;
  float speed = 60;
  float perSecond = 60;
};

// Looping is off so that one play gives one burst of burst.seconds. The object owns the returned
// component.
Engine::ParticleSystem* AddBurst(Engine::GameObject* object, const Burst& burst) {
  auto* system = object->AddComponent<Engine::ParticleSystem>();
  system->SetLoop(false);
  system->SetPlayOnAwake(false);
  system->SetDuration(burst.seconds);
  system->SetStartColor(Engine::MinMaxGradient(burst.from, burst.to));
  system->SetStartLifetime(burst.lifetime);
  system->SetStartSize(burst.size);
  system->SetStartSpeed(burst.speed);
  system->SetRateOverTime(burst.perSecond);
  return system;
}

// Greyish brown dust kicked up at the feet.
constexpr Burst kJumpDust{{0.62f, 0.55f, 0.45f, 0.7f}, {0.75f, 0.7f, 0.62f, 0.4f}, 0.15f, 0.4f, 22, 90, 120};
constexpr Burst kLandDust{{0.62f, 0.55f, 0.45f, 0.8f}, {0.75f, 0.7f, 0.62f, 0.5f}, 0.2f, 0.5f, 26, 110, 160};
constexpr Burst kLayDust{{0.6f, 0.53f, 0.44f, 0.8f}, {0.72f, 0.66f, 0.58f, 0.5f}, 0.3f, 0.6f, 30, 70, 120};
// The blink's violet glow and sparks, and the faint trail left behind.
constexpr Burst kBlinkGlow{{0.75f, 0.5f, 1, 0.9f}, {0.95f, 0.85f, 1, 0.6f}, 0.2f, 0.35f, 60, 20, 40};
constexpr Burst kBlinkSparks{{0.55f, 0.35f, 1, 1}, {0.85f, 0.75f, 1, 0.8f}, 0.25f, 0.45f, 12, 150, 120};
// At speed 10 for 0.3 s a particle drifts only about 3 units, so the trail stays where it was
// emitted.
constexpr Burst kBlinkTrail{{0.6f, 0.45f, 1, 0.5f}, {0.8f, 0.7f, 1, 0.2f}, 0.6f, 0.3f, 18, 10, 80};
// Red sparks over a computer opponent about to use a skill.
constexpr Burst kRage{{1, 0.15f, 0.1f, 1}, {1, 0.55f, 0.2f, 0.8f}, 0.4f, 0.5f, 16, 80, 90};

Engine::GameObject* BuildBurst(const char* path, const Burst& burst) {
  Engine::GameObject* root = Engine::GameObject::Create(path);
  AddBurst(root, burst);
  return root;
}

Engine::GameObject* BuildMageEffects() {
  Engine::GameObject* root = Engine::GameObject::Create("MageEffects");
  // The order fixes the indices into made used below: 0 glow, 1 sparks, 2 trail. The trail is also
  // found again by its name.
  const std::pair<const char*, const Burst*> children[] = {
      {"BlinkGlowParticle", &kBlinkGlow}, {"BlinkParticle", &kBlinkSparks}, {"TileParticle", &kBlinkTrail}};
  Engine::ParticleSystem* made[3] = {};
  for (size_t i = 0; i < 3; ++i)
    made[i] = AddBurst(Engine::GameObject::Create(children[i].first, root->GetTransform()), *children[i].second);
  // The glow a little in front of the body.
  made[0]->GetTransform()->SetLocalPosition({0, 0, -5});
  // Shown only while the mage is between places.
  root->GetTransform()->Find("TileParticle")->GetGameObject()->SetActive(false);
  auto* effects = root->AddComponent<MageAdditionalEffects>();
  effects->BlinkGlowParticle = made[0];
  effects->BlinkParticle = made[1];
  effects->TileParticle = made[2];
  // The two flashes, at the place left and the place reached.
  Engine::Handle<Engine::SpriteAnimator>* flashes[] = {&effects->SpriteAnimator_Blink1, &effects->SpriteAnimator_Blink2};
  for (int i = 0; i < 2; ++i) {
    Engine::GameObject* flash =
        Engine::GameObject::Create(i == 0 ? "SpriteAnimator_Blink1" : "SpriteAnimator_Blink2", root->GetTransform());
    auto* animator = flash->AddComponent<Engine::SpriteAnimator>();
    // Once lets the flash run through a single time, the halo at both ends and the ray between.
    animator->AddClip(Engine::SpriteAnimationClip::FromSprites("Blink", {"rewardHalo", "lightRay", "rewardHalo"}, 20,
                                                               Engine::SpriteWrapMode::Once));
    animator->SetDefaultClipName("Blink");
    animator->SetPlayAutomatically(false);
    *flashes[i] = animator;
  }
  return root;
}

}  // namespace

std::vector<std::string> Register() {
  Engine::Templates::Register(MageEffectsPath, BuildMageEffects);
  // The lambda needs no capture because the burst constants live as long as the program.
  Engine::Templates::Register(DustJumpPath, [] { return BuildBurst("DustJump", kJumpDust); });
  Engine::Templates::Register(DustLandPath, [] { return BuildBurst("DustLand", kLandDust); });
  Engine::Templates::Register(DustLayPath, [] { return BuildBurst("DustLay", kLayDust); });
  Engine::Templates::Register(RagePath, [] { return BuildBurst("Effect_Rage_VFX_Animation", kRage); });
  return {MageEffectsPath, DustJumpPath, DustLandPath, DustLayPath, RagePath};
}

void Unregister() {
  for (const char* path : {MageEffectsPath, DustJumpPath, DustLandPath, DustLayPath, RagePath})
    Engine::Templates::Unregister(path);
}

}  // namespace Quenthal::RigEffectTemplates
