#include "screens/modes/SurvivalTowerGameplayManager.h"

#include <algorithm>

#include "combat/fight/GameManager.h"
#include "config/tuning/ModesTunables.h"

namespace Quenthal {

int32_t SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies() {
  if (GameManager::IsBigEvent && GameManager::ForcedEnemiesJSON.IsArray())
    return static_cast<int32_t>(GameManager::ForcedEnemiesJSON.Size());
  return PMBindings::Tuning::Read(PMBindings::Tuning::Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES);
}

void SurvivalTowerGameplayManager::Init() {
  WIN = 0;
  freeDepths_.clear();
  // Depths 1, 2, 3: every opponent in front of the last, none at the
  // heroes' depth 0.
  for (int32_t i = SurvivalTowerMaxAmountOfEnemiesAtOnce; i >= 1; --i) freeDepths_.push_back(static_cast<float>(i));
}

float SurvivalTowerGameplayManager::GetAvailableZOrder() {
  if (freeDepths_.empty()) return 0;
  const float depth = freeDepths_.back();
  freeDepths_.pop_back();
  return depth;
}

void SurvivalTowerGameplayManager::ReleaseZOrder(float depth) {
  if (depth <= 0 || std::find(freeDepths_.begin(), freeDepths_.end(), depth) != freeDepths_.end()) return;
  freeDepths_.push_back(depth);
  std::sort(freeDepths_.begin(), freeDepths_.end(), std::greater<>());
}

}  // namespace Quenthal
