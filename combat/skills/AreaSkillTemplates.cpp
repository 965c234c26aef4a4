/*
 * Equips the gas and axe skills of a template root with the objects they work with. The gas cloud
 * becomes a separate template and the skill keeps only its path, while the axe is built at once as
 * hidden children of the root and the skill is given its parts. Both functions look their skill up
 * on the root, so it must be there first; without it they change nothing. Unregister withdraws the
 * cloud template only.
 */
#include "combat/skills/AreaSkillTemplates.h"

#include <fmt/format.h>

#include "app/widgets/behaviours/OperationMotion.h"
#include "combat/skills/SkillController_A_SpinningAxe.h"
#include "combat/skills/SkillController_InfiniteGas.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/InfiniteGasController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::AreaSkillTemplates {
namespace {

constexpr float kTrailTime = 0.25f;
constexpr Engine::Color kTrailColor{1, 1, 1, 0.7f};

// A child "Sprite" showing the entry's picture ("collection", "sprite").
Engine::GameObject* AddLook(Engine::Transform* parent, const Engine::JsonValue& picture) {
  // The child is made and returned even when the collection is not found; it then has a sprite
  // component without a picture.
  Engine::GameObject* shown = Engine::GameObject::Create("Sprite", parent);
  auto* sprite = shown->AddComponent<Engine::Sprite>();
  if (const auto collection = Engine::SpriteCollection::Get(picture["collection"].AsString()))
    sprite->SetSprite(collection, picture["sprite"].AsString());
  return shown;
}

}  // namespace

void AddGas(Engine::GameObject* root, const Engine::JsonValue& entry) {
  auto* gas = root->GetComponent<SkillController_InfiniteGas>();
  if (!gas) return;
  // The entry is copied into the function, which runs whenever a cloud is made and so must not
  // refer to the caller's JSON.
  Engine::Templates::Register(kGasCloudPath, [look = entry]() -> Engine::GameObject* {
    Engine::GameObject* cloud = Engine::GameObject::Create("InfiniteGasCloud");
    cloud->AddComponent<InfiniteGasController>();
    AddLook(cloud->GetTransform(), look);
    return cloud;
  });
  gas->GasToInstantiate = kGasCloudPath;
  gas->TimeToRemove = entry["lifetime"].AsFloat(0);
}

void AddAxe(Engine::GameObject* root, const Engine::JsonValue& entry) {
  auto* skill = root->GetComponent<SkillController_A_SpinningAxe>();
  if (!skill) return;
  Engine::GameObject* axe = Engine::GameObject::Create("SpinningAxe", root->GetTransform());
  auto* area = axe->AddComponent<InfiniteGasController>();
  // Disabled separately from the hiding of the axe below, so showing the axe does not by itself
  // enable its damage area.
  area->SetEnabled(false);
  skill->SpinningAxe = area;

  Engine::GameObject* look = AddLook(axe->GetTransform(), entry);
  // The rotation sits on the look and not on the axe, so the damage area, trail and particles do
  // not turn with the picture. The entry's value is negated: a spin of 6 gives a z rotation of -6.
  auto* spin = look->AddComponent<Operation_Object_Rotate>();
  spin->Rotation = {0, 0, -entry["spin"].AsFloat(0)};
  skill->SpinningAxeRotate = spin;

  Engine::GameObject* trailObject = Engine::GameObject::Create("Trail", axe->GetTransform());
  auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
  trail->SetTime(kTrailTime);
  trail->SetColor(kTrailColor);
  trail->SetStartWidth(entry["trail"].AsFloat(0));
  trail->SetEndWidth(0);
  // The trail starts without emitting and the particles do not play on awake, so both have to be
  // switched on explicitly.
  trail->SetEmitting(false);
  skill->WeaponTrail = trail;

  auto* particles =
      Engine::GameObject::Create("AxeParticles", axe->GetTransform())->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(true);
  particles->SetStartLifetime(0.3f);
  particles->SetRateOverTime(entry["particles"].AsFloat(0));
  skill->Particles = {Engine::Handle<Engine::ParticleSystem>(particles)};

  const Engine::JsonValue* icon = entry.Find("icon");
  if (!icon || !icon->IsObject())
    Engine::Debug::LogError(
        fmt::format("{}: the spinning axe has no \"icon\"; its icons show nothing.", SkillTemplates::kSkillsTable));
  // Made even without a usable icon entry, so the skill has an object to show and hide in either
  // case.
  Engine::GameObject* icons = Engine::GameObject::Create("SpinningAxeIcons", root->GetTransform());
  if (icon && icon->IsObject()) AddLook(icons->GetTransform(), *icon);
  icons->SetActive(false);
  skill->SpinningAxeIcons = icons;
  // Hides the look, trail and particles along with the axe. The icons hang on the root instead and
  // need their own call above.
  axe->SetActive(false);
}

void Unregister() { Engine::Templates::Unregister(kGasCloudPath); }

}  // namespace Quenthal::AreaSkillTemplates
