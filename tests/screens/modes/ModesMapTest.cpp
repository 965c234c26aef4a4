// The modes map: its fit to narrow screens, what a building's tap opens at
// which reward level (or the mentor's word of the level), the back-key levels
// a tap hands to the screen it opens, the close and back handlers, the
// new-mode intro and the reward test behind the badges.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/tutorial/UITutorialElement.h"
#include "tests/screens/modes/ModesMapStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Map = ModesMapPopupController;

class ModesMap : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stage.ready) << "the stage is up"; }
  Map& map() { return *stage.map; }
  float ContentX() { return map().mapContainerWithoutScroll->GetTransform()->LocalPosition().x; }

  Testing::ModesMapStage stage;
};

TEST_F(ModesMap, OnlyAScreenNarrowerThanTheMapScrollsIt) {
  struct Case {
    float width;
    bool scrolls;
    float length;    // the scroll's travel
    float contentX;  // where the map content sits at scroll 0
  };
  for (const Case& c : {Case{1150, false, 0, 0}, Case{1280, false, 0, 0}, Case{1000, true, 150, 67.5f}}) {
    SCOPED_TRACE(c.width);
    map().FitToScreen(c.width);
    EXPECT_EQ(map().mapOverlay->ActiveSelf(), c.scrolls);
    EXPECT_EQ(map().mapScroll->Enabled(), c.scrolls);
    if (!c.scrolls) continue;
    EXPECT_FLOAT_EQ(map().mapScroll->ContentLength() - map().mapScroll->VisibleAreaLength(), c.length);
    EXPECT_FLOAT_EQ(map().mapScroll->Value(), 0);
    EXPECT_FLOAT_EQ(ContentX(), c.contentX);
    map().mapScroll->SetValue(1);
    EXPECT_FLOAT_EQ(ContentX(), c.contentX - c.length) << "the map follows the scroll to its end";
  }
}

// Each building's tap at a reward level: its screen queued, or the mentor
// naming the level on the building's side, or nothing at all.
TEST_F(ModesMap, ABuildingOpensItsScreenFromItsLevelAndBelowTheMentorNamesIt) {
  struct Case {
    const char* name;
    void (Map::*tap)();
    int32_t level;
    EnumPopup screen;
    const char* hint;  // the log of the lock hint, "" when the screen opens
    EnumMentorSide side;
  };
  const Case cases[] = {
      {"world boss below", &Map::ShowWorldBoss, 39, EnumPopup::WorldBoss,
       "Modes map: world boss locked until level 40", EnumMentorSide::Left},
      {"world boss at", &Map::ShowWorldBoss, 40, EnumPopup::WorldBoss, "", EnumMentorSide::Left},
      {"potions below", &Map::ShowPotionsCreation, 9, EnumPopup::PotionsCreation,
       "Modes map: potion cauldron locked until level 10", EnumMentorSide::Right},
      {"potions at both levels", &Map::ShowPotionsCreation, 10, EnumPopup::PotionsCreation, "", EnumMentorSide::Right},
      {"colosseum at any level", &Map::ShowColosseum, 1, EnumPopup::Colosseum, "", EnumMentorSide::Right},
      {"tower below", &Map::ShowTower, 59, EnumPopup::SurvivalTower,
       "Modes map: survival tower locked until level 60", EnumMentorSide::Right},
      {"path of gods at", &Map::ShowPathOfGods, 20, EnumPopup::TrophyRoad, "", EnumMentorSide::Right},
      {"mythic forge below", &Map::ShowMythicForge, 119, EnumPopup::MythicForge,
       "Modes map: mythic forge locked until level 120", EnumMentorSide::Left},
      {"enchantments at", &Map::ShowEnchantments, 60, EnumPopup::Enchantments, "", EnumMentorSide::Left},
  };
  stage.LoadWorldBossBundle();
  stage.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage.popups->Clear();
    // The last hint's mentor goes, as a tap on the screen sends him.
    stage.mentor->Hide();
    stage.Step(1);
    stage.mentor->currentText.clear();
    Testing::SetRewardLevel(c.level);
    Testing::LogCapture log;
    (map().*c.tap)();
    const bool opens = std::string(c.hint).empty();
    EXPECT_EQ(stage.Queued(c.screen), opens ? 1u : 0u);
    if (opens) {
      EXPECT_TRUE(stage.mentor->currentText.empty());
      EXPECT_TRUE(stage.popups->Queue().back().ignoreDefaultBackButtonLocking) << "the queue takes no level of its own";
      continue;
    }
    EXPECT_TRUE(log.Contains(c.hint));
    const std::string level = std::string(c.hint).substr(std::string(c.hint).rfind(' ') + 1);
    EXPECT_EQ(stage.mentor->currentText, VARNPopupManager::Localized("ID_TUTORIALNOTREADYYET_QUICKMATCH") + "\n" +
                                             VARNPopupManager::LocalizedFormat("ID_ACHIEVEMENT_PASS_LEVEL_IN_STORY_MODE",
                                                                               level));
    EXPECT_EQ(stage.mentor->currentMentorSide, c.side);
    EXPECT_FALSE(Testing::ModesMapStage::Back().isLocked());
  }
  stage.popups->Clear();
}

