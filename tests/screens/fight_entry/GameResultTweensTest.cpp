// The fight result screen's entry: which banner each origin shows and where it
// ends, the story stars, the raid's figures, the skip to the fast form and
// the actions after the entry, and the clean-up when the screen hides.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/types/EnumChestType.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/screens/fight_entry/GameResultFixture.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using Result = GameResultPopupController;
using Tweens = GameResultPopupTweens;
using Location = EnumGameResultLocation;
using Direction = ScreenTweens::EnumTweenDirection;
using Action = Engine::Delegate<void()>;

class GameResultTweens : public GameResultTests::GameResultFixture {
 protected:
  void SetUp() override {
    GameResultFixture::SetUp();
    if (HasFatalFailure()) return;
    // Past the first fights: each origin keeps its own banner row.
    tutorial->SetTutorialEntryStep(EnumTutorialEntryStep::Finished, false);
    tutorial->SetTutorialQuickFightStep(EnumTutorialQuickFightStep::Finished);
    SharedManager::SetchestFromSurvival(static_cast<int32_t>(EnumChestType::Count));
    // A new best story level, so that the story win pays its icons.
    shared->SetCurrentArenaLevel(23);
    StoryManager::SetLastPassedLevelMain(23);
    Testing::SetRewardLevel(23);
    shared->SetjustWinBestArena(true);
  }

  // The result as the fight manager opens it: set up, presented, its entry started.
  Result* Open(Location where, GameType type, bool won) {
    CurrentFight::CurrentGameType = type;
    popups->ShowGameResultsPopup(where, won, false);
    Settle();
    PopupController* front = Front();
    Result* result = front ? front->GetComponent<Result>() : nullptr;
    return result;
  }
  static Tweens* Of(Result* result) { return result ? result->tweensController.Get() : nullptr; }
  bool EntryRuns() const { return Engine::Tweens::IsTweening(Tweens::kInPopupId); }
  void RunEntryOut() { ASSERT_TRUE(host.RunUntil([&] { return !EntryRuns(); }, 400)); }
  void Close(Result* result) {
    if (result) Engine::Object::Destroy(result->GetGameObject());
    host.Step();
    back->ForceUnlock();
    Settle();
  }
  static bool Shown(const Engine::Handle<Engine::Transform>& t) { return t && t->GetGameObject()->ActiveSelf(); }
  static bool Shown(const Engine::Handle<Engine::UIItem>& b) { return b && b->GetGameObject()->ActiveSelf(); }
};

// ---- Entry -----------------------------------------------------------------------------------

TEST_F(GameResultTweens, EachOriginShowsItsBannerAndLeavesItWhereItBelongs) {
  const struct Case {
    const char* what;
    Location where;
    GameType type;
    bool won;
    bool victory;
    float y, scale;
  } cases[] = {
      {"a story win rises high", Location::ArenaBattle, GameType::ArenaBattle, true, true, 190, 1},
      {"a story defeat rises to 1.2", Location::ArenaBattle, GameType::ArenaBattle, false, false, 145, 1.2f},
      {"a lost world boss still shows the victory", Location::WorldBoss, GameType::WorldBoss, false, true, 145, 1},
      {"a won world boss", Location::WorldBoss, GameType::WorldBoss, true, true, 145, 1},
      {"a quick-match defeat stays large mid-screen", Location::QuickMatch, GameType::QuickMatch, false, false, 30,
       1.5f},
      {"a raid defeat rises to 1", Location::RaidBoss, GameType::RaidBoss, false, false, 145, 1},
      {"a survival defeat stays large mid-screen", Location::SurvivalTower, GameType::SurvivalTower, false, false,
       30, 1.5f},
  };
  for (const bool skip : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (skip ? ", skipped" : ""));
      Result* result = Open(c.where, c.type, c.won);
      Tweens* tweens = Of(result);
      ASSERT_NE(tweens, nullptr);
      ASSERT_TRUE(EntryRuns());
      if (skip) {
        StepSeconds(0.3);
        PressBack();
        EXPECT_TRUE(tweens->popupEntrySkipped);
      }
      RunEntryOut();
      EXPECT_EQ(Shown(tweens->containerResultVictory), c.victory);
      EXPECT_EQ(Shown(tweens->containerResultDefeat), !c.victory);
      EXPECT_FLOAT_EQ(tweens->ePosContainerResult, c.won && c.type == GameType::ArenaBattle ? 190.0f : 145.0f);
      EXPECT_NEAR(tweens->containerResult->LocalPosition().y, c.y, 1e-3);
      EXPECT_NEAR(tweens->containerResult->LocalScale().x, c.scale, 1e-4);
      Close(result);
    }
  }
}

