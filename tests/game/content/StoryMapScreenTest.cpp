// The story map as the hub shows it: which map and tier it opens on, the tier
// steps and their numbers, the normal/hard toggle, the two story-reset boxes,
// the map chest, the ranking and master-level reports, and closing back to
// the hub by the close button and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/StoryResetPopupController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/HubScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryMapHub.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using Map = ArenaMapPopupController;

// A missing label gives a text of its own, so it cannot pass for an empty one: the reset box is
// expected to show "" before the first reset.
std::string Shown(const Engine::Handle<Map::Label>& label) {
  return label && label->TextMesh() ? label->TextMesh()->Text() : std::string("(no label)");
}

// An empty handle reads as inactive. The object's own flag is read, not its parents', so a part
// can count as active inside a hidden container.
bool Active(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
bool Active(const Engine::Handle<Engine::UIItem>& button) { return button && button->GetGameObject()->ActiveSelf(); }

// Adds short readers to the shared hub fixture, which supplies the host, the map, the singletons,
// and Open and Close. Tests call Settle after a change of map or tier and before reading the
// screen.
class StoryMapScreen : public Testing::StoryMapHubFixture {
 protected:
  StoryMapScreen() : StoryMapHubFixture(true) {}
  // Until a map change and the boxes' comings and goings are over.
  void Settle() {
    // The flag covers the map change alone; the extra half second lets the boxes finish appearing
    // or leaving.
    ASSERT_TRUE(host.RunUntil([this] { return !map->isMapChanging; }, 100));
    host.StepSeconds(0.5);
  }
  // Counts from 0, while the screen counts from 1: 12 is shown as tier 13. Values from 15 up are
  // the hard tiers, whose shown numbers begin again at 1.
  int32_t Ascend() { return shared->currentAscendLevel(); }
  const ArenaMapController* Controller() const { return map->currentMapController.Get(); }
};

TEST_F(StoryMapScreen, OpensOnTheFrontiersMapAndTierWithItsTenButtons) {
  struct Case {
    int32_t frontier;
    int32_t map;
    int32_t ascend;
  };
  Testing::LogCapture log;
  // A tier has 60 levels in six maps of ten, so ascend = frontier / 60 and map = frontier % 60 /
  // 10 + 1. 59 is the last level of tier 0 (map 6), 60 the first of tier 1 (map 1), and 905 = 15 *
  // 60 + 5 gives ascend 15, map 1.
  for (const Case c : {Case{0, 1, 0}, Case{37, 4, 0}, Case{59, 6, 0}, Case{60, 1, 1}, Case{905, 1, 15}}) {
    SCOPED_TRACE(c.frontier);
    // Cleared for each case, so a line from an earlier opening cannot satisfy the check below.
    log.Clear();
    Open(c.frontier);
    EXPECT_TRUE(log.Contains("Story map: map " + std::to_string(c.map) + ", ascend level " + std::to_string(c.ascend) +
                             ", frontier " + std::to_string(c.frontier)));
    EXPECT_EQ(map->currentArenaMap, c.map);
    EXPECT_EQ(shared->currentArenaMap, c.map);
    EXPECT_EQ(Ascend(), c.ascend);
    ASSERT_NE(Controller(), nullptr);
    // Map numbers start at 1 and arena tiers at 0, so map 4 has arena tier 3.
    EXPECT_EQ(Controller()->arenaTier, c.map - 1);
    for (int i = 1; i <= 10; ++i) {
      Engine::GameObject* button = Engine::GameObject::Find("Hub/ArenaMap/LevelButtons/Level " + std::to_string(i));
      ASSERT_NE(button, nullptr) << i;
      // Levels run on across maps and tiers. For map 4 in tier 0, button 8 is 30 + 0 + 7 = 37; for
      // map 1 at ascend 15, button 6 is 0 + 900 + 5 = 905.
      EXPECT_EQ(button->GetComponent<ArenaMapLevelButton>()->currentArenaLevel, (c.map - 1) * 10 + c.ascend * 60 + i - 1);
    }
    EXPECT_EQ(map->containerLevelButtons->ChildCount(), 10) << "the last map's buttons are gone";
    Close();
    EXPECT_EQ(map->containerLevelButtons->ChildCount(), 0);
    EXPECT_FALSE(map->currentArenaMapObj);
  }
}

TEST_F(StoryMapScreen, AFirstTierPlayerSeesNoTierStepsModeToggleOrSmallReset) {
  Open(0);
  // Pointers to the members let one loop check the four handles without copying them.
  for (const auto* button : {&map->buttonTierDecrease, &map->buttonTierIncrease, &map->buttonTierDecreaseX5,
                             &map->buttonTierIncreaseX5})
    EXPECT_FALSE(Active(*button));
  EXPECT_FALSE(Active(map->containerCurrentTier));
  EXPECT_FALSE(Active(map->containerDifficultyModeToggle));
  EXPECT_FALSE(Active(map->containerStorySmallReset));
  EXPECT_FALSE(Active(map->containerStoryReset));
  EXPECT_FALSE(Active(map->containerRanking));
  // The chest does not depend on the tier: it is there from the first map on.
  EXPECT_TRUE(Active(map->containerMapChest));
}

TEST_F(StoryMapScreen, ReopensOnTheViewedMapOnlyWhileItIsBehindAnUnchangedFrontier) {
  // Frontier on map 5: map 3 stays while nothing was won.
  Open(45);
  map->ChangeMapSpecific(3);
  Settle();
  EXPECT_EQ(map->currentArenaMap, 3);
  Close();
  Open(45);
  EXPECT_EQ(map->currentArenaMap, 3);
  Close();
  // Level 46 is still on map 5, which holds 40 to 49, so it is the changed frontier and not a
  // change of map that ends the stay on map 3.
  Open(46);
  EXPECT_EQ(map->currentArenaMap, 5) << "a new win brings the frontier's map back";
  Close();

  // Frontier on map 4: map 6 lies ahead of it on the same tier.
  Open(35);
  // Frontier 35 belongs to map 4. Two steps lead to map 6, levels 50 to 59, which is ahead of the
  // frontier and so is not kept on reopening.
  map->ChangeMapNext();
  Settle();
  map->ChangeMapNext();
  Settle();
  EXPECT_EQ(map->currentArenaMap, 6);
  Close();
  Open(35);
  EXPECT_EQ(map->currentArenaMap, 4);
}

TEST_F(StoryMapScreen, MapArrowsStopAtTheFirstAndLastMap) {
  Open(5);
  map->ChangeMapPrevious();
  Settle();
  EXPECT_EQ(map->currentArenaMap, 1) << "the training grounds are for the tutorial only";
  // Five steps reach map 6 from map 1; the other three must neither wrap round nor move on to the
  // next tier.
  for (int i = 0; i < 8; ++i) {
    map->ChangeMapNext();
    Settle();
  }
  EXPECT_EQ(map->currentArenaMap, 6);
  Close();

  // Set before opening, because the tutorial step decides whether the map opens on the training
  // grounds, map 0.
  tutorial->fightAndInventoryStep = EnumTutorialFightAndInventoryStep::SecondFight;
  Open(0);
  EXPECT_EQ(map->currentArenaMap, 0) << "the tutorial plays on the training grounds";
  // Follows from the same rule as elsewhere, map - 1, so the training grounds fall below the first
  // arena tier.
  EXPECT_EQ(Controller()->arenaTier, -1);
  // One step forward and two back: the extra step back must leave map 0 in place.
  map->ChangeMapNext();
  Settle();
  map->ChangeMapPrevious();
  Settle();
  map->ChangeMapPrevious();
  Settle();
  EXPECT_EQ(map->currentArenaMap, 0);
}

TEST_F(StoryMapScreen, TierStepsShowTheTiersTheyLeadTo) {
  const std::string tier = VARNPopupManager::Localized("ID_TIER") + " ";
  Open(900);
  // Normal tier 13.
  shared->SetcurrentAscendLevel(12);
  // Frontier 900 opens on a hard tier, so the ascend level is set by hand and the map changed to
  // bring up a normal tier with steps both ways.
  map->ChangeMap(2);
  Settle();
  ASSERT_FALSE(map->isActiveHardMode);
  EXPECT_TRUE(Active(map->buttonTierIncrease));
  // Ascend 12 is tier 13, so the single steps show 14 and 12. Five down is 8; five up would be 18,
  // beyond the last normal tier, so that button is hidden.
  EXPECT_EQ(Shown(map->labelTierToIncrease), "14");
  EXPECT_FALSE(Active(map->buttonTierIncreaseX5)) << "no normal tier beyond 15";
  EXPECT_TRUE(Active(map->buttonTierDecreaseX5));
  EXPECT_EQ(Shown(map->labelTierToDecreaseX5), "8");
  EXPECT_TRUE(Active(map->buttonTierDecrease));
  EXPECT_EQ(Shown(map->labelTierToDecrease), "12");
  EXPECT_EQ(Shown(map->labelCurrentTier), tier + "13");

  // The steps lead to the last map of a lower tier and the first of a higher one.
  map->DecreaseTier();
  Settle();
  // The chain of steps in ascend levels is 12, 11, 6, 11, 12. Going down lands on map 6 and going
  // up on map 1, so stepping down and up again returns to the tier but not to the map.
  EXPECT_EQ(Ascend(), 11);
  EXPECT_EQ(map->currentArenaMap, 6);
  map->DecreaseTierX5();
  Settle();
  EXPECT_EQ(Ascend(), 6);
  EXPECT_EQ(map->currentArenaMap, 6);
  map->IncreaseTierX5();
  Settle();
  EXPECT_EQ(Ascend(), 11);
  EXPECT_EQ(map->currentArenaMap, 1);
  map->IncreaseTier();
  Settle();
  EXPECT_EQ(Ascend(), 12);
  EXPECT_EQ(map->currentArenaMap, 1);

  // The first hard tier: only the step up, once its levels are passed.
  shared->SetcurrentAscendLevel(15);
  // Ascend 15 holds levels 900 to 959. With the frontier still at 900 the next tier is closed, and
  // there is no hard tier below this one.
  map->ChangeMap(1);
  Settle();
  ASSERT_TRUE(map->isActiveHardMode);
  for (const auto* button : {&map->buttonTierDecrease, &map->buttonTierDecreaseX5, &map->buttonTierIncreaseX5,
                             &map->buttonTierIncrease})
    EXPECT_FALSE(Active(*button));
  EXPECT_FALSE(Active(map->containerCurrentTier));
  StoryManager::SetLastPassedLevelMain(960);
  // Changing the frontier does not redraw an open map, so the tier buttons are refreshed by hand.
  // 960 = 16 * 60 is the first level of the next tier, which opens the step up.
  map->SetupTiersInfo();
  EXPECT_TRUE(Active(map->buttonTierIncrease));
  // Hard tiers are numbered from 1 again: ascend 15 is shown as 1 and ascend 16 as 2.
  EXPECT_EQ(Shown(map->labelTierToIncrease), "2");
  map->IncreaseTier();
  Settle();
  EXPECT_EQ(Ascend(), 16);
  EXPECT_TRUE(Active(map->containerCurrentTier));
  EXPECT_EQ(Shown(map->labelCurrentTier), tier + "2");
  EXPECT_TRUE(Active(map->buttonTierDecrease));
  EXPECT_EQ(Shown(map->labelTierToDecrease), "1");
}

TEST_F(StoryMapScreen, TheModeToggleSwitchesBetweenTheLastNormalAndTheFirstHardTier) {
  const std::string hard = Map::HardColor + VARNPopupManager::Localized("ID_DIFFICULTY_LEVEL_HARD") + Map::ColorEnd;
  const std::string normal =
      Map::NormalColor + VARNPopupManager::Localized("ID_DIFFICULTY_LEVEL_MEDIUM") + Map::ColorEnd;
  // The limit is a remote parameter, so its value is checked first: the hint's "900" is this
  // number plus one, and the frontiers chosen below rely on it.
  ASSERT_EQ(PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL(), 899);

  // Hard mode still closed: the hint, and a toggle that does nothing.
  Open(500);
  EXPECT_TRUE(Active(map->containerDifficultyModeToggle));
  EXPECT_EQ(map->currentStoryModeDifficulty, StoryModeDifficulty::LockedHard);
  EXPECT_TRUE(map->labelTextHardModeInfo->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Active(map->buttonToggleDifficultyMode));
  EXPECT_EQ(Shown(map->labelTextHardModeInfo),
            VARNPopupManager::LocalizedFormat("ID_HARD_MODE_INFO", std::vector<std::string>{
                                                                       Map::HardColor, Map::ColorEnd,
                                                                       std::string(Map::HardColor) + "900" + Map::ColorEnd}));
  const int32_t shownMap = map->currentArenaMap, ascend = Ascend();
  // The handler is called directly although its button is hidden, so the refusal must come from
  // the handler as well.
  map->ToggleDifficultyMode();
  Settle();
  EXPECT_EQ(map->currentArenaMap, shownMap);
  EXPECT_EQ(Ascend(), ascend);
  Close();

  // Hard mode open, on the frontier's hard tier.
  Open(1000);
  // Frontier 1000 lies in ascend 16, levels 960 to 1019, the second hard tier.
  EXPECT_EQ(map->currentStoryModeDifficulty, StoryModeDifficulty::Hard);
  EXPECT_EQ(Shown(map->labelCurrentMode), hard);
  EXPECT_FALSE(map->labelTextHardModeInfo->GetGameObject()->ActiveSelf());
  map->ToggleDifficultyMode();
  Settle();
  // Ascend 14, levels 840 to 899, is the last normal tier, and map 6 its last map: the toggle
  // lands right below the hard levels.
  EXPECT_EQ(Ascend(), 14);
  EXPECT_EQ(map->currentArenaMap, 6);
  EXPECT_EQ(map->currentStoryModeDifficulty, StoryModeDifficulty::Normal);
  EXPECT_EQ(Shown(map->labelCurrentMode), normal);
  map->ToggleDifficultyMode();
  Settle();
  // Back to ascend 15 and map 1, not to ascend 16 where the map had opened: the toggle does not
  // remember the tier it left.
  EXPECT_EQ(Ascend(), 15);
  EXPECT_EQ(map->currentArenaMap, 1);
  EXPECT_EQ(map->currentStoryModeDifficulty, StoryModeDifficulty::Hard);

  // Taps wait while the back key is locked.
  Engine::LockToken hold = back->TakeLock("test: busy");
  // The token lives to the end of the test, so the back key is still locked during this tap and
  // the hard tier stays.
  map->ToggleDifficultyMode();
  Settle();
  EXPECT_EQ(Ascend(), 15);
}

TEST_F(StoryMapScreen, TheBigResetBoxShowsProgressOnHardMapsOnly) {
  const int32_t target = StoryManager::ResetValue(), start = StoryManager::ResetPoint();
  ASSERT_GT(target, start);
  Open(900);
  ASSERT_TRUE(map->isActiveHardMode);
  // The progress checks below need a reset that is not yet reached; at the target the box would
  // show its advance text instead.
  ASSERT_LT(900, target);
  EXPECT_TRUE(Active(map->containerStoryReset));
  // The bar fills from the reset point, not from level 0. With a start of 600 and a target of
  // 1100, say, level 900 would give 300 / 500 = 0.6.
  EXPECT_FLOAT_EQ(map->labelStoryLevelProgressBar->Value(),
                  static_cast<float>(900 - start) / static_cast<float>(target - start));
  EXPECT_EQ(Shown(map->labelStoryResetProgress), "900/" + std::to_string(target));
  EXPECT_FALSE(Active(map->containerAdvance));
  EXPECT_EQ(Shown(map->labelStoryLevel), "") << "no reset taken yet";

  // Two resets taken: the next one waits at its own target.
  StoryManager::SetStoryLevel(2);
  // Read again because the target depends on the number of resets taken, which has just changed.
  const int32_t next = StoryManager::ResetValue();
  StoryManager::SetLastPassedLevelMain(next);
  // The frontier is set to the target exactly, which already counts as reached: the bar is full
  // and the advance text replaces the numbers.
  map->SetupStoryResetProgress();
  EXPECT_FLOAT_EQ(map->labelStoryLevelProgressBar->Value(), 1);
  EXPECT_EQ(Shown(map->labelStoryResetProgress), VARNPopupManager::Localized("ID_ADVANCE"));
  EXPECT_TRUE(Active(map->containerAdvance));
  EXPECT_EQ(Shown(map->labelStoryLevel), "2");

  // A normal map hides it.
  map->GoToNormalMode();
  Settle();
  EXPECT_FALSE(map->isActiveHardMode);
  EXPECT_FALSE(Active(map->containerStoryReset));
  Close();
  // 898 = 14 * 60 + 58 is on the last normal map, so the box is hidden there just as after
  // switching to normal mode by hand.
  Open(898);
  EXPECT_FALSE(Active(map->containerStoryReset));
}

TEST_F(StoryMapScreen, TheSmallResetBoxShowsFromTheSecondTierBelowTheHardLevels) {
  Open(59);
  EXPECT_FALSE(Active(map->containerStorySmallReset)) << "still in the first tier";
  Close();

  // After a first small reset the next one waits further on.
  StoryManager::SetSmallStoryLevel(1);
  const int32_t target = StoryManager::SmallResetValue(), start = StoryManager::SmallResetPoint();
  // Guards the test's own numbers: with a target above 61, the level just below it is at least 61
  // and so past the first tier, where the box would be hidden for another reason.
  ASSERT_GT(target, 61);

  const int32_t below = target - 1;
  Open(below);
  EXPECT_TRUE(Active(map->containerStorySmallReset));
  EXPECT_EQ(Shown(map->labelSmallStoryResetProgress), std::to_string(below) + "/" + std::to_string(target));
  EXPECT_FLOAT_EQ(map->labelSmallStoryLevelProgressBar->Value(),
                  std::min(1.0f, static_cast<float>(below - start) / static_cast<float>(target - start)));
  EXPECT_FALSE(Active(map->containerSmallAdvance));
  EXPECT_EQ(Shown(map->labelSmallStoryLevel), "1");
  Close();

  // Five beyond the target: the bar stops at 1, while the text keeps the true count. For a target
  // of 100 it would end in "(105/100)".
  Open(target + 5);
  EXPECT_TRUE(Active(map->containerSmallAdvance));
  EXPECT_FLOAT_EQ(map->labelSmallStoryLevelProgressBar->Value(), 1) << "capped";
  EXPECT_EQ(Shown(map->labelSmallStoryResetProgress), VARNPopupManager::Localized("ID_ADVANCE") + " (" +
                                                          std::to_string(target + 5) + "/" + std::to_string(target) +
                                                          ")");
  Close();

  Open(950);
  EXPECT_FALSE(Active(map->containerStorySmallReset)) << "the reward level is past the hard threshold";
}

TEST_F(StoryMapScreen, TheMapChestCountsItsTiersStarsAndOpensWhenAllAreEarned) {
  // Map 2 of the second tier, passed: chest tier 1 + 6.
  Open(95);
  // Frontier 95 is on map 4 of the second tier, so map 2, with levels 70 to 79, lies wholly behind
  // it.
  map->ChangeMap(2);
  Settle();
  ASSERT_EQ(map->MapChestTier(), 7);
  EXPECT_TRUE(Active(map->containerMapChest));
  // Read from the saved state instead of assumed to be 0, so the label is checked against whatever
  // the set-up has stored.
  const int32_t stars = SharedManager::GetStarsCountOnTier(7);
  EXPECT_EQ(Shown(map->labelCollectedStars), std::to_string(stars) + "/30");
  // Stars are kept one number above the buttons' levels: buttons 70 to 79 go with stars 71 to 80.
  // Ten levels with three stars each make the 30 the chest asks for.
  for (int32_t level = 71; level <= 80; ++level) SharedManager::SetStarOnLevel(level, 3);
  map->SetupMapChest();
  EXPECT_EQ(Shown(map->labelCollectedStars), "30/30");
  EXPECT_TRUE(Active(map->spriteChestMapReadyToOpen));
  EXPECT_FALSE(Active(map->spriteChestMapUnavailable));
  EXPECT_FALSE(Active(map->spriteChestMapOpened));

  map->OpenMapChest();
  // The opened state is saved at once, while the opened picture waits for the popup to close.
  EXPECT_EQ(SharedManager::GetChestState(7), SharedManager::TierChestOpened);
  EXPECT_FALSE(Active(map->spriteChestMapOpened)) << "not before the chest's popup reports back";
  // The boss chest's popup, closed once it is up.
  VARNPopupManager* popups = VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  // The popup must be up and done with its entrance before it is closed below, and for some frames
  // there may be none at all.
  ASSERT_TRUE(host.RunUntil([&] {
    PopupController* shown = popups->GetCurrentPopup();
    return shown && shown->IsVisible() && !shown->IsWhileAnimation();
  }, 600)) << "the boss chest opens";
  EXPECT_FALSE(Active(map->spriteChestMapOpened));
  popups->GetCurrentPopup()->HideClickInstantForced();
  ASSERT_TRUE(host.RunUntil([this] { return Active(map->spriteChestMapOpened); }, 600));
  EXPECT_FALSE(Active(map->spriteChestMapReadyToOpen));
}

TEST_F(StoryMapScreen, ALockedMapHasNoChest) {
  Open(15);
  map->ChangeMapNext();
  Settle();
  map->ChangeMapNext();
  Settle();
  // Frontier 15 is on map 2, so two steps on lead to map 4, whose levels 30 to 39 are ahead of it.
  ASSERT_TRUE(Controller()->isMapLocked);
  EXPECT_FALSE(Active(map->containerMapChest));
  EXPECT_TRUE(Active(map->spriteMapLockedOverlay));
  EXPECT_TRUE(Active(map->labelLandIsLocked));
  map->ChangeMapPrevious();
  Settle();
  map->ChangeMapPrevious();
  Settle();
  // Back on the frontier's own map, the lock marks must go and the chest return, so neither may be
  // left over from the locked map.
  EXPECT_FALSE(Controller()->isMapLocked);
  EXPECT_FALSE(Active(map->spriteMapLockedOverlay));
  EXPECT_TRUE(Active(map->containerMapChest));
}

TEST_F(StoryMapScreen, TheCloseButtonAndTheBackKeyBothReturnToTheHub) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "close button");
    // Counted before opening, because the hub may have back actions of its own; the map must add
    // one and take away that same one.
    const size_t before = back->BackActions().size();
    Open(70);
    ASSERT_EQ(back->BackActions().size(), before + 1);
    if (byKey) {
      back->PerformBack();
    } else {
      map->buttonClose->SimulateClick();
    }
    // Read with no frame between, so the lock is taken in the closing call itself and a second
    // back press cannot get in while the map leaves.
    EXPECT_TRUE(back->isLocked()) << "held while the map goes";
    ASSERT_TRUE(host.RunUntil([this] { return !map->GetGameObject()->ActiveSelf(); }, 200));
    EXPECT_EQ(back->BackActions().size(), before) << "exactly the map's action is gone";
    EXPECT_FALSE(back->isLocked());
    // The hub's chest widget, where the hub has one, is back in its place.
    const auto* chests = UIChestProgressMini::Instance();
    const auto* hub = MainMenuTweens::Instance();
    // The widget and its place in the hub are optional here, so the check is skipped where one is
    // missing.
    if (chests && hub && chests->containerChestProgress) {
      EXPECT_EQ(chests->containerChestProgress->GetTransform()->Parent(), hub->containerChestsProgressParent.Get());
    }
  }
}

