/*
 * Provides the fireball projectile as a template under the path that FireballsController names.
 * Build makes a root with a trigger box, weapon and projectile controller, plus child objects for
 * the flight, the blast and the particle trail, and gives the controller a reference to each. Only
 * the flight is visible at first; the blast and trail wait hidden.
 */
#include "combat/skills/FireballTemplate.h"

#include <string>
#include <vector>

#include "combat/items/WeaponController.h"
#include "combat/skills/FireballsController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::FireballTemplate {
namespace {

constexpr const char* kCollection = "UI";
constexpr Engine::Vector2 kBoxSize{50, 50};

// Makes a child with a sprite and an animator that holds this one clip as its default. The
// animator only reports frame names; the delegate below turns each into a picture.
Engine::SpriteAnimator* AddClip(Engine::GameObject* root, const char* name, Engine::SpriteAnimationClip clip) {
  Engine::GameObject* object = Engine::GameObject::Create(name, root->GetTransform());
  Engine::Sprite* sprite = object->AddComponent<Engine::Sprite>();
  auto* animator = object->AddComponent<Engine::SpriteAnimator>();
  // The name is copied first because the clip is moved away on the next line and is still needed
  // for the default.
  const std::string clipName = clip.name;
  animator->AddClip(std::move(clip));
  animator->SetDefaultClipName(clipName);
  // The collection is looked up at each frame change: the atlases may be
  // registered after the template is built.
  Engine::Handle<Engine::Sprite> shown(sprite);
  // The delegate holds a handle instead of the raw pointer, so a frame change after the sprite is
  // gone does nothing.
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) s->SetSprite(Engine::SpriteCollection::Get(kCollection), frame);
  });
  return animator;
}

Engine::GameObject* Build() {
  Engine::GameObject* root = Engine::GameObject::Create("Fireball");
  // One box serves both as the weapon's collider and as the projectile's own, so disabling it
  // through either stops both.
  auto* box = root->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, kBoxSize, true);
  auto* weapon = root->AddComponent<WeaponController>();
  weapon->WeaponCollider = box;
  auto* fireball = root->AddComponent<FireballProjectileController>();
  fireball->WeaponComponent = weapon;
  fireball->FireballCollider = box;

  fireball->FireballFly = AddClip(root, "FireballFly",
                                  Engine::SpriteAnimationClip::FromSprites("FireballFly", {"rewardHalo", "tooltipGlow"}, 12));
  // Six frames played once. The events below are set by index, counted from 0: 2 is the third
  // frame and 5 the last. If the list changes length, these indices must change with it, as a
  // shorter list would put 5 past the end.
  auto explosion = Engine::SpriteAnimationClip::FromSprites(
      "FireballExplosion", {"rewardHalo", "lightRay", "rewardHalo", "lightRay", "tooltipGlow", "tooltipGlow"}, 20,
      Engine::SpriteWrapMode::Once);
  // The damage ends while the blast is still big; the fireball goes out on
  // the last frame.
  explosion.frames[2].triggerEvent = true;
  explosion.frames[5].triggerEvent = true;
  Engine::SpriteAnimator* blast = AddClip(root, "FireballExplosion", std::move(explosion));
  // Showing the blast is not enough to start it: with automatic play off, the clip must also be
  // played explicitly.
  blast->SetPlayAutomatically(false);
  blast->GetGameObject()->SetActive(false);
  fireball->FireballExplosion = blast;

  Engine::GameObject* trail = Engine::GameObject::Create("FireballsParticles", root->GetTransform());
  auto* particles = trail->AddComponent<Engine::ParticleSystem>();
  particles->SetStartColor(Engine::MinMaxGradient(Engine::Color{1, 0.55f, 0.1f, 0.9f}, Engine::Color{1, 0.85f, 0.3f, 0.4f}));
  particles->SetStartLifetime(0.3f);
  particles->SetStartSize(14);
  particles->SetStartSpeed(15);
  particles->SetRateOverTime(60);
  trail->SetActive(false);
  fireball->FireballsParticles = trail;
  return root;
}

}  // namespace

// Only stores Build under the path; no fireball is created until the template is used.
void Register() { Engine::Templates::Register(FireballsController::FireballTemplatePath, Build); }

// Keeps whatever is already registered under the path, so it can be called repeatedly without
// replacing it.
void EnsureRegistered() {
  if (!Engine::Templates::Contains(FireballsController::FireballTemplatePath)) Register();
}

void Unregister() { Engine::Templates::Unregister(FireballsController::FireballTemplatePath); }

}  // namespace Quenthal::FireballTemplate
