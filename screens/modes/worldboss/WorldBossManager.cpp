/*
 * Parses the world boss reward document into two stored tables, then adjusts those tables in place
 * whenever they are read. Parsing drops unusable entries but leaves gold amounts and boss tokens
 * open, since both depend on the level gold and the boss at the time of reading. The constructor
 * registers for later documents and also takes one already parsed, so loader and manager may come
 * up in either order. The getters hand out references to the stored maps, so a later read or parse
 * changes what a caller still holds. Claims live in the save, apart from the tables, and a parse
 * leaves them alone.
 */
#include "screens/modes/worldboss/WorldBossManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/loader/ModeDataHandlers.h"
#include "balance/utils/VARNUtils.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "screens/modes/ModeRewardSlots.h"
#include "state/WorldBossData.h"

namespace Quenthal {

namespace {

using Json = ::Engine::JsonValue;
using Reward = WorldBossManager::Reward;
using RewardType = WorldBossManager::WorldBossRewardType;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Null for a skipped entry.
std::optional<Reward> ParseReward(const Json& entry) {
  // Tested before the other fields, so a deliberately skipped entry stays silent while a rejected
  // one is logged.
  const int32_t type = entry["rewardType"].AsInt();
  if (type == -1) return std::nullopt;
  Reward reward;
  reward.requirementType = static_cast<WorldBossManager::RequirementType>(entry["requirementType"].AsInt());
  reward.requiredValue = entry["requiredValue"].AsFloat();
  reward.rewardType = static_cast<RewardType>(type);
  // For rewards other than gold this quantity is final; for gold it only holds until Adjust
  // overwrites it from the multiplier.
  reward.quantity = reward.multiplier = entry["quantity"].AsInt();
  reward.currencyType = static_cast<EnumCurrencyType>(entry["currencyType"].AsInt());
  reward.chestType = static_cast<EnumChestType>(entry["chestType"].AsInt());
  const int32_t resource = entry["resourceType"].AsInt();
  // None marks a boss token still to be filled in by Adjust, which is why the check below accepts
  // it for resources.
  reward.resourceType = resource == -1 ? ItemResourceType::None : static_cast<ItemResourceType>(resource);
  // The document comes from the network: a kind this game does not know
  // would be mailed as a nameless item, a negative amount would take.
  const bool known = reward.rewardType == RewardType::Currency   ? !EnumName(reward.currencyType).empty()
                     : reward.rewardType == RewardType::Chest    ? !EnumName(reward.chestType).empty()
                     : reward.rewardType == RewardType::Resource ? reward.resourceType == ItemResourceType::None ||
                                                                       !EnumName(reward.resourceType).empty()
                                                                 : false;
  // A quantity of 0 passes. To the callers a rejected entry looks the same as a skipped one.
  if (!known || reward.quantity < 0) {
    ::Orvandel::Log::Warning(fmt::format("World boss: a reward of type {} and quantity {} is not one this game gives; "
                                         "skipped",
                                         type, reward.quantity));
    return std::nullopt;
  }
  return reward;
}

bool IsGold(const Reward& reward) {
  return reward.rewardType == RewardType::Currency && reward.currencyType == EnumCurrencyType::Gold;
}

// Fills in the boss token and reads gold at the level gold. Each gold
// reward reads from its document multiplier at every read, so a level gold
// of 0 spoils this read only.
void Adjust(Reward& reward, ItemResourceType token, int32_t gold) {
  if (reward.rewardType == RewardType::Resource && reward.resourceType == ItemResourceType::None)
    reward.resourceType = token;
  // Starting from the multiplier keeps repeated reads from compounding: 3 at level gold 200 gives
  // 600, and at 250 then gives 750. The product is taken in 64 bits because 50,000 times 100,000
  // would already overflow 32.
  if (IsGold(reward)) reward.quantity = ::Engine::Mathf::SaturateToInt(int64_t{reward.multiplier} * gold);
}

// The fallback decides what an unknown boss does to a table: None leaves the token open for a
// later read, while a real token settles it until the next parse.
ItemResourceType TokenOf(int32_t bossId, ItemResourceType otherwise) {
  switch (bossId) {
    case 1: return ItemResourceType::WorldBoss1;
    case 2: return ItemResourceType::WorldBoss2;
    case 3: return ItemResourceType::WorldBoss3;
    default: return otherwise;
  }
}

}  // namespace

WorldBossManager* WorldBossManager::Instance() {
  return FindOrCreate([] {
    ::Engine::GameObject* carrier = ::Engine::GameObject::FindOrCreate("WorldBossManager");
    WorldBossManager* found = carrier->GetComponent<WorldBossManager>();
    return found ? found : carrier->AddComponent<WorldBossManager>();
  });
}

WorldBossManager::WorldBossManager()
    : documentEntry_(WorldBossDataHandler::ApplyDocument, [this](const Json& document) { SetRemoteData(document); }) {
  // A loader that ran before this manager was made still holds its document.
  using LoaderSingleton = ::Engine::SceneSingleton<WorldBossDataHandler, ::Engine::Registration::WhenFound>;
  if (WorldBossDataHandler* loader = LoaderSingleton::Instance(); loader && loader->jsonParsedData)
    SetRemoteData(*loader->jsonParsedData);
}

// Returns before anything is cleared when no document is there, so the previous tables survive.
void WorldBossManager::SetRemoteData() {
  using LoaderSingleton = ::Engine::SceneSingleton<WorldBossDataHandler, ::Engine::Registration::WhenFound>;
  const WorldBossDataHandler* loader = LoaderSingleton::Instance();
  if (!loader || !loader->jsonParsedData) {
    ::Orvandel::Log::Error("World boss: no document has been prepared; the reward tables stay as they are");
    return;
  }
  SetRemoteData(*loader->jsonParsedData);
}

void WorldBossManager::SetRemoteData(const Json& document) {
  rankingRewards.clear();
  dmgRewards.clear();
  int32_t index = 0;
  for (const Json& tier : document["rankingRewards"].Items()) {
    // Indexing creates the tier before its entries are parsed, which keeps later tiers' numbers in
    // step with the document. Rows inside a tier do close up: a skipped entry followed by a valid
    // one puts the valid one at row 0.
    std::vector<Reward>& rows = rankingRewards[index++];
    for (const Json& entry : tier["rewards"].Items())
      if (std::optional<Reward> reward = ParseReward(entry)) rows.push_back(*reward);
  }
  lastGoldBase = 1;
  int32_t position = 0;
  for (const Json& entry : document["dmgRewards"].Items()) {
    if (std::optional<Reward> reward = ParseReward(entry)) dmgRewards[position] = *reward;
    // Advances for skipped entries too: with the second of three skipped, the keys are 0 and 2.
    // Claims are saved by these positions, so closing the gap would move a claim onto another
    // reward.
    ++position;
  }
  lastGoldBaseDmg = 1;
  ::Orvandel::Log::Info(
      fmt::format("World boss: {} damage rewards, {} ranking tiers", dmgRewards.size(), rankingRewards.size()));
}

const std::map<int32_t, Reward>& WorldBossManager::GetDmgRewards(int32_t bossId) {
  const int32_t gold = GMCalculator::LevelRewards::LevelGold();
  // With no boss saved yet, boss 1 is used.
  const int32_t boss = bossId != 0 ? bossId : Save().GetIntFromCore(WorldBossData::LastBossIdKey, 1);
  const ItemResourceType token = TokenOf(boss, ItemResourceType::None);
  for (auto& [position, reward] : dmgRewards) Adjust(reward, token, gold);
  lastGoldBaseDmg = gold;
  return dmgRewards;
}

const WorldBossManager::Tiers& WorldBossManager::GetRankingRewards(int32_t bossId) {
  const int32_t gold = GMCalculator::LevelRewards::LevelGold();
  // Boss 0 is not looked up in the save here, unlike for the damage rewards; it takes the first
  // boss's token.
  const ItemResourceType token = TokenOf(bossId, ItemResourceType::WorldBoss1);
  for (auto& [tier, rewards] : rankingRewards)
    for (Reward& reward : rewards) Adjust(reward, token, gold);
  lastGoldBase = gold;
  return rankingRewards;
}

std::optional<int32_t> WorldBossManager::GetRankingTier(const Tiers& tiers, int32_t rank, int32_t fighters) {
  return ModeRankingTier(tiers, rank, fighters);
}

// Resource rewards should come from a table already read through its getter, since before that a
// boss token still stands as None. An unmatched type gives an empty name.
std::string WorldBossManager::ItemName(const Reward& reward) {
  switch (reward.rewardType) {
    case RewardType::Currency: return std::string(EnumName(reward.currencyType));
    case RewardType::Chest: return std::string(EnumName(reward.chestType));
    case RewardType::Resource: return "resource_" + std::string(EnumName(reward.resourceType));
    case RewardType::None: break;
  }
  return "";
}

std::vector<int32_t> WorldBossManager::GetClaimRewards() {
  return VARNUtils::ClaimedPositions(WorldBossData::ClaimedRewardsKey);
}

void WorldBossManager::AddClaimRewards(int32_t position) {
  VARNUtils::AddClaimedPosition(WorldBossData::ClaimedRewardsKey, position);
}

void WorldBossManager::ResetClaimRewards() { Save().SetStringFromCore(WorldBossData::ClaimedRewardsKey, ""); }

}  // namespace Quenthal
