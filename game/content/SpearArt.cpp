#include "game/content/SpearArt.h"

#include "combat/skills/props/SpearSizeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Quenthal {
namespace {

// The head is the top third of the drawn blade: short enough that the throw's
// doubled head stays under its cap, long enough to read as a spear head.
constexpr float kHeadShare = 1.0f / 3;

}  // namespace

void AddSpearParts(Engine::GameObject& root, Engine::Vector2 center, Engine::Vector2 size) {
  const float head = size.y * kHeadShare;
  const float top = center.y + size.y / 2;

  auto* spear = root.AddComponent<SpearSizeController>();
  Engine::GameObject* pike = Engine::GameObject::Create("Pike", root.GetTransform());
  // Turned a quarter so the box's x, the length the throw doubles, runs
  // along the shaft; the tip lies at the head's far end.
  pike->GetTransform()->SetLocalPosition({center.x, top - head / 2, 0});
  pike->GetTransform()->SetLocalEulerZ(90);
  pike->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{head, size.x}, true);
  Engine::GameObject* edge = Engine::GameObject::Create("Edge", pike->GetTransform());
  edge->GetTransform()->SetLocalPosition({head / 2, 0, 0});
  spear->Pike = pike;
  spear->Edge = edge;
  // At size 1 the head stays where it is built; a longer spear grows by the
  // shaft below the head.
  spear->PikeInitialY = top - head / 2;
  spear->FillStartYSize = size.y - head;
}

}  // namespace Quenthal