// The potion house also needs the map's own level; the lair its bundle; and
// both keep still while the back key is held, where the others still open.
TEST_F(ModesMap, TheirOtherConditionsRefuseATapWithoutAWord) {
  struct Case {
    const char* name;
    int32_t level;
    const char* mapLevel;  // the map's remote unlock level, null for its default
    bool held;             // the back key held by another screen
    void (Map::*tap)();
    EnumPopup screen;
    bool opens;
  };
  const Case cases[] = {
      {"potions below the map's level", 10, "12", false, &Map::ShowPotionsCreation, EnumPopup::PotionsCreation, false},
      {"potions at the map's level", 12, "12", false, &Map::ShowPotionsCreation, EnumPopup::PotionsCreation, true},
      {"world boss without its bundle", 40, nullptr, false, &Map::ShowWorldBoss, EnumPopup::WorldBoss, false},
      {"potions while the key is held", 60, nullptr, true, &Map::ShowPotionsCreation, EnumPopup::PotionsCreation,
       false},
      {"colosseum while the key is held", 60, nullptr, true, &Map::ShowColosseum, EnumPopup::Colosseum, true},
      {"path of gods while the key is held", 60, nullptr, true, &Map::ShowPathOfGods, EnumPopup::TrophyRoad, true},
  };
  stage.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Testing::RemoteParametersFake> remote;
    if (c.mapLevel) {
      remote.emplace();
      remote->remote["_GAME_HEROVALLEY_UNLOCK_AT_LEVEL"] = c.mapLevel;
    }
    Testing::SetRewardLevel(c.level);
    Engine::LockToken lock;
    if (c.held) lock = VARNBackButtonManager::Hold("test: another screen opens");
    stage.mentor->currentText.clear();
    Testing::LogCapture log;
    (map().*c.tap)();
    EXPECT_EQ(stage.Queued(c.screen), c.opens ? 1u : 0u);
    EXPECT_TRUE(stage.mentor->currentText.empty());
    EXPECT_EQ(log.Contains("Modes map: "), c.opens);
    stage.popups->Clear();
    lock.Release();
  }
}

