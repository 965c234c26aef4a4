// The story progress: where the highest passed level is read and written
// (the core save online, the device copy that only reads raise, the offline
// copy in offline play), the resets' formulas over the saved counts and the
// remote parameters, and the reward level.

#include "combat/records/StoryManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Engine::PlayerPrefs;

// The digit before False is the profile number: profile 1 uses the same key with a 1 there.
constexpr const char* kLevelKey = "Quenthal_Save_LastPassedLevel_0False";
constexpr const char* kOfflineCopyKey = "Quenthal_Save_LastPassedLevel_0False_OFFLINE";

// Counts in events how often the level action is raised, and gives the tests short ways to the
// three places a level can live: the core save, its device key and the offline copy.
class StoryProgress : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // The action is static and outlives the fixture while the delegate captures this, so TearDown
    // must take it off again. Otherwise a raise in a later test would call into a destroyed
    // object.
    StoryManager::lastPassedLevelMainAction += raised;
  }
  void TearDown() override {
    StoryManager::lastPassedLevelMainAction -= raised;
    CloudSaveFixture::TearDown();
  }

  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The level as the core save holds it (the container's property).
  int32_t CoreLevel(const std::string& key = kLevelKey) { return Save().GetIntFromCoreOP(key, -100); }
  // The default of -100 is a level no test stores, so a missing copy cannot be mistaken for a
  // stored 0 or 1.
  int32_t OfflineCopy() { return PlayerPrefs::GetInt(kOfflineCopyKey, -100); }
  bool PreferencesFlushed() { return !host->GetRuntime().Preferences().Dirty(); }

  Testing::RemoteParametersFake remote;
  int events = 0;
  // Kept as a member so that the same delegate that was added can be removed.
  Engine::Delegate<void()> raised{[this] { ++events; }};
};

// Online the level starts at 0, offline at 1. The mirror's -1 must be checked before the first
// read, because an online read overwrites it.
TEST_F(StoryProgress, AFreshPlayerHasPassedNothingOnlineAndTheFirstLevelOffline) {
  EXPECT_EQ(StoryManager::lastPassedLevelMain, -1) << "the mirror before any read";
  StartCore();
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 0);
  EXPECT_EQ(StoryManager::lastPassedLevelMain, 0);
  EXPECT_EQ(StoryManager::StoryLevel(), 0);
  EXPECT_EQ(StoryManager::SmallStoryLevel(), 0);
  EXPECT_EQ(StoryManager::LastResetValue(), 0);
  EXPECT_EQ(StoryManager::LastSmallResetValue(), 0);
  EXPECT_EQ(StoryManager::MinRewardLevel(), 0);
  EXPECT_EQ(StoryManager::LastPassedLevelMain_ForRewards(), 0);
  // The copy counts as 1 while it is absent, and 0 is not above 1, so nothing is written.
  EXPECT_EQ(OfflineCopy(), -100) << "a read at 0 does not raise the copy's default of 1";

  OfflineGameMode::IsOfflineGameMode = true;
  // A mirror of 7 differs from the levels read offline below, so an offline read that touched it
  // would show.
  StoryManager::InitLastPassedLevelMain(7);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 1);
  // Stored levels below 1 are lifted to 1 on reading, while 33 comes back as it is.
  for (int stored : {0, -5}) {
    PlayerPrefs::SetInt(kOfflineCopyKey, stored);
    EXPECT_EQ(StoryManager::LastPassedLevelMain(), 1) << stored;
  }
  PlayerPrefs::SetInt(kOfflineCopyKey, 33);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 33);
  EXPECT_EQ(StoryManager::lastPassedLevelMain, 7) << "an offline read leaves the mirror";
  EXPECT_EQ(Save().GetIntFromCoreOP(kLevelKey, 0), 0) << "and the core save";
}

// StartCore is left out on purpose. The values set here are in reach of the device store only, and
// the getters must answer 0 instead of falling back to them.
TEST_F(StoryProgress, WithoutAReadyDataServiceTheCoreValuesReadTheirDefaults) {
  Save().SetIntFromCoreOP(kLevelKey, 40);  // the device key alone: the container is not there
  Save().SetIntFromCore("story_level", 3);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 0);
  EXPECT_EQ(StoryManager::StoryLevel(), 0);
  EXPECT_EQ(StoryManager::LastPassedLevelMain_ForRewards(), 0);
}

