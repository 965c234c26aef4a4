/*
 * Turns the "cycles" array of a JSON document into maps of steps and, on request, resolves one
 * cycle into rewards for the player's level. A document comes either through the handler's
 * delegate or from the pull made at construction, and both routes end in SetData(document), which
 * replaces rewardCycles as a whole. GetIncentiveRewards only reads that table: it copies each
 * entry, picks an item where one is needed and multiplies the amount in ScaleReward, so the stored
 * quantities stay unscaled.
 */
#include "screens/chests/IncentiveRewardsData.h"

#include <algorithm>

#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/StoryManager.h"
#include "engine/random/Random.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal::IncentiveRewards {
namespace {

// Subtypes 0 to 11 are cast straight to the enum, so the data depends on the numeric order of
// EnumChestType. 12 and 13 are mapped by name, and anything else, negatives included, becomes
// Regular.
EnumChestType ChestOf(int32_t subtype) {
  if (subtype >= 0 && subtype <= 11) return static_cast<EnumChestType>(subtype);
  if (subtype == 12) return EnumChestType::Grand;
  if (subtype == 13) return EnumChestType::Sparking;
  return EnumChestType::Regular;
}

// The data's numbers are mapped one by one, not cast. 2 has no case and ends as Basic, which
// GrantedRarity later turns into Common.
EnumItemRarity RarityOf(int32_t subtype) {
  switch (subtype) {
    case 0: return EnumItemRarity::Common;
    case 1: return EnumItemRarity::Rare;
    case 3: return EnumItemRarity::Epic;
    case 4: return EnumItemRarity::Legendary;
    // Shown as any rarity, like Basic.
    case 5: return EnumItemRarity::Count;
    default: return EnumItemRarity::Basic;
  }
}

// The Weapon quantity serves for item rewards of every type. Without the calculator the result is
// 0, which also makes the scaled reward 0.
int64_t ItemQuantity(EnumItemRarity rarity, int32_t level) {
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  return items ? items->GetItemQuantity(EnumItemType::Weapon, rarity, level + 1, true) : 0;
}

}  // namespace

EnumItemRarity IncentiveRewardsData::GrantedRarity(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Rare:
    case EnumItemRarity::Epic:
    case EnumItemRarity::Legendary: return rarity;
    default: return EnumItemRarity::Common;
  }
}

// Diamonds, skill points and chests pass through with their quantity unchanged.
IncentiveReward IncentiveRewardsData::ScaleReward(IncentiveReward reward, int64_t quickFightGold, int64_t itemQuantity) {
  if (reward.rewardType == IncentiveRewardType::Currency && reward.currencyType == EnumCurrencyType::Gold) {
    reward.quantity *= quickFightGold;
  } else if (reward.rewardType == IncentiveRewardType::Item) {
    reward.quantity *= itemQuantity;
    const EnumItemRarity granted = GrantedRarity(reward.itemRarity);
    // Integer division drops the remainder: 3 times 9 gives 27, granted as 25 for Common or Rare
    // and as 27 for Epic or Legendary.
    if (granted != EnumItemRarity::Epic && granted != EnumItemRarity::Legendary) reward.quantity = reward.quantity / 5 * 5;
  }
  return reward;
}

IncentiveRewardsData::IncentiveRewardsData()
    : applyEntry_(IncentiveRewardsDataHandler::ApplyToRewardsData,
                  [this](const ::Engine::JsonValue& document) { SetData(document); }) {
  // The loader may have applied its document before this component came.
  SetData();
}

IncentiveReward IncentiveRewardsData::ParseReward(const ::Engine::JsonValue& entry) {
  IncentiveReward reward;
  // The meaning of stId depends on tId: tId 3 with stId 4 and qty 2 is an item reward, Legendary,
  // with multiplier 2.
  const int32_t type = entry["tId"].AsInt();
  const int32_t subtype = entry["stId"].AsInt();
  reward.quantity = entry["qty"].AsInt64();
  switch (type) {
    case 1: reward.rewardType = IncentiveRewardType::SkillPoint; break;
    case 2:
      reward.rewardType = IncentiveRewardType::Chest;
      reward.chestType = ChestOf(subtype);
      break;
    case 3:
      reward.rewardType = IncentiveRewardType::Item;
      reward.itemRarity = RarityOf(subtype);
      break;
    default:
      reward.rewardType = IncentiveRewardType::Currency;
      // Diamonds need exactly type 0 with subtype 1. An unknown type falls back to Gold whatever
      // its subtype, so tId 7 with stId 1 is Gold.
      reward.currencyType = type == 0 && subtype == 1 ? EnumCurrencyType::Diamonds : EnumCurrencyType::Gold;
      break;
  }
  return reward;
}

