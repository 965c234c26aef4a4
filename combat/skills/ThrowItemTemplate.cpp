/*
 * Makes the thrown items of a skill template, and copies of such items. Table entries and existing
 * items are both reduced to an ItemLook, from which Build assembles the object, so the two come
 * out with the same structure. AddItems fills the root with numbered items and hands them, as
 * handles, to the throwing class that sits on the root, so that class has to be there first.
 * CopyItem reads its values back from a finished item and thus relies on the layout Build
 * produces.
 */
#include "combat/skills/ThrowItemTemplate.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/widgets/behaviours/OperationMotion.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController_HammerThrow.h"
#include "combat/skills/SkillController_ItemThrow.h"
#include "combat/skills/SkillController_ThrowObject.h"
#include "combat/skills/SkillController_ShurikenToss.h"
#include "combat/skills/SkillController_ThrowIceCube.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::ThrowItemTemplate {
namespace {

constexpr const char* kTrailName = "ThrowParticles";
constexpr float kTrailTime = 0.2f;
constexpr Engine::Color kTrailColor{1, 1, 1, 0.6f};

// What an item is made of, read from the table or from an original.
struct ItemLook {
  std::shared_ptr<const Engine::SpriteCollection> collection;
  std::string spriteName;
  // -1 means go by spriteName: table items use the name, copies use the id read from their
  // original.
  int spriteId = -1;
  Engine::Vector2 box{40, 40};
  // Degrees per 1/60 s; 0 for none.
  float spin = 0;
  bool armed = false;
  bool trail = false;
  float trailWidth = 0;
};

// The order of the children is fixed: the sprite first, then the trail if there is one. CopyItem
// looks for the trail at child 1, so a new child must not go before it.
ThrowingItemController* Build(const ItemLook& look, Engine::Transform* parent, int index) {
  Engine::GameObject* object = Engine::GameObject::Create(fmt::format("ThrowItem_{}", index), parent);
  // The box sits on the item itself while the spin goes to the sprite child, so the hit area does
  // not turn with the picture.
  auto* box = object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, look.box, true);
  auto* weapon = object->AddComponent<WeaponController>();
  weapon->WeaponCollider = box;
  weapon->IsForcedActiveToDealDamage = look.armed;
  auto* item = object->AddComponent<ThrowingItemController>();
  item->Weapon = weapon;

  Engine::GameObject* shown = Engine::GameObject::Create("Sprite", object->GetTransform());
  auto* sprite = shown->AddComponent<Engine::Sprite>();
  // Without a collection the sprite component is still there, just left unset, so baseSprite is
  // filled either way.
  if (look.collection) {
    if (look.spriteId >= 0)
      sprite->SetSprite(look.collection, look.spriteId);
    else
      sprite->SetSprite(look.collection, look.spriteName);
  }
  // The sign flips between table and rotation: a spin of 6 is stored as z = -6, and CopyItem flips
  // it back. A spin of 0 adds no rotating component.
  if (look.spin != 0) shown->AddComponent<Operation_Object_Rotate>()->Rotation = {0, 0, -look.spin};
  item->baseSprite = sprite;

  if (look.trail) {
    auto* trail = Engine::GameObject::Create("Trail", object->GetTransform())->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(kTrailTime);
    trail->SetColor(kTrailColor);
    trail->SetStartWidth(look.trailWidth);
    trail->SetEndWidth(0);
  }
  object->SetActive(false);
  return item;
}

// A table entry just switches this trail on or off, so these values are what its skill gets.
// CopyTrail starts from the same object and keeps little more than the name and the play-on-awake
// setting.
Engine::ParticleSystem* BuildTrail(Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(kTrailName, parent);
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetStartColor(Engine::MinMaxGradient(Engine::Color{1, 1, 1, 0.8f}, Engine::Color{0.7f, 0.8f, 1, 0.3f}));
  particles->SetStartLifetime(0.25f);
  particles->SetStartSize(10);
  particles->SetStartSpeed(10);
  particles->SetRateOverTime(50);
  return particles;
}

ItemLook LookOf(const Engine::JsonValue& entry) {
  ItemLook look;
  look.collection = Engine::SpriteCollection::Get(entry["collection"].AsString());
  look.spriteName = entry["sprite"].AsString();
  // The box counts only with exactly two items; otherwise the 40 by 40 default stays. An
  // unreadable number keeps the default for its own side: ["x", 20] gives 40 by 20.
  if (const auto& size = entry["box"].Items(); size.size() == 2)
    look.box = {size[0].AsFloat(look.box.x), size[1].AsFloat(look.box.y)};
  look.spin = entry["spin"].AsFloat(0);
  look.armed = entry["armed"].AsBool();
  // One number is both switch and width: 8 gives a trail 8 wide at its start, 0 or less gives
  // none.
  look.trail = entry["trail"].AsFloat(0) > 0;
  look.trailWidth = entry["trail"].AsFloat(0);
  return look;
}

}  // namespace

