// The survival tower's and the colosseum's fight managers as the fight
// reads them: the run counters are the fight's own and the fight's entries
// are theirs only while they live.

#include <gtest/gtest.h>

#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

// The counters and hooks these tests touch are static and outlive a test, so the run-wide state is
// reset on both sides of it. The constructor's body runs after the members are built and the
// destructor's before they go, so both resets happen while the host exists.
class ModeFightManagers : public ::testing::Test {
 protected:
  ModeFightManagers() { Engine::RunWideState::Reset(); }
  ~ModeFightManagers() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::RemoteParametersFake remote;
};

TEST_F(ModeFightManagers, TheTowersEntriesAreItsOwnOnlyWhileItLives) {
  auto* tower = Engine::GameObject::Create("Tower")->AddComponent<SurvivalTowerGameplayManager>();
  // Set before Init, so that the zero read afterwards can only come from Init. It is written
  // through the manager and read through the counters type to show that both names reach one
  // variable.
  SurvivalTowerGameplayManager::WIN = 4;
  tower->Init();
  EXPECT_EQ(SurvivalTowerGameplayCounters::WIN, 0) << "the same counter the fight raises";
  // Fatal, because the next line calls through the hook.
  ASSERT_TRUE(FightNeighbours::SurvivalTowerAvailableZOrder);
  EXPECT_FLOAT_EQ(FightNeighbours::SurvivalTowerAvailableZOrder(), 5);
  for (const bool filled : {bool(FightNeighbours::SurvivalTowerInit), bool(FightNeighbours::SurvivalTowerStartTimer),
                            bool(FighterNeighbours::SurvivalTowerSetValue), bool(FighterNeighbours::SurvivalTowerOnEnemyDie),
                            bool(FightResultNeighbours::SurvivalTowerWins)})
    EXPECT_TRUE(filled);

  Engine::Object::Destroy(tower->GetGameObject());
  // Destroy takes effect as the frame ends, so the hooks are looked at only after a step.
  host.Step();
  EXPECT_FALSE(FightNeighbours::SurvivalTowerAvailableZOrder);
  EXPECT_FALSE(FightNeighbours::SurvivalTowerInit);
  EXPECT_FALSE(FighterNeighbours::SurvivalTowerMaxAmountOfEnemies);
  EXPECT_FALSE(FightResultNeighbours::SurvivalTowerWins);
}

TEST_F(ModeFightManagers, RunSizesComeFromTheRemoteValuesOrTheBigEventsRecords) {
  struct Case {
    const char* name;
    bool bigEvent;
    const char* remote;
    int32_t expected;
  };
  // An empty remote string falls back to 50 and "12" is read as 12. During a big event the same
  // "12" is ignored and the three forced records are counted.
  const Case cases[] = {
      {"default", false, "", 50},
      {"remote", false, "12", 12},
      {"big event: its records", true, "12", 3},
  };
  // No Init here: adding the component is enough to fill the size hook.
  Engine::GameObject::Create("Tower")->AddComponent<SurvivalTowerGameplayManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::IsBigEvent = c.bigEvent;
    // A new array for each case. Appending to the old one would give 3, 6 and then 9 records.
    GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
    for (int i = 0; i < 3; ++i) GameManager::ForcedEnemiesJSON.Append(Engine::JsonValue::MakeObject());
    remote.remote["_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES"] = c.remote;
    EXPECT_EQ(FighterNeighbours::SurvivalTowerMaxAmountOfEnemies(), c.expected);
  }

  Engine::GameObject::Create("Colosseum")->AddComponent<CompetitiveGameplayManager>();
  // The last case leaves the big event on with its three records, yet the colosseum still answers
  // its own defaults of 250 and 30.
  EXPECT_EQ(FighterNeighbours::CompetitiveMaxAmountOfEnemies(), 250);
  EXPECT_EQ(FightNeighbours::CompetitiveMaxAmountOfEnemiesLoad(), 30);
  // The two keys differ only in their ending, so they get different values: a mix-up would swap 40
  // and 12.
  remote.remote["_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES"] = "40";
  remote.remote["_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES_LOAD"] = "12";
  EXPECT_EQ(FighterNeighbours::CompetitiveMaxAmountOfEnemies(), 40);
  EXPECT_EQ(FightNeighbours::CompetitiveMaxAmountOfEnemiesLoad(), 12);
}

}  // namespace
}  // namespace Quenthal