// The rows put the core level above, below and level with the copy. The getter returns the core
// level in all three, and only the first row changes the copy, from 80 to 120.
TEST_F(StoryProgress, AnOnlineReadRaisesTheDeviceCopyAndFlushesItButNeverLowersIt) {
  StartCore();
  const struct {
    int32_t core, copy, expectedCopy;
  } cases[] = {{120, 80, 120}, {80, 120, 120}, {50, 50, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "core " << c.core << ", copy " << c.copy);
    Save().SetIntFromCoreOP(kLevelKey, c.core);
    PlayerPrefs::SetInt(kOfflineCopyKey, c.copy);
    // Flushing first gives a clean store. In the rows where the read has nothing to raise, the
    // setup's own writes would otherwise still be pending and fail the flush check below.
    PlayerPrefs::Save();
    EXPECT_EQ(StoryManager::LastPassedLevelMain(), c.core);
    EXPECT_EQ(StoryManager::lastPassedLevelMain, c.core);
    EXPECT_EQ(OfflineCopy(), c.expectedCopy);
    EXPECT_TRUE(PreferencesFlushed());
  }
  EXPECT_EQ(events, 0) << "reads raise nothing";
}

TEST_F(StoryProgress, AWriteStoresTheLevelLowersTheCopyRaisesOnceAndSavesNothing) {
  StartCore();
  Save().SetIntFromCoreOP(kLevelKey, 120);
  // This read lifts the offline copy to 120, so the write of 45 below really has something to
  // lower.
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 120);

  StoryManager::SetLastPassedLevelMain(45);
  EXPECT_EQ(StoryManager::lastPassedLevelMain, 45);
  EXPECT_EQ(CoreLevel(), 45);
  // SetIntFromCoreOP also keeps the value on the device, under the key with OP appended.
  EXPECT_EQ(PlayerPrefs::GetInt(std::string(kLevelKey) + "OP", 0), 45) << "the core save's device key";
  EXPECT_EQ(OfflineCopy(), 45) << "a write may lower the copy";
  EXPECT_FALSE(PreferencesFlushed()) << "a write leaves the flush to the store's own time";
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(data->saveRequests.empty()) << "the caller saves the container";

  // Setting the same level again still raises the action, so listeners must cope with a repeat.
  StoryManager::SetLastPassedLevelMain(45);
  EXPECT_EQ(events, 2) << "also when the level did not change";
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 45);
  EXPECT_TRUE(data->saveRequests.empty());
}

// InitLastPassedLevelMain changes the static mirror alone. The mirror is no source for later
// reads: after 14 is set, the getter still answers 0 from the save and does not trust the mirror.
TEST_F(StoryProgress, SettingTheMirrorWritesNothingAndRaisesNothing) {
  StartCore();
  StoryManager::InitLastPassedLevelMain(14);
  EXPECT_EQ(StoryManager::lastPassedLevelMain, 14);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(data->ContainsPropertyKey(std::string(kLevelKey) + "OP"));
  EXPECT_FALSE(PlayerPrefs::HasKey(std::string(kLevelKey) + "OP"));
  EXPECT_FALSE(PlayerPrefs::HasKey(kOfflineCopyKey));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 0) << "the next read follows the save";
}

TEST_F(StoryProgress, AnotherProfileReadsItsOwnSlot) {
  StartCore();
  StoryManager::SetLastPassedLevelMain(12);
  // The profile number is part of the key, so changing it moves the reads and writes to another
  // slot at once, with no reload.
  VARNConstants::CurrentPlayerSaveID = 1;
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 0);
  StoryManager::SetLastPassedLevelMain(30);
  EXPECT_EQ(CoreLevel("Quenthal_Save_LastPassedLevel_1False"), 30);
  // Back on profile 0, its 12 must have survived the 30 written for profile 1.
  VARNConstants::CurrentPlayerSaveID = 0;
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 12);
}

// The reset figures read after storing the two reset counts.
struct Resets {
  // storyLevel and smallStoryLevel are the counts as read back, which differ from the stored ones
  // when those lie out of range.
  int32_t storyLevel, smallStoryLevel, resetValue, resetPoint, lastResetValue, smallResetValue, smallResetPoint;
};
// Stores both counts first, since the five figures are computed from them at the time of the call.
void ExpectResets(int32_t storedStoryLevel, int32_t storedSmallStoryLevel, const Resets& read) {
  StoryManager::SetStoryLevel(storedStoryLevel);
  StoryManager::SetSmallStoryLevel(storedSmallStoryLevel);
  EXPECT_EQ(StoryManager::StoryLevel(), read.storyLevel);
  EXPECT_EQ(StoryManager::SmallStoryLevel(), read.smallStoryLevel);
  EXPECT_EQ(StoryManager::ResetValue(), read.resetValue);
  EXPECT_EQ(StoryManager::ResetPoint(), read.resetPoint);
  EXPECT_EQ(StoryManager::LastResetValue(), read.lastResetValue);
  EXPECT_EQ(StoryManager::SmallResetValue(), read.smallResetValue);
  EXPECT_EQ(StoryManager::SmallResetPoint(), read.smallResetPoint);
}