TEST_F(GameResultTweens, AStoryVictoryLightsTheFirstStarAlwaysAndTheOthersAsAchieved) {
  const struct Case {
    int32_t achieved;
    bool lit[3];
  } cases[] = {{0, {true, false, false}}, {1, {true, false, false}}, {2, {true, true, false}},
               {3, {true, true, true}}};
  for (const bool skip : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.achieved) + (skip ? " stars, skipped" : " stars"));
      fight->justAchivedStars = c.achieved;
      Tweens* tweens = Of(Open(Location::ArenaBattle, GameType::ArenaBattle, true));
      ASSERT_NE(tweens, nullptr);
      if (skip) tweens->SkipInPopup();
      RunEntryOut();
      EXPECT_TRUE(Shown(tweens->containerStars));
      for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FLOAT_EQ(tweens->spriteStarsEmpty[i]->GetTransform()->LocalScale().x, 1) << "every slot shows";
        EXPECT_FLOAT_EQ(tweens->spriteStarsFull[i]->Alpha(), c.lit[i] ? 1.0f : 0.0f);
      }
      Close(tweens->gameResultPopupController.Get());
    }
  }
  // Stars belong to the story: a quick-match win leaves them hidden.
  Tweens* quick = Of(Open(Location::QuickMatch, GameType::QuickMatch, true));
  ASSERT_NE(quick, nullptr);
  RunEntryOut();
  EXPECT_FALSE(Shown(quick->containerStars));
}

TEST_F(GameResultTweens, TheRaidPanelWritesTheBossHealthWithTwoDecimals) {
  const struct Case {
    float hpLeft;
    const char* text;
  } cases[] = {{45.678f, "45.68%"}, {100, "100.00%"}, {0, "0.00%"}, {7.5f, "7.50%"}};
  Result* result = Open(Location::RaidBoss, GameType::RaidBoss, true);
  Tweens* tweens = Of(result);
  ASSERT_NE(tweens, nullptr);
  ASSERT_TRUE(tweens->labelHpLeft && tweens->labelDmgDone);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    result->bossHpLeft = c.hpLeft;
    tweens->InPopup({}, false);
    EXPECT_EQ(tweens->labelHpLeft->labelController.nonLocalizedText, c.text);
    EXPECT_EQ(tweens->labelDmgDone->labelController.nonLocalizedText, "0%");
  }
  // The entries above ran without the controller's callback, so the
  // entrance's back-key level is still held: the screen goes with it.
  Close(result);
}

// ---- Skip and end ---------------------------------------------------------------------------

