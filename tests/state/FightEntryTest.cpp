// The fight flow's entry operations on the central state: which fights are
// boss arenas, and what the offline launch, the slow motion and the bot
// stand-in hand to the fight flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/records/CurrentFight.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/SetupJournal.h"

namespace {

using Quenthal::CurrentFight;
using Quenthal::GameMode;
using Quenthal::GameType;
using Quenthal::SharedManager;

// Tests in this fixture call the state and then read the journal, where the fake notes what
// reached the fight flow as text with its arguments. The journal is declared before the fake
// because the fake is built on a reference to it and members are built in that order.
class FightEntry : public Quenthal::Testing::CloudSaveFixture {
 protected:
  Quenthal::Testing::CallJournal journal;
  Quenthal::Testing::SetupJournalFake fake{journal};
};

TEST_F(FightEntry, OnlyAnArenaFightOnATenthLevelIsABossArena) {
  StartCore();
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  struct Case {
    GameType type;
    int32_t level;
    bool boss;
  };
  // Both conditions are needed. Levels 10 and 30 count in an arena battle and 11 does not; 0 is a
  // multiple of ten as well but is left out; and levels 10 and 20 mean nothing in other game
  // types.
  const Case cases[] = {{GameType::ArenaBattle, 10, true},  {GameType::ArenaBattle, 30, true},
                        {GameType::ArenaBattle, 11, false}, {GameType::ArenaBattle, 0, false},
                        {GameType::QuickMatch, 10, false},  {GameType::SurvivalTower, 20, false}};
  for (const Case& c : cases) {
    CurrentFight::CurrentGameType = c.type;
    shared->SetCurrentArenaLevel(c.level);
    EXPECT_EQ(shared->CheckBossArena(), c.boss) << static_cast<int>(c.type) << " level " << c.level;
  }
}

TEST_F(FightEntry, TheOfflineLaunchSwitchesToOfflineModeAndHandsTheFightOver) {
  SharedManager::LaunchOfflineMode(true, true, 3);
  EXPECT_TRUE(SharedManager::IsOfflineGameMode);
  EXPECT_TRUE(SharedManager::IsLaunchingOfflineGameMode);
  EXPECT_TRUE(SharedManager::IsTraining);
  // The three arguments arrive unchanged and in the same order, in a single call.
  EXPECT_EQ(journal.Calls(), std::vector<std::string>{"StartOfflineFight(true, true, 3)"});
}

TEST_F(FightEntry, SlowMotionLastsLongerForADeathAndNeverRunsInTheSurvivalTower) {
  SharedManager::SlowMotionEffect(false);
  SharedManager::SlowMotionEffect(true);
  CurrentFight::CurrentGameType = GameType::SurvivalTower;
  SharedManager::SlowMotionEffect(true);
  CurrentFight::CurrentGameMode = GameMode::MultiPlayer;
  SharedManager::SlowMotionEffect(false);
  // Four calls, three entries. An ordinary slowdown lasts 0.6 and one for a death 0.75. The third
  // call, in the Survival Tower, leaves no trace. The last one plays although the type is still
  // SurvivalTower, because the mode has been set to MultiPlayer by then.
  EXPECT_EQ(journal.Calls(), (std::vector<std::string>{"PlaySlowMotion(0.600000)", "PlaySlowMotion(0.750000)",
                                                       "PlaySlowMotion(0.600000)"}));
}

}  // namespace
