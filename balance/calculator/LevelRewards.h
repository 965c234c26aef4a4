#pragma once
// What a fight gives: gold, diamonds, skill points and fame by reward mode
// and player level, and special-offer gold scaled to the player's progress.
// A component of the calculator object, reached through Instance. Its two
// rows of factors (ArenaBattle and Quickfight) start with the built-in
// values and are overwritten in place by the balance document; the factors
// multiply the upgrade cost of a Common item at the level, and remote keys
// set the modifiers, caps and hardcore amounts, read anew at every call.
//
// Amounts are ints from single-precision factors; every float-to-int step
// truncates toward zero and saturates, every division truncates. A mode
// without a row (WorldBoss; RealTimePvP and SurvivalTower for fame) reads a
// row of zeros.

#include <cstdint>
#include <map>

#include "balance/types/EnumGameplayMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal::GMCalculator {

// The factors of one reward mode.
struct ValuesLevelRewards {
  float diamonds = 0;     // on the diamond upgrade cost
  float gold = 0;         // on the gold upgrade cost
  float parts = 0;        // never filled, never read
  float skillPoints = 0;  // of a won fight
  float famePoints = 0;
  float bigChestChance = 0;  // filled by the document; nothing reads it
  bool operator==(const ValuesLevelRewards&) const = default;
};

class LevelRewards : public Engine::Behaviour,
                     public ::Engine::SceneSingleton<LevelRewards, ::Engine::Registration::WhenFound> {
 public:
  static LevelRewards* Instance();

  // The least purse of a story, real-time PvP or offline fight; also the
  // least a gold pack counts a fight as paying, since a quick fight has no
  // such floor and pays nothing at the first levels.
  static constexpr int kLeastGold = 15;

  LevelRewards();

  std::map<EnumGameplayMode, ValuesLevelRewards> levelRewardsForGameplayMode;

  // The mode's row; zeros for a mode without one.
  ValuesLevelRewards GetLevelRewardsForGameplayMode(EnumGameplayMode gameplayMode) const;

  // onResult: after the fight's result was recorded (else a preview; it
  // matters for ArenaBattle, which pays only for the newest arena and on
  // the reward level). forChest: a reward other than the fight's own, so no
  // subscription, VIP or story bonus. realQuickMatch: an actual quick match.
  // isOldPvP: an old-style quick fight against a stored team.
  int GetGold(int playerLevel, EnumGameplayMode gameplayMode, bool onResult, bool forChest, bool realQuickMatch,
              bool isOldPvP) const;
  // A quick fight's gold as the rewards reckoned from it count it (gold
  // packs, the missions' gold, the wheel's gold slots, the free rewards):
  // never below kLeastGold, so none of them shows or pays nothing.
  int QuickFightGoldForRewards(int playerLevel, bool onResult, bool forChest) const;
  int GetDiamonds(int playerLevel, EnumGameplayMode gameplayMode, bool onResult) const;
  int GetSkillPoints(int playerLevel, EnumGameplayMode gameplayMode, bool onResult) const;
  // The ArenaBattle row's skill points; the level is not read.
  int GetSkillPointsForReset(int playerLevel) const;
  // The mode's fame; the level is not read.
  int GetFame(int playerLevel, EnumGameplayMode gameplayMode) const;
  // The quick-fight gold at the player's reward level, as a preview: what a
  // mode's gold reward is a multiple of. 0 without the calculator.
  static int LevelGold();
  // The offer's gold times the ratio of the quick-fight gold at the reward
  // level to that at level 1 (1 while the level-1 amount is 0).
  int SpecialOfferGold(int gold) const;
  // 1, 2 or 4 by reward level, then a step more every so many levels from 900.
  float GetModifierFromLevel() const;

 private:
};

}  // namespace Quenthal::GMCalculator
