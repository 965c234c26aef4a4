#include "screens/hub/XPLevelManager.h"

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/records/RecordText.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"

namespace Quenthal {
namespace {

constexpr const char* kTablePath = "DefaultJSON/default_json_xp_per_level";

// The cumulative threshold of each level, index = level; built-in content,
// read once.
std::vector<int32_t> ReadThresholds() {
  std::vector<int32_t> thresholds;
  const std::optional<std::string> text = Engine::Resources::LoadText(kTablePath);
  auto parsed = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
  if (!parsed.ok || !parsed.value.IsObject()) {
    ::Orvandel::Log::Error("XPLevelManager: the experience table is missing or no JSON object");
    return thresholds;
  }
  for (size_t level = 0;; ++level) {
    const Engine::JsonValue* value = parsed.value.Find(std::to_string(level));
    const std::optional<int32_t> threshold = value ? RecordText::Int(*value) : std::nullopt;
    if (!threshold) break;
    thresholds.push_back(*threshold);
  }
  return thresholds;
}

const std::vector<int32_t>& Thresholds() {
  static const std::vector<int32_t> thresholds = ReadThresholds();
  return thresholds;
}

}  // namespace

void XPLevelManager::LoadLevelXPFromSave() {
  // Debt: the current slot's experience model (events, highest level) comes with the hub's experience screen.
  ::Orvandel::Log::Info("XPLevelManager: no saved experience to read yet; the level stays as it is");
}

int32_t XPLevelManager::LoadXP(int32_t saveID) {
  return VARNSaveLoadManager::Instance().GetInt(VARNConstants::Quenthal_Save_XP(saveID), 0);
}

int32_t XPLevelManager::GetLevel(int32_t xp) {
  const std::vector<int32_t>& thresholds = Thresholds();
  if (thresholds.empty()) return 0;
  const auto maxLevel = static_cast<int32_t>(thresholds.size()) - 1;
  if (xp >= thresholds[static_cast<size_t>(maxLevel)]) return maxLevel;
  for (int32_t i = 0; i < maxLevel; ++i)
    if (thresholds[static_cast<size_t>(i)] <= xp && xp < thresholds[static_cast<size_t>(i) + 1]) return i;
  return 0;
}

}  // namespace Quenthal
