#include "screens/chests/ChestManager.h"

#include "balance/skills/SkillsManager.h"
#include "engine/core/Delegate.h"

namespace Quenthal {

ChestManager::ChestManager() {
  instance_ = this;
  SkillsManager::ChestSkillsChanged.Add(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
}

ChestManager::~ChestManager() {
  SkillsManager::ChestSkillsChanged.Remove(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
  if (instance_ == this) instance_ = nullptr;
}

// Only the current chest manager works its tokens out again.
void ChestManager::OnChestSkillsChanged() {
  if (instance_ == this) RefreshOnPassiveSkills();
}

}  // namespace Quenthal
