/*
 * Builds the hidden, armed child objects that the Pull and Pliers skills reach out with, from a
 * skill's JSON entry. AddHook and AddPliers both validate the box first, then create the object
 * through AddArmedObject, dress it with sprites and hand its weapon to the skill component. That
 * component must already be on the root, otherwise nothing is built.
 */
#include "combat/skills/HookTemplate.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController_Pliers.h"
#include "combat/skills/SkillController_Pull.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::HookTemplate {
namespace {

// The hook's own y axis turned to the arena's x.
constexpr float kHookTurn = 90;

// An array without exactly two entries is treated as 0 x 0, so a missing, short or non-positive
// box takes the same path: one logged error and no value.
std::optional<Engine::Vector2> PositiveBox(const Engine::GameObject* root, const Engine::JsonValue& entry,
                                           const char* part) {
  const auto& size = entry["box"].Items();
  const float w = size.size() == 2 ? size[0].AsFloat(0) : 0;
  const float h = size.size() == 2 ? size[1].AsFloat(0) : 0;
  if (w > 0 && h > 0) return Engine::Vector2{w, h};
  Engine::Debug::LogError(fmt::format("{}: {}'s \"{}\" has no \"box\" of two positive numbers; it is left out.",
                                      SkillTemplates::kSkillsTable, root->Name(), part));
  return std::nullopt;
}

Engine::Sprite* AddSprite(Engine::GameObject* object, const std::shared_ptr<const Engine::SpriteCollection>& pictures,
                          const std::string& name) {
  auto* sprite = object->AddComponent<Engine::Sprite>();
  // Without the collection the sprite component is still added, only with no picture set, so
  // callers always get a usable pointer.
  if (pictures) sprite->SetSprite(pictures, name);
  return sprite;
}

// A hidden object under the root with a weapon on a trigger box.
WeaponController* AddArmedObject(Engine::GameObject* root, const char* name, Engine::Vector2 box) {
  Engine::GameObject* object = Engine::GameObject::Create(name, root->GetTransform());
  auto* trigger = object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, box, true);
  auto* weapon = object->AddComponent<WeaponController>();
  weapon->WeaponCollider = trigger;
  object->SetActive(false);
  return weapon;
}

}  // namespace

void AddHook(Engine::GameObject* root, const Engine::JsonValue& entry) {
  auto* skill = root->GetComponent<SkillController_Pull>();
  const std::optional<Engine::Vector2> box = PositiveBox(root, entry, "hook");
  if (!skill || !box) return;
  const auto pictures = Engine::SpriteCollection::Get(entry["collection"].AsString());
  WeaponController* hook = AddArmedObject(root, "Hook", *box);
  Engine::GameObject* object = hook->GetGameObject();
  object->GetTransform()->SetLocalEulerZ(kHookTurn);
  AddSprite(object, pictures, entry["sprite"].AsString());

  // The links run back from the hook, one spacing apart, segment after
  // segment.
  const int segments = entry["segments"].AsInt(0);
  const int links = entry["links"].AsInt(0);
  const float spacing = entry["spacing"].AsFloat(0);
  const std::string link = entry["link"].AsString();
  skill->ChainSegments.clear();
  // A count of zero or less adds no chain, but the hook itself still works as a weapon.
  for (int i = 0; i < segments; ++i) {
    Engine::GameObject* segment =
        Engine::GameObject::Create(fmt::format("ChainSegment_{}", i), object->GetTransform());
    for (int j = 0; j < links; ++j) {
      Engine::GameObject* made = Engine::GameObject::Create(fmt::format("Link_{}", j), segment->GetTransform());
      // Numbering continues across segments, since each link's offset already includes the earlier
      // segments: with 4 links and a spacing of 10, link 2 of segment 1 lies at -10 * (1 * 4 + 2 +
      // 1) = -70. Moving the segments apart as well would count that distance twice.
      made->GetTransform()->SetLocalPosition({0, -spacing * static_cast<float>(i * links + j + 1), 0});
      AddSprite(made, pictures, link);
    }
    skill->ChainSegments.emplace_back(segment);
  }
  skill->Weapon = hook;
}

void AddPliers(Engine::GameObject* root, const Engine::JsonValue& entry) {
  auto* skill = root->GetComponent<SkillController_Pliers>();
  const std::optional<Engine::Vector2> box = PositiveBox(root, entry, "pliers");
  if (!skill || !box) return;
  WeaponController* pliers = AddArmedObject(root, "Pliers", *box);
  Engine::GameObject* object = pliers->GetGameObject();
  auto* trigger = object->GetComponent<Engine::BoxCollider>();
  // Hiding the object is not enough here: the box is switched off separately, so showing the
  // pliers does not by itself make them hit.
  trigger->SetEnabled(false);
  skill->Weapon = pliers;
  skill->TargetSprite = AddSprite(object, Engine::SpriteCollection::Get(entry["collection"].AsString()),
                                  SkillController_Pliers::OpenFrame);
}

}  // namespace Quenthal::HookTemplate
