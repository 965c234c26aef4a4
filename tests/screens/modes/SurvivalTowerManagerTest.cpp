#include "balance/utils/SurvivalTowerManager.h"

#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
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

}  // namespace
}  // namespace Quenthal