// The category the popup now shown was set up with; empty while none is.
template <class Popup>
std::string ShownCategory() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  PopupController* shown = popups ? popups->GetCurrentPopup() : nullptr;
  // Null when the popup in front is of another kind, which then reads as an empty category just
  // like no popup at all.
  const Popup* popup = shown ? shown->GetComponent<Popup>() : nullptr;
  return popup && shown->IsVisible() ? popup->category : std::string();
}

TEST_F(StoryMapScreen, TheRankingAndResetButtonsOpenTheirPopupsWithTheirCategories) {
  // One row per button: the handler to call, whether the frontier has reached the reset target,
  // which kind of popup to expect, and the category it must carry.
  struct Case {
    const char* name;
    void (Map::*tap)();
    bool reached;
    bool ranking;
    const char* category;
  };
  const Case cases[] = {
      {"ranking", &Map::RankingButton, false, true, "story:lvl"},
      {"advance, reached", &Map::AdvanceButton, true, false, "reset"},
      {"advance, not reached", &Map::AdvanceButton, false, false, "info"},
      {"reset info", &Map::ResetInfoButton, true, false, "info"},
      {"small advance, reached", &Map::SmallAdvanceButton, true, false, "small_reset"},
      {"small advance, not reached", &Map::SmallAdvanceButton, false, false, "small_info"},
      {"small reset info", &Map::SmallResetInfoButton, true, false, "small_info"},
  };
  // Past the hard levels the opening would announce hard mode over them.
  VARNSaveLoadManager::Instance().SetBoolFromCore("prestige_levels", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The category's prefix also tells which reset the row is about, and so which target the
    // frontier is measured against.
    const bool small = std::string(c.category).starts_with("small");
    const int32_t target = small ? StoryManager::SmallResetValue() : StoryManager::ResetValue();
    // One level decides it: at the target the advance button opens "reset", one below it "info".
    // The two info buttons give the info category even when the target is reached.
    Open(c.reached ? target : target - 1);
    (map->*c.tap)();
    ASSERT_TRUE(host.RunUntil([&] {
      return (c.ranking ? ShownCategory<SurvivalRankingPopupController>() : ShownCategory<StoryResetPopupController>()) ==
             c.category;
    }, 300));
    // The next steps close the popup and then the map, so the entrance must have handed the lock
    // back first.
    ASSERT_TRUE(host.RunUntil([this] { return !back->isLocked(); }, 300)) << "the popup's entrance gives the key back";
    VARNPopupManager::Instance()->GetCurrentPopup()->HideClickInstantForced();
    ASSERT_TRUE(host.RunUntil([] { return !VARNPopupManager::Instance()->GetCurrentPopup(); }, 300));
    // Input is switched on by hand after the forced hide, so the map can be closed and the next
    // row starts from the same state.
    SharedManager::EnableUiInput();
    Close();
  }
}

