// The story progress: what a reset level adds, and the two ways the last
// passed level is written (loading it raises no change, setting it does).

#include "combat/records/StoryManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class StoryProgress : public ::testing::Test {
 protected:
  ~StoryProgress() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
};

TEST_F(StoryProgress, AResetLevelAddsTheRemoteFactorTimesTheLevelToHPAndDamage) {
  struct Case {
    const char* hpFactor;
    const char* damageFactor;
    int level;
    float hp, damage;
  };
  const Case cases[] = {
      {"", "", 0, 0, 0},
      {"", "", 3, 3, 3},
      {"2.5", "0,5", 4, 10, 2},
      {"not a number", "1.5", 2, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    remote.remote["_GAME_STORY_RESET_HP_BONUS"] = c.hpFactor;
    remote.remote["_GAME_STORY_RESET_DAMAGE_BONUS"] = c.damageFactor;
    EXPECT_FLOAT_EQ(StoryManager::GetHPBonus(c.level), c.hp);
    EXPECT_FLOAT_EQ(StoryManager::GetDamageBonus(c.level), c.damage);
  }
}

TEST_F(StoryProgress, LoadingTheLastPassedLevelRaisesNoChangeAndSettingItDoes) {
  std::vector<int> changes;
  Engine::Delegate<void(int32_t)> record([&](int32_t level) { changes.push_back(level); });
  StoryManager::LastPassedLevelMainChanged += record;

  StoryManager::lastPassedLevelMain = 14;
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 14);
  EXPECT_TRUE(changes.empty());

  StoryManager::SetLastPassedLevelMain(15);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 15);
  EXPECT_EQ(changes, std::vector<int>{15});

  StoryManager::LastPassedLevelMainChanged -= record;
}

}  // namespace
