// The modes map's buildings as the map activates them: the lock test with
// its grey look and level, the world boss lair locked without its bundle,
// the ribbons' rise, the outline pulse of an open building only, and the
// four badge rules with the refresh a mode's screen asks for as it closes.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/modes/map/UIButtonModesBuilding.h"
#include "screens/modes/map/UIButtonModesEnchantments.h"
#include "screens/modes/map/UIButtonModesPlainBuildings.h"
#include "screens/modes/map/UIButtonModesPotions.h"
#include "tests/screens/modes/ModesMapStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

// The tests set a player level, open the map on the stage and read the look each building was
// given. Lock and badge are decided as the map opens, so a change of level, remote value or reward
// shows only after Reopen, apart from the badge refresh that a closing screen asks for.
class ModesMapBuildings : public ::testing::Test {
 protected:
  // A fatal assertion returns from its function and so cannot stand in a constructor. The stage,
  // built as a member, is therefore checked here.
  void SetUp() override { ASSERT_TRUE(stage.ready) << "the stage is up"; }
  ModesMapPopupTweens& tweens() { return *stage.tweens; }
  // The seven, in the order the map shows their ribbons.
  std::vector<UIButtonModesBuilding*> Buildings() {
    // The cases below address buildings by position: 0 potions, 1 world boss, 2 tower, 3 path of
    // gods, 4 enchantments, 5 mythic forge, 6 colosseum. Changing this order means changing their
    // indexes too.
    return {tweens().buttonModesPotions.Get(), tweens().buttonModesWorldBoss.Get(), tweens().buttonModesTower.Get(),
            tweens().buttonPathOfGods.Get(),   tweens().buttonEnchantments.Get(),   tweens().buttonMythicForge.Get(),
            tweens().buttonColosseum.Get()};
  }
  static bool LockShown(const UIButtonModesBuilding& b) { return b.spriteLock->GetGameObject()->ActiveSelf(); }
  // One channel is enough for a grey tint. An open building's ribbon is untinted and reads 1.
  static float Grey(const UIButtonModesBuilding& b) { return b.spriteModeRibbon->GetColor().r; }
  static bool Pulses(const UIButtonModesBuilding& b) { return Engine::Tweens::IsTweening(b.OutlineTweenId()); }
  static std::string LevelText(const UIButtonModesBuilding& b) { return b.labelLockedLevel->TextMesh()->Text(); }
  // Closed and shown again, as a player reopens the map.
  void Reopen() {
    // Nothing to close on a test's first call. Later the map is hidden and given a second to
    // finish its exit before it is opened again.
    if (stage.Shown()) {
      stage.map->InitiateHidePopup();
      stage.Step(1);
    }
    stage.Open();
  }

  Testing::ModesMapStage stage;
};

TEST_F(ModesMapBuildings, ABuildingOpensAtItsUnlockLevelAndLooksLockedOneBelow) {
  // Without its bundle the lair stays locked at any level, and the case for building 1 would fail
  // at 40.
  stage.LoadWorldBossBundle();
  struct Case {
    size_t building;  // in Buildings()
    int32_t unlock;
  };
  // Each unlock level is tried from both sides. The potion house, for instance, is expected locked
  // at 9 and open at 10, which pins the comparison as "level below unlock".
  for (const Case& c : {Case{0, 10}, Case{1, 40}, Case{2, 60}, Case{3, 20}, Case{4, 60}, Case{5, 120}, Case{6, 10}}) {
    for (const int32_t level : {c.unlock - 1, c.unlock}) {
      SCOPED_TRACE(std::to_string(c.building) + " at " + std::to_string(level));
      Testing::SetRewardLevel(level);
      Reopen();
      const UIButtonModesBuilding& b = *Buildings()[c.building];
      const bool locked = level < c.unlock;
      EXPECT_EQ(b.isLocked, locked);
      EXPECT_EQ(LockShown(b), locked);
      EXPECT_FLOAT_EQ(Grey(b), locked ? UIButtonModesBuilding::LockedGrey : 1);
      EXPECT_FLOAT_EQ(b.spritesOnLockState.front()->GetColor().g, locked ? UIButtonModesBuilding::LockedGrey : 1);
      EXPECT_FLOAT_EQ(b.labelModeName->Color().b, locked ? UIButtonModesBuilding::LockedGrey : 1);
      EXPECT_EQ(Pulses(b), !locked) << "only an open building pulses";
      // Checked for locked buildings only: an open one's outline is pulsing, so its alpha depends
      // on the moment it is read.
      if (locked) {
        EXPECT_FLOAT_EQ(b.spriteModeButtonOutline->GetColor().a, 0) << "its outline stays invisible";
      }
      // The label carries the unlock level in both states. It is searched for the number because
      // other text may surround it.
      EXPECT_NE(LevelText(b).find(std::to_string(c.unlock)), std::string::npos) << LevelText(b);
    }
  }
}

