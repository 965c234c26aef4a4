#include "screens/modes/SurvivalTowerGameplayManager.h"

#include <algorithm>

#include "combat/fight/GameManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ModesTunables.h"
#include "screens/modes/ModeOpponentRecord.h"
#include "state/SharedManager.h"

namespace Quenthal {

int32_t SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies() {
  if (GameManager::IsBigEvent && GameManager::ForcedEnemiesJSON.IsArray())
    return static_cast<int32_t>(GameManager::ForcedEnemiesJSON.Size());
  return PMBindings::Tuning::Read(PMBindings::Tuning::Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES);
}

int32_t SurvivalTowerGameplayManager::SelectedFloor() {
  const SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  return tower ? tower->currentFloor() : 0;
}

::Engine::JsonValue SurvivalTowerGameplayManager::GetEnemyJSON(int32_t) {
  const std::vector<int32_t> queue = PMBindings::PM_RemoteParameters::SURVIVAL_TOWER_CLASS_QUEUE();
  const int32_t place = currentQueueId++;
  const auto heroType = queue.empty() ? EnumClass::WeaponShield
                                      : static_cast<EnumClass>(queue[static_cast<size_t>(place) % queue.size()]);
  ::Engine::JsonValue record = ModeOpponentRecord(heroType);
  const int32_t recordClass = record["Class"].AsInt(static_cast<int32_t>(heroType));
  record.Set("Skeleton", std::to_string(Converters::SkeletonIDByTierAndClass(0, recordClass)));
  record.Set("Outfit", SharedManager::RandomInt(1, 4));
  ::Engine::JsonValue skills = ::Engine::JsonValue::MakeObject();
  if (const auto defaults = VARNConstants::DefaultSkillsSet(static_cast<EnumClass>(recordClass)))
    for (const EnumSkillType skill : *defaults) skills.Set(EnumName(skill), 3);
  record.Set("Skills", std::move(skills));
  return record;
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
