#include "net/server/RewardManager.h"

#include "engine/json/JsonReader.h"

namespace OPLUX {

bool RewardManager::HasReward(std::string_view name) {
  if (!Rewards) return false;
  for (const std::string& record : *Rewards) {
    const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(record);
    if (!read.ok || !read.value.IsObject()) continue;
    const ::Engine::JsonValue* field = read.value.Find("name");
    if (field && field->IsString() && field->GetString() == name) return true;
  }
  return false;
}

}  // namespace OPLUX