TEST_F(ModesMapBuildings, AtLevelTenThePotionHouseAndTheColosseumAreOpenAndShareTheLevel) {
  // With the bundle in place the lair is closed by its level alone, 10 against 40, so the count of
  // two below rests on levels only.
  stage.LoadWorldBossBundle();
  Testing::SetRewardLevel(10);
  stage.Open();
  const auto buildings = Buildings();
  // The count shows that no third building is open, and the two checks after it show which two
  // are.
  int open = 0;
  for (const UIButtonModesBuilding* b : buildings) open += b->isLocked ? 0 : 1;
  EXPECT_EQ(open, 2);
  EXPECT_FALSE(buildings[0]->isLocked);
  EXPECT_FALSE(buildings[6]->isLocked);
  EXPECT_EQ(LevelText(*buildings[6]), LevelText(*buildings[0]));

  // The colosseum reads the potions key: a remote change moves both.
  Testing::RemoteParametersFake remote;
  // 15 lies above the player's 10, so both buildings must close again. The fake is set up only at
  // this point, which leaves the first half of the test on the shipped values.
  remote.remote["_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS"] = "15";
  Reopen();
  EXPECT_TRUE(buildings[0]->isLocked);
  EXPECT_TRUE(buildings[6]->isLocked);
  EXPECT_NE(LevelText(*buildings[6]).find("15"), std::string::npos) << LevelText(*buildings[6]);
}

TEST_F(ModesMapBuildings, TheLairWithoutItsBundleLooksLockedAtItsLevel) {
  // Exactly the lair's unlock level and no bundle loaded, so the level cannot be what keeps it
  // locked.
  Testing::SetRewardLevel(40);
  stage.Open();
  const UIButtonModesBuilding& lair = *tweens().buttonModesWorldBoss.Get();
  EXPECT_TRUE(lair.isLocked);
  EXPECT_TRUE(LockShown(lair));
  EXPECT_FLOAT_EQ(Grey(lair), UIButtonModesBuilding::LockedGrey);
  EXPECT_FALSE(Pulses(lair));
  // The label still names 40, although that level has been reached.
  EXPECT_NE(LevelText(lair).find("40"), std::string::npos);
}

