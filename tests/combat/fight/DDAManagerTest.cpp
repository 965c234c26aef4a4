// Dynamic difficulty: when it applies, and the stored percentage read once
// and clamped to the remote bounds in memory only.

#include "combat/fight/DDAManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ArenaLevel;

class DynamicDifficulty : public Testing::CloudSaveFixture {
 protected:
  // Holds remote parameters by name, as text. A test writes an entry and the next call into
  // DDAManager sees it.
  Testing::RemoteParametersFake remote;
};

// Each row that expects false breaks just one condition: the switch, the level, the game type or
// the mode. A failing row therefore points at the check that went wrong.
TEST_F(DynamicDifficulty, AppliesToASinglePlayerArenaBattleOnTheNextUnbeatenLevelWhileSwitchedOn) {
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    // The level must be exactly one above the last passed: 7 and 8 or 0 and 1 qualify, while 7 and
    // 7 or 7 and 9 do not.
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
    // Lives for one turn of the loop, so no level is left standing for the check after it.
    ArenaLevel arena(c.arenaLevel);
    CurrentFight::CurrentGameMode = c.mode;
    CurrentFight::CurrentGameType = c.type;
    StoryManager::lastPassedLevelMain = c.lastPassed;
    remote.remote["_GAME_DDA_ENABLED"] = c.enabled;
    EXPECT_EQ(DDAManager::IsDDAAvailable(), c.available);
  }
  // Without the game state no level is being fought.
  StoryManager::lastPassedLevelMain = -1;
  // With -1 as the last passed level the next one would be 0, so a missing level read as 0 must
  // not count as a match.
  EXPECT_FALSE(DDAManager::IsDDAAvailable());
}

TEST_F(DynamicDifficulty, TheStoredPercentageIsReadOnceAndClampedInMemoryOnly) {
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  // The store holds whole percent and the result is a share: 50 reads as 0.5.
  save.SetIntFromCore(DDAManager::StoredKey, 50);
  EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), 0.5f);

  // Written after the first read, so it must have no effect on the steps below.
  save.SetIntFromCore(DDAManager::StoredKey, -300);
  struct Step {
    const char* minValue;
    const char* maxValue;
    float share;
  };
  // The order matters, because each step starts from the value the last one left: 0.5, cut to 0.3,
  // kept at 0.3, then raised to 0.4.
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
  // This has to be the first read of the run. The stored -300 is raised to the lower bound of -20
  // percent, which gives -0.2.
  EXPECT_FLOAT_EQ(DDAManager::GetCurrentModificator(), -0.2f);
  EXPECT_EQ(DDAManager::MinDDA(), -20);
  EXPECT_EQ(DDAManager::MaxDDA(), 1000);
}

}  // namespace
