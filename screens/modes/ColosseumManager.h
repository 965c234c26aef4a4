#pragma once
// The colosseum between runs: its ranking reward tiers and daily entries,
// read from the data set "COLOSSEUM_DATA" (applied by ColosseumDataHandler),
// the free and paid entries left today (saved "freeEntriesLeft" and
// "payEntriesLeft"), the price of the next paid entry and the claimed tiers
// ("CRColosseum"). Instance finds or makes the manager on the object
// "ColosseumManager"; the game keeps it on the shared object.
//
// Rules it keeps:
//   - tier indices are the document's positions, also for a tier whose rows
//     were all skipped;
//   - the k-th paid entry of a day costs the k-th price, the last repeating;
//     with no price at all the answer is -1 and no paid entry is offered;
//   - with "_GAME_COLOSSEUM_USE_GOLD_IN_REWARDS" a gold row reads its
//     document quantity times the level gold of the player's reward level;
//     a level gold of 0 reads 0 for that read only.
// Main thread.

#include <cstdint>
#include <map>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ColosseumManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ColosseumManager> {
 public:
  // How a tier's bound reads: the worst rank, or the worst place in percent
  // of the ranked players.
  enum class RequirementType { Constant = 0, Percentage = 1 };
  enum class ColosseumRewardType { None = -1, Currency = 0, Chest = 1 };

  // One row of a tier.
  struct Reward {
    RequirementType requirementType = RequirementType::Constant;
    float requiredValue = 0;
    ColosseumRewardType rewardType = ColosseumRewardType::Currency;
    // What the row grants at this read: the document's amount, or for gold
    // with the gold switch its multiple of the level gold.
    int32_t quantity = 0;
    EnumCurrencyType currencyType = EnumCurrencyType::Gold;
    EnumChestType chestType = EnumChestType::Regular;
    // The document's amount, which a gold rescale multiplies.
    int32_t documentQuantity = 0;
  };

  struct ColosseumEntriesData {
    int32_t freeEntries = 0;
    int32_t payEntries = 0;
    std::vector<int32_t> payEntryCostInDiamonds;
  };

  static constexpr const char* FreeEntriesKey = "freeEntriesLeft";
  static constexpr const char* PayEntriesKey = "payEntriesLeft";
  static constexpr const char* ClaimedRewardsKey = "CRColosseum";

  // The registered manager, else the one on "ColosseumManager", made when missing.
  static ColosseumManager* Instance();

  // Tiers by index, 0 the best.
  std::map<int32_t, std::vector<Reward>> rankingRewards;
  ColosseumEntriesData colosseumEntriesData;
  // The level gold the gold rows read last; 1 before any.
  int32_t lastGoldBase = 1;

  ColosseumManager();

  // Rebuilds tiers and entries from the colosseum loader's document.
  void SetRemoteData();
  void SetRemoteData(const ::Engine::JsonValue& document);

  // Read from the save at every call; the daily maxima while never saved.
  int32_t freeEntriesLeft() const;
  // Stored as given: entries won elsewhere may exceed the daily maximum.
  void SetfreeEntriesLeft(int32_t entries);
  int32_t payEntriesLeft() const;
  // Stores at most payEntries.
  void SetpayEntriesLeft(int32_t entries);
  // The document's free entries and the subscription's extra ones.
  int32_t maxFreeEntries() const;
  int32_t maxPayEntries() const { return colosseumEntriesData.payEntries; }

  // Paid entries back to the day's number, free ones up to the maximum.
  void OnDayChange();
  // Diamonds of the next paid entry; -1 without prices.
  int32_t GetCurrentPayEntryCost() const;
  // Spends a free entry when one is left, else a paid one, else nothing;
  // the paid entry's diamonds were taken before the run started.
  void ReduceEntries();
  // The tiers, gold rows read at today's level gold when switched on.
  const std::map<int32_t, std::vector<Reward>>& GetRankingRewards();

  static std::vector<int32_t> GetClaimRewards();
  static void AddClaimRewards(int32_t i);
  static void ResetClaimRewards();

 private:
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::ColosseumOnDayChange, [this] { OnDayChange(); }};
  NeighbourEntry<void(const ::Engine::JsonValue&)> documentEntry_;
};

}  // namespace Quenthal
