/*
 * Turns a skill's creature entry into a function that makes creatures, and hands it to the root's
 * rush skill or, failing that, to its bombard skill. The entry is read once into a Look; Build
 * then makes one hidden creature from it per call. The Look and a copy of the clips travel with
 * the function, since it runs after AddCreature has returned.
 */
#include "combat/skills/CreatureTemplate.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "combat/skills/BombardingCreatures.h"
#include "combat/skills/SkillController_ItemBombard.h"
#include "combat/skills/SkillController_Rush.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/BombardingItemController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::CreatureTemplate {
namespace {

// The values read from the entry, shared by all creatures of one skill. The box keeps 40 by 40 and
// the center stays at its default unless the entry gives a pair.
struct Look {
  std::string collection;
  std::string sprite;
  std::string shadow;
  std::string explosion;
  Engine::Vector2 box{40, 40};
  Engine::Vector2 center;
  bool spin = false;
  bool weave = false;
};

// The collection is looked up for each creature, so one made before the atlases are registered
// lacks its picture while later ones get it. The sprite component is returned either way.
Engine::Sprite* AddSprite(Engine::Transform* parent, const char* name, const std::string& collection,
                          const std::string& picture) {
  auto* sprite = Engine::GameObject::Create(name, parent)->AddComponent<Engine::Sprite>();
  // The atlases may be registered after the skill's template is built.
  if (auto pictures = Engine::SpriteCollection::Get(collection)) sprite->SetSprite(std::move(pictures), picture);
  return sprite;
}

BombardingItemController* Build(const Look& look, const Engine::JsonValue& clips, const std::string& skill) {
  Engine::GameObject* object = Engine::GameObject::Create(fmt::format("{}Creature", skill));
  // Hidden before its parts are added and returned that way; BombardingCreatures::Launch shows it
  // once it is placed.
  object->SetActive(false);
  object->SetLayer(BombardingCreatures::CreatureLayer);
  object->AddComponent<Engine::BoxCollider>(look.center, look.box, true);
  auto* item = object->AddComponent<BombardingItemController>();
  item->DoRotation = look.spin;
  item->GoUpOrDown = look.weave;
  Engine::Transform* t = object->GetTransform();
  item->Sprite = AddSprite(t, "Sprite", look.collection, look.sprite);
  // Without a shadow picture the item's Shadow stays empty, which Launch checks before it places
  // one.
  if (!look.shadow.empty()) item->Shadow = AddSprite(t, "Shadow", look.collection, look.shadow)->GetGameObject();
  // The burst is optional twice over: the entry may name none, and AddClipSprite may return null.
  // In both cases Explosion is left unset.
  if (!look.explosion.empty())
    if (Engine::GameObject* burst =
            SkillTemplates::AddClipSprite(t, "Explosion", "explosion", look.explosion, clips, skill))
      item->Explosion = burst->GetComponent<Engine::SpriteAnimator>();
  return item;
}

}  // namespace

void AddCreature(Engine::GameObject* root, const Engine::JsonValue& entry, const Engine::JsonValue& clips,
                 std::string_view skill) {
  // Held by shared pointer because copying a std::function copies what it captures; copies of the
  // template then share one Look and one set of clips.
  auto look = std::make_shared<Look>();
  look->collection = entry["collection"].AsString();
  look->sprite = entry["sprite"].AsString();
  look->shadow = entry["shadow"].AsString();
  look->explosion = entry["explosion"].AsString();
  // Only a list of exactly two counts: [60, 30] gives a box 60 wide and 30 high, while [60] leaves
  // it at 40 by 40.
  if (const auto& size = entry["box"].Items(); size.size() == 2)
    look->box = {size[0].AsFloat(look->box.x), size[1].AsFloat(look->box.y)};
  if (const auto& center = entry["center"].Items(); center.size() == 2)
    look->center = {center[0].AsFloat(0), center[1].AsFloat(0)};
  look->spin = entry["spin"].AsBool();
  look->weave = entry["weave"].AsBool();
  // Checked before the template is made, so the skill's own template is not touched. Shadow and
  // explosion may be missing without an error.
  if (look->collection.empty() || look->sprite.empty()) {
    Engine::Debug::LogError(fmt::format("{}: {}'s \"creature\" has no \"collection\" and \"sprite\"; it releases "
                                        "nothing.", SkillTemplates::kSkillsTable, skill));
    return;
  }
  // Set once with the skill: its creatures are made in this runtime.
  Engine::PhysicsWorld::Install(Engine::Runtime::Require())
      .IgnoreLayerCollision(BombardingCreatures::CreatureLayer, BombardingCreatures::CreatureLayer);
  auto clipsOf = std::make_shared<const Engine::JsonValue>(clips);
  BombardingCreatures::Template creature = [look, clipsOf, name = std::string(skill)] {
    return Build(*look, *clipsOf, name);
  };
  // The rush skill takes precedence on a root that has both. On a root with neither, the function
  // is dropped without a message.
  if (auto* rush = root->GetComponent<SkillController_Rush>())
    rush->BombardingItemToInstantiate = std::move(creature);
  else if (auto* bombard = root->GetComponent<SkillController_ItemBombard>())
    bombard->BombardingItemToInstantiate = std::move(creature);
}

}  // namespace Quenthal::CreatureTemplate
