/*
 * Checks how XPLevelManager turns an XP total into a level through a table of thresholds, and how
 * it loads, stores and announces changes to both. Cases that want easy numbers swap the shipped
 * table for three thresholds and count the events raised; others use the shipped table, or ask the
 * static functions with no model at all. The model, the save store and the current slot number are
 * shared state, so a case must choose its slot and fill the store before the model loads. The
 * fixture resets the run-wide state around each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/hub/XPLevelManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Store() { return VARNSaveLoadManager::Instance(); }
const std::string kReached(VARNConstants::Quenthal_ReachedLevel());

class XPLevels : public ::testing::Test {
 protected:
  void SetUp() override { Engine::RunWideState::Reset(); }
  // The slot number is put back by hand because a case assigns it directly. The host member still
  // exists at this point, since members are destroyed after TearDown.
  void TearDown() override {
    VARNConstants::CurrentPlayerSaveID = 0;
    Engine::RunWideState::Reset();
  }

  // A model that has read the shipped table.
  XPLevelManager* Started() {
    auto* model = Engine::GameObject::Create("XP")->AddComponent<XPLevelManager>();
    // Adding the component does not start it; this step does, and the start is what reads the
    // table.
    host.Step();
    return model;
  }
  // A model over the thresholds 0, 100, 250, its level loaded from the
  // current slot; it counts its events.
  XPLevelManager* Small() {
    XPLevelManager* model = Started();
    // Replaced only after the start, which fills these same fields from the shipped table. The
    // second list holds the steps between thresholds, so 250 - 100 gives 150, and the top level is
    // the last index.
    model->requiredOverallXP = {0, 100, 250};
    model->requiredXP = {0, 100, 150};
    model->maxLevel = 2;
    // Loads again so that the level follows the small table, and does so before the handlers are
    // attached, which keeps this load out of the counters.
    model->LoadLevelXPFromSave();
    model->OnXPChanged += Engine::Delegate<void()>([this] { ++xpChanged; });
    model->OnLevelChanged += Engine::Delegate<void()>([this] { ++levelChanged; });
    model->OnLevelIncreased += Engine::Delegate<void(int32_t)>([this](int32_t level) { increased.push_back(level); });
    return model;
  }

  Engine::TestHost host;
  int xpChanged = 0;
  int levelChanged = 0;
  std::vector<int32_t> increased;
};

TEST_F(XPLevels, TheThresholdsGiveLevelsTheXPToTheNextAndTheProgressWithinOne) {
  XPLevelManager* xp = Small();
  const std::pair<int32_t, int32_t> levels[] = {{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {100000, 2}};
  for (auto [value, level] : levels) EXPECT_EQ(xp->GetLevel(value), level) << value;
  // The distance to the next threshold: 250 - 120 = 130. At the top level there is no next one,
  // and -1 says so.
  EXPECT_EQ(xp->XPToLevel(120), 130);
  EXPECT_EQ(xp->XPToLevel(0), 100);
  EXPECT_EQ(xp->XPToLevel(300), -1);
  // Progress is measured inside the level: (175 - 100) / (250 - 100) = 0.5. The top level has no
  // span to divide by and reports 1.
  EXPECT_FLOAT_EQ(xp->GetXPPercent(175), 0.5f);
  EXPECT_FLOAT_EQ(xp->GetXPPercent(100), 0);
  EXPECT_FLOAT_EQ(xp->GetXPPercent(250), 1);
  EXPECT_FLOAT_EQ(xp->GetXPPercent(9999), 1);
  EXPECT_EQ(xp->GetXPOnLevel(1), 100);
  EXPECT_EQ(xp->GetXPOnLevel(3), 0) << "outside the table";
  // The small table puts 120 at level 1, where the built-in one would say 2, so the result shows
  // which table was used.
  EXPECT_EQ(XPLevelManager::LevelOfXP(120), 1) << "with a model its table counts";
}

TEST_F(XPLevels, TheShippedTableIsReadWhenTheModelStarts) {
  XPLevelManager* xp = Started();
  ASSERT_EQ(xp->requiredOverallXP.size(), 61u);
  EXPECT_EQ(xp->maxLevel, 60);
  const std::pair<int32_t, int32_t> thresholds[] = {{0, 0}, {1, 0}, {2, 100}, {3, 255}, {10, 3720}, {60, 425095}};
  for (auto [level, threshold] : thresholds) EXPECT_EQ(xp->GetXPOnLevel(level), threshold) << level;
  EXPECT_EQ(xp->requiredXP[0], 0);
  // The step into level 3 is 255 - 100 = 155.
  EXPECT_EQ(xp->requiredXP[3], 155);
  for (size_t i = 1; i < xp->requiredOverallXP.size(); ++i)
    EXPECT_GE(xp->requiredXP[i], 0) << "the thresholds never fall, level " << i;
  // Levels 0 and 1 both start at 0: a new player is level 1.
  EXPECT_EQ(xp->XP(), 0);
  EXPECT_EQ(xp->Level(), 1);
}

TEST_F(XPLevels, WithoutAModelTheBuiltInTableGivesTheLevel) {
  // Each threshold is tried at its edge: 254 is still level 2 and 255 is level 3. Negative XP lies
  // below even the first threshold and gives 0.
  const std::pair<int32_t, int32_t> cases[] = {
      {-5, 0}, {0, 1}, {99, 1}, {100, 2}, {254, 2}, {255, 3}, {425094, 59}, {425095, 60}, {2000000000, 60},
  };
  for (auto [xp, level] : cases) EXPECT_EQ(XPLevelManager::LevelOfXP(xp), level) << xp;
}

TEST_F(XPLevels, TableTextsTakeNumbersOrNumericTextsAndEndAtTheFirstGap) {
  EXPECT_EQ(XPLevelManager::ReadTable(R"({"0": "0", "1": 100, "2": " 250 "})"), (std::vector<int32_t>{0, 100, 250}));
  // Key 2 is missing, so reading stops there and the 30 under key 3 is dropped. A text that is no
  // number ends the table in the same way.
  EXPECT_EQ(XPLevelManager::ReadTable(R"({"0": 0, "1": 10, "3": 30})"), (std::vector<int32_t>{0, 10}));
  EXPECT_EQ(XPLevelManager::ReadTable(R"({"0": 0, "1": "ten"})"), (std::vector<int32_t>{0}));
  EXPECT_TRUE(XPLevelManager::ReadTable("[0, 100]").empty());
  EXPECT_TRUE(XPLevelManager::ReadTable("").empty());
}

TEST_F(XPLevels, LoadingASaveReadsItsSlotAndKeepsAHigherReachedLevel) {
  VARNConstants::CurrentPlayerSaveID = 2;
  Store().SetInt(VARNConstants::Quenthal_Save_XP(2), 120);
  Store().SetInt(kReached, 5);
  XPLevelManager* xp = Small();
  EXPECT_EQ(xp->XP(), 120);
  EXPECT_EQ(xp->Level(), 1);
  EXPECT_EQ(XPLevelManager::MaxLvlReached(), 5) << "a lower loaded level changed the highest one";

  // Writing to the store leaves the model as it is until the next load.
  Store().SetInt(VARNConstants::Quenthal_Save_XP(2), 300);
  xp->LoadLevelXPFromSave();
  EXPECT_EQ(xp->Level(), 2);
  EXPECT_EQ(xpChanged, 1);
  EXPECT_EQ(levelChanged, 1);
  EXPECT_TRUE(increased.empty()) << "loading is no rise";
  EXPECT_EQ(XPLevelManager::MaxLvlReached(), 5);

  VARNConstants::CurrentPlayerSaveID = 3;  // a new slot
  xp->LoadLevelXPFromSave();
  EXPECT_EQ(xp->XP(), 0);
  EXPECT_EQ(xp->Level(), 0);
}

TEST_F(XPLevels, WritingTheLevelRaisesTheHighestAndAlwaysTheEvent) {
  XPLevelManager* xp = Small();
  xp->SetLevel(2);
  EXPECT_EQ(XPLevelManager::MaxLvlReached(), 2);
  xp->SetLevel(2);
  EXPECT_EQ(levelChanged, 2) << "the same level written raises again";
  xp->SetLevel(1);
  EXPECT_EQ(xp->Level(), 1);
  EXPECT_EQ(XPLevelManager::MaxLvlReached(), 2);
}

TEST_F(XPLevels, SetXPRaisesALevelIncreaseOnlyOnARise) {
  XPLevelManager* xp = Small();
  const std::string slot = VARNConstants::Quenthal_Save_XP(VARNConstants::CurrentPlayerSaveID);
  // The first flag stores the XP in the slot, the second brings the level up to date.
  xp->SetXP(120, true, true);
  EXPECT_EQ(increased, std::vector<int32_t>{1});
  EXPECT_EQ(Store().GetInt(slot, -1), 120);
  xp->SetXP(130, true, true);
  xp->SetXP(50, true, true);
  EXPECT_EQ(xp->Level(), 0);
  EXPECT_EQ(increased, std::vector<int32_t>{1}) << "no rise, no increase";
  // 50 + 200 = 250 jumps from level 0 to 2, and the event comes once with the level reached, not
  // once for each level passed.
  xp->AddXP(200, false, true);
  EXPECT_EQ(xp->XP(), 250);
  EXPECT_EQ(increased, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Store().GetInt(slot, -1), 50) << "unsaved XP was stored";
  xp->SetXP(0, false, false);
  EXPECT_EQ(xp->Level(), 2) << "the level was updated unasked";
  // Five XP writes so far, four of them with the level update on. The step from 120 to 130 counts
  // among the four although the level stayed 1.
  EXPECT_EQ(xpChanged, 5);
  EXPECT_EQ(levelChanged, 4);

  // XP is 0 here, so this lands exactly on the largest value and the next point has to saturate.
  xp->AddXP(std::numeric_limits<int32_t>::max(), false, false);
  xp->AddXP(1, false, false);
  EXPECT_EQ(xp->XP(), std::numeric_limits<int32_t>::max()) << "the sum wrapped";
}

TEST_F(XPLevels, TheSilentSetterRaisesNothingAndLeavesTheHighestLevel) {
  XPLevelManager* xp = Small();
  const std::string slot = VARNConstants::Quenthal_Save_XP(VARNConstants::CurrentPlayerSaveID);
  // Read after Small(), so whatever loading did to the highest level is already included.
  const int32_t reached = XPLevelManager::MaxLvlReached();
  xp->SetXPWitoutUIUpdate(260, true, true);
  EXPECT_EQ(xp->XP(), 260);
  EXPECT_EQ(xp->Level(), 2);
  EXPECT_EQ(Store().GetInt(slot, -1), 260);
  EXPECT_EQ(XPLevelManager::MaxLvlReached(), reached);
  EXPECT_EQ(xpChanged + levelChanged, 0);
  EXPECT_TRUE(increased.empty());
}

TEST_F(XPLevels, TheFirstReadLoadsTheSlotOnce) {
  Store().SetInt(VARNConstants::Quenthal_Save_XP(0), 42);
  auto* xp = Engine::GameObject::Create("XP")->AddComponent<XPLevelManager>();  // not started
  int changed = 0;
  xp->OnXPChanged += Engine::Delegate<void()>([&] { ++changed; });
  // The first read loads the slot and raises the event; the second finds the XP loaded and raises
  // nothing.
  EXPECT_EQ(xp->XP(), 42);
  EXPECT_EQ(xp->XP(), 42);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(XPLevelManager::LoadXP(0), 42);
  EXPECT_EQ(XPLevelManager::LoadXP(7), 0);
}

}  // namespace
}  // namespace Quenthal
