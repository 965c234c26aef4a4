#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/hub/XPLevelManager.h"

namespace Quenthal {
namespace {

class XPLevels : public ::testing::Test {
 protected:
  void SetUp() override { Engine::RunWideState::Reset(); }
  void TearDown() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host;
};

TEST_F(XPLevels, TheShippedTableGivesTheLevelOfAnExperience) {
  struct Case {
    int32_t xp;
    int32_t level;
  } cases[] = {
      {-5, 0}, {0, 1}, {99, 1}, {100, 2}, {254, 2}, {255, 3}, {425094, 59}, {425095, 60}, {2000000000, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xp);
    EXPECT_EQ(XPLevelManager::GetLevel(c.xp), c.level);
  }
}

TEST_F(XPLevels, ASlotsStoredExperienceIsReadFromTheDevice) {
  VARNSaveLoadManager& store = VARNSaveLoadManager::Instance();
  store.SetInt(VARNConstants::Quenthal_Save_XP(2), 250);
  EXPECT_EQ(XPLevelManager::LoadXP(2), 250);
  EXPECT_EQ(XPLevelManager::LoadXP(3), 0);
  store.DeleteKey(VARNConstants::Quenthal_Save_XP(2));
}

}  // namespace
}  // namespace Quenthal
