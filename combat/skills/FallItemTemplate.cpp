/*
 * Builds a row of identical falling items under a skill template's root and hands them to its
 * SkillController_ItemFall. The entry is read once into a Look, and Build makes each item from it
 * with its own weapon, box, bursts and landing animation, all wired into the item's
 * FallingItemController. The items are created up front and stay hidden. The skill component must
 * already be on the root, or no items are made.
 */
#include "combat/skills/FallItemTemplate.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController_ItemFall.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/FallingItemController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::FallItemTemplate {
namespace {

constexpr float kBurstTime = 0.2f;
// How long a landed item's landing clip runs.
constexpr float kLandingTime = 0.3f;
constexpr const char* kLandingClip = "FallItemLanding";

// Makes a hidden burst that does not loop and has to be shown and played explicitly. A count of 0
// gives a valid system that emits nothing, so the item's reference is set in any case.
Engine::ParticleSystem* AddBurst(Engine::Transform* parent, const char* name, float count, Engine::Color color) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  auto* burst = object->AddComponent<Engine::ParticleSystem>();
  burst->SetPlayOnAwake(false);
  burst->SetLoop(false);
  burst->SetDuration(kBurstTime);
  burst->SetStartColor(Engine::MinMaxGradient(color, color.WithAlpha(0.3f)));
  burst->SetStartLifetime(0.6f);
  burst->SetStartSize(14);
  burst->SetStartSpeed(60);
  burst->SetMaxParticles(static_cast<int>(count));
  // The rate spreads the count over the burst's duration: 12 particles in 0.2 s need 60 a second.
  // The maximum set above caps the total alive at the same 12, with a fraction cut off.
  burst->SetRateOverTime(count / kBurstTime);
  object->SetActive(false);
  return burst;
}

// One entry's values for all its items. The box and speed defaults hold when the entry leaves them
// out; hit and dust are the particle counts of the two bursts.
struct Look {
  std::shared_ptr<const Engine::SpriteCollection> collection;
  std::string sprite;
  Engine::Vector2 box{24, 24};
  float speed = 1200;
  float spin = 0;
  float tilt = 0;
  float hit = 0;
  float dust = 0;
};

FallingItemController* Build(const Look& look, Engine::Transform* parent, int index) {
  Engine::GameObject* object = Engine::GameObject::Create(fmt::format("FallItem_{}", index), parent);
  // The weapon and the item share this one trigger box, so a change to its size or state affects
  // both.
  auto* box = object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, look.box, true);
  auto* weapon = object->AddComponent<WeaponController>();
  weapon->WeaponCollider = box;
  // It hurts on contact: no swing of the owner arms it.
  weapon->IsForcedActiveToDealDamage = true;
  auto* item = object->AddComponent<FallingItemController>();
  item->collider = box;
  item->Weapon = weapon;
  item->Speed = look.speed;
  item->Rotation = look.tilt;
  item->groundPosition = FallingItemController::ArenaGroundLine;
  // A spin of 0 turns the rotation off; a spin of 90 turns it on with a range of -90 to 90.
  item->enableRotation = look.spin != 0;
  item->RotationZClamp = {-look.spin, look.spin};

  Engine::GameObject* shown = Engine::GameObject::Create("Sprite", object->GetTransform());
  auto* sprite = shown->AddComponent<Engine::Sprite>();
  // The collection was looked up once for the whole row. If it was not registered by then, every
  // item is left without a picture.
  if (look.collection) sprite->SetSprite(look.collection, look.sprite);
  item->spriteObject = shown->GetTransform();
  item->spriteRenderer = sprite;

  item->ParticleSystem = AddBurst(object->GetTransform(), "HitParticles", look.hit, Engine::Color{0.8f, 0.1f, 0.1f, 1});
  item->ParticleSystem2 = AddBurst(object->GetTransform(), "GroundDust", look.dust, Engine::Color{0.8f, 0.75f, 0.6f, 1});

  auto* landing = object->AddComponent<Engine::Animation>();
  landing->SetPlayAutomatically(false);
  // The clip gets nothing but a name and a length here, so it moves nothing by itself and serves
  // to time the landing.
  auto clip = Engine::AnimationClip::Create(kLandingClip, kLandingTime);
  landing->AddClip(clip, kLandingClip);
  // The clip is moved only here, in its last use, because AddClip above still needs it.
  landing->SetClip(std::move(clip));
  item->SkillAnimator = landing;

  object->SetActive(false);
  return item;
}

}  // namespace

void AddItems(Engine::GameObject* root, EnumSkillType type, const Engine::JsonValue& entry) {
  const int count = entry["count"].AsInt(0);
  // A missing count reads as 0 and ends here as well, before the skill's type, row settings or
  // items are changed.
  if (count < 1) {
    Engine::Debug::LogError(fmt::format("{}: {}'s \"fallItems\" has no positive \"count\"; it drops nothing.",
                                        SkillTemplates::kSkillsTable, root->Name()));
    return;
  }
  Look look;
  look.collection = Engine::SpriteCollection::Get(entry["collection"].AsString());
  look.sprite = entry["sprite"].AsString();
  if (const auto& size = entry["box"].Items(); size.size() == 2)
    look.box = {size[0].AsFloat(look.box.x), size[1].AsFloat(look.box.y)};
  look.speed = entry["speed"].AsFloat(look.speed);
  look.spin = entry["spin"].AsFloat(0);
  look.tilt = entry["tilt"].AsFloat(0);
  look.hit = entry["hit"].AsFloat(0);
  look.dust = entry["dust"].AsFloat(0);

  // A root without the skill is left as it was, with no message.
  auto* skill = root->GetComponent<SkillController_ItemFall>();
  if (!skill) return;
  // The template's type: the skill's set-up picks its clip and data by it.
  skill->SkillType = type;
  skill->IsFromBack = entry["fromBack"].AsBool();
  skill->shift = entry["shift"].AsFloat(0);
  skill->itemfallSpriteCount = entry["variants"].AsInt(1);
  // Items are appended, so a second call on the same root would add to the first row and start its
  // names at FallItem_0 again. A count of 3 gives FallItem_0 to FallItem_2.
  for (int i = 0; i < count; ++i) skill->ItemsToFall.emplace_back(Build(look, root->GetTransform(), i));
}

}  // namespace Quenthal::FallItemTemplate
