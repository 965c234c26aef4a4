#include "balance/utils/SurvivalTowerManager.h"

#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

class SurvivalTower : public Testing::CloudSaveFixture {};

TEST_F(SurvivalTower, OneManagerIsFoundOrCreatedUnderItsName) {
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->GetGameObject()->Name(), "SurvivalTowerManager");
  EXPECT_EQ(SurvivalTowerManager::Instance(), tower);
}

TEST_F(SurvivalTower, TheFloorIsTheSavedOneAtEachRead) {
  StartCore();
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  EXPECT_EQ(tower->currentFloor(), 0) << "before the first climb";
  VARNSaveLoadManager::Instance().SetIntFromCore("currentFloor", 299);
  EXPECT_EQ(tower->currentFloor(), 299);
}

TEST_F(SurvivalTower, ARunSpendsOneSavedTicket) {
  StartCore();
  VARNSaveLoadManager::Instance().SetIntFromCore("ticketsSurvivalTower", 3);
  SurvivalTowerManager::Instance()->ReduceTickets();
  EXPECT_EQ(SurvivalTowerManager::Instance()->tickets(), 2);
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("ticketsSurvivalTower", -1), 2);
}

TEST_F(SurvivalTower, AnUnpassedFloorPaysTheTowersGoldAtTheStorysRewardLevel) {
  StartCore();
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  EXPECT_EQ(tower->GetGoldFromCurrentFloorNotPassed(), 0) << "no reward tables yet";
  auto* rewards = Engine::GameObject::Create("LevelRewards")->AddComponent<GMCalculator::LevelRewards>();
  StoryManager::SetLastPassedLevelMain(40);
  EXPECT_EQ(tower->GetGoldFromCurrentFloorNotPassed(),
            rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::SurvivalTower, true,
                             false, false, false));
  EXPECT_TRUE(tower->floorsData.empty()) << "the floors come with the tower";
}

}  // namespace
}  // namespace Quenthal
