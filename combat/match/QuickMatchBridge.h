#pragma once
// What the quick match takes from its neighbours in the central state: the
// PvP hero's saved record and spare model, the generated bot record and
// look, and the trophies noted for a bot game. Kept in one place so that
// the quick match reads them the same way everywhere.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class PlayerUIController;
class SharedManager;

namespace QuickMatchBridge {

::Engine::JsonValue HeroRecord(EnumClass heroClass);
::Engine::Handle<PlayerUIController>& SpareHeroModel(SharedManager& state);
::Engine::JsonValue GeneratedBotRecord(float power, int32_t botLevel, int32_t trophies);
int32_t BotLook(int32_t classValue);
void NoteBotTrophies(int32_t trophies);

}  // namespace QuickMatchBridge
}  // namespace Quenthal
