#pragma once
// The world boss's two reward tables, read from the data set
// "WORLDBOSS_DATA" (handed over by WorldBossDataHandler::ApplyDocument): the
// damage rewards a player unlocks by his heroes' total damage in a session
// and claims by hand, and the ranking tiers paid by the final place on the
// session's board. Instance finds or makes the manager on the object
// "WorldBossManager".
//
// Rules it keeps:
//   - a damage reward's key is its position in "dmgRewards"; a skipped entry
//     ("rewardType" -1) leaves its position empty; a tier keeps its position
//     also when all its rows were skipped;
//   - a gold reward reads its document quantity times the level gold of the
//     player's reward level at every read (a level gold of 0 spoils that
//     read only);
//   - a boss token ("resourceType" -1) becomes the token of the boss named
//     at the first read after a parse and stays so until the next parse;
//   - the claimed damage rewards of the session are saved in the world
//     boss state's "CR".
// Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class WorldBossManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<WorldBossManager> {
 public:
  // How a tier's bound reads: the worst rank, or the worst place in percent
  // of the session's fighters.
  enum class RequirementType { Constant = 0, Percentage = 1 };
  enum class WorldBossRewardType { None = -1, Currency = 0, Chest = 1, Resource = 2 };

  struct Reward {
    RequirementType requirementType = RequirementType::Constant;
    float requiredValue = 0;
    WorldBossRewardType rewardType = WorldBossRewardType::Currency;
    // What the reward grants at this read; for gold the multiplier times
    // the level gold.
    int32_t quantity = 0;
    EnumCurrencyType currencyType = EnumCurrencyType::Gold;
    EnumChestType chestType = EnumChestType::Regular;
    ItemResourceType resourceType = ItemResourceType::None;
    // The document's quantity, which a gold read multiplies.
    int32_t multiplier = 0;
  };
  using Tiers = std::map<int32_t, std::vector<Reward>>;

  static WorldBossManager* Instance();

  Tiers rankingRewards;
  std::map<int32_t, Reward> dmgRewards;
  // The level gold of the last read of each table; 1 after a parse.
  int32_t lastGoldBase = 1;
  int32_t lastGoldBaseDmg = 1;

  WorldBossManager();

  // Rebuilds both tables from the loader's document.
  void SetRemoteData();
  void SetRemoteData(const ::Engine::JsonValue& document);

  // The tables after the token and gold adjustments; the stored tables
  // themselves. Boss 0 for the damage rewards means the saved "LastBossID".
  const Tiers& GetRankingRewards(int32_t bossId);
  const std::map<int32_t, Reward>& GetDmgRewards(int32_t bossId);

  // The tier a place earns: the first non-empty tier, in order, whose first
  // reward covers rank r of n fighters (Constant: r at most the bound;
  // Percentage: r / n * 100 at most the bound). None when no tier does.
  static std::optional<int32_t> GetRankingTier(const Tiers& tiers, int32_t rank, int32_t fighters);

  // What a reward grants as a mail item: the currency's or chest type's
  // name, or "resource_" and the resource type's name.
  static std::string ItemName(const Reward& reward);

  static std::vector<int32_t> GetClaimRewards();
  // Appends the position unless it is there; the caller saves.
  static void AddClaimRewards(int32_t position);
  static void ResetClaimRewards();

 private:
  NeighbourEntry<void(const ::Engine::JsonValue&)> documentEntry_;
};

}  // namespace Quenthal