// The tap's level belongs to the screen's request: its entrance gives it
// back, and however the screen ends before then, it goes back with it, once.
TEST_F(ModesMap, TheLevelATapTakesGoesBackWithTheScreensEntranceOrItsEnd) {
  Testing::SetRewardLevel(120);
  stage.Open();
  VARNBackButtonManager& back = Testing::ModesMapStage::Back();
  struct Case {
    const char* name;
    void (Map::*tap)();
    EnumPopup screen;
    int ending;     // 0: its entrance ends, 1: destroyed in its entrance, 2: dropped from the queue
    bool inputOff;  // the tap switches the touch input off until then
  };
  const Case cases[] = {
      {"cauldron's entrance", &Map::ShowPotionsCreation, EnumPopup::PotionsCreation, 0, false},
      {"forge's entrance", &Map::ShowMythicForge, EnumPopup::MythicForge, 0, false},
      {"enchanting entrance", &Map::ShowEnchantments, EnumPopup::Enchantments, 0, false},
      {"trophy road's entrance", &Map::ShowPathOfGods, EnumPopup::TrophyRoad, 0, true},
      {"tower's entrance", &Map::ShowTower, EnumPopup::SurvivalTower, 0, true},
      {"tower destroyed", &Map::ShowTower, EnumPopup::SurvivalTower, 1, true},
      {"colosseum's entrance", &Map::ShowColosseum, EnumPopup::Colosseum, 0, true},
      {"colosseum dropped", &Map::ShowColosseum, EnumPopup::Colosseum, 2, true},
  };
  const auto inputEnabled = [&] { return Engine::UIManager::Install(stage.Host().GetRuntime()).InputEnabled(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (map().*c.tap)();
    ASSERT_EQ(back.LockCounter(), 1) << "held from the tap";
    EXPECT_EQ(inputEnabled(), !c.inputOff) << "the input right after the tap";
    VARNPopupManager* popups = stage.popups;
    const auto presented = [&] { return popups->GetCurrentPopup() && popups->GetCurrentPopup()->Type == c.screen; };
    if (c.ending == 2) {
      popups->Clear();
    } else {
      ASSERT_TRUE(stage.Host().RunUntil(presented, 200));
      if (c.ending == 1) Engine::Object::Destroy(popups->GetCurrentPopup()->GetGameObject());
    }
    stage.Step(3);
    EXPECT_EQ(back.LockCounter(), 0);
    EXPECT_TRUE(back.LockHolders().empty());
    EXPECT_TRUE(inputEnabled()) << "the input is back on";
    // A screen still open goes as a player closes it.
    if (popups->GetCurrentPopup()) {
      back.PerformBack();
      stage.Step(2);
    }
  }
}

// The map is the back key's while shown: a screen opened over it goes first,
// then the map; the close button does the same, and neither acts while the
// key is held.
TEST_F(ModesMap, TheBackKeyAndTheCloseButtonCloseTheMapOnceTheKeyIsFree) {
  VARNBackButtonManager& back = Testing::ModesMapStage::Back();
  const size_t actionsBefore = back.BackActions().size();
  Testing::SetRewardLevel(10);
  stage.Open();
  EXPECT_EQ(back.BackActions().size(), actionsBefore + 1);
  map().ShowPotionsCreation();
  stage.Step(3);
  Testing::LogCapture log;
  back.PerformBack();
  stage.Step(1.5f);
  EXPECT_EQ(stage.popups->GetCurrentPopup(), nullptr) << "the cauldron goes first";
  EXPECT_TRUE(stage.Shown());
  {
    Engine::LockToken held = VARNBackButtonManager::Hold("test: another screen opens");
    map().InitiateHidePopup();
    stage.Step(1);
    EXPECT_TRUE(stage.Shown()) << "the close button waits for the key";
  }
  back.PerformBack();
  EXPECT_TRUE(stage.tweens->isTweeningOut);
  EXPECT_EQ(back.LockCounter(), 1) << "held through the exit";
  stage.Step(1);
  EXPECT_FALSE(stage.Shown());
  EXPECT_EQ(back.LockCounter(), 0);
  EXPECT_TRUE(log.Contains("Modes map: closed"));
  EXPECT_EQ(back.BackActions().size(), actionsBefore) << "the map's own action went with it";

  stage.Open();
  map().InitiateHidePopup();
  stage.Step(1);
  EXPECT_FALSE(stage.Shown());
  EXPECT_EQ(back.BackActions().size(), actionsBefore) << "the close button took the action off the stack";
}

// A show that cuts the exit short takes over: the exit's closing level goes
// back with it, and the map can be closed again.
TEST_F(ModesMap, AShowDuringTheExitLeavesNoLevelHeld) {
  VARNBackButtonManager& back = Testing::ModesMapStage::Back();
  Testing::SetRewardLevel(10);
  stage.Open();
  map().InitiateHidePopup();
  stage.Step(0.1f);
  ASSERT_EQ(back.LockCounter(), 1) << "the exit holds its level";
  map().Show();
  stage.Step(1.3f);
  EXPECT_TRUE(stage.Shown());
  EXPECT_FALSE(stage.tweens->isTweeningOut);
  EXPECT_EQ(back.LockCounter(), 0);
  EXPECT_TRUE(back.LockHolders().empty());
  map().InitiateHidePopup();
  stage.Step(1);
  EXPECT_FALSE(stage.Shown()) << "the close button still closes it";
  EXPECT_EQ(back.LockCounter(), 0);
}

// The first pending intro runs as the entrance ends and stays pending until
// its building is tapped; the next one waits for a later opening.
TEST_F(ModesMap, ANewModeIsIntroducedOneAtATimeUntilItsBuildingIsTapped) {
  stage.LoadWorldBossBundle();
  map().FitToScreen(1000);
  Testing::SetRewardLevel(60);
  stage.tutorial->justWorldBoss = true;
  stage.tutorial->justTowerOfLegends = true;
  Testing::LogCapture log;
  stage.Open();
  stage.Step(Map::IntroScrollSeconds);
  EXPECT_TRUE(log.Contains("Modes map: introducing world boss"));
  EXPECT_FALSE(log.Contains("introducing survival tower"));
  EXPECT_EQ(stage.mentor->currentMentorSide, EnumMentorSide::Left);
  EXPECT_EQ(stage.mentor->currentText,
            VARNPopupManager::LocalizedFormat("ID_NEW_MODE_UNLOCKED_HERO_VALLEY",
                                              VARNPopupManager::Localized("ID_HEROVALLEY_MODE_WORLDBOSS")));
  EXPECT_FLOAT_EQ(map().mapScroll->Value(), 1) << "scrolled to the lair";
  ASSERT_NE(stage.elements->buttonWorldBoss.Get(), nullptr);
  EXPECT_TRUE(stage.elements->buttonWorldBoss->isActive);

  // Closed and opened again without the tap: the same intro.
  map().InitiateHidePopup();
  stage.Step(1);
  log.Clear();
  stage.Open();
  EXPECT_TRUE(log.Contains("Modes map: introducing world boss"));
  EXPECT_TRUE(stage.tutorial->justWorldBoss);

  map().ShowWorldBoss();
  EXPECT_FALSE(stage.tutorial->justWorldBoss);
  EXPECT_FALSE(stage.elements->buttonWorldBoss->isActive);
  EXPECT_TRUE(stage.tutorial->justTowerOfLegends);
  stage.Step(2);
  // The world boss screen goes with the clear; the back key is the map's.
  stage.popups->Clear();
  ASSERT_EQ(stage.popups->GetCurrentPopup(), nullptr);
  Testing::ModesMapStage::Back().PerformBack();
  stage.Step(2);
  ASSERT_FALSE(stage.Shown()) << "the back key closed the map";
  log.Clear();
  stage.Open();
  stage.Step(Map::IntroScrollSeconds);
  EXPECT_TRUE(log.Contains("Modes map: introducing survival tower"));
  EXPECT_FLOAT_EQ(map().mapScroll->Value(), 0.5f);
  EXPECT_EQ(stage.mentor->currentMentorSide, EnumMentorSide::Left);
}

TEST_F(ModesMap, TheRewardTestNamesARewardExactly) {
  using List = OPLUX::RewardManager::RewardList;
  struct Case {
    const char* name;
    std::optional<List> rewards;
    bool highscore, colosseum;
  };
  const Case cases[] = {
      {"no list", std::nullopt, false, false},
      {"empty list", List{}, false, false},
      {"only the colosseum's", List{{"highscore_colosseum", {}, {}}}, false, true},
      {"the road's", List{{"other", {}, {}}, {"highscore", {}, {}}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OPLUX::RewardManager::SetRewards(c.rewards);
    EXPECT_EQ(Map::IsRewardAvailable("highscore"), c.highscore);
    EXPECT_EQ(Map::IsRewardAvailable("highscore_colosseum"), c.colosseum);
  }
}

}  // namespace
}  // namespace Quenthal
