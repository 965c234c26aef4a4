// GameManager: the rewards of a fight — what the balance formulas give for
// it, paid into the wallet (or the offline tallies), the chest tokens, a
// resource drop and the skills tutorial, then one save.

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumRewardSource.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/BossesTunables.h"
#include "engine/core/Debug.h"
#include "engine/device/PlayerPrefs.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using GMCalculator::LevelRewards;

// The offline quick matches' gold and count, paid out later by the offline
// training's reward.
constexpr const char* kOfflineGoldKey = "offline_mode_gold";
constexpr const char* kOfflineGamesKey = "offline_mode_games_played";

std::string Source() { return std::string(EnumName(EnumRewardSource::Match_Win)); }

// A game without its balance component pays nothing.
int32_t Gold(int32_t level, EnumGameplayMode mode, bool realQuickMatch, bool isOldPvP) {
  const LevelRewards* rewards = LevelRewards::Instance();
  return rewards ? rewards->GetGold(level, mode, true, false, realQuickMatch, isOldPvP) : 0;
}

// The wallet holds gold as a float: the new total is the current one plus
// the whole reward.
void AddGold(int32_t gold) {
  if (SharedManager* state = SharedManager::Instance()) state->SetGold(state->Gold() + gold, Source(), true);
}

// One line of what was paid, for the log and the fight's trace.
void LogPaid(const GameManager::RewardsPaid& paid, ItemResourceType resource) {
  Engine::Debug::Log(fmt::format("Fight rewards: gold +{}, diamonds +{}, skill points +{}, chest tokens +{}, resource {}",
                                 paid.gold, paid.diamonds, paid.skillPoints, paid.chestTokens, EnumName(resource)));
}

ItemResourcesManager* Resources() { return ItemResourcesManager::Instance(); }

}  // namespace

void GameManager::GiveRewards(EnumGameplayMode gameplayMode) {
  lastRewards = {};
  lastItemResourceType = ItemResourceType::None;
  const int32_t rewardsLevel = StoryManager::LastPassedLevelMain_ForRewards();
  SharedManager* state = SharedManager::Instance();

  if (gameplayMode == EnumGameplayMode::ArenaBattle) {
    const int32_t chosen = state ? state->CurrentArenaLevel() : 0;
    const bool newBest = state && state->justWinBestArena();
    if (newBest) {
      const LevelRewards* rewards = LevelRewards::Instance();
      if (rewards && PMBindings::PM_RemoteParameters::DIAMONDS_ON_ARENA_LEVELS())
        lastRewards.diamonds = rewards->GetDiamonds(chosen, EnumGameplayMode::ArenaBattle, true);
      lastRewards.gold = Gold(chosen, EnumGameplayMode::ArenaBattle, false, false);
      lastRewards.skillPoints = rewards ? rewards->GetSkillPoints(chosen, EnumGameplayMode::ArenaBattle, true) : 0;
      state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) + lastRewards.diamonds, Source(), true);
      AddGold(lastRewards.gold);
      SharedManager::SetskillPoints(SharedManager::skillPoints() + lastRewards.skillPoints);
    }
    // A replay still fills the chest and may drop a resource.
    if (FightNeighbours::AddTokensFormArena) lastRewards.chestTokens = FightNeighbours::AddTokensFormArena(newBest);
    if (ItemResourcesManager* resources = Resources()) lastItemResourceType = resources->GiveResourceFromArena(chosen);
  } else if (gameplayMode == EnumGameplayMode::RealTimePvP) {
    lastRewards.gold = Gold(rewardsLevel, gameplayMode, true, false);
    AddGold(lastRewards.gold);
  } else {
    const bool quickfight = gameplayMode == EnumGameplayMode::Quickfight;
    lastRewards.gold = Gold(rewardsLevel, gameplayMode, quickfight, quickfight && IsOldQuickFight);
    if (SharedManager::IsOfflineGameMode) {
      VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
      save.SetInt(kOfflineGoldKey, save.GetInt(kOfflineGoldKey, 0) + lastRewards.gold);
      save.SetInt(kOfflineGamesKey, save.GetInt(kOfflineGamesKey, 0) + 1);
      Engine::PlayerPrefs::Save();
    } else {
      AddGold(lastRewards.gold);
    }
  }

  FightNeighbours::UnlockSkillsTutorial.IfPresent();
  LogPaid(lastRewards, lastItemResourceType);
  VARNSaveLoadManager::Instance().Save();
}

void GameManager::GiveRewards(GameType gameType) {
  lastRewards = {};
  lastItemResourceType = ItemResourceType::None;
  if (gameType == GameType::WorldBoss) {
    // Truncated toward zero, as the wallet takes whole gold.
    const float modifier = PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::GOLD_MODIFIER_WORLDBOSS);
    lastRewards.gold = static_cast<int32_t>(
        static_cast<float>(Gold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::Quickfight, false,
                                false)) *
        modifier);
    AddGold(lastRewards.gold);
    const SharedManager* state = SharedManager::Instance();
    if (ItemResourcesManager* resources = Resources())
      lastItemResourceType = resources->GiveResourceFromWorldBoss(state ? state->currentWorldBossId : 0);
  } else if (gameType == GameType::RaidBoss) {
    const CharacterBase* boss = Enemy.Get();
    const SkeletonController* rig = boss ? boss->Skeleton.Get() : nullptr;
    ItemResourcesManager* resources = Resources();
    if (rig && resources) lastItemResourceType = resources->GiveResourceFromRaidBoss(rig->SkeletonType);
  }
  LogPaid(lastRewards, lastItemResourceType);
  VARNSaveLoadManager::Instance().Save();
}

}  // namespace Quenthal
