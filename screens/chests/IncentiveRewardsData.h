#pragma once
// The free rewards' cycles, parsed from the data set's "cycles": each cycle
// a map from step index to its reward. Resolving a cycle picks the items and
// scales gold and item parts to the player's reward level; the items are
// drawn again at every resolution. The loader hands each applied document
// over while this component lives, and a component made later reads the
// document the loader already holds. Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "balance/loader/IncentiveRewardsDataHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "screens/chests/IncentiveReward.h"

namespace Quenthal::IncentiveRewards {

class IncentiveRewardsData : public ::Engine::Behaviour, public ::Engine::SceneSingleton<IncentiveRewardsData> {
 public:
  IncentiveRewardsData();

  std::vector<std::map<int32_t, IncentiveReward>> rewardCycles;
  // The "cycles" node of the document last applied.
  std::optional<::Engine::JsonValue> jsonIncentiveRewardsCycles;

  // The rewards of a cycle, one per step in step order; the cycles repeat
  // for ever. Empty without cycles.
  std::vector<IncentiveReward> GetIncentiveRewards(int32_t currentCycle) const;
  // Rebuilds the cycles from the loader's document.
  void SetData();
  void SetData(const ::Engine::JsonValue& document);

  // One entry of a cycle as the data gives it.
  static IncentiveReward ParseReward(const ::Engine::JsonValue& entry);
  // The rarity an item entry is granted in: Basic and "any rarity" give a
  // Common item (the record keeps the data's rarity).
  static EnumItemRarity GrantedRarity(EnumItemRarity rarity);
  // Gold times the quick fight's gold; item parts times the level's item
  // quantity, Common and Rare ones down to a multiple of 5.
  static IncentiveReward ScaleReward(IncentiveReward reward, int64_t quickFightGold, int64_t itemQuantity);

 private:
  NeighbourEntry<void(const ::Engine::JsonValue&)> applyEntry_;
};

}  // namespace Quenthal::IncentiveRewards
