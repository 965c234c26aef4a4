#include "game/content/ArenaTemplates.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/SceneTransitions.h"

namespace Quenthal {

// The fighters stand on the floor the fight expects.
static_assert(kArenaGroundTopY == GameManager::ArenaGroundTopY);
static_assert(std::string_view(kPlatformsTemplatePath) == GameManager::PlatformsTemplate);

namespace {

struct Arena {
  int id;
  Engine::Color tint;  // the backdrop's light
  float boundaryX = kArenaBoundaryX;
};

// 0 and 1 are the story fallbacks, 300 the survival tower, 400 the quick
// match, 500 the tutorial and the colosseum.
const std::array<Arena, 5> kArenas = {{
    {0, Engine::Color::FromBytes(255, 200, 180, 255)},
    {1, Engine::Color::FromBytes(200, 170, 220, 255)},
    {300, Engine::Color::FromBytes(170, 180, 200, 255)},
    {400, Engine::Color::FromBytes(170, 210, 255, 255)},
    {500, Engine::Color::FromBytes(255, 225, 150, 255)},
}};

// Arenas that only a downloaded bundle names: 100 the sumo ring, narrower
// than the others, 200 the world bosses' arena.
const std::array<Arena, 2> kBundledArenas = {{
    {100, Engine::Color::FromBytes(240, 190, 140, 255), kSumoRingBoundaryX},
    {200, Engine::Color::FromBytes(150, 160, 190, 255)},
}};

// The climbing event's platforms: solid steps the fighters stand on, from
// left to right, each higher than the one before.
struct Platform {
  float x, top, width;
};
const std::array<Platform, 3> kPlatforms = {{{-500, 20, 300}, {0, 140, 300}, {500, 260, 300}}};
constexpr float kPlatformDepth = 30;

// Wider than any view of the clamped arena, deep enough that no fall
// passes through it in one step.
constexpr float kGroundWidth = 4000;
constexpr float kGroundDepth = 100;
// The view's middle height and half height, which the backdrop fills.
constexpr float kBackdropY = 230;
constexpr float kBackdropHalfHeight = 450;
// Far behind the fighters (the rigs sit at depth 2.5 under their fighter).
constexpr float kBackdropDepth = 50;

Engine::GameObject* Build(const Arena& arena) {
  Engine::GameObject* root = Engine::GameObject::Create(fmt::format("BG_Zuli2_{:03d}", arena.id));
  Engine::Transform* t = root->GetTransform();

  Engine::GameObject* ground = Engine::GameObject::Create("Ground", t);
  ground->SetTag("Ground");
  ground->GetTransform()->SetLocalPosition({0, kArenaGroundTopY - kGroundDepth / 2, 0});
  ground->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{kGroundWidth, kGroundDepth}, false);

  Engine::GameObject* left = Engine::GameObject::Create("LeftBoundary", t);
  left->GetTransform()->SetLocalPosition({-arena.boundaryX, 0, 0});
  Engine::GameObject* right = Engine::GameObject::Create("RightBoundary", t);
  right->GetTransform()->SetLocalPosition({arena.boundaryX, 0, 0});
  auto* environment = root->AddComponent<EnvironmentController>();
  environment->LeftBoundary = left;
  environment->RightBoundary = right;

  BuildArenaBackdrop(t, arena.tint);
  return root;
}

Engine::GameObject* BuildPlatforms() {
  Engine::GameObject* root = Engine::GameObject::Create("TEST_Platforms");
  for (const Platform& platform : kPlatforms) {
    Engine::GameObject* step = Engine::GameObject::Create("Platform", root->GetTransform());
    step->SetTag("Ground");
    step->GetTransform()->SetLocalPosition({platform.x, platform.top - kPlatformDepth / 2, 0});
    step->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{platform.width, kPlatformDepth}, false);
  }
  return root;
}

}  // namespace

std::string ArenaTemplatePath(int environmentID) {
  return fmt::format("Prefabs/Environments/BG_Zuli2_{:03d}", environmentID);
}

std::string BundledArenaTemplatePath(int environmentID) {
  return fmt::format("Prefabs/Environments/Bundles/BG_Zuli2_{:03d}", environmentID);
}

Engine::GameObject* BuildArenaBackdrop(Engine::Transform* parent, Engine::Color tint) {
  Engine::GameObject* backdrop = Engine::GameObject::Create("Backdrop", parent);
  backdrop->GetTransform()->SetLocalPosition({0, kBackdropY, kBackdropDepth});
  auto* picture = backdrop->AddComponent<Engine::Sprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kScenesAtlas)) {
    picture->SetSprite(atlas, "hubBackground");
    // As high as the view, its own proportions kept (wider than the view).
    if (const auto* definition = picture->CurrentSprite()) {
      const float scale = kBackdropHalfHeight * 2 / definition->bounds.height;
      picture->SetScale({scale, scale, 1});
    }
  }
  picture->SetColor(tint);
  return backdrop;
}

std::vector<std::string> RegisterArenaTemplates() {
  std::vector<std::string> paths;
  for (const Arena& arena : kArenas) {
    std::string path = ArenaTemplatePath(arena.id);
    Engine::Templates::Register(path, [&arena] { return Build(arena); });
    paths.push_back(std::move(path));
  }
  for (const Arena& arena : kBundledArenas) {
    std::string path = BundledArenaTemplatePath(arena.id);
    Engine::Templates::Register(path, [&arena] { return Build(arena); });
    paths.push_back(std::move(path));
  }
  Engine::Templates::Register(kPlatformsTemplatePath, &BuildPlatforms);
  paths.emplace_back(kPlatformsTemplatePath);
  return paths;
}

}  // namespace Quenthal
