#include "screens/engagement/vip/VipManager.h"

#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using Quenthal::BonusType;
using Quenthal::VipManager;

class Vip : public Quenthal::Testing::CloudSaveFixture {};

TEST_F(Vip, CurrentNeverCreatesInstanceFindsOrCreatesTheManager) {
  EXPECT_EQ(VipManager::Current(), nullptr);
  VipManager* vip = VipManager::Instance();
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->GetGameObject()->Name(), "VipManager");
  EXPECT_EQ(VipManager::Instance(), vip);
  EXPECT_EQ(VipManager::Current(), vip);
  // Every benefit kind is there, at 0, before the VIP data comes.
  EXPECT_EQ(vip->bonuses.size(), 21u);
  EXPECT_EQ(vip->bonuses.at(BonusType::StoryModeDailyFightLimit), 0.0f);
  Engine::Object::Destroy(vip->GetGameObject());
  host->Step();
  EXPECT_EQ(VipManager::Current(), nullptr);
}

TEST_F(Vip, AddedPointsAreSavedAndTheirDifferenceKept) {
  StartCore();
  VipManager* vip = VipManager::Instance();
  EXPECT_EQ(vip->vipPoints(), 0);
  vip->AddVipPoints(30);
  vip->AddVipPoints(5);
  EXPECT_EQ(vip->vipPoints(), 35);
  EXPECT_EQ(vip->vipPointsDifference, 5);
  EXPECT_EQ(vip->vipLevelDifference, 0);
  EXPECT_EQ(Quenthal::VARNSaveLoadManager::Instance().GetIntFromCore("vipPoints", -1), 35);
}

}  // namespace
