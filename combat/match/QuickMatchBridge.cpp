// The quick match's neighbours in the central state: the hero's saved
// record and spare model, the generated bot's record and look, and the
// trophies noted for a bot game.
#include "combat/match/QuickMatchBridge.h"

#include "combat/fighters/PlayerUIController.h"
#include "state/SharedManager.h"

namespace Quenthal::QuickMatchBridge {

::Engine::JsonValue HeroRecord(EnumClass heroClass) { return SharedManager::GetCharacterJson(heroClass); }

::Engine::Handle<PlayerUIController>& SpareHeroModel(SharedManager& state) { return state.playerHelper; }

::Engine::JsonValue GeneratedBotRecord(float power, int32_t botLevel, int32_t trophies) {
  return SharedManager::CreateRandomCharacterJson(power, botLevel, trophies, false, 0, 2000, 10, false, 0, 0,
                                                  EnumClass::Count, false, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, true);
}

int32_t BotLook(int32_t classValue) { return SharedManager::GetQuickMatchSkeletonID(classValue); }

void NoteBotTrophies(int32_t trophies) { SharedManager::thisClassTrophiesInGame = trophies; }

}  // namespace Quenthal::QuickMatchBridge
