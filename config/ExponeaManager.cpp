#include "config/ExponeaManager.h"

#include "core/logging/Log.h"
#include "engine/device/PlayerPrefs.h"

namespace Quenthal {

std::string_view ExponeaManager::ToString(EnumRewardSource source) {
  switch (source) {
    case EnumRewardSource::Match_Win: return "Match_Win";
    case EnumRewardSource::OfflineTraining: return "OfflineTraining";
  }
  return {};
}

ExponeaManager& ExponeaManager::Instance() {
  static ExponeaManager instance;
  return instance;
}

void ExponeaManager::OnReward(const std::string& type, const std::string& name,
                              const std::optional<std::string>& rarity, int64_t amount, const std::string& source,
                              bool isBought) {
  Engine::JsonValue properties = Engine::JsonValue::MakeObject();
  properties.Set("type", type);
  properties.Set("name", name);
  properties.Set("rarity", rarity ? Engine::JsonValue(*rarity) : Engine::JsonValue());
  properties.Set("amount", amount);
  properties.Set("source", source);
  properties.Set("isBought", isBought);
  if (source == ToString(EnumRewardSource::OfflineTraining))
    properties.Set("offlineGamesPlayed", Engine::PlayerPrefs::GetInt(OfflineGamesPlayedKey, 0));
  TrackEvent("reward", std::move(properties));
}

void ExponeaManager::TrackEvent(std::string name, Engine::JsonValue properties) {
  ::Orvandel::Log::Info([&] { return "Analytics event '" + name + "' " + properties.ToJson(); });
  if (tracked_.size() == KeptEvents) tracked_.pop_front();
  tracked_.push_back({std::move(name), std::move(properties)});
}

}  // namespace Quenthal
