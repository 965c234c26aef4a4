/*
 * Stateless helpers over a skill's list of item handles. An item is known by its place in that
 * list: Launch stores the index in the item, and the landing callback or the weapon's hit brings
 * it back for At to look up. Slots whose item is gone are skipped, not erased, so the other
 * indices stay valid.
 */
#include "combat/skills/ThrownItems.h"

#include "combat/fight/GameManager.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quenthal::ThrownItems {

ThrowingItemController* At(const Items& items, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].Get() : nullptr;
}

// Only collects, so the caller can end those throws without disturbing this loop. With
// RightBoundary 400 and a margin of 50, x = 451 is reported and x = 450 is not.
std::vector<int32_t> PastArena(const Items& items, float margin) {
  std::vector<int32_t> past;
  const GameManager* fight = GameManager::Instance();
  if (!fight) return past;
  for (size_t i = 0; i < items.size(); ++i) {
    const ThrowingItemController* item = items[i].Get();
    if (!item || !item->IsWhileThrow) continue;
    const float x = item->GetTransform()->Position().x;
    if (x < fight->LeftBoundary - margin || x > fight->RightBoundary + margin) past.push_back(static_cast<int32_t>(i));
  }
  return past;
}

void DestroyOutside(const Items& items, const Engine::Transform* owner) {
  for (const auto& handle : items)
    if (ThrowingItemController* item = handle.Get())
      if (!item->GetTransform()->IsChildOf(owner)) Engine::Object::Destroy(item->GetGameObject());
}

// The arc's start and destination are left as they are, so a flight that is not horizontal-only
// needs them set on the item by the caller.
void Launch(ThrowingItemController& item, int32_t index, const Flight& flight, std::function<void(int)> landed) {
  item.IsExploded = false;
  item.Direction = flight.direction;
  item.HorizontalOnly = flight.horizontalOnly;
  item.IsWhileThrow = true;
  item.Speed = flight.speed;
  Engine::Transform* t = item.GetTransform();
  t->SetParent(nullptr, true);
  t->SetPosition(flight.from);
  t->SetEulerZ(0);
  item.GetGameObject()->SetActive(true);
  item.ParameterToPass = index;
  item.OnDistancePassed = std::move(landed);
}

Engine::Delegate<void(const std::any&, CharacterBase*)> OnItemHit(std::function<void(int32_t, CharacterBase*)> hit) {
  return [hit = std::move(hit)](const std::any& parameter, CharacterBase* target) {
    // The pointer form of any_cast yields null for another type, so a parameter that is not an
    // int32_t is ignored instead of throwing.
    if (const int32_t* index = std::any_cast<int32_t>(&parameter)) hit(*index, target);
  };
}

}  // namespace Quenthal::ThrownItems
