/*
 * Registers builders for a fight's damage effects under paths their controllers declare, and
 * removes them again. Each builder makes a new root object, adds its components and returns it
 * idle: the number inactive, the blood not playing on awake, the spark's sprite disabled. The
 * spark then shows and hides itself through its animator's events; the other two carry no such
 * wiring.
 */
#include "game/content/DamageNumberTemplates.h"

#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/DamageIndicatorController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/UIParts.h"

namespace Quenthal {

namespace {

constexpr const char* kSparkCollection = "HitEffects";
constexpr const char* kSparkClip = "GotDamageBlink";

// Big enough to read over a fighter at the fight camera's distance; the
// number shrinks to its size from three times this.
constexpr int kLabelPixels = 90;
// The label never shrinks to fit: the box only has to hold the longest text.
constexpr float kLabelBoxWidth = 4000;
constexpr float kLabelBoxHeight = 1000;

Engine::GameObject* BuildNumber() {
  Engine::GameObject* root = Engine::GameObject::Create("DamageIndicatorController");
  auto* number = root->AddComponent<DamageIndicatorController>();
  Engine::GameObject* labelObject = Engine::GameObject::Create("DamageLabel", root->GetTransform());
  Orvandel::Localization::TextMeshOutline* label =
      AddUILabel(labelObject, kLabelPixels, kLabelBoxWidth, kLabelBoxHeight, false,
                 [](Orvandel::Localization::TextMeshOutline& l) { l.outlineColor = Engine::Color::black(); });
  number->DamageLabel = label;
  root->SetActive(false);
  return root;
}

Engine::GameObject* BuildBlood() {
  Engine::GameObject* root = Engine::GameObject::Create("BoolHitEffect");
  auto* blood = root->AddComponent<Engine::ParticleSystem>();
  // Drops thrown out from the hit that fall as they fade.
  Engine::ParticleLooks::Apply(*blood, Engine::ParticleLookKind::Spark);
  // The look is edited in a local copy, so the new gravity and spin take effect only through
  // SetLook. They adjust the Spark preset and so have to follow Apply.
  Engine::ParticleLook drops = blood->Look();
  drops.gravity = 900;
  drops.spin = 0;
  blood->SetLook(drops);
  blood->SetLoop(false);
  blood->SetPlayOnAwake(false);
  // Emitting 200 a second for 0.1 s gives about 20 drops. With a life of 0.45 s the last is gone
  // about 0.55 s after the start.
  blood->SetDuration(0.1f);
  blood->SetStartColor(Engine::MinMaxGradient(Engine::Color{1, 0.25f, 0.25f, 1}));
  blood->SetStartLifetime(0.45f);
  blood->SetStartSize(22);
  blood->SetStartSpeed(220);
  blood->SetRateOverTime(200);
  return root;
}

Engine::GameObject* BuildSpark() {
  Engine::GameObject* root = Engine::GameObject::Create("GotDamageBlink");
  auto* sprite = root->AddComponent<Engine::Sprite>();
  // Disabled because no frame has been chosen yet; the first SpriteChanged sets one and then
  // enables it.
  sprite->SetEnabled(false);
  auto* animator = root->AddComponent<Engine::SpriteAnimator>();
  animator->SetPlayAutomatically(false);
  animator->AddClip(Engine::SpriteAnimationClip::FromSprites(kSparkClip, {"hitSpark1", "hitSpark2", "hitSpark3"}, 24,
                                                             Engine::SpriteWrapMode::Once));
  animator->SetDefaultClipName(kSparkClip);
  // Seen from its first frame to its end; the atlas is looked up at each
  // frame, as it may be registered after the template is built.
  Engine::Handle<Engine::Sprite> shown(sprite);
  // The callback holds a handle, not the raw pointer, and tests it on each call, so a sprite that
  // is already gone is skipped.
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) {
      s->SetSprite(Engine::SpriteCollection::Get(kSparkCollection), frame);
      s->SetEnabled(true);
    }
  });
  // The clip plays once, and its end hides the last frame, which would otherwise stay on screen.
  // Playing it again shows the sprite through SpriteChanged.
  animator->AnimationCompleted += Engine::Delegate<void(Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&)>(
      [shown](Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&) {
        if (Engine::Sprite* s = shown.Get()) s->SetEnabled(false);
      });
  return root;
}

}  // namespace

// The returned paths are the same three that UnregisterDamageNumberTemplates removes. A new
// template has to join the registration, this list and the removal loop, or it would stay
// registered.
std::vector<std::string> RegisterDamageNumberTemplates() {
  Engine::Templates::Register(DamageIndicatorController::TemplatePath, BuildNumber);
  Engine::Templates::Register(DamageDisplayController::BloodTemplatePath, BuildBlood);
  Engine::Templates::Register(DamageDisplayController::SparkTemplatePath, BuildSpark);
  return {DamageIndicatorController::TemplatePath, DamageDisplayController::BloodTemplatePath,
          DamageDisplayController::SparkTemplatePath};
}

void UnregisterDamageNumberTemplates() {
  for (const char* path : {DamageIndicatorController::TemplatePath, DamageDisplayController::BloodTemplatePath,
                           DamageDisplayController::SparkTemplatePath})
    Engine::Templates::Unregister(path);
}

}  // namespace Quenthal