TEST_F(GameResultTweens, ASkipReplacesTheEntryByItsFastFormAndTheEndRunsOnce) {
  Tweens* tweens = Of(Open(Location::ArenaBattle, GameType::ArenaBattle, true));
  ASSERT_NE(tweens, nullptr);
  RunEntryOut();  // the framework's own entry, with the controller's callback

  int ended = 0;
  tweens->popupEntrySkipped = false;
  tweens->InPopup(Action([&] { ++ended; }), false);
  StepSeconds(0.5);
  ASSERT_TRUE(Shown(tweens->buttonSkipEntryAnimation));
  tweens->buttonSkipEntryAnimation->SimulateClick();
  EXPECT_TRUE(tweens->popupEntrySkipped);
  EXPECT_FALSE(Shown(tweens->buttonSkipEntryAnimation));
  EXPECT_EQ(ended, 0) << "the killed entry does not complete";
  ASSERT_TRUE(EntryRuns()) << "the fast form runs";
  // A second skip (the key after the button) changes nothing.
  tweens->SkipInPopup();
  StepSeconds(0.2);
  EXPECT_FALSE(Shown(tweens->buttonSkipEntryAnimation)) << "hidden for good";
  RunEntryOut();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Shown(tweens->buttonSkipEntryAnimation));
  // Skipping once the entry is over neither rebuilds it nor ends it again.
  tweens->SkipInPopup();
  EXPECT_FALSE(EntryRuns());
  StepSeconds(3);
  EXPECT_EQ(ended, 1);

  // Left alone, the normal entry ends once too, with the skip button gone.
  Tweens* again = Of(Open(Location::ArenaBattle, GameType::ArenaBattle, true));
  ASSERT_NE(again, nullptr);
  RunEntryOut();
  int endedAgain = 0;
  again->InPopup(Action([&] { ++endedAgain; }), false);
  RunEntryOut();
  StepSeconds(1);
  EXPECT_EQ(endedAgain, 1);
  EXPECT_FALSE(Shown(again->buttonSkipEntryAnimation));
}

TEST_F(GameResultTweens, TheBackKeySkipsTheEntryThenTheEntranceLevelGoesBackOnce) {
  back->ForceUnlock();
  Tweens* tweens = Of(Open(Location::QuickMatch, GameType::QuickMatch, true));
  ASSERT_NE(tweens, nullptr);
  ASSERT_TRUE(EntryRuns());
  const int32_t held = back->LockCounter();
  ASSERT_GE(held, 1) << "the entrance holds the key";
  PressBack();
  EXPECT_TRUE(tweens->popupEntrySkipped) << "the key skips instead of leaving";
  EXPECT_EQ(back->LockCounter(), held) << "the fast form still holds it";
  RunEntryOut();
  EXPECT_EQ(back->LockCounter(), held - 1);
  EXPECT_FALSE(back->forcedAction) << "from now on the key leaves the screen";
  StepSeconds(2);
  EXPECT_EQ(back->LockCounter(), held - 1);
  ASSERT_EQ(back->LockCounter(), 0) << "nothing else holds the key here";
  PressBack();
  StepSeconds(1);
  EXPECT_TRUE(log.Contains("Result: leaving to Main_Scene"));
}

TEST_F(GameResultTweens, AScreenDestroyedMidEntryLeavesNothingRunningAndTheBackKeyFree) {
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "during the fast form" : "during the normal entry");
    Result* result = Open(Location::ArenaBattle, GameType::ArenaBattle, true);
    Tweens* tweens = Of(result);
    ASSERT_NE(tweens, nullptr);
    int ended = 0;
    tweens->InPopup(Action([&] { ++ended; }), false);
    StepSeconds(0.3);
    if (skipped) tweens->SkipInPopup();
    ASSERT_TRUE(EntryRuns());
    Engine::Object::Destroy(result->GetGameObject());
    host.Step();
    EXPECT_FALSE(EntryRuns());
    EXPECT_FALSE(back->forcedAction) << "the key would go to a screen that is gone";
    // The whooshes and the banner's delayed steps were scheduled by the screen.
    StepSeconds(5);
    EXPECT_EQ(ended, 0);
    back->ForceUnlock();
    Settle();
  }
}

