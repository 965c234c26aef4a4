// Dynamic difficulty: when it applies, and the stored percentage read once
// and clamped to the remote bounds in memory only.

#include "combat/match/DDAManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "engine/core/RunWide.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ArenaLevel;

class DynamicDifficulty : public Testing::CloudSaveFixture {
 protected:
  Testing::RemoteParametersFake remote;
};

TEST_F(DynamicDifficulty, AppliesToASinglePlayerArenaBattleOnTheNextUnbeatenLevelWhileSwitchedOn) {
  StartCore();  // the passed level lives in the save
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    int lastPassed, arenaLevel;
    const char* enabled;
    bool available;
  };
  const Case cases[] = {
      {"next level, default switch", GameMode::SinglePlayer, GameType::ArenaBattle, 7, 8, "", true},
      {"first level", GameMode::SinglePlayer, GameType::ArenaBattle, 0, 1, "true", true},
      {"switched off", GameMode::SinglePlayer, GameType::ArenaBattle, 7, 8, "false", false},
      {"a passed level again", GameMode::SinglePlayer, GameType::ArenaBattle, 7, 7, "true", false},
      {"two levels ahead", GameMode::SinglePlayer, GameType::ArenaBattle, 7, 9, "true", false},
      {"quick match", GameMode::SinglePlayer, GameType::QuickMatch, 7, 8, "true", false},
      {"real-time mode", GameMode::MultiPlayerRealTime, GameType::ArenaBattle, 7, 8, "true", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaLevel arena(c.arenaLevel);
    CurrentFight::CurrentGameMode = c.mode;
    CurrentFight::CurrentGameType = c.type;
    StoryManager::SetLastPassedLevelMain(c.lastPassed);
    remote.remote["_GAME_DDA_ENABLED"] = c.enabled;
    EXPECT_EQ(DDAManager::IsDDAAvailable(), c.available);
  }
  // Without the game state no level is being fought.
  StoryManager::SetLastPassedLevelMain(-1);
  EXPECT_FALSE(DDAManager::IsDDAAvailable());
}

TEST_F(DynamicDifficulty, TheStoredPercentageIsReadOnceAndClampedInMemoryOnly) {
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore(DDAManager::StoredKey, 50);
  EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), 0.5f);

  save.SetIntFromCore(DDAManager::StoredKey, -300);
  struct Step {
    const char* minValue;
    const char* maxValue;
    float share;
  };
  const Step steps[] = {
      {"", "", 0.5f},      // read once a run: the new stored value is not seen
      {"", "30", 0.3f},    // clamped to the upper bound
      {"", "", 0.3f},      // and kept so in memory
      {"40", "", 0.4f},    // clamped to the lower bound
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.share);
    remote.remote["_GAME_DDA_MIN_VALUE"] = s.minValue;
    remote.remote["_GAME_DDA_MAX_VALUE"] = s.maxValue;
    EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), s.share);
  }
  EXPECT_EQ(save.GetIntFromCore(DDAManager::StoredKey, 0), -300) << "the store keeps its value";
}

TEST_F(DynamicDifficulty, AStoredValueBelowTheDefaultBoundReadsAsTheBound) {
  StartCore();
  VARNSaveLoadManager::Instance().SetIntFromCore(DDAManager::StoredKey, -300);
  EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), -0.2f);
  EXPECT_EQ(DDAManager::MinDDA(), -20);
  EXPECT_EQ(DDAManager::MaxDDA(), 1000);
}

// Each result moves the value held in memory and stores it: a negative one
// climbs back by half per win (at least 2), a positive one falls by half per
// loss (at least 3), within the bounds.
TEST_F(DynamicDifficulty, EachResultMovesTheValueByHalfOrTheLeastStepWithinTheBounds) {
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  struct Case {
    const char* name;
    int32_t stored;
    bool won;
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      {"a new player's losses", 0, false, {-3, -6, -9, -12, -15, -18, -20, -20}},
      {"wins from the floor", -20, true, {-10, -5, -3, -1, 1, 3, 5}},
      {"losses from 100", 100, false, {50, 25, 13, 7, 4, 1, -2}},
      {"wins at the cap", 999, true, {1000, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::RunWideState::Reset();
    save.SetIntFromCore(DDAManager::StoredKey, c.stored);
    DDAManager::GetCurrentModificator();
    for (int32_t expected : c.values) {
      DDAManager::NotifyGameResult(c.won);
      EXPECT_EQ(save.GetIntFromCore(DDAManager::StoredKey, 0), expected);
      EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), expected / 100.0f);
    }
  }
}

TEST_F(DynamicDifficulty, AResultMovesFromTheClampedValueNotTheStoredOne) {
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore(DDAManager::StoredKey, 30);
  remote.remote["_GAME_DDA_MAX_VALUE"] = "10";
  EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), 0.1f);
  EXPECT_EQ(save.GetIntFromCore(DDAManager::StoredKey, 0), 30);
  DDAManager::NotifyGameResult(false);
  EXPECT_EQ(save.GetIntFromCore(DDAManager::StoredKey, 0), 5) << "10 less half of it";
}

// An opponent's HP and damage from its class and items, on the next
// unbeaten story level, on a replay and in a quick match.
TEST_F(DynamicDifficulty, LiftsAnOpponentOnTheNextUnbeatenStoryLevelOnly) {
  StartCore();
  VARNSaveLoadManager::Instance().SetIntFromCore(DDAManager::StoredKey, 50);
  // The computed stats apply beside the game's scene manager.
  Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  auto* opponent = Engine::GameObject::Create("Enemy")->AddComponent<CharacterBase>();
  opponent->IsEnemy = true;
  opponent->Stats.emplace();
  opponent->Stats->baseHP = 1000;
  opponent->Stats->StatsFromItems.SetDamage(40);
  StoryManager::SetLastPassedLevelMain(4);
  struct Case {
    const char* name;
    GameType type;
    int32_t level;
    float hp, damage;
  } cases[] = {
      {"the next level", GameType::ArenaBattle, 5, 1500, 60},
      {"a replay", GameType::ArenaBattle, 4, 1000, 40},
      {"a quick match", GameType::QuickMatch, 5, 1000, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaLevel arena(c.level);
    CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
    CurrentFight::CurrentGameType = c.type;
    EXPECT_FLOAT_EQ(opponent->MaxHP(), c.hp);
    EXPECT_FLOAT_EQ(opponent->Damage(), c.damage);
  }
}

// A result never loses the player's value: before any read it moves from
// the stored value, and while switched off it leaves the value alone.
TEST_F(DynamicDifficulty, AResultKeepsTheStoredValue) {
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  struct Case {
    const char* name;
    int32_t stored;
    const char* enabled;
    bool readFirst, won;
    int32_t expected;
  };
  const Case cases[] = {
      {"a win before any read", -20, "", false, true, -10},
      {"a loss before any read", 40, "true", false, false, 20},
      {"a win before any read, clamped to the bounds", -300, "", false, true, -10},
      {"switched off, a win before any read", -20, "false", false, true, -20},
      {"switched off, a loss before any read", 40, "false", false, false, 40},
      {"switched off, a win after a read", -20, "false", true, true, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::RunWideState::Reset();
    remote.remote["_GAME_DDA_ENABLED"] = c.enabled;
    save.SetIntFromCore(DDAManager::StoredKey, c.stored);
    if (c.readFirst) DDAManager::GetCurrentModificator();
    DDAManager::NotifyGameResult(c.won);
    EXPECT_EQ(save.GetIntFromCore(DDAManager::StoredKey, 0), c.expected);
  }
}

}  // namespace
