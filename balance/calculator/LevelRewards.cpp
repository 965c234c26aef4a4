/*
 * Turns a game mode and a level into gold, diamonds, skill points and fame. Gold and diamonds
 * start as the mode's row factor times the Common upgrade cost at that level, then pass through
 * modifiers, caps and rounding whose order decides the result, because every product is truncated
 * to an int. Skill points and fame are read straight from the row. Story progress, central state
 * and remote parameters are consulted during each calculation, so equal arguments can give
 * different amounts later. For arenas, onResult must say whether the win is already recorded.
 */
#include "balance/calculator/LevelRewards.h"

#include <algorithm>
#include <cstdint>

#include "app/save/OfflineGameMode.h"
#include "balance/calculator/CalculatorObject.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/CentralState.h"
#include "balance/utils/CharactersManager.h"
#include "config/CurrentSource.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/math/Mathf.h"

namespace Quenthal::GMCalculator {
namespace {

using PMBindings::PM_RemoteParameters;
using Mode = EnumGameplayMode;

int Int(const char* key, int32_t defaultValue) { return PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, defaultValue); }
float Float(const char* key, float defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(key, defaultValue);
}

// factor * amount in single precision, truncated toward zero.
int Trunc(float factor, int amount) { return BalanceMath::Trunc(factor * static_cast<float>(amount)); }

// The lower bound wins when the cap is below it.
int ClampFromBelow(int amount, int least, int most) { return amount < least ? least : std::min(amount, most); }

// Gold in steps of 15 below 100, of 50 from there.
int StepDown(int gold) { return gold - gold % (gold < 100 ? 15 : 50); }

// Read with the central state: without one there is no arena and no clan.
int CurrentArenaLevel() {
  const ICentralState* state = CurrentSource<ICentralState>::Get();
  return state ? state->CurrentArenaLevel() : 0;
}
float ClanGoldFactor() {
  const ICentralState* state = CurrentSource<ICentralState>::Get();
  return state ? state->Clan_IncreaseGoldGained() : 1.0f;
}

// The subscription, VIP and story bonuses on gold.
int WithBonuses(int gold) {
  // VIP and story arrive as percents, the subscription as a fraction. Subscription and VIP add up,
  // then story multiplies: 200 gold with 0.25, 25 and 50 gives 200 * 1.5 = 300, then 450.
  const float vip = RewardBonuses::VipPercent(BonusType::AdditionalGoldPercentage);
  const float story = StoryManager::GetGoldBonus(StoryManager::StoryLevel());
  const float subscription = RewardBonuses::SubscriptionGoldDrop();
  const float boosted = (1.0f + subscription + vip * 0.01f) * static_cast<float>(gold);
  return BalanceMath::Trunc(boosted * (1.0f + story * 0.01f));
}

// An arena pays only for the newest arena: the next one before the fight,
// the same one once the result is recorded.
bool ArenaCounts(bool onResult) {
  // With level 41 passed, arena 42 pays before the fight. Once the win is recorded 42 is passed,
  // and the same arena pays only with onResult set. Replaying arena 30 pays nothing either way.
  const int passed = StoryManager::LastPassedLevelMain();
  const int arena = CurrentArenaLevel();
  // In 64 bits: a redeemed last level may be the largest int.
  return onResult ? passed == arena : int64_t{passed} + 1 == arena;
}

int GoldCost(int level) { return UpgradeCosts::Instance()->GetUpgradeCostGold(level, EnumItemRarity::Common, false, -1, false); }
int DiamondCost(int level) { return UpgradeCosts::Instance()->GetUpgradeCostDiamonds(level, EnumItemRarity::Common, false, -1); }

}  // namespace

LevelRewards* LevelRewards::Instance() { return CalculatorComponent<LevelRewards>(); }

// The first two numbers are factors on an upgrade cost, while skill points and fame are plain
// amounts. Quickfight's gold factor is also the base for SurvivalTower and RealTimePvP, which have
// no row here, so changing it moves all three.
LevelRewards::LevelRewards() {
  // diamonds, gold, parts, skill points, fame, big chest chance
  levelRewardsForGameplayMode = {
      {Mode::ArenaBattle, {0.5f, 1, 0, 1, 200, 100}},
      {Mode::Quickfight, {0, 0, 0, 0, 10, 10}},
  };
}

ValuesLevelRewards LevelRewards::GetLevelRewardsForGameplayMode(EnumGameplayMode gameplayMode) const {
  const auto row = levelRewardsForGameplayMode.find(gameplayMode);
  return row == levelRewardsForGameplayMode.end() ? ValuesLevelRewards{} : row->second;
}

