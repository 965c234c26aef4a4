/*
 * Builds the potion cauldron as a tree of sprites, spawn points and particle systems and hands
 * each piece the animation needs to a UICauldronTweensController. Bubbles, splashes and small
 * ripples are separate templates: RegisterCauldronTemplates ties their names to the builders here,
 * and BuildCauldron gives the controller only those names, so registration has to come before the
 * first of them is made. Heights are measured from kSurfaceY, and small z steps decide what covers
 * what, a lower z being nearer the viewer.
 */
#include "game/content/CauldronContent.h"

#include <string>
#include <vector>

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/FrameAnimators.h"
#include "game/content/PotionsContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/crafting/potions/UICauldronTweensController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Cauldron = UICauldronTweensController;

constexpr const char* kC = kPotionsCollection;
// The surface's height in the cauldron's own units: resources fall from
// 492 onto it and the potion rises from 248 above it.
constexpr float kSurfaceY = 170;

// The cauldron's flip-books play once, from its collection.
Engine::SpriteAnimator* Animate(Engine::Sprite* sprite, const char* clipName, const std::vector<std::string>& frames,
                                const std::vector<std::pair<size_t, const char*>>& events, float fps) {
  // Events pair a frame's index, counted from 0, with the name raised there; for a list of four
  // frames, index 3 is the last.
  return AddFrameAnimator(sprite, kC, clipName, frames, fps, Engine::SpriteWrapMode::Once, events);
}

// A particle system that stays still until something plays it, and then emits once for half a
// second. A rate of 30 gives about 15 particles, and the last of them fade about 1.2 seconds after
// the start (0.5 + 0.7).
Engine::ParticleSystem* Burst(const char* name, Transform* parent, Engine::Vector3 at, float speed, float size,
                              float rate) {
  auto* system = UIChild(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetLoop(false);
  system->SetDuration(0.5f);
  system->SetRateOverTime(rate);
  system->SetStartSpeed(speed);
  system->SetStartSize(size);
  system->SetStartLifetime(0.7f);
  return system;
}

// ---- Templates -----------------------------------------------------------------------------

GameObject* BuildBubble() {
  GameObject* root = UIChild("Container - Bubble", nullptr, {0, 0, 0});
  auto* bubble = root->AddComponent<UICauldronTweenBubblePop>();
  // The bubble picture hangs from Body while the two side splashes hang from the root, so moving
  // or scaling tBubble leaves the splashes where they are.
  GameObject* body = UIChild("Body", root->GetTransform(), {0, 0, 0});
  bubble->tBubble = body->GetTransform();
  Engine::Sprite* sprite = AddUISprite(UIChild("Bubble", body->GetTransform(), {0, 0, 0}), kC, "cauldronBubble", 60, 60);
  sprite->SetColor(Engine::Color::FromBytes(190, 255, 170));
  bubble->spriteBubble = sprite;
  // The first frame is the whole bubble, the same picture the sprite already shows, so the clip
  // starts without a jump. At 12 frames a second the end event on frame 3 comes a quarter of a
  // second in.
  bubble->spriteAnimatedBubble =
      Animate(sprite, bubble->burstClip, {"cauldronBubble", "cauldronBubbleBurst1", "cauldronBubbleBurst2", "cauldronBubbleBurst3"},
              {{3, UICauldronTweenBubblePop::EndEventName}}, 12);
  bubble->psSplashLeft = Burst("SplashLeft", root->GetTransform(), {-16, 0, -0.05f}, 70, 7, 30);
  bubble->psSplashRight = Burst("SplashRight", root->GetTransform(), {16, 0, -0.05f}, 70, 7, 30);
  return root;
}

GameObject* BuildSplash() {
  GameObject* root = UIChild("Sprite - Splash", nullptr, {0, 0, 0});
  Engine::Sprite* sprite = AddUISprite(root, kC, "cauldronSplash1", 100, 80);
  Animate(sprite, "splash", {"cauldronSplash1", "cauldronSplash2", "cauldronSplash3"}, {{2, Cauldron::EndEventName}},
          14);
  // Handed out switched off, unlike the bubble and the ripple, so a splash is not seen until its
  // user turns it on.
  root->SetActive(false);
  return root;
}

GameObject* BuildSmallRipple() {
  GameObject* root = UIChild("Sprite - Small Ripple", nullptr, {0, 0, 0});
  AddUISprite(root, kC, "cauldronSmallRipple", 60, 20);
  return root;
}

}  // namespace

