#include "game/content/WeaponTemplates.h"

#include <array>

#include "balance/constants/VARNConstants.h"
#include "balance/types/EnumClass.h"
#include "combat/items/WeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Sizes in the units of the piece's own object. A weapon hangs in the
// rig's hand (rig scale 0.2): the box covers the blade from the grip up.
constexpr Engine::Vector2 kWeaponBoxCenter{0, 120};
constexpr Engine::Vector2 kWeaponBoxSize{80, 300};
constexpr Engine::Vector2 kShieldBoxSize{120, 160};
// A flying arrow is a root object: world units, long enough that its
// speed of 30 a frame never steps over a body box between fixed steps.
constexpr Engine::Vector2 kArrowBoxSize{60, 8};
constexpr float kTrailTime = 0.15f;

constexpr std::array<EnumDamageType, 3> kParticleTypes = {EnumDamageType::Bleed, EnumDamageType::Arcane,
                                                          EnumDamageType::Frost};

Engine::GameObject* BuildArrow() {
  Engine::GameObject* root = Engine::GameObject::Create(WeaponController::ArrowTemplatePath);
  auto* arrow = root->AddComponent<WeaponController>();
  arrow->ItemType = EnumItemType::Weapon;
  arrow->ItemClass = EnumClass::Archer;
  // An arrow has no item stats of its own.
  arrow->IsSecondary = true;
  root->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, kArrowBoxSize, true);
  Engine::GameObject* icon = Engine::GameObject::Create("Icon", root->GetTransform());
  arrow->arrowIcon = icon->AddComponent<Engine::Sprite>();
  Engine::GameObject* particles = Engine::GameObject::Create("Particles", root->GetTransform());
  particles->GetTransform()->SetLocalPosition({-kArrowBoxSize.x / 2, 0, 0});
  auto* system = particles->AddComponent<Engine::ParticleSystem>();
  system->SetLoop(true);
  system->SetStartColor(Engine::MinMaxGradient(Engine::Color{1, 1, 1, 0.5f}));
  arrow->ArrowParticles = particles;
  return root;
}

Engine::GameObject* BuildParticles(EnumDamageType type, const std::string& path) {
  Engine::GameObject* root = Engine::GameObject::Create(path);
  root->GetTransform()->SetLocalPosition({0, kWeaponBoxCenter.y, 0});
  auto* system = root->AddComponent<Engine::ParticleSystem>();
  system->SetLoop(true);
  system->SetPlayOnAwake(true);
  Engine::Color color = VARNConstants::DamageColor.at(type);
  color.a = 1;
  system->SetStartColor(Engine::MinMaxGradient(color));
  return root;
}

}  // namespace

std::vector<std::string> RegisterWeaponTemplates() {
  std::vector<std::string> paths;
  Engine::Templates::Register(WeaponController::ArrowTemplatePath, BuildArrow);
  paths.emplace_back(WeaponController::ArrowTemplatePath);
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c) {
    for (EnumDamageType type : kParticleTypes) {
      std::string path = WeaponController::ParticlesPath(static_cast<EnumClass>(c), type);
      Engine::Templates::Register(path, [type, path] { return BuildParticles(type, path); });
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

void AddWeaponParts(Engine::GameObject& root, WeaponController& weapon) {
  root.AddComponent<Engine::BoxCollider>(kWeaponBoxCenter, kWeaponBoxSize, true);
  weapon.ParticleContainer = Engine::GameObject::Create("Particles", root.GetTransform());
  Engine::GameObject* trail = Engine::GameObject::Create("Trail", root.GetTransform());
  trail->GetTransform()->SetLocalPosition({0, kWeaponBoxCenter.y + kWeaponBoxSize.y / 2, 0});
  auto* renderer = trail->AddComponent<Engine::TrailRenderer>();
  renderer->SetTime(kTrailTime);
  weapon.TrailBasic = renderer;
}

void AddShieldParts(Engine::GameObject& root) {
  root.AddComponent<Engine::BoxCollider>(Engine::Vector2{}, kShieldBoxSize, true);
}

}  // namespace Quenthal
