// The quick match's neighbours in the central state. Until the generated
// fighters and the single-fight starters live beside it, the record, look
// and spare model here are the least the quick match needs.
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

::Engine::JsonValue GeneratedBotRecord(float power, int32_t botLevel, int32_t) {
  ::Engine::JsonValue record = ::Engine::JsonValue::MakeObject();
  record.Set("Class", "0");
  record.Set("Level", std::to_string(botLevel + 1));
  record.Set("Skeleton", std::to_string(BotLook(0)));
  record.Set("Power", power);
  record.Set("Skills", ::Engine::JsonValue::MakeObject());
  return record;
}

int32_t BotLook(int32_t classValue) { return Converters::SkeletonIDByTierAndClass(0, classValue); }

void NoteBotTrophies(int32_t trophies) { botTrophies = trophies; }

}  // namespace Quenthal::QuickMatchBridge
