#include "game/content/ArenaTemplates.h"

#include <fmt/format.h>

#include <array>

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

namespace {

struct Arena {
  int id;
  Engine::Color tint;  // the backdrop's light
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

  Engine::GameObject::Create("LeftBoundary", t)->GetTransform()->SetLocalPosition({-kArenaBoundaryX, 0, 0});
  Engine::GameObject::Create("RightBoundary", t)->GetTransform()->SetLocalPosition({kArenaBoundaryX, 0, 0});

  BuildArenaBackdrop(t, arena.tint);
  return root;
}

}  // namespace

std::string ArenaTemplatePath(int environmentID) {
  return fmt::format("Prefabs/Environments/BG_Zuli2_{:03d}", environmentID);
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
  return paths;
}

}  // namespace Quenthal
