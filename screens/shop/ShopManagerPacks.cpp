// The spender level and the packs' contents and prices.

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/StoryManager.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopManagerTunables.h"

namespace Quenthal {

namespace {

using PMBindings::Tuning::Read;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Float to int toward zero, saturating.
int32_t Trunc(float value) { return ::Engine::Mathf::ToInt(value); }

// The price factor before modifiers. The default also serves pack 0.
int32_t GoldPackBaseFactor(int32_t packId) {
  switch (packId) {
    case 1: return 50;
    case 2: return 250;
    default: return 10;
  }
}

// The default is the factor of pack 2; GetGoldInPack returns before asking for any id outside 0 to
// 2.
int32_t GoldPackContentFactor(int32_t packId) {
  switch (packId) {
    case 0: return 2;
    case 1: return 11;
    default: return 58;
  }
}

}  // namespace

// The result lies between 1 and 5. It comes from the best purchase when tuning allows it and one
// is saved, otherwise from the shop's table, and is 1 when neither is there.
int32_t ShopManager::GetSpenderLevel(bool withRandomModifier) const {
  int32_t level = 1;
  const int32_t bestCost = Save().GetIntFromCore(CurrentCostValueKey, 0);
  if (Read(ShopTuning::SPENDER_LEVEL_BASED_ON_BEST_PURCHASE) && bestCost != 0) {
    // The bounds are exclusive: a best cost of 28 gives level 3, while 29 gives level 4.
    level = bestCost > 49 ? 5 : bestCost > 28 ? 4 : bestCost > 9 ? 3 : bestCost >= 1 ? 2 : 1;
  } else if (const ::Engine::JsonValue* data = ShopData()) {
    // Each element switches its level off once it is below 1.
    const ::Engine::JsonValue& table = (*data)["spenderLevel"];
    // Tested from the top level down, elements 0 to 3 standing for levels 2 to 5. A table of 0, 0,
    // 5, 9 gives level 3, because element 1 is the highest one below 1.
    level = table[3].AsInt() < 1 ? 5 : table[2].AsInt() < 1 ? 4 : table[1].AsInt() < 1 ? 3 : table[0].AsInt() < 1 ? 2 : 1;
  }
  if (withRandomModifier && Read(ShopTuning::SPENDER_USE_RANDOM_MODIFIER)) {
    // About four times in five the level rises. The second roll decides by how much: one level in
    // half of those cases, two in 30 percent, three in 15 percent and four in 5 percent. Level 4
    // raised by 3 is then held at 5.
    if (::Engine::Random::Range(0.0f, 1.0f) > 0.2f) {
      const float r2 = ::Engine::Random::Range(0.0f, 1.0f);
      level += r2 > 0.95f ? 4 : r2 > 0.8f ? 3 : r2 > 0.5f ? 2 : 1;
    }
    level = std::min(level, 5);
  }
  return level;
}

// Keeps the highest cost seen, so a cheaper purchase later does not lower the spender level.
void ShopManager::SetNewCostValue(int32_t value) {
  if (value > Save().GetIntFromCore(CurrentCostValueKey, 0)) Save().SetIntFromCore(CurrentCostValueKey, value);
}

std::vector<EnumDiamondPackTypes> ShopManager::GetCurrentDiamondPacks() const {
  std::vector<EnumDiamondPackTypes> packs;
  const ::Engine::JsonValue* data = ShopData();
  if (!data) return packs;
  // Levels start at 1 and the table at 0. GetSpenderLevel returns at least 1, so the subtraction
  // cannot go below zero.
  const size_t tier = static_cast<size_t>(GetSpenderLevel(false) - 1);
  const std::optional<std::vector<int32_t>> ids =
      VARNUtils::CommaStringToIntList((*data)["diamondPacksPerSpenderTier"][tier].AsString());
  if (ids)
    for (const int32_t id : *ids) packs.push_back(static_cast<EnumDiamondPackTypes>(id));
  return packs;
}

std::vector<EnumGoldPackTypes> ShopManager::GetCurrentGoldPacks() const {
  return {EnumGoldPackTypes::small, EnumGoldPackTypes::medium, EnumGoldPackTypes::large};
}

// The multiplier behind both price and content of a gold pack. It is 1, 2 or 4 up to level 899 and
// then grows in steps. With a step of 0.5 every 100 levels, level 1150 has two full steps and
// gives 4 + 0.5 + 1 = 5.5.
float ShopManager::GetModifierFromLevel() const {
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  if (level < 60) return 1;
  if (level < 120) return 2;
  if (level < 900) return 4;
  const float step = Read(ShopTuning::GOLD_PACK_MODIFIER_PER_STEP);
  const int32_t levelsPerStep = Read(ShopTuning::GOLD_PACK_MODIFIER_STEP);
  // A step length of zero in tuning counts as no steps rather than dividing by zero.
  const int32_t steps = levelsPerStep == 0 ? 0 : (level - 900) / levelsPerStep;
  return 4 + step + step * static_cast<float>(steps);
}

// The price is rounded down to a multiple of 5 before the VIP reduction, so the reduced price need
// not be one. Pack 0 with a level modifier of 4 and a cost modifier of 1.2 goes from 40 to 48 to
// 45, and a 50 percent reduction leaves 22.
int32_t ShopManager::GetGoldPackCost(int32_t packId) const {
  const int32_t base = Trunc(GetModifierFromLevel() * static_cast<float>(GoldPackBaseFactor(packId)));
  const int32_t cost = Trunc(Read(ShopTuning::GOLD_PACK_COST_MODIFIER) * static_cast<float>(base)) / 5 * 5;
  const float reduction = GMCalculator::RewardBonuses::VipPercent(BonusType::ReductionGoldChestCostPercentage);
  return Trunc(static_cast<float>(cost) - reduction * 0.01f * static_cast<float>(cost));
}

int32_t ShopManager::GetGoldInPack(int32_t packId) const {
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  if (!rewards) return 0;
  // Before the first level is passed, the gold is worked out as for level 1.
  const int32_t level = std::max(StoryManager::LastPassedLevelMain_ForRewards(), 1);
  // A pack sold for diamonds always holds gold, also where a quick fight at
  // the level pays nothing.
  const int32_t gold = rewards->QuickFightGoldForRewards(level, true, false);
  const int32_t base = Trunc(GetModifierFromLevel() * static_cast<float>(gold));
  // An unknown pack gets the base amount without a content factor. For a known one, 100 gold with
  // a level modifier of 2 gives pack 1 a total of 200 times 11, or 2200, at a content modifier of
  // 1.
  if (packId < 0 || packId > 2) return base / 5 * 5;
  const float content = Read(ShopTuning::GOLD_PACK_CONTENT_MODIFIER);
  return Trunc(static_cast<float>(base) * static_cast<float>(GoldPackContentFactor(packId)) * content) / 5 * 5;
}

int32_t ShopManager::purchaseGoldPackLimit() const { return Save().GetIntFromCore(PurchaseGoldPackLimitKey, 3); }

void ShopManager::SetpurchaseGoldPackLimit(int32_t limit) {
  Save().SetIntFromCore(PurchaseGoldPackLimitKey, limit);
  OnGoldPackStatusChange.Raise();
}

// The subscription's share comes from the field that SetPropertiesFromSubscriptions fills. Each
// bonus loses its fraction separately, so 1.5 and 1.5 add 2, not 3.
void ShopManager::SetNewPurchaseGoldPackLimit() {
  const float vip = GMCalculator::RewardBonuses::VipPercent(BonusType::AdditionalGoldPurchase);
  SetpurchaseGoldPackLimit(Read(ShopTuning::GOLDPACK_PURCHASE_LIMIT_PER_DAY) + Trunc(vip) +
                           Trunc(subscriptionAdditionalGoldPurchase));
}

// Ids outside 0 to 2 must not reach the tuning array, so they get a fixed quantity; the cost below
// follows the same rule.
int32_t ShopManager::GetSkipTokensInPack(int32_t packId) const {
  return packId >= 0 && packId <= 2 ? Read(ShopTuning::SKIP_TOKENS_PACK_QUANTITY[packId]) : 10;
}

int32_t ShopManager::GetSkipTokensPackCost(int32_t packId) const {
  return packId >= 0 && packId <= 2 ? Read(ShopTuning::SKIP_TOKENS_PACK_COST[packId]) : 500;
}

}  // namespace Quenthal