void IncentiveRewardsData::SetData() {
  // The registered loader only: this must not make the loader's carrier.
  using LoaderSingleton = ::Engine::SceneSingleton<IncentiveRewardsDataHandler, ::Engine::Registration::WhenFound>;
  const IncentiveRewardsDataHandler* handler = LoaderSingleton::Instance();
  // When this test fails, the cycles already held stay as they are.
  if (handler && handler->jsonParsedData && IncentiveRewardsDataHandler::HasDrawableCycles(*handler->jsonParsedData))
    SetData(*handler->jsonParsedData);
}

void IncentiveRewardsData::SetData(const ::Engine::JsonValue& document) {
  // Cleared before the document is checked, so one without a "cycles" array leaves no cycles, and
  // GetIncentiveRewards then returns an empty list.
  rewardCycles.clear();
  const ::Engine::JsonValue* cycles = document.Find("cycles");
  jsonIncentiveRewardsCycles = cycles ? std::optional<::Engine::JsonValue>(*cycles) : std::nullopt;
  if (!cycles || !cycles->IsArray()) return;
  for (const ::Engine::JsonValue& cycle : cycles->Items()) {
    std::map<int32_t, IncentiveReward> steps;
    if (cycle.IsArray()) {
      int32_t step = 0;
      for (const ::Engine::JsonValue& entry : cycle.Items()) steps.emplace(step++, ParseReward(entry));
    }
    // A cycle that is not an array is still added, as an empty map, so the cycles after it keep
    // their index.
    rewardCycles.push_back(std::move(steps));
  }
}

std::vector<IncentiveReward> IncentiveRewardsData::GetIncentiveRewards(int32_t currentCycle) const {
  std::vector<IncentiveReward> rewards;
  // Also keeps the modulo below from dividing by zero.
  if (rewardCycles.empty()) return rewards;
  // With 3 cycles, stored cycle 7 gives index 1, and -1 gives -1 + 3 = 2.
  const int32_t count = static_cast<int32_t>(rewardCycles.size());
  // A negative stored cycle still lands on a cycle of the document.
  const int32_t index = ((currentCycle % count) + count) % count;
  const int32_t level = StoryManager::LastPassedLevelMain_ForRewards();
  const ShopManager* shop = ShopManager::Instance();
  rewards.reserve(rewardCycles[static_cast<size_t>(index)].size());
  for (const auto& [step, data] : rewardCycles[static_cast<size_t>(index)]) {
    IncentiveReward reward = data;
    int64_t gold = 0, itemQuantity = 0;
    if (reward.rewardType == IncentiveRewardType::Currency && reward.currencyType == EnumCurrencyType::Gold) {
      const GMCalculator::LevelRewards* levelRewards = GMCalculator::LevelRewards::Instance();
      // The level is raised to at least 1 for gold only; ItemQuantity gets it as it is and adds 1
      // itself.
      gold = levelRewards
                 ? levelRewards->QuickFightGoldForRewards(std::max(level, 1), true, false)
                 : 0;
    } else if (reward.rewardType == IncentiveRewardType::Item) {
      // The type is drawn for every item entry, also where it is not used.
      const auto drawnType = static_cast<EnumItemType>(::Engine::Random::Range(0, 4));
      const EnumItemRarity granted = GrantedRarity(reward.itemRarity);
      const bool anyType = granted == EnumItemRarity::Epic || granted == EnumItemRarity::Legendary;
      // Without a shop or a matching item, entityItem stays empty while the quantity is still
      // scaled.
      if (shop) {
        if (auto item = shop->GetUnlockedNecesseryItem(EnumClass::Count, granted, anyType ? EnumItemType::Count : drawnType))
          reward.entityItem = *item;
      }
      // Uses the granted rarity, so a Basic entry is scaled by the Common quantity.
      itemQuantity = ItemQuantity(granted, level);
    }
    reward = ScaleReward(std::move(reward), gold, itemQuantity);
    rewards.push_back(std::move(reward));
  }
  return rewards;
}

}  // namespace Quenthal::IncentiveRewards