// These names must stay the ones BuildCauldron writes into bubbleOriginal, splashOriginal and
// smallRippleOriginal.
void RegisterCauldronTemplates() {
  Engine::Templates::Register(kCauldronBubbleTemplate, &BuildBubble);
  Engine::Templates::Register(kCauldronSplashTemplate, &BuildSplash);
  Engine::Templates::Register(kCauldronSmallRippleTemplate, &BuildSmallRipple);
}

UICauldronTweensController* BuildCauldron(Transform* parent, Engine::Vector3 at, float scale) {
  GameObject* root = UIChild("Cauldron", parent, at);
  // Only x and y are scaled; z stays at 1 so that the depth steps between the layers keep their
  // size at any scale.
  root->GetTransform()->SetLocalScale({scale, scale, 1});
  // Filled before the controller wakes: everything below is made first.
  root->SetActive(false);
  Transform* t = root->GetTransform();
  auto* c = root->AddComponent<Cauldron>();

  // Under the pot: the heat glows of its fire, in front of its base.
  const auto heat = [&](const char* name, float x, float z, Engine::Color tint) {
    // The pot stands at z 0, the outer glows at -0.05 and the inner, yellower ones at -0.06, so
    // the inner pair covers the outer where they overlap.
    Engine::Sprite* glow = AddUISprite(UIChild(name, t, {x, -70, z}), kC, "cauldronHeat", 110, 130);
    glow->SetColor(tint);
    return glow;
  };
  c->spriteHeatLeft2 = heat("HeatLeft2", -70, -0.05f, Engine::Color::white());
  c->spriteHeatRight2 = heat("HeatRight2", 70, -0.05f, Engine::Color::white());
  c->spriteHeatLeft1 = heat("HeatLeft1", -30, -0.06f, Engine::Color::FromBytes(255, 210, 120));
  c->spriteHeatRight1 = heat("HeatRight1", 30, -0.06f, Engine::Color::FromBytes(255, 210, 120));
  AddUISprite(UIChild("Pot", t, {0, kSurfaceY - 80, 0}), kC, "cauldronBody", 360, 300);
  c->spriteRippleMain = AddUISprite(UIChild("RippleMain", t, {0, kSurfaceY, -0.1f}), kC, "cauldronSurface", 290, 52);

  // The container sits at x and y 0, as do Bubbles and Splashes below, so a spawn point's local x
  // and y mean the same place for a child of the container.
  GameObject* smallRipples = UIChild("SmallRipples", t, {0, 0, -0.15f});
  c->parentSmallRipples = smallRipples->GetTransform();
  c->smallRippleOriginal = kCauldronSmallRippleTemplate;
  for (const Engine::Vector3 p : {Engine::Vector3{-90, kSurfaceY + 4, 0}, Engine::Vector3{70, kSurfaceY - 6, 0},
                                  Engine::Vector3{-10, kSurfaceY + 10, 0}})
    c->smallRipplesSpawns.emplace_back(UIChild("SmallRippleSpawn", t, p)->GetTransform());

  // Bubble points across the surface: big ones in the middle, small at the rim.
  GameObject* bubbles = UIChild("Bubbles", t, {0, 0, -0.2f});
  c->parentBubbles = bubbles->GetTransform();
  c->bubbleOriginal = kCauldronBubbleTemplate;
  // One bubble point: its place in the cauldron's units and the size bounds copied to sizeMin and
  // sizeMax.
  struct Spawn {
    float x, y;
    int low, high;
  };
  for (const Spawn& s : {Spawn{-115, kSurfaceY + 2, 0, 1}, Spawn{-75, kSurfaceY + 8, 0, 3}, Spawn{-35, kSurfaceY, 1, 4},
                         Spawn{0, kSurfaceY + 10, 2, 4}, Spawn{35, kSurfaceY - 2, 1, 4}, Spawn{75, kSurfaceY + 6, 0, 3},
                         Spawn{115, kSurfaceY, 0, 1}, Spawn{-55, kSurfaceY - 8, 0, 2}, Spawn{55, kSurfaceY + 12, 0, 2}}) {
    auto* spawn = UIChild("BubbleSpawn", t, {s.x, s.y, 0})->AddComponent<UICauldronTweenBubblePopSpawn>();
    spawn->sizeMin = s.low;
    spawn->sizeMax = s.high;
    // Higher points come slightly nearer: y 182 gives -0.212 and y 162 gives -0.192. The values
    // stay between the small ripples at -0.15 and the rings at -0.25, and the only two points that
    // share a depth, at x -35 and 115, are far apart.
    spawn->posZvalue = -0.2f - 0.001f * (s.y - kSurfaceY);
    c->bubblePopSpawns.emplace_back(spawn);
  }

  GameObject* splashes = UIChild("Splashes", t, {0, 0, -0.3f});
  c->parentSplashes = splashes->GetTransform();
  c->splashOriginal = kCauldronSplashTemplate;
  for (float x : {-80.0f, -35.0f, 10.0f, 50.0f, 90.0f})
    c->splashSpawns.emplace_back(UIChild("SplashSpawn", t, {x, kSurfaceY + 14, -0.3f})->GetTransform());
  // As many falling sprites as splash points, waiting hidden 322 units above the surface. The fur
  // picture only gives them something to start with.
  for (int i = 0; i < 5; ++i) {
    Engine::Sprite* resource = AddUISprite(UIChild("ItemResource", t, {0, 492, -0.3f}), kC, "resourceBeastFur", 62, 62);
    resource->GetGameObject()->SetActive(false);
    c->spritesItemResources.emplace_back(resource);
  }

  // Each pair holds the address of a controller field, so the assignment through ring fills
  // spriteRipple1 and then spriteRipple2. Both rings start at the same spot.
  for (auto [ring, name] : {std::pair{&c->spriteRipple1, "Ripple1"}, std::pair{&c->spriteRipple2, "Ripple2"}})
    *ring = AddUISprite(UIChild(name, t, {0, kSurfaceY, -0.25f}), kC, "cauldronRing", 110, 34);

  Engine::Sprite* smoke = AddUISprite(UIChild("Smoke", t, {30, 250, -0.4f}), kC, "cauldronSmoke1", 240, 240);
  c->spriteSmoke = smoke;
  // At 8 frames a second the ripple event comes after 0.125 seconds and the end event after 0.375,
  // so the rings can start while the smoke is still playing.
  c->spriteAnimatedSmoke =
      Animate(smoke, c->smokeClip, {"cauldronSmoke1", "cauldronSmoke2", "cauldronSmoke3", "cauldronSmoke4"},
              {{1, Cauldron::RippleEventName}, {3, Cauldron::EndEventName}}, 8);
  // The potion's place comes from the controller's own constants, so the built position and the
  // one the controller works with cannot differ. Its picture is from the general UI collection,
  // not the cauldron's.
  c->spritePotion =
      AddUISprite(UIChild("Potion", t, {Cauldron::PotionRestX, Cauldron::PotionRestY, -0.5f}), kUICollection, "potionHPBoost", 140, 140);
  // About 30 and 25 quick small sparks, in front of an explosion of about 15 slow, large
  // particles; all three lie between the smoke and the potion.
  c->psPotionSparks1 = Burst("PotionSparks1", t, {30, 260, -0.45f}, 160, 9, 60);
  c->psPotionSparks2 = Burst("PotionSparks2", t, {30, 260, -0.45f}, 110, 7, 50);
  c->psPotionExplosion = Burst("PotionExplosion", t, {30, 250, -0.42f}, 60, 40, 30);
  // Has to stay the last step: a controller woken earlier could find its handles still empty.
  root->SetActive(true);
  return c;
}

}  // namespace Quenthal
