// The quick match's neighbours in the central state: the generated bot's
// record and look; until the single-fight starters live beside it, the
// hero's record, its spare model and the noted trophies here are the least
// the quick match needs.
#include "combat/match/QuickMatchBridge.h"

#include "balance/utils/Converters.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "state/SharedManager.h"

namespace Quenthal::QuickMatchBridge {

namespace {
::Engine::Handle<PlayerUIController> spareHeroModel;
int32_t botTrophies = 0;
::Engine::RunWide runWide{spareHeroModel, botTrophies};
}  // namespace

::Engine::JsonValue HeroRecord(EnumClass heroClass) {
  const auto roster = ::Engine::JsonReader::Parse(SharedManager::GetAllCharactersData());
  if (!roster.ok || !roster.value.IsArray()) return {};
  const ::Engine::JsonValue* record = roster.value.At(static_cast<size_t>(Converters::GetIdInJSONByClass(heroClass)));
  return record && record->IsObject() ? *record : ::Engine::JsonValue{};
}

::Engine::Handle<PlayerUIController>& SpareHeroModel(SharedManager&) { return spareHeroModel; }

::Engine::JsonValue GeneratedBotRecord(float power, int32_t botLevel, int32_t trophies) {
  return SharedManager::CreateRandomCharacterJson(power, botLevel, trophies, false, 0, 2000, 10, false, 0, 0,
                                                  EnumClass::Count, false, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, true);
}

int32_t BotLook(int32_t classValue) { return SharedManager::GetQuickMatchSkeletonID(classValue); }

void NoteBotTrophies(int32_t trophies) { botTrophies = trophies; }

}  // namespace Quenthal::QuickMatchBridge
