#include "screens/modes/CompetitiveGameplayManager.h"

#include "config/tuning/ModesTunables.h"

namespace Quenthal {

int32_t CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Modes::COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES);
}

void CompetitiveGameplayManager::Init() { perks.clear(); }

}  // namespace Quenthal
