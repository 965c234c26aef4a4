#include "screens/chests/ChestManager.h"

#include "balance/skills/SkillsManager.h"
#include "config/CurrentSource.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"

namespace Quenthal {

ChestManager::ChestManager() {
  CurrentSource<IChestTokens>::Set(*this);
  SkillsManager::ChestSkillsChanged.Add(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
}

ChestManager::~ChestManager() {
  CurrentSource<IChestTokens>::Clear(*this);
  SkillsManager::ChestSkillsChanged.Remove(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
}

// Only the current chest manager works its tokens out again.
void ChestManager::OnChestSkillsChanged() {
  if (IsInstance()) RefreshOnPassiveSkills();
}

void ChestManager::Initialize() {
  // Debt: the chests' saved state and timers come with the chests.
  ::Orvandel::Log::Info("ChestManager: no saved chests to read yet");
}

}  // namespace Quenthal