TEST_F(GameResultTweens, TheBannerDetailsStartOncePerScreen) {
  Tweens* tweens = Of(Open(Location::ArenaBattle, GameType::ArenaBattle, true));
  ASSERT_NE(tweens, nullptr);
  // The normal entry reaches its details, then the skip's fast form appends them again.
  ASSERT_TRUE(host.RunUntil([&] { return tweens->bannerDetailsAnimationPlayed; }, 200));
  tweens->SkipInPopup();
  RunEntryOut();
  // The small rays turn once in 10 s; started twice, they would turn twice as fast.
  Engine::Transform* rays = tweens->containerLightRaysSmall.Get();
  ASSERT_NE(rays, nullptr);
  const float before = rays->LocalEulerZ();
  StepSeconds(1);
  float turned = std::fmod(before - rays->LocalEulerZ() + 720.0f, 360.0f);
  EXPECT_NEAR(turned, 36, 3);
  // Still turning a good while later: the loop never ends.
  const float later = rays->LocalEulerZ();
  StepSeconds(10);
  turned = std::fmod(later - rays->LocalEulerZ() + 720.0f, 360.0f);
  EXPECT_NEAR(turned, 0, 3) << "a whole turn in 10 s";
  EXPECT_TRUE(Engine::Tweens::IsTweening(rays));
}

TEST_F(GameResultTweens, ASurvivalWinOpensItsChestAfterTheEntry) {
  for (const bool chest : {false, true}) {
    SCOPED_TRACE(chest ? "a chest won" : "no chest");
    SharedManager::SetchestFromSurvival(static_cast<int32_t>(chest ? EnumChestType::Regular : EnumChestType::Count));
    Result* result = Open(Location::SurvivalTower, GameType::SurvivalTower, true);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(FrontChest(), nullptr) << "not before the entry ends";
    RunEntryOut();
    host.Step(2);
    const bool queuedOrShown = FrontChest() != nullptr || !popups->Queue().empty() || popups->IsWhileShowing();
    EXPECT_EQ(queuedOrShown, chest);
    Close(result);
    Engine::Tweens::KillAll();
    for (PopupController* p = Front(); p; p = Front()) {
      Engine::Object::Destroy(p->GetGameObject());
      host.Step();
    }
  }
}

TEST_F(GameResultTweens, HidingAWonStoryResultPutsBackTheCurrencyIconsAndTheChestWidget) {
  const struct Case {
    const char* what;
    Location where;
    GameType type;
    bool won;
    bool iconsHidden;
    bool chestReturned;
  } cases[] = {
      {"a won story fight", Location::ArenaBattle, GameType::ArenaBattle, true, true, true},
      {"a lost story fight", Location::ArenaBattle, GameType::ArenaBattle, false, false, true},
      {"a won quick match", Location::QuickMatch, GameType::QuickMatch, true, true, false},
      {"a won raid", Location::RaidBoss, GameType::RaidBoss, true, false, false},
  };
  Engine::GameObject* widget = Engine::GameObject::Create("ChestProgressMini");
  auto* mini = widget->AddComponent<UIChestProgressMini>();
  Engine::GameObject* progress = Engine::GameObject::Create("Progress", widget->GetTransform());
  mini->containerChestProgress = progress;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result* result = Open(c.where, c.type, c.won);
    Tweens* tweens = Of(result);
    ASSERT_NE(tweens, nullptr);
    RunEntryOut();
    // The icon is borrowed by the screen while it shows; the widget sits in it.
    ItemIconCurrency* gold = pool->goldIcon2.Get();
    ASSERT_NE(gold, nullptr);
    gold->GetGameObject()->SetActive(true);
    progress->GetTransform()->SetParent(tweens->containerChestsProgressParent.Get());
    progress->SetActive(true);

    tweens->TweenPopup(Direction::Out);
    EXPECT_EQ(!gold->GetGameObject()->ActiveSelf(), c.iconsHidden);
    EXPECT_EQ(progress->GetTransform()->Parent() == widget->GetTransform(), c.chestReturned);
    if (c.chestReturned) {
      EXPECT_FALSE(progress->ActiveSelf()) << "stand-alone, hidden";
    }
    progress->GetTransform()->SetParent(widget->GetTransform());
    scenes->StopChangingScenes();
    Close(result);
  }
}

}  // namespace
}  // namespace Quenthal
