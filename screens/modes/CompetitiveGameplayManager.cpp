#include "screens/modes/CompetitiveGameplayManager.h"

#include "config/tuning/ModesTunables.h"
#include "state/SharedManager.h"

namespace Quenthal {

int32_t CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Modes::COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES);
}

namespace {

::Engine::JsonValue ColosseumRecord(EnumClass heroType) {
  const float power = static_cast<float>(SharedManager::RandomInt(50, 2000));
  const int32_t botLevel = SharedManager::RandomInt(1, 5);
  return SharedManager::CreateRandomCharacterJson(power, botLevel, 10000, false, 0, 2000, 10, false, 0, 0, heroType,
                                                  false, EnumItemRarity::Count, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, EnumItemRarity::Count, true);
}

}  // namespace

::Engine::JsonValue CompetitiveGameplayManager::GetPlayerJSON(int32_t heroTypeId) {
  const int32_t classCount = static_cast<int32_t>(EnumClass::Count);
  return ColosseumRecord(static_cast<EnumClass>(((heroTypeId % classCount) + classCount) % classCount));
}

::Engine::JsonValue CompetitiveGameplayManager::GetEnemyJSON(int32_t) {
  return ColosseumRecord(static_cast<EnumClass>(SharedManager::RandomInt(0, static_cast<int32_t>(EnumClass::Count))));
}

void CompetitiveGameplayManager::Init() { perks.clear(); }

}  // namespace Quenthal