int LevelRewards::GetGold(int playerLevel, EnumGameplayMode gameplayMode, bool onResult, bool forChest,
                          bool realQuickMatch, bool isOldPvP) const {
  int level = playerLevel;
  if (gameplayMode == Mode::ArenaBattle) {
    if (!ArenaCounts(onResult)) return 0;
    level = StoryManager::LastPassedLevelMain_ForRewards();
  }
  const float quickGold = GetLevelRewardsForGameplayMode(Mode::Quickfight).gold;
  const int cost = GoldCost(level);

  if (gameplayMode == Mode::RealTimePvP) {
    // The power ratio adds a second share to the base: 200 gold against an enemy 1.5 times as
    // strong uses the bound 1.2 and becomes 200 + 240 = 440. The cap comes before the modifiers,
    // so the payout can exceed it.
    int gold = Trunc(quickGold, cost);
    // A fighter without power has nothing to compare with: even odds.
    const float player = CurrentFight::realTimePvPPlayerPower;
    const float ratio =
        player > 0 ? Engine::Mathf::Clamp(CurrentFight::realTimePvPEnemyPower / player, 0.8f, 1.2f) : 1.0f;
    gold += Trunc(ratio, gold);
    gold = ClampFromBelow(gold, kLeastGold, Int("_GAME_REALTIMEPVP_GOLD_MAX_CAP", 1500));
    gold = Trunc(Float("_GAME_GOLD_MODIFIER_REALTIME", 2.0f), gold);
    if (realQuickMatch) gold = Trunc(Float("_GAME_GOLD_MODIFIER_QUICKMATCH", 2.0f), gold);
    gold = Trunc(ClanGoldFactor(), StepDown(gold));
    return WithBonuses(gold);
  }

  int gold = 0;
  switch (gameplayMode) {
    case Mode::SurvivalTower:
      // Capped before the modifiers, not after. With the defaults, 900 becomes 750, then 1687,
      // then 3374, which the rounding below brings to 3350.
      gold = std::min(Trunc(quickGold, cost), Int("_GAME_QUICKMATCH_GOLD_MAX_CAP", 750));
      gold = Trunc(Float("_GAME_GOLD_MODIFIER_BOTS", 2.25f), gold);
      gold = Trunc(Float("_GAME_GOLD_MODIFIER_SURVIVAL_TOWER", 2.0f), gold);
      break;
    case Mode::Quickfight:
      gold = std::min(Trunc(quickGold, cost), Int("_GAME_QUICKMATCH_GOLD_MAX_CAP", 750));
      gold = Trunc(Float("_GAME_GOLD_MODIFIER_BOTS", 2.25f), gold);
      if (realQuickMatch) gold = Trunc(Float("_GAME_GOLD_MODIFIER_QUICKMATCH", 2.0f), gold);
      if (isOldPvP) {
        // An allowance of exactly 0 still earns the higher modifier; only a negative one counts as
        // used up.
        const bool allowanceUsedUp = CharactersManager::GetCurrentGamesLimitInPvP() < 0;
        gold = Trunc(allowanceUsedUp ? Float("_GAME_GOLD_MODIFIER_QUICKMATCH_OLD_PVP_LIMIT_REACHED", 0.75f)
                                     : Float("_GAME_GOLD_MODIFIER_QUICKMATCH_OLD_PVP_TOTAL", 3.0f),
                     gold);
      }
      break;
    default: gold = Trunc(GetLevelRewardsForGameplayMode(gameplayMode).gold, cost); break;
  }
  // 97 becomes 90 and 149 becomes 100, while anything under 15 drops to 0. Clan and bonus factors
  // come later, so the final amount need not be a multiple of 50.
  gold = StepDown(gold);

  const int arenaCap = Int("_GAME_ARENABATTLE_GOLD_MAX_CAP", 1000);
  if (gameplayMode == Mode::ArenaBattle) {
    gold = ClampFromBelow(gold, kLeastGold, arenaCap);
    // The hardcore amount replaces the clamped one and so escapes the arena cap, except in offline
    // mode, where the next clamp applies the cap again.
    if (CurrentArenaLevel() > PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL())
      gold = Int("_GAME_GOLD_ON_HARDCORE", 10000);
  }
  if (OfflineGameMode::IsOfflineGameMode) gold = ClampFromBelow(gold, kLeastGold, arenaCap);
  gold = Trunc(ClanGoldFactor(), gold);
  // Chest gold leaves out the subscription, VIP and story bonuses but already contains the clan
  // factor.
  return forChest ? gold : WithBonuses(gold);
}