// The expected figures fit these sums. The next big reset is the reset point plus the step times
// the count plus one: 900 + 50 * 6 = 1200 after five. The last one uses the count itself: 900 + 50
// * 5 = 1150, or 0 when there was none. Small resets go in steps of 60, so after three the last
// was at 180 and the next is at 240.
TEST_F(StoryProgress, TheResetsFollowTheSavedCountsAndTheRemoteParameters) {
  StartCore();
  using Remote = std::map<std::string, std::string>;
  // ResetPoint stays at most a capped distance below ResetValue. After five resets that is 1200 -
  // 200 = 1000, and with _GAME_STORY_MAX_RESET_LEVEL at 50 it is 1200 - 50 = 1150. After the
  // fifteenth small reset the next one jumps to 715827882 instead of 15 * 60 + 60 = 960, so no
  // ordinary level reaches it.
  const struct {
    const char* name;
    int32_t storyLevel, smallStoryLevel;
    Remote remote;
    int32_t resetValue, resetPoint, lastResetValue, smallResetValue, smallResetPoint;
  } cases[] = {
      {"defaults, no reset", 0, 0, {}, 950, 900, 0, 60, 0},
      {"five big resets", 5, 0, {}, 1200, 1000, 1150, 60, 0},
      {"three small resets", 0, 3, {}, 950, 900, 0, 240, 180},
      {"the last small reset", 0, 14, {}, 950, 900, 0, 900, 840},
      {"past the last small reset", 0, 15, {}, 950, 900, 0, 715827882, 900},
      {"a remote reset point moves the next reset, not the last one", 1, 0,
       {{"_GAME_STORY_RESET_POINT", "1000"}}, 1100, 1000, 950, 60, 0},
      {"remote steps", 2, 2,
       {{"_GAME_STORY_RESET_VALUE_PER_LEVEL", "100"}, {"_GAME_STORY_MAX_RESET_LEVEL", "50"},
        {"_GAME_SMALL_STORY_RESET_VALUE_PER_LEVEL", "10"}},
       1200, 1150, 1100, 30, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fake keeps its entries between rows, so without clearing it one row's parameters would
    // leak into the next.
    remote.remote.clear();
    for (const auto& [key, value] : c.remote) remote.remote[key] = value;
    ExpectResets(c.storyLevel, c.smallStoryLevel,
                 {c.storyLevel, c.smallStoryLevel, c.resetValue, c.resetPoint, c.lastResetValue, c.smallResetValue,
                  c.smallResetPoint});
    // The last small reset and the small reset point are the same figure in these rows, for
    // example 180 after three.
    EXPECT_EQ(StoryManager::LastSmallResetValue(), c.smallResetPoint);
  }

  // A wild saved count reads as the nearer end of its range: no reset below
  // 0, at most 2,000 big and 15 small ones.
  remote.remote.clear();
  // With the count held at 2,000 the next big reset is 900 + 50 * 2001 = 100950. Multiplying an
  // unlimited INT32_MAX by the step would overflow the 32-bit result.
  const struct {
    int32_t storedStoryLevel, storedSmallStoryLevel, storyLevel, smallStoryLevel;
    int32_t resetValue, resetPoint, lastResetValue, smallResetValue, smallResetPoint;
  } wild[] = {
      {-1, -2, 0, 0, 950, 900, 0, 60, 0},
      {INT32_MIN, INT32_MIN, 0, 0, 950, 900, 0, 60, 0},
      {INT32_MAX, INT32_MAX, 2000, 15, 100950, 100750, 100900, 715827882, 900},
  };
  for (const auto& c : wild) {
    SCOPED_TRACE(c.storedStoryLevel);
    // The stored counts and the expected ones are passed apart here, because the getters return
    // the limited values: -1 comes back as 0.
    ExpectResets(c.storedStoryLevel, c.storedSmallStoryLevel,
                 {c.storyLevel, c.smallStoryLevel, c.resetValue, c.resetPoint, c.lastResetValue, c.smallResetValue,
                  c.smallResetPoint});
  }
}

TEST_F(StoryProgress, TheRewardLevelIsTheHighestOfThePassedLevelTheResetsAndTheSavedFloor) {
  StartCore();
  // Different sources win in turn. After one big reset the last reset value is 950, which beats a
  // passed level of 900 but not 960. Three small resets give 3 * 60 = 180, which beats 100.
  const struct {
    const char* name;
    int32_t passed, storyLevel, smallStoryLevel, floor, expected;
  } cases[] = {
      {"the passed level", 30, 0, 0, 0, 30},
      {"the saved floor above it", 30, 0, 0, 400, 400},
      {"back at 900 after a big reset at 950", 900, 1, 0, 0, 950},
      {"past the big reset again", 960, 1, 0, 0, 960},
      {"back after three small resets", 100, 0, 3, 0, 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoryManager::SetLastPassedLevelMain(c.passed);
    StoryManager::SetStoryLevel(c.storyLevel);
    StoryManager::SetSmallStoryLevel(c.smallStoryLevel);
    // The floor is written in each row, also as 0, or the 400 of the second row would win in the
    // rows after it.
    Save().SetIntFromCore("minRewardLevel", c.floor);
    EXPECT_EQ(StoryManager::MinRewardLevel(), c.floor);
    EXPECT_EQ(StoryManager::LastPassedLevelMain_ForRewards(), c.expected);
  }
}

TEST_F(StoryProgress, WhatAResetBrings) {
  // The gold is a base plus a step for each reset after the first: 1000000, then 1000000 + 50000.
  EXPECT_EQ(StoryManager::GetGoldReward(1), 1000000);
  EXPECT_EQ(StoryManager::GetGoldReward(2), 1050000);
  EXPECT_EQ(StoryManager::GetSkillsReward(), 30);
  // The sum of the small reset step and the skills reward: 60 + 30 = 90, and 40 + 5 = 45 with the
  // remote values below.
  EXPECT_EQ(StoryManager::GetAdditionalSkillPoints(), 90);
  remote.remote["_GAME_STORY_RESET_GOLD_REWARD"] = "500";
  remote.remote["_GAME_STORY_RESET_GOLD_REWARD2"] = "20";
  remote.remote["_GAME_SMALL_STORY_RESET_SKILLS_REWARD"] = "5";
  remote.remote["_GAME_SMALL_STORY_RESET_VALUE_PER_LEVEL"] = "40";
  // 500 + 3 * 20 = 560. Level 0 is not held at the base but goes one step under it, to 480.
  EXPECT_EQ(StoryManager::GetGoldReward(4), 560);
  EXPECT_EQ(StoryManager::GetGoldReward(0), 480);
  EXPECT_EQ(StoryManager::GetSkillsReward(), 5);
  EXPECT_EQ(StoryManager::GetAdditionalSkillPoints(), 45);
}

TEST_F(StoryProgress, AResetLevelAddsTheRemoteFactorTimesTheLevel) {
  struct Case {
    const char* hpFactor;
    const char* damageFactor;
    const char* goldFactor;
    const char* itemsFactor;
    int level;
    float hp, damage, gold, items;
  };
  // A comma works as the decimal sign, so 0,5 at level 4 gives 2. Text that is no number falls
  // back to the default factor, 1 for HP and 2 for gold, which gives 2 and 4 at level 2.
  const Case cases[] = {
      {"", "", "", "", 0, 0, 0, 0, 0},
      {"", "", "", "", 3, 3, 3, 6, 6},
      {"2.5", "0,5", "1.5", "3", 4, 10, 2, 6, 12},
      {"not a number", "1.5", "x", "0.5", 2, 2, 3, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    remote.remote["_GAME_STORY_RESET_HP_BONUS"] = c.hpFactor;
    remote.remote["_GAME_STORY_RESET_DAMAGE_BONUS"] = c.damageFactor;
    remote.remote["_GAME_STORY_RESET_GOLD_BONUS"] = c.goldFactor;
    remote.remote["_GAME_STORY_RESET_ITEMS_BONUS"] = c.itemsFactor;
    EXPECT_FLOAT_EQ(StoryManager::GetHPBonus(c.level), c.hp);
    EXPECT_FLOAT_EQ(StoryManager::GetDamageBonus(c.level), c.damage);
    EXPECT_FLOAT_EQ(StoryManager::GetGoldBonus(c.level), c.gold);
    EXPECT_FLOAT_EQ(StoryManager::GetItemsBonus(c.level), c.items);
  }
}

}  // namespace
