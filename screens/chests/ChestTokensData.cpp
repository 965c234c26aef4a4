/*
 * Turns the chest section of the JSON game data into one flat record of numbers. Two small readers
 * carry the null handling, so the builder runs the same list of lookups with or without a usable
 * section and touches nothing outside the record it returns.
 */
#include "screens/chests/ChestTokensData.h"

#include <string_view>

#include "engine/json/JsonValue.h"

namespace Quenthal {
namespace {

int32_t Int(const Engine::JsonValue* section, std::string_view key) {
  // A null section skips the lookup, and a null result from Find becomes 0 in the return below.
  const Engine::JsonValue* value = section ? section->Find(key) : nullptr;
  return value ? value->AsInt(0) : 0;
}

float Float(const Engine::JsonValue* section, std::string_view key) {
  const Engine::JsonValue* value = section ? section->Find(key) : nullptr;
  return value ? value->AsFloat(0) : 0;
}

}  // namespace

ChestTokensData ChestTokensData::FromChestsData(const Engine::JsonValue* chestsData) {
  // An array or a plain value is treated like no section: s turns null and each field ends up 0.
  const Engine::JsonValue* s = chestsData && chestsData->IsObject() ? chestsData : nullptr;
  ChestTokensData d;
  // A key that does not match the data letter for letter reads as 0 without any log, so a renamed
  // member must be changed here and in the data together.
  d.tokensBoostRefilledByAds = Int(s, "tokensBoostRefilledByAds");
  d.adsLimitDaily = Int(s, "adsLimitDaily");
  d.tokensBoostRefilledByDiamonds = Int(s, "tokensBoostRefilledByDiamonds");
  d.costRefillInDiamonds = Int(s, "costRefillInDiamonds");
  d.refillBaseLimit = Int(s, "refillBaseLimit");
  d.refillTimeInSeconds = Int(s, "refillTimeInSeconds");
  d.tokensBoostRefilledInTime = Int(s, "tokensBoostRefilledInTime");
  d.tokensFromArena = Int(s, "tokensFromArena");
  d.tokensFirstTimeArenaMultiplier = Float(s, "tokensFirstTimeArenaMultiplier");
  d.tokensFirstTimeBossMultiplier = Float(s, "tokensFirstTimeBossMultiplier");
  d.regularChestTokensNeeded = Int(s, "regularChestTokensNeeded");
  d.bigChestTokensNeeded = Int(s, "bigChestTokensNeeded");
  d.bossChestTokensNeeded = Int(s, "bossChestTokensNeeded");
  d.grandChestTokensNeeded = Int(s, "grandChestTokensNeeded");
  d.sparkingChestTokensNeeded = Int(s, "sparkingChestTokensNeeded");
  d.levelDifferenceModifierPerTier = Float(s, "levelDifferenceModifierPerTier");
  d.tokensBoostMultiplier = Float(s, "tokensBoostMultiplier");
  d.refillByDiamondsLimit = Int(s, "refillByDiamondsLimit");
  d.tokensFromAd = Int(s, "tokensFromAd");
  d.tokensAdsLimitDaily = Int(s, "tokensAdsLimitDaily");
  return d;
}

}  // namespace Quenthal