int LevelRewards::GetDiamonds(int playerLevel, EnumGameplayMode gameplayMode, bool onResult) const {
  if (gameplayMode == Mode::RealTimePvP) return 0;
  int level = playerLevel;
  if (gameplayMode == Mode::ArenaBattle) {
    if (!PM_RemoteParameters::DIAMONDS_ON_ARENA_LEVELS() || !ArenaCounts(onResult)) return 0;
    level = StoryManager::LastPassedLevelMain_ForRewards();
  }
  const int diamonds = Trunc(GetLevelRewardsForGameplayMode(gameplayMode).diamonds, DiamondCost(level));
  // Answers are multiples of 5 up to 30. With the arena factor 0.5, a cost of 37 gives 18 and then
  // 15; a cost of 7 gives 3, steps down to 0 and is lifted to 5.
  if (diamonds > 30) return 30;
  const int stepped = 5 * (diamonds / 5);
  return gameplayMode == Mode::ArenaBattle ? std::max(stepped, 5) : stepped;
}

int LevelRewards::GetSkillPoints(int, EnumGameplayMode gameplayMode, bool onResult) const {
  if (gameplayMode == Mode::RealTimePvP) return 0;
  const int points = BalanceMath::Trunc(GetLevelRewardsForGameplayMode(gameplayMode).skillPoints);
  if (gameplayMode != Mode::ArenaBattle) return points;
  if (!ArenaCounts(onResult)) return 0;
  // Hardcore is judged by the reward level here, by the arena for gold.
  if (StoryManager::LastPassedLevelMain_ForRewards() > PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL())
    return Int("_GAME_SKILL_POINTS_IN_HARDCORE", 30);
  return points;
}

// Takes the arena row's plain amount, without the newest-arena check or the hardcore replacement
// that GetSkillPoints applies.
int LevelRewards::GetSkillPointsForReset(int) const {
  return BalanceMath::Trunc(GetLevelRewardsForGameplayMode(Mode::ArenaBattle).skillPoints);
}

// There is no newest-arena check here, so an arena that pays no gold still yields its row's fame.
int LevelRewards::GetFame(int, EnumGameplayMode gameplayMode) const {
  return BalanceMath::Trunc(GetLevelRewardsForGameplayMode(gameplayMode).famePoints);
}

float LevelRewards::GetModifierFromLevel() const {
  const int level = StoryManager::LastPassedLevelMain_ForRewards();
  if (level < 60) return 1;
  if (level < 120) return 2;
  if (level < 900) return 4;
  const float step = Float("_GAME_SPECIAL_OFFER_GOLD_MODIFIER_PER_STEP", 0.1f);
  const int levelsPerStep = Int("_GAME_SPECIAL_OFFER_GOLD_MODIFIER_STEP", 500);
  // Whole steps only, with a step length of 0 counted as no steps. With the defaults, level 900
  // gives 4.1, 1399 still 4.1 and 1400 gives 4.2.
  const int steps = levelsPerStep == 0 ? 0 : (level - 900) / levelsPerStep;
  return 4.0f + step + step * static_cast<float>(steps);
}

int LevelRewards::QuickFightGoldForRewards(int playerLevel, bool onResult, bool forChest) const {
  return std::max(GetGold(playerLevel, Mode::Quickfight, onResult, forChest, false, false), kLeastGold);
}

int LevelRewards::LevelGold() {
  const LevelRewards* rewards = Instance();
  return rewards ? rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), Mode::Quickfight, false, false,
                                    false, false)
                 : 0;
}

int LevelRewards::SpecialOfferGold(int gold) const {
  const float modifier = GetModifierFromLevel();
  const int base = Trunc(modifier, GetGold(1, Mode::Quickfight, true, false, false, false));
  // At least 1, so a player who has passed nothing is compared with level 1 itself. As an example,
  // modifier 2 with quick-fight gold of 90 at level 1 and 450 now gives 180 and 900, a ratio of 5,
  // and an offer of 500 becomes 2500.
  const int level = std::max(StoryManager::LastPassedLevelMain_ForRewards(), 1);
  const int current = Trunc(modifier, GetGold(level, Mode::Quickfight, true, false, false, false));
  // Without a level-1 amount there is no progress to scale by.
  const float ratio = base == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(base);
  return BalanceMath::Trunc(ratio * (Float("_GAME_SPECIAL_OFFER_GOLD_MODIFICATOR", 1.0f) * static_cast<float>(gold)));
}

}  // namespace Quenthal::GMCalculator