TEST_F(StoryMapScreen, TheResetInfoReportsTheMasterLevelAndRetriesAFailureOnce) {
  Open(900);
  StoryManager::SetStoryLevel(3);
  // Made after the map has opened, so what it holds comes from the tap below. The test then
  // answers each request itself.
  Testing::HeldServerRequests held;
  // A fresh query on each use, since a retry adds a request to the list.
  auto reports = [&] { return held.Of("ReportHighscore"); };
  map->ResetInfoButton();
  // No frame is stepped after the tap, so the report goes out within it; its score is the story
  // level set above, 3.
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(held.Field(*reports()[0], "C"), RequestManager::MasterLevelCategory);
  EXPECT_EQ(held.Field(*reports()[0], "S"), "3");
  reports()[0]->Fail(OPLUX::ErrorType::Timeout, "offline");
  host.StepSeconds(2.5);
  EXPECT_EQ(reports().size(), 1u) << "not before 3 s";
  // 2.5 s and 1 s make 3.5 s, just past the 3 s wait before the retry.
  host.StepSeconds(1);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(held.Field(*reports()[1], "S"), "3");
  reports()[1]->Fail(OPLUX::ErrorType::Timeout, "offline");
  // Longer than the 3 s wait, so another retry would have shown up by now.
  host.StepSeconds(5);
  EXPECT_EQ(reports().size(), 2u) << "a second failure is not retried";
}

