#pragma once
// The reward icon pool as the hub makes it: the shipped atlases, card
// templates and pool rows, on an object of its own.

#include "app/widgets/icons/ItemIconManager.h"
#include "engine/core/GameObject.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"

namespace Quenthal::Testing {

inline ItemIconManager* MakeShippedIconPool(const char* objectName = "HubManagers") {
  RegisterUIAtlases();
  RegisterRewardIconTemplates();
  RegisterItemIconTemplate();
  return AddItemIconPool(*Engine::GameObject::Create(objectName));
}

}  // namespace Quenthal::Testing
