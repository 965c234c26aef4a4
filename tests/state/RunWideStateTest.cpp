/*
 * Gives statics of several managers values unlike their start values, calls
 * Engine::RunWideState::Reset() once and reads each one back, so a static that the reset misses
 * fails on its own line. The expected start values differ in kind: false flags, a true flag, empty
 * strings, 1.0f, -1 and a filled table. No fixture, scene or core is needed, because the values
 * are plain static state.
 */
#include "engine/core/RunWide.h"

#include <gtest/gtest.h>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/records/StoryManager.h"
#include "screens/shop/IAPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The game's run-wide statics from several layers, set as a test would set
// them for its scenario, come back to their start values with the one reset.
TEST(RunWideState, TheOneResetPutsTheGamesFlagsCountersAndTablesBack) {
  SharedManager::IsOfflineGameMode = true;
  SharedManager::IsTraining = true;
  SharedManager::lastMessage = "Not enough gold";
  VARNScenesManager::IsWhileChangingScene = true;
  VARNScenesManager::newScene = "FightScene";
  VARNConstants::USE_NO_DIAMONDS_CONFIRMATION = false;
  VARNConstants::VARNDefaultTimeScale = 0.5f;
  GameManager::CurrentGameType = GameType::WorldBoss;
  StoryManager::InitLastPassedLevelMain(40);
  // Emptying the table shows that the reset fills it again: a reset that merely cleared containers
  // would leave 0 entries.
  IAPManager::IAPMapOffers.clear();

  Engine::RunWideState::Reset();
  EXPECT_FALSE(SharedManager::IsOfflineGameMode);
  EXPECT_FALSE(SharedManager::IsTraining);
  EXPECT_TRUE(SharedManager::lastMessage.empty());
  EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
  EXPECT_TRUE(VARNScenesManager::newScene.empty());
  EXPECT_TRUE(VARNConstants::USE_NO_DIAMONDS_CONFIRMATION) << "a start value that is not zero";
  EXPECT_EQ(VARNConstants::VARNDefaultTimeScale, 1.0f);
  EXPECT_EQ(GameManager::CurrentGameType, GameType::ArenaBattle);
  EXPECT_EQ(StoryManager::lastPassedLevelMain, -1) << "the story's mirror";
  EXPECT_EQ(IAPManager::IAPMapOffers.size(), 38u) << "the shipped product table";
}

}  // namespace
}  // namespace Quenthal
