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
// rig's hand (rig scale 0.2, 0.19 on the female frame) and runs up its
// local y from the grip: the drawn blade, where the particles and the
// trail sit.
constexpr float kGripY = -30;
constexpr float kBladeTopY = 270;
constexpr float kWeaponBoxWidth = 80;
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
  root->GetTransform()->SetLocalPosition({0, WeaponBladeCenter().y, 0});
  auto* system = root->AddComponent<Engine::ParticleSystem>();
  system->SetLoop(true);
  system->SetPlayOnAwake(true);
  Engine::Color color = VARNConstants::DamageColor.at(type);
  color.a = 1;
  system->SetStartColor(Engine::MinMaxGradient(color));
  return root;
}

// The top of each class's hit box: past the drawn blade, so that the class's
// swings land on a body as far away as its attack reach, whence the computer swings.
float HitBoxTop(EnumClass type) {
  switch (type) {
    case EnumClass::WeaponShield:
    case EnumClass::Spearman:
    case EnumClass::Mage:
      return 1400;
    case EnumClass::Reaper:
      return 1600;  // the scythe swings from the shoulder behind the body
    case EnumClass::Assassin:
      return 900;
    case EnumClass::Archer:
      return 1300;
    case EnumClass::Paladin:
      return 550;
    case EnumClass::Shinobi:
      return 1150;
    case EnumClass::Count:
      break;
  }
  return kBladeTopY;
}

}  // namespace

Engine::Vector2 WeaponBladeCenter() { return {0, (kGripY + kBladeTopY) / 2}; }
Engine::Vector2 WeaponBladeSize() { return {kWeaponBoxWidth, kBladeTopY - kGripY}; }

Engine::Vector2 WeaponHitBoxCenter(EnumClass type) { return {0, (kGripY + HitBoxTop(type)) / 2}; }
Engine::Vector2 WeaponHitBoxSize(EnumClass type) { return {kWeaponBoxWidth, HitBoxTop(type) - kGripY}; }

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

void AddWeaponParts(Engine::GameObject& root, WeaponController& weapon, EnumClass type) {
  root.AddComponent<Engine::BoxCollider>(WeaponHitBoxCenter(type), WeaponHitBoxSize(type), true);
  weapon.ParticleContainer = Engine::GameObject::Create("Particles", root.GetTransform());
  Engine::GameObject* trail = Engine::GameObject::Create("Trail", root.GetTransform());
  trail->GetTransform()->SetLocalPosition({0, kBladeTopY, 0});
  auto* renderer = trail->AddComponent<Engine::TrailRenderer>();
  renderer->SetTime(kTrailTime);
  weapon.TrailBasic = renderer;
}

void AddShieldParts(Engine::GameObject& root) {
  root.AddComponent<Engine::BoxCollider>(Engine::Vector2{}, kShieldBoxSize, true);
}

}  // namespace Quenthal