ThrowingItemController* BuildItem(const Engine::JsonValue& entry, Engine::Transform* parent, int index) {
  return Build(LookOf(entry), parent, index);
}

void AddItems(Engine::GameObject* root, const Engine::JsonValue& entry) {
  const int count = entry["count"].AsInt(0);
  // Checked before anything is built, so a refused entry leaves the root and the skill's lists as
  // they were.
  if (count < 1) {
    Engine::Debug::LogError(fmt::format("{}: {}'s \"throwItems\" has no positive \"count\"; it throws nothing.",
                                        SkillTemplates::kSkillsTable, root->Name()));
    return;
  }
  // Read once for the whole set, so the items share one collection and differ just in their index.
  const ItemLook look = LookOf(entry);

  std::vector<Engine::Handle<ThrowingItemController>> items;
  std::vector<Engine::Handle<Engine::Sprite>> sprites;
  for (int i = 0; i < count; ++i) {
    ThrowingItemController* item = Build(look, root->GetTransform(), i);
    items.emplace_back(item);
    sprites.push_back(item->baseSprite);
  }
  Engine::ParticleSystem* trail = entry["particles"].AsBool() ? BuildTrail(root->GetTransform()) : nullptr;

  // The first class that matches takes the items and the rest of the chain is skipped, so a class
  // derived from an earlier one is served there.
  if (auto* thrower = root->GetComponent<SkillController_ThrowObject>()) {
    thrower->ItemsToThrow = std::move(items);
    // The emitter is optional: without "particles" in the entry the skill's list is left as it
    // was.
    if (auto* shurikens = dynamic_cast<SkillController_ShurikenToss*>(thrower); shurikens && trail)
      shurikens->Particles = {Engine::Handle<Engine::ParticleSystem>(trail)};
  } else if (auto* hammer = root->GetComponent<SkillController_HammerThrow>()) {
    hammer->ItemsToThrow = std::move(items);
    // Both lists were filled in the same loop, so index i is the same item in each.
    hammer->ItemsToThrowSprites = std::move(sprites);
    hammer->Particles = trail;
  } else if (auto* cubes = root->GetComponent<SkillController_ThrowIceCube>()) {
    cubes->ItemsToThrow = std::move(items);
    // The trail is handed to the derived class alone; the base class gets just its items.
    if (auto* glacial = dynamic_cast<SkillController_A_GlacialCube*>(cubes)) glacial->Particles = trail;
  } else if (auto* lobs = root->GetComponent<SkillController_ItemThrow>()) {
    lobs->ItemsToThrow = std::move(items);
  }
}

// Works from the live components and not from the table, so later changes to the original's
// sprite, spin, box, armed flag or trail width carry over. The trail's time and colour come from
// Build's constants instead.
ThrowingItemController* CopyItem(const ThrowingItemController& item, Engine::Transform* parent, int index) {
  ItemLook look;
  if (const Engine::Sprite* sprite = item.baseSprite.Get()) {
    look.collection = sprite->Collection();
    look.spriteId = sprite->SpriteId();
    if (const auto* spin = sprite->GetGameObject()->GetComponent<Operation_Object_Rotate>())
      look.spin = -spin->Rotation.z;
  }
  if (const auto* box = item.GetGameObject()->GetComponent<Engine::BoxCollider>()) look.box = box->Size();
  if (const WeaponController* weapon = item.Weapon.Get()) look.armed = weapon->IsForcedActiveToDealDamage;
  const Engine::Transform* t = item.GetTransform();
  // The count test keeps GetChild in range for an item without a trail, which has the sprite as
  // its one child.
  if (t->ChildCount() > 1)
    if (const auto* trail = t->GetChild(1)->GetGameObject()->GetComponent<Engine::TrailRenderer>()) {
      look.trail = true;
      look.trailWidth = trail->StartWidth();
    }
  return Build(look, parent, index);
}

Engine::ParticleSystem* CopyTrail(const Engine::ParticleSystem& trail, Engine::Transform* parent) {
  Engine::ParticleSystem* copy = BuildTrail(parent);
  // Values are carried over one by one, so a further setting that may differ between trails needs
  // its own line here.
  copy->SetLoop(trail.Loop());
  copy->SetDuration(trail.Duration());
  copy->SetStartColor(trail.StartColor());
  copy->SetStartSize(trail.StartSize());
  copy->SetStartSpeed(trail.StartSpeed());
  copy->SetStartLifetime(trail.StartLifetime());
  copy->SetRateOverTime(trail.RateOverTime());
  copy->SetMaxParticles(trail.MaxParticles());
  return copy;
}

}  // namespace Quenthal::ThrowItemTemplate