TEST_F(ModesMapBuildings, TheRibbonsRiseAndFadeInOnceTheCoverClears) {
  // Below the lowest unlock level of 10, so all seven are locked and each lock's fade can be
  // checked in the same loop.
  Testing::SetRewardLevel(1);
  // Shown and stepped by hand, to catch the ribbons at 0.4 s while they still wait in their hidden
  // pose.
  stage.map->Show();
  stage.Step(0.4f);
  for (UIButtonModesBuilding* b : Buildings()) {
    // The enchantments ribbon rests lower than the others, at -128 instead of 0. Every ribbon
    // starts 30 below its rest: -158 for this one, -30 for the others.
    const bool low = b == tweens().buttonEnchantments.Get();
    EXPECT_FLOAT_EQ(b->containerModeRibbon->LocalPosition().y, low ? -158 : -30);
    EXPECT_FLOAT_EQ(b->containerModeRibbon->LocalScale().x, UIButtonModesBuilding::RibbonHiddenScale);
    EXPECT_FLOAT_EQ(b->spriteModeRibbon->GetColor().a, 0);
  }
  // Now 1.6 s after showing, with every rise and fade at its end. The tolerances allow for
  // rounding in the tweens.
  stage.Step(1.2f);
  for (UIButtonModesBuilding* b : Buildings()) {
    const bool low = b == tweens().buttonEnchantments.Get();
    EXPECT_NEAR(b->containerModeRibbon->LocalPosition().y, low ? -128 : 0, 1e-3);
    EXPECT_NEAR(b->containerModeRibbon->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(b->spriteModeRibbon->GetColor().a, 1, 1e-4);
    EXPECT_NEAR(b->labelModeName->Color().a, 1, 1e-4);
    EXPECT_NEAR(b->spriteLock->GetColor().a, 1, 1e-4) << "a locked building's lock fades in too";
  }
}

TEST_F(ModesMapBuildings, EachBadgeFollowsItsOwnRule) {
  using List = OPLUX::RewardManager::RewardList;
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  struct Case {
    const char* name;
    int32_t level;
    int32_t towerDaily;
    std::optional<List> rewards;
    bool towerBadge, roadBadge, colosseumBadge;
  };
  // The tower needs both daily rewards and an open building: 60 shows its badge, 59 does not. The
  // colosseum's badge ignores the lock and shows even at level 1. "highscore" is also the
  // beginning of "highscore_colosseum", so the last two cases make sure that neither reward lights
  // the other's badge. No reward list at all, as in the first three, counts as no reward.
  const Case cases[] = {
      {"tower's daily rewards, tower open", 60, 1, std::nullopt, true, false, false},
      {"tower's daily rewards, tower locked", 59, 1, std::nullopt, false, false, false},
      {"no daily rewards", 200, 0, std::nullopt, false, false, false},
      {"a locked colosseum's reward", 1, 0, List{{"highscore_colosseum", {}, {}}}, false, false, true},
      {"the road's reward", 1, 0, List{{"highscore", {}, {}}}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::SetRewardLevel(c.level);
    // The daily count and the reward list must both be in place before the map reopens, since that
    // is when the badges are decided.
    tower->SetdailyRewardsReadyForCollect(c.towerDaily);
    OPLUX::RewardManager::SetRewards(c.rewards);
    Reopen();
    EXPECT_EQ(tweens().buttonModesTower->containerNotification->ActiveSelf(), c.towerBadge);
    EXPECT_EQ(tweens().buttonPathOfGods->containerNotification->ActiveSelf(), c.roadBadge);
    EXPECT_EQ(tweens().buttonColosseum->containerNotification->ActiveSelf(), c.colosseumBadge);
    if (c.colosseumBadge) {
      EXPECT_NEAR(tweens().buttonColosseum->spriteNotification->GetColor().a, 1, 1e-4) << "faded in with the ribbon";
    }
  }
  // The manager is reached through Instance and shared beyond this test, so it is left without
  // daily rewards.
  tower->SetdailyRewardsReadyForCollect(0);
}

// Only the colosseum looks again as its screen closes; the road's badge
// waits for the map's next opening.
// Both buildings' rewards arrive while a screen is open: only the building
// whose screen closed shows its badge.
TEST_F(ModesMapBuildings, ClosingAModeScreenRefreshesOnlyItsBuildingsBadge) {
  using List = OPLUX::RewardManager::RewardList;
  // High enough to open all seven buildings, so no lock stands between the tap and its screen.
  Testing::SetRewardLevel(120);
  UIButtonModesColosseum& colosseum = *tweens().buttonColosseum.Get();
  UIButtonModesPathOfGods& road = *tweens().buttonPathOfGods.Get();
  struct Case {
    const char* name;
    void (*tap)(ModesMapPopupController&);
    bool colosseumBadge, roadBadge;
  };
  // Both rewards are pending in each case, so the expected badges differ only by which screen was
  // opened and closed.
  const Case cases[] = {
      {"colosseum", [](ModesMapPopupController& map) { map.ShowColosseum(); }, true, false},
      {"trophy road", [](ModesMapPopupController& map) { map.ShowPathOfGods(); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty list before opening, because the previous case left both rewards pending and the
    // badges would already be lit.
    OPLUX::RewardManager::SetRewards(List{});
    stage.Open();
    ASSERT_FALSE(colosseum.containerNotification->ActiveSelf());
    ASSERT_FALSE(road.containerNotification->ActiveSelf());
    c.tap(*stage.map);
    ASSERT_TRUE(stage.Host().RunUntil([&] { return stage.popups->GetCurrentPopup() != nullptr; }, 200));
    // A screen closes once its entrance has given the back key back.
    ASSERT_TRUE(stage.Host().RunUntil([] { return !VARNBackButtonManager::IsLockedNow(); }, 400));
    // Set while the screen is up, after the map made its own check. A badge seen later must come
    // from the screen's closing.
    OPLUX::RewardManager::SetRewards(List{{"highscore_colosseum", {}, {}}, {"highscore", {}, {}}});
    Testing::ModesMapStage::Back().PerformBack();
    // The screen's own exit runs before it hides.
    ASSERT_TRUE(stage.Host().RunUntil([&] { return stage.popups->GetCurrentPopup() == nullptr; }, 200));
    EXPECT_EQ(colosseum.containerNotification->ActiveSelf(), c.colosseumBadge);
    EXPECT_EQ(road.containerNotification->ActiveSelf(), c.roadBadge);
    // Closes the map for the next case, whose Open then decides the badges anew from the empty
    // list.
    stage.map->InitiateHidePopup();
    stage.Step(1);
    ASSERT_FALSE(stage.Shown());
  }
}

}  // namespace
}  // namespace Quenthal
