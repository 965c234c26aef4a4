#pragma once
// The survival tower outside its fights: the floors built from the data set
// "SURVIVALTOWER_DATA" (applied by SurvivalTowerDataHandler), the saved
// progress ("currentFloor", "floorBest", "ticketsSurvivalTower",
// "dailyRewardsReadyForCollectSurvivalTower"), the first-clear and daily
// rewards and the ticket limit. One per game, found or created under its
// name through Instance, kept across scene loads.
//
// Rules it keeps:
//   - a document of more than 480 floors is extended: its floors from 480 on
//     are appended again "_GAME_SURVIVAL_TOWER_ADDITIONAL_LEVELS_MULTIPLIER_80"
//     times, with opponents that keep growing (single precision, in order);
//   - a document without floors is refused, so the floors in use stay;
//   - a floor lookup outside the list answers the nearest floor, with an
//     error line (a floor of zeros while there is none);
//   - a won fight on the last floor grants no first-clear reward again;
//   - every grant reports the reward source "SurvivalTowerDaily"; the wallet
//     and the chests lie above, so they are reached through the slots below.
// Main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemStatEnums.h"
#include "balance/utils/GenericSingleton.h"
#include "config/NeighbourSlot.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class SurvivalTowerManager final : public GenericSingleton<SurvivalTowerManager> {
 public:
  static constexpr std::string_view FullTypeName = "SurvivalTowerManager";
  static constexpr const char* CurrentFloorKey = "currentFloor";
  static constexpr const char* FloorBestKey = "floorBest";
  static constexpr const char* TicketsKey = "ticketsSurvivalTower";
  static constexpr const char* DailyRewardsReadyKey = "dailyRewardsReadyForCollectSurvivalTower";
  static constexpr const char* RewardSource = "SurvivalTowerDaily";
  // Floors of a document past which the extension repeats the rest.
  static constexpr int32_t ExtensionFrom = 480;

  // One floor: its opponents, the classes they are weak against, and what
  // passing it pays once and every day after.
  struct floorData {
    float enemiesHp = 0;
    float enemiesDmg = 0;
    std::vector<EnumClass> weaknessAgainstClass;
    float weaknessDmgModifier = 0;
    EnchantmentType tomType = EnchantmentType::None;
    int32_t firstGold = 0;
    int32_t firstDiamonds = 0;
    int32_t firstToms = 0;
    EnumChestType firstChest = EnumChestType::Count;
    int32_t dailyGold = 0;
    int32_t dailyDiamonds = 0;
    int32_t dailyToms = 0;
    // An EnumChestType value; below 1 none.
    int32_t dailyChest = 0;
    int32_t dailyIngots = 0;
  };

  // Today's daily reward.
  struct dailyRewards {
    int32_t gold = 0;
    int32_t diamonds = 0;
    int32_t ingots = 0;
    int32_t lightningToms = 0;
    int32_t fireToms = 0;
    int32_t poisonToms = 0;
    int32_t iceToms = 0;
    EnumChestType dailyChest = EnumChestType::Count;
  };

  // Gold, diamonds or ingots added to the wallet from a reward source, the
  // change saved. filled by SurvivalTowerGrants (screens/modes/tower/)
  static inline NeighbourSlot<void(EnumCurrencyType currency, int32_t amount, const std::string& source)> GrantCurrency;
  // The chest the fight's result and the hub open next.
  // filled by SurvivalTowerGrants (screens/modes/tower/)
  static inline NeighbourSlot<void(EnumChestType chest)> SetChestFromSurvival;
  // Queues the chest-opening popup.
  // filled by SurvivalTowerGrants (screens/modes/tower/)
  static inline NeighbourSlot<void(EnumChestType chest)> ShowChestOpen;

  // The floors in order, index 0 the first; empty until a document is applied.
  std::vector<floorData> floorsData;

  // Rebuilds the floors from the survival tower loader's document.
  void SetRemoteData();
  // The same from a given document; false, with an error line, when it
  // holds no floor (the floors in use stay).
  bool SetRemoteData(const Engine::JsonValue& document);
  // Whether SetRemoteData would take the document.
  static bool HasFloors(const Engine::JsonValue& document);

  // Read from the save at every call, so a restored save counts at once.
  int32_t currentFloor() const;
  // Stores at most the last floor's index.
  void SetcurrentFloor(int32_t floor);
  // The most opponents beaten in one fight on the current floor.
  int32_t floorBest() const;
  void SetfloorBest(int32_t best);
  // The tickets held; the limit while none was ever saved. Not clamped:
  // other features grant beyond the limit.
  int32_t tickets() const;
  void SetTickets(int32_t tickets);
  // Tickets a day: the remote amount and the subscription's extra ones.
  int32_t ticketsLimit() const;
  // 1 while today's daily reward waits to be collected.
  int32_t dailyRewardsReadyForCollect() const;
  void SetdailyRewardsReadyForCollect(int32_t ready);

  const floorData& GetFloorData(int32_t id) const;
  const floorData& GetCurrentFloorData() const;

  // A won fight: up one floor (unless on the last) and its first-clear rewards.
  void OnFloorPass();
  // Whether the last won fight paid a floor's first-clear rewards (not on the
  // last floor), so the result screen shows only what was paid.
  bool lastWinPaidFirstClear = false;
  // One floor's first-clear rewards, then a save.
  void CollectRewardsFromFloor(int32_t floor);
  // Tomes of every passed floor, and the gold, diamonds, ingots and chest of
  // the highest one. Pulls a saved floor beyond the list back to the last.
  dailyRewards GetDailyRewards();
  // Grants today's reward and clears the mark; with a chest the popup's
  // opening saves, so the collection does not.
  void CollectDailyRewards();
  // The gold a lost fight pays: the tower's reward at the story's reward level.
  int32_t GetGoldFromCurrentFloorNotPassed() const;
  // One ticket spent by a run's start, and saved.
  void ReduceTickets();
  // Tickets refilled up to the limit and the daily reward readied; the day
  // change saves after all its handlers.
  void OnDayChange();

 protected:
  void Awake() override;

 private:
  void AppendExtension();
};

}  // namespace Quenthal
