#include "state/ConsumableItemsManager.h"

#include "engine/core/GameObject.h"

namespace Quenthal {

ConsumableItemsManager* ConsumableItemsManager::Instance() {
  return FindOrCreate(
      [] { return ::Engine::GameObject::SurvivingComponent<ConsumableItemsManager>("ConsumableItemsManager"); });
}

void ConsumableItemsManager::Awake() { ClaimInstance(); }

// Debt: the consumables' amounts and save keys come with the consumables; none is read yet.
void ConsumableItemsManager::Init() { initialized_ = true; }

}  // namespace Quenthal
