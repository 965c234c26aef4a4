#pragma once
// The chest data set's numbers as the chest-token model holds them: what a
// win gives, what each chest needs and how the boost pool refills. The
// model owns one record (all zero until the data set is applied) and
// overwrites it whole from "chestsData" each time the loader applies a
// document; everything else only reads it. Main thread.

#include <cstdint>

namespace Engine {
class JsonValue;
}

namespace Quenthal {

struct ChestTokensData {
  int32_t tokensBoostRefilledByAds = 0;
  int32_t adsLimitDaily = 0;
  int32_t tokensBoostRefilledByDiamonds = 0;
  int32_t costRefillInDiamonds = 0;
  int32_t refillByDiamondsLimit = 0;
  int32_t refillBaseLimit = 0;
  int32_t refillTimeInSeconds = 0;
  int32_t tokensBoostRefilledInTime = 0;
  int32_t tokensFromArena = 0;
  float tokensFirstTimeArenaMultiplier = 0;
  float tokensFirstTimeBossMultiplier = 0;
  int32_t regularChestTokensNeeded = 0;
  int32_t bigChestTokensNeeded = 0;
  int32_t bossChestTokensNeeded = 0;
  int32_t grandChestTokensNeeded = 0;
  int32_t sparkingChestTokensNeeded = 0;
  float levelDifferenceModifierPerTier = 0;
  float tokensBoostMultiplier = 0;
  int32_t tokensFromAd = 0;
  int32_t tokensAdsLimitDaily = 0;

  // Every field from the members of "chestsData" (integers as JSON
  // integers, multipliers as numbers); a missing member, one of another
  // kind, or a section that is no object gives 0.
  static ChestTokensData FromChestsData(const ::Engine::JsonValue* chestsData);

  bool operator==(const ChestTokensData&) const = default;
};

}  // namespace Quenthal
