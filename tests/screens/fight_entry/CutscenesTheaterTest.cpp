// The cutscene theatre as the settings popup opens it: which replay buttons
// the save unlocks and how they look, and what a tap plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/TopHudContent.h"
#include "screens/fight_entry/CutscenesTheaterPopupController.h"
#include "screens/fight_entry/UICutsceneButton.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Theater = CutscenesTheaterPopupController;
using Type = Theater::CutsceneType;
using FightStep = EnumTutorialFightAndInventoryStep;

// Puts the save at a chosen point of the story, opens the cutscene theatre through the popup
// manager and checks its buttons and taps. Progress writes the tutorial step, the last passed
// level and these flags; Open then shows the theatre, whose buttons match the scene list by index.
// A tap is followed through the scene manager's static newScene and, once frames have run, its
// currentSceneName. The flags belong to the second to eighth cutscenes in order; the first has
// none and is open in every row of the unlock test.
constexpr const char* kFlags[] = {"CS_2", "CS_3", "CS_4", "CS_5", "CS_6", "CS_7", "CS_8"};

// Adds the story state, tutorial and top bar that a replay touches to the popup fixture. The core
// host is a member, so it is constructed before SetUp, which only has to ask whether the core
// started.
class CutscenesTheater : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    BuildTopHud(*Engine::GameObject::Create("Hub")->GetTransform());
    scenes = managersObject->GetComponent<VARNScenesManager>();
    // The managers object may carry a scene manager already, and then that one is used instead of
    // adding a second.
    if (!scenes) scenes = managersObject->AddComponent<VARNScenesManager>();
    // The tutorial's start, which loads its tracks, runs before a test sets them.
    host.Step();
  }
  void TearDown() override {
    // Teardown runs even when SetUp stopped at its assertion, so the handle can still be empty
    // here.
    if (scenes) scenes->StopChangingScenes();
    // Static, so a name left behind would reach the next test, and several tests expect it to be
    // empty before a tap.
    VARNScenesManager::newScene.clear();
    Engine::Tweens::KillAll();
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }

  // The save as a player at that point of the story has it.
  void Progress(FightStep fights, int32_t passed, const std::vector<const char*>& seen) {
    tutorial->currentTutorialFightAndInventoryStep = fights;
    StoryManager::SetLastPassedLevelMain(passed);
    // The rows of a test share one save. Without clearing the whole list first, a flag set for one
    // row would still count in the next.
    for (const char* flag : kFlags) VARNSaveLoadManager::Instance().SetBoolFromCore(flag, false);
    for (const char* flag : seen) VARNSaveLoadManager::Instance().SetBoolFromCore(flag, true);
  }
  // The theatre as the settings popup's button opens it, once it is in.
  Theater* Open() {
    // Gives null when another popup is in front, which callers assert on before touching a button.
    popups->ShowCutscenesTheaterPopup();
    Settle();
    PopupController* front = Front();
    return front && front->Type == EnumPopup::CutscenesTheater ? front->GetComponent<Theater>() : nullptr;
  }
  // Also false when there is no top bar at all, so a test that expects false after a tap has to
  // assert true before it.
  static bool HudElementsShown() {
    const TopHUDController* hud = TopHUDController::Instance();
    const TopHUDTweens* tweens = hud ? hud->tweensController.Get() : nullptr;
    return tweens && tweens->containerTopHudElements && tweens->containerTopHudElements->GetGameObject()->ActiveSelf();
  }

  // Takes the base fixture's host, which exists by then because bases are constructed before
  // members.
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  Testing::LogCapture log;
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  Engine::Handle<VARNScenesManager> scenes;
};

