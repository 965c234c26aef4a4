#include "screens/modes/CompetitiveGameplayManager.h"

#include "config/tuning/ModesTunables.h"
#include "screens/modes/ModeOpponentRecord.h"
#include "state/SharedManager.h"

namespace Quenthal {

int32_t CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Modes::COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES);
}

::Engine::JsonValue CompetitiveGameplayManager::GetPlayerJSON(int32_t heroTypeId) {
  const int32_t classCount = static_cast<int32_t>(EnumClass::Count);
  return ModeOpponentRecord(static_cast<EnumClass>(((heroTypeId % classCount) + classCount) % classCount));
}

::Engine::JsonValue CompetitiveGameplayManager::GetEnemyJSON(int32_t) {
  return ModeOpponentRecord(static_cast<EnumClass>(SharedManager::RandomInt(0, static_cast<int32_t>(EnumClass::Count))));
}

void CompetitiveGameplayManager::Init() { perks.clear(); }

}  // namespace Quenthal
