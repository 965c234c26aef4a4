/*
 * Small helpers that read reward JSON without failing on missing parts, and keep a list of claimed
 * positions as text in the core save.
 */
#include "screens/modes/ModeRewardReading.h"

#include <algorithm>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"

namespace Quenthal::ModeRewardReading {

// Accepts null, so lookups can be chained: one missing step gives null to the end.
const ::Engine::JsonValue* Member(const ::Engine::JsonValue* object, std::string_view key) {
  return object && object->IsObject() ? object->Find(key) : nullptr;
}

int32_t IntOf(const ::Engine::JsonValue* object, std::string_view key) {
  const ::Engine::JsonValue* value = Member(object, key);
  return value ? value->AsInt() : 0;
}

int32_t SaturatedProduct(int32_t a, int32_t b) {
  // Widened before multiplying: 100,000 times 100,000 is held in full and then cut to
  // 2,147,483,647.
  const int64_t product = int64_t{a} * b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::vector<int32_t> ClaimedPositions(const std::string& key) {
  return VARNUtils::CommaStringToIntList(VARNSaveLoadManager::Instance().GetStringFromCore(key, ""))
      .value_or(std::vector<int32_t>{});
}

void AddClaimedPosition(const std::string& key, int32_t position) {
  std::vector<int32_t> claimed = ClaimedPositions(key);
  // A repeated claim leaves the text untouched: "1,4" stays so for 4 and becomes "1,4,2" for 2.
  if (std::find(claimed.begin(), claimed.end(), position) != claimed.end()) return;
  claimed.push_back(position);
  VARNSaveLoadManager::Instance().SetStringFromCore(key, VARNUtils::ToCommaString(claimed));
}

}  // namespace Quenthal::ModeRewardReading