// The rows sit on both sides of the limits: level 9 leaves the third cutscene locked and 10 opens
// it, 59 leaves the eighth locked and 60 opens it. A flag opens its own cutscene alone: CS_5 at
// level 5 gives 11001000, with the third and fourth still locked.
TEST_F(CutscenesTheater, EachCutsceneOpensByItsOwnFlagOrTheStoryProgressAndShowsIt) {
  // One mark a button, in the theatre's order: 1 unlocked, 0 locked.
  const struct Case {
    const char* what;
    FightStep fights;
    int32_t passed;
    std::vector<const char*> seen;
    const char* unlocked;
  } cases[] = {
      {"a new player in the fight tutorial", FightStep::SecondFight, 0, {}, "10000000"},
      {"the tutorial's cutscene already seen", FightStep::ThirdFight, 0, {"CS_2"}, "11000000"},
      {"the tutorial finished, level 9 passed", FightStep::Finished, 9, {}, "11000000"},
      {"level 9 with the third cutscene seen", FightStep::Finished, 9, {"CS_3"}, "11100000"},
      {"level 10 passed", FightStep::Finished, 10, {}, "11100000"},
      {"the fifth seen, then a story reset lowered the level", FightStep::Finished, 5, {"CS_5"}, "11001000"},
      {"level 59 passed", FightStep::Finished, 59, {}, "11111110"},
      {"level 60 passed", FightStep::Finished, 60, {}, "11111111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progress(c.fights, c.passed, c.seen);
    Theater* theater = Open();
    ASSERT_NE(theater, nullptr);
    // One index runs over the scene list, the buttons and the marks, so a cutscene added to the
    // list needs a mark in each row too.
    for (size_t i = 0; i < Theater::CutsceneCount; ++i) {
      SCOPED_TRACE(Theater::Cutscenes[i].scene);
      const UICutsceneButton* button = theater->cutsceneButtons[i].Get();
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->spriteButtonBackground && button->spriteIcon && button->buttonPlay);
      const bool unlocked = c.unlocked[i] == '1';
      // Four signs have to agree with the mark: the button's own answer, its background, the
      // icon's colour and whether it takes taps.
      EXPECT_EQ(button->IsCutsceneAvailable(), unlocked);
      EXPECT_EQ(button->spriteButtonBackground->SpriteName(), unlocked ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
      EXPECT_FLOAT_EQ(button->spriteIcon->GrayscaleAmount(), unlocked ? 0.0f : 1.0f);
      EXPECT_EQ(button->buttonPlay->Enabled(), unlocked) << "a locked button takes no taps";
    }
    CloseFront();
  }
}

// One cutscene a test: a change that reaches a scene the process can build
// ends the test's scene, so two in one test would not start alike.
class CutsceneTap : public CutscenesTheater, public ::testing::WithParamInterface<size_t> {};

// Level 60 opens the eight buttons without a flag, so only the index differs between runs. The
// first two scenes must be reached under their own names; from index 2 on the change ends in
// Main_Scene.
TEST_P(CutsceneTap, PlaysItsSceneBuiltInOrFromTheStorysBundles) {
  const size_t i = GetParam();
  const std::string scene = Theater::Cutscenes[i].scene;
  Progress(FightStep::Finished, 60, {});
  Theater* theater = Open();
  ASSERT_NE(theater, nullptr);
  ASSERT_TRUE(HudElementsShown());
  // Emptied so that the wait below ends on the name this change writes, not on one that was there
  // before.
  scenes->currentSceneName.clear();
  theater->cutsceneButtons[i]->buttonPlay->SimulateClick();
  // No frame has run since the tap, so the new name and the hidden bar are its direct effect.
  EXPECT_EQ(VARNScenesManager::newScene, scene);
  EXPECT_FALSE(HudElementsShown()) << "the top bar's elements go before the cutscene";
  // Only the later cutscenes ask the content bundles; this run has none, so
  // their change ends in the hub.
  const bool fromBundle = i >= 2;
  // The change can end the scene that holds the manager, so the handle is tested on each poll
  // before the name is read.
  ASSERT_TRUE(host.RunUntil([&] { return scenes && !scenes->currentSceneName.empty(); }, 400));
  EXPECT_EQ(scenes->currentSceneName, fromBundle ? std::string("Main_Scene") : scene);
}

// Range leaves out its end, so the indices run from 0 to CutsceneCount - 1.
INSTANTIATE_TEST_SUITE_P(EachCutscene, CutsceneTap, ::testing::Range<size_t>(0, Theater::CutsceneCount),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // GoogleTest wants these names unique and made of letters, digits and
                           // underscores, a rule the scene names must therefore keep.
                           return std::string(Theater::Cutscenes[info.param].scene);
                         });