TEST_F(StoryMapScreen, TheHubsStoryButtonOpensTheMap) {
  StoryManager::SetLastPassedLevelMain(12);
  // Goes through the hub's real button, found by its path, instead of the fixture's Open, so the
  // wiring from the hub to the map is tested too.
  Engine::GameObject* button = Engine::GameObject::Find("Hub/MainMenu/BottomButtonsAnchor/PlayableButtons/ArenaBattle/Button");
  ASSERT_NE(button, nullptr);
  button->GetComponent<Engine::UIItem>()->SimulateClick();
  ASSERT_TRUE(host.RunUntil([this] { return map->GetGameObject()->ActiveSelf() && !map->isTweening; }, 200));
  // Frontier 12 belongs to map 2, levels 10 to 19, so the button must have passed through the same
  // choice of map.
  EXPECT_EQ(map->currentArenaMap, 2);
  ASSERT_TRUE(host.RunUntil([this] { return !back->isLocked(); }, 200)) << "the hub's lock goes back";
}

// Drawing goes by depth: every hub picture and text the backdrop lies over,
// padlocks and tutorial pointers included, must stand behind it. The top
// bar keeps its strip above the backdrop.
TEST_F(StoryMapScreen, TheBackdropHidesEveryHubPartUnderIt) {
  Open(12);
  Engine::GameObject* hub = Engine::GameObject::Find("Hub");
  const Engine::GameObject* backdrop = Engine::GameObject::Find("Hub/ArenaMap/Backdrop");
  const Engine::GameObject* bar = Engine::GameObject::Find("Hub/TopHUD");
  ASSERT_TRUE(hub && backdrop && bar);
  // A greater z is farther from the viewer, so parts under the backdrop need a z above this one.
  const float front = backdrop->GetTransform()->Position().z;
  // Builds the full path from the part up to its root, such as "Hub/MainMenu/Button", so a failure
  // names the part to move.
  auto path = [](const Engine::Transform* t) {
    std::string p = t->GetGameObject()->Name();
    for (t = t->Parent(); t; t = t->Parent()) p = t->GetGameObject()->Name() + "/" + p;
    return p;
  };
  int checked = 0;
  // Generic, so sprites and texts go through the same test although they are different types.
  auto check = [&](const auto* part) {
    const Engine::Transform* at = part->GetTransform();
    // Disabled parts do not draw, the map's own parts belong in front, and the top bar keeps its
    // strip; these are left out of the count as well.
    if (!part->Enabled() || at->IsChildOf(map->GetTransform()) || at->IsChildOf(bar->GetTransform())) return;
    ++checked;
    // Equal depth fails too, since the order of drawing would then not be settled by depth.
    EXPECT_GT(at->Position().z, front) << path(at) << " draws over the story map";
  };
  for (const auto* sprite : hub->GetComponentsInChildren<Engine::Sprite>()) check(sprite);
  for (const auto* text : hub->GetComponentsInChildren<Engine::TextMesh>()) check(text);
  // Keeps the test from passing with hardly anything examined, for instance if the hub's parts
  // were no longer found.
  EXPECT_GT(checked, 20) << "the hub's buttons are under the map";
}

}  // namespace