TEST_F(CutscenesTheater, ATypeOutsideTheListIsLockedAndPlaysNothing) {
  // With the seven flags and level 60 given, nothing but the type can lock the button.
  Progress(FightStep::Finished, 60, {"CS_2", "CS_3", "CS_4", "CS_5", "CS_6", "CS_7", "CS_8"});
  Theater* theater = Open();
  ASSERT_NE(theater, nullptr);
  UICutsceneButton* button = theater->cutsceneButtons[7].Get();
  ASSERT_NE(button, nullptr);
  // The valid types end at 7, so 8 is the first one past the list. SetupButton has to run again
  // because the button was set up as unlocked when the theatre opened.
  button->currentCutsceneType = static_cast<Type>(8);
  button->SetupButton();
  EXPECT_FALSE(button->IsCutsceneAvailable());
  EXPECT_EQ(button->spriteButtonBackground->SpriteName(), "buttonSlicedBigBW");
  EXPECT_FLOAT_EQ(button->spriteIcon->GrayscaleAmount(), 1.0f);
  EXPECT_FALSE(button->buttonPlay->Enabled());
  // Called directly because a disabled button takes no taps: playing has to refuse the type by
  // itself.
  button->PlayCutscene();
  EXPECT_TRUE(VARNScenesManager::newScene.empty());
  EXPECT_TRUE(HudElementsShown());
}

TEST_F(CutscenesTheater, AButtonPlaysOncePerTapWhileActiveHoweverOftenTheTheatreOpens) {
  Progress(FightStep::Finished, 0, {});
  // If one of these rounds left a tap handler behind, the single tap at the end would play more
  // than once.
  for (int opening = 0; opening < 2; ++opening) {
    ASSERT_NE(Open(), nullptr);
    CloseFront();
  }
  Theater* theater = Open();
  ASSERT_NE(theater, nullptr);
  UICutsceneButton* intro = theater->cutsceneButtons[0].Get();
  ASSERT_NE(intro, nullptr);
  Engine::UIItem* item = intro->buttonPlay.Get();
  // Disabling must take the handler off the item and enabling must put exactly one back. The log
  // count at the end tells one play from two; newScene cannot, as it holds the same name either
  // way.
  intro->SetEnabled(false);
  item->SimulateClick();
  EXPECT_TRUE(VARNScenesManager::newScene.empty()) << "an inactive button's tap is unbound";
  intro->SetEnabled(true);
  log.Clear();
  item->SimulateClick();
  EXPECT_EQ(VARNScenesManager::newScene, "Cutscene_Intro");
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Cutscenes theatre: playing Cutscene_Intro"), 1u);
}

TEST_F(CutscenesTheater, OnlyAReplayTheSceneChangeTakesMarksTheNextCutsceneAsOne) {
  Progress(FightStep::Finished, 0, {});
  Theater* theater = Open();
  ASSERT_NE(theater, nullptr);
  Engine::UIItem* intro = theater->cutsceneButtons[0]->buttonPlay.Get();
  ASSERT_NE(intro, nullptr);

  // A tap while another change runs is dropped by the scene manager: the
  // story's next cutscene must not take it for a replay.
  VARNScenesManager::IsWhileChangingScene = true;
  intro->SimulateClick();
  // Lowered by hand, since no real change is running that would do it; otherwise the next tap
  // would be dropped as well.
  VARNScenesManager::IsWhileChangingScene = false;
  EXPECT_TRUE(VARNScenesManager::newScene.empty());
  EXPECT_FALSE(CutSceneManager::PlayedFromTheater) << "a dropped replay left its mark";

  // A taken tap marks the replay before its scene is built, not at the tap.
  scenes->currentSceneName.clear();
  intro->SimulateClick();
  EXPECT_EQ(VARNScenesManager::newScene, "Cutscene_Intro");
  ASSERT_TRUE(host.RunUntil([&] { return scenes && !scenes->currentSceneName.empty(); }, 400));
  // The mark is read before TakeTheaterReplay is called, so this check does not depend on what
  // that call leaves behind.
  EXPECT_TRUE(CutSceneManager::PlayedFromTheater);
  EXPECT_TRUE(CutSceneManager::TakeTheaterReplay());
}

}  // namespace
}  // namespace Quenthal
