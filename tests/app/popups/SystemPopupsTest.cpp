/*
 * Exercises the system popups: options, information, confirmation, pause, debug menu, language,
 * theater and no-internet. Tests open them through the popup manager or the fight's pause button,
 * settle, then press a numbered button or the back key. Besides visibility they watch shared state
 * that outlives a popup: the time scale, the paused flag, the key's lock counter and the list of
 * back actions. Several tests also fix the depth at which a popup is placed, because a smaller z
 * puts it further in front. Since much of this state is static, it has to be reset between cases
 * and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/GameManager.h"
#include "core/Core.h"
#include "engine/core/Time.h"
#include "engine/core/RunWide.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/OptionsController.h"
#include "screens/hub/TopHUDController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/StandInRecorders.h"

namespace PopupTests {
namespace {

using Quenthal::GameManager;
using Quenthal::GameMode;

// Keeps counters for the two ways of leaving a paused fight, and the time scale seen at the moment
// of a restart.
class SystemPopupsTest : public PopupFixture {
 protected:
  void TearDown() override {
    // The settings popup reads the switches from the core it starts.
    Orvandel::Core::Reset();
    // Run-wide state goes after the core and before the base fixture is taken down, so that the
    // next test starts from defaults such as the time scale and game mode.
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
  // Pause with counting restart and exit actions.
  void Pause(bool useConfirmation = true, Action options = {}) {
    // The time scale is captured within the action, which shows whether time was already running
    // again when the restart was called.
    popups->ShowPause(Action([&] { ++restarts; timeScaleAtRestart = Engine::Time::TimeScale(); }),
                      Action([&] { ++exits; }), options, {}, {}, useConfirmation);
    Settle();
  }
  int restarts = 0, exits = 0;
  // A value no time scale takes in these tests, so a restart that never ran is not mistaken for
  // one at 0 or 2.
  float timeScaleAtRestart = -1;
};

// Runs each kind through both exits and demands the same end state: nothing visible, no back
// action, no lock, not paused. Confirmation appears twice because either of its buttons must close
// it.
TEST_F(SystemPopupsTest, EachKindClosesByButtonAndByBackKeyAndLeavesTheKeyUnlocked) {
  struct Case {
    const char* name;
    std::function<void()> open;
    // Index of the button that closes this kind; it is not used in the back key round.
    size_t closeButton;
  };
  const Case cases[] = {
      {"options", [&] { popups->ShowOptions(); }, 0},
      {"information", [&] { Info("info"); }, 0},
      {"confirmation cancel", [&] { popups->ShowConfirmationPopup("q", "b", {}, {}); }, 0},
      {"confirmation confirm", [&] { popups->ShowConfirmationPopup("q", "b", {}, {}); }, 1},
      {"pause resume", [&] { popups->ShowPause({}, {}); }, 0},
      {"debug", [&] { popups->ShowDebugMenu(); }, 0},
      {"language", [&] { popups->ShowLanguageSelectionPopup(); }, 0},
      {"theater", [&] { popups->ShowCutscenesTheaterPopup(); }, 0},
  };
  for (const Case& c : cases) {
    for (bool byButton : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byButton ? " by button" : " by back key"));
      c.open();
      Settle();
      ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
      EXPECT_EQ(back->LockCounter(), 0);
      if (byButton)
        Click(Front(), c.closeButton);
      else
        PressBack();
      Settle();
      EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
      EXPECT_TRUE(back->BackActions().empty());
      EXPECT_EQ(back->LockCounter(), 0);
      EXPECT_FALSE(popups->IsPaused);
      // Destruction is checked a frame after hiding, since a hidden popup may still exist until
      // then.
      Step();
      EXPECT_EQ(Children(), 0) << "a closed popup goes, so none piles up";
      // Pause stops time, so the scale is put back to 1 before the next kind opens.
      Engine::Time::SetTimeScale(1);
    }
  }
}

// Covers the texts and actions of the two generic kinds. Button 0 of a confirmation cancels and
// button 1 confirms, and each run must call just the matching action, which leaves both counters
// at one.
TEST_F(SystemPopupsTest, GenericPopupsShowTheirTextsAndRunTheirActions) {
  int ok = 0, cancel = 0, confirm = 0;
  popups->ShowInformationPopup("Title", "Body", "Got it", Action([&] { ++ok; }));
  Settle();
  EXPECT_EQ(FrontTitle(), "Title");
  EXPECT_EQ(Front()->Body->TextMesh()->Text(), "Body");
  EXPECT_EQ(Front()->AdditionalLabel->TextMesh()->Text(), "Got it");
  Click(Front(), 0);
  Settle();
  EXPECT_EQ(ok, 1);

  for (bool confirming : {false, true}) {
    popups->ShowConfirmationPopup("Sure?", "Really", Action([&] { ++cancel; }), Action([&] { ++confirm; }));
    Settle();
    Click(Front(), confirming ? 1 : 0);
    Settle();
  }
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(confirm, 1);

  // Two confirmations both show, the second in front.
  popups->ShowConfirmationPopup("one", "", {}, {});
  popups->ShowConfirmationPopup("two", "", {}, {});
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 2);
  EXPECT_EQ(FrontTitle(), "two");
  // Each popup in the stack is placed 5 nearer than the one behind it, so the second stands at -5.
  EXPECT_EQ(Front()->GetTransform()->LocalPosition().z, -5);
}

// Here the last argument turns overlay clicks off, and the overlay must then carry no clickable
// item at all rather than one that ignores the tap.
TEST_F(SystemPopupsTest, AConfirmationWithoutOverlayClickIgnoresOverlayTaps) {
  popups->ShowConfirmationPopup("q", "b", {}, {}, {}, {}, "", false, false);
  Settle();
  EXPECT_EQ(Front()->Overlay->GetGameObject()->GetComponent<Engine::UIItem>(), nullptr);
}

TEST_F(SystemPopupsTest, OptionsSetsUpEachNewInstanceOnce) {
  // What the set-up fills in is checked with the real popup in the hub's
  // settings tests; here, that the opener makes the popup and keeps it.
  popups->ShowOptions();
  Settle();
  auto* options = Front()->GetGameObject()->GetComponent<Quenthal::OptionsController>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(Quenthal::OptionsController::Instance(), options);
  // The manager keeps a reference to the same popup that is in front, not to a second instance.
  EXPECT_EQ(popups->Options.Get(), Front());
}

// Starts from values that differ from the expected ones: a default scale of 2 tells a resume to
// the default from a resume to plain 1, and the fixed step of 0.05 must be replaced by 0.02.
TEST_F(SystemPopupsTest, PauseStopsTimeAndBackResumesToTheDefaultTimeScale) {
  Quenthal::VARNConstants::VARNDefaultTimeScale = 2;
  Engine::Time::SetFixedDeltaTime(0.05f);
  Pause();
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  EXPECT_TRUE(popups->IsPaused);
  PressBack();
  Settle();
  EXPECT_EQ(Engine::Time::TimeScale(), 2);
  EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
  EXPECT_FALSE(popups->IsPaused);
}

// A real-time fight cannot be stopped for one player, so the pause popup raises the flag but
// leaves the scale at 1.
TEST_F(SystemPopupsTest, PauseInARealTimeFightKeepsTheTimeScale) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  Pause();
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_TRUE(popups->IsPaused);
}

// Button 1 is restart and button 3 is exit. Each is first declined, then confirmed, on the same
// pause popup, so declining must leave it fully usable.
TEST_F(SystemPopupsTest, RestartAndExitAskFirstAndLeaveOnlyWhenConfirmed) {
  for (size_t button : {size_t{1}, size_t{3}}) {
    SCOPED_TRACE(button == 1 ? "restart" : "exit");
    // Both counters start from zero again, so the sum below shows that declining ran neither
    // action.
    restarts = exits = 0;
    Quenthal::VARNConstants::VARNDefaultTimeScale = 2;
    Pause();
    PopupController* pause = Front();
    // The confirmation opens on top of the pause, giving two visible popups, and its title tells
    // which of the two questions is asked.
    Click(pause, button);
    Settle();
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 2);
    EXPECT_EQ(Front()->Type, EnumPopup::Confirmation);
    EXPECT_EQ(FrontTitle(), Upper(button == 1 ? "ID_RESTART" : "ID_EXIT"));

    // Declined: the pause stays, time stays stopped.
    Click(Front(), 0);
    Settle();
    EXPECT_EQ(Front(), pause);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(restarts + exits, 0);

    // Confirmed: the pause hides, time comes back, then the fight is left.
    Click(pause, button);
    Settle();
    Click(Front(), 1);
    Settle();
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
    EXPECT_EQ(button == 1 ? restarts : exits, 1);
    if (button == 1) {
      // Time had to be running at the default scale before the action was called; with the pause
      // still in force this would be 0.
      EXPECT_EQ(timeScaleAtRestart, 2);
    }
    EXPECT_FALSE(popups->IsPaused);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

// With confirmation off the same button skips the question: a single click restarts and closes the
// pause.
TEST_F(SystemPopupsTest, PauseWithoutConfirmationLeavesAtOnce) {
  Pause(false);
  Click(Front(), 1);
  Settle();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
}

// Without an action from the caller, button 2 stacks the options popup over the pause. With one,
// that action runs instead and the pause remains the only popup.
TEST_F(SystemPopupsTest, PauseOptionsOpensOptionsInFrontUnlessTheCallerGaveAnAction) {
  Pause();
  Click(Front(), 2);
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 2);
  EXPECT_EQ(Front()->Type, EnumPopup::Options);
  // The first press closes the options in front, the second the pause behind them.
  PressBack();
  PressBack();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 0);

  int options = 0;
  Pause(true, Action([&] { ++options; }));
  Click(Front(), 2);
  Settle();
  EXPECT_EQ(options, 1);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
}

// Forced information is placed by rule instead of by stack order alone. Over two open popups its
// place would be -10, and a further 150 brings it to -160; in the splash scene it is put at -275.
TEST_F(SystemPopupsTest, ForcedInformationPlacement) {
  popups->ShowLanguageSelectionPopup();
  popups->ShowCutscenesTheaterPopup();
  Settle();
  Info("forced", {}, {}, {}, true);
  Settle();
  EXPECT_EQ(Front()->GetTransform()->LocalPosition().z, -10 - 150);
  PressBack();
  Settle();

  EnterScene("SplashScene");
  Info("splash", {}, {}, {}, true);
  Settle();
  EXPECT_EQ(Front()->GetTransform()->LocalPosition().z, -275);
}

// This popup holds the key for its whole life, not just for its entrance. A back press therefore
// changes nothing, and the lock is released only after the button has hidden it.
TEST_F(SystemPopupsTest, NoInternetKeepsTheKeyOffUntilItHasHidden) {
  popups->ShowNoInternetInformationPopup({}, {});
  Settle();
  EXPECT_EQ(back->LockCounter(), 1);
  PressBack();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  Click(Front(), 0);
  // The click has started the hide but no frame has run yet, so the lock must still be there.
  EXPECT_EQ(back->LockCounter(), 1);
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->BackActions().empty());
}

TEST_F(SystemPopupsTest, NoInternetSitsInFrontOfTheTopBarAndIsNotQueuedTwice) {
  auto* menu = Engine::GameObject::Create("Menu")->AddComponent<Quenthal::MenuManager>();
  Engine::GameObject* bar = Engine::GameObject::Create("TopHUD");
  // The bar lies at -40 and the popup is expected at -60, so it is placed 20 in front of the bar
  // and not at its usual depth.
  bar->GetTransform()->SetPosition({0, 300, -40});
  menu->TopHUD = bar->AddComponent<Quenthal::TopHUDController>();

  // Counts the first request's hide action. The repeated requests are dropped, both while the
  // first is queued and while it is showing.
  int hidden = 0;
  popups->ShowNoInternetInformationPopup({}, Action([&] { ++hidden; }));
  popups->ShowNoInternetInformationPopup({}, {});
  EXPECT_EQ(popups->Queue().size(), 1u);
  Settle();
  EXPECT_FLOAT_EQ(Front()->GetTransform()->Position().z, -60);
  EXPECT_EQ(FrontTitle(), VARNPopupManager::Localized("ID_MULTIPLAYER_ERROR_TITLE"));
  popups->ShowNoInternetInformationPopup({}, {});
  EXPECT_TRUE(popups->Queue().empty());
  Click(Front(), 0);
  Settle();
  EXPECT_EQ(hidden, 1);
}

// The check for duplicates is made per kind: language passes although theater is waiting, but a
// second theater request is refused while the first is open.
TEST_F(SystemPopupsTest, ALanguageRequestQueuesBesideATheaterRequestASecondTheaterIsDropped) {
  popups->ShowCutscenesTheaterPopup();
  popups->ShowLanguageSelectionPopup();
  EXPECT_EQ(popups->Queue().size(), 2u);
  Settle();
  popups->ShowCutscenesTheaterPopup();
  EXPECT_TRUE(popups->Queue().empty());
}

// Goes through the conditions under which the fight's pause button must do nothing: an early
// tutorial fight, a visible mentor, a fight not started or already finished, and a pause already
// in force.
TEST_F(SystemPopupsTest, ClickPauseGuards) {
  EnterScene("FightScene");
  auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<Quenthal::Testing::RecordingGameManager>();
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Quenthal::TutorialManager>();
  auto* mentor = Engine::GameObject::Create("Mentor")->AddComponent<Quenthal::MentorController>();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool pauses;
  };
  const Case cases[] = {
      {"tutorial's first fight", [&] {
         tutorial->currentTutorialNewCharacters = Quenthal::EnumTutorialNewCharacters::FirstCharacterChose;
       }, false},
      {"mentor up", [&] { mentor->currentMentorState = Quenthal::EnumMentorState::Visible; }, false},
      {"not started", [&] { fight->isGameStarted = false; }, false},
      {"finished", [&] { fight->IsGameFinished = true; }, false},
      {"real-time, not started", [&] {
         // The exception to the start rule: in real-time mode the popup opens even though the
         // fight has not started.
         fight->isGameStarted = false;
         GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
       }, true},
      {"running", [] {}, true},
      {"already paused", [&] { popups->IsPaused = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins from a running single-player fight with tutorial and mentor out of the
    // way, and then changes just what it is about. Arranging before this reset would be undone by
    // it.
    fight->isGameStarted = true;
    fight->IsGameFinished = false;
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    tutorial->currentTutorialNewCharacters = Quenthal::EnumTutorialNewCharacters::Finished;
    mentor->currentMentorState = Quenthal::EnumMentorState::Hidden;
    c.arrange();
    fight->ClickPause();
    Settle();
    EXPECT_EQ(popups->NumberOfVisiblePopups(), c.pauses ? 1 : 0);
    if (c.pauses) {
      // The pause's restart and exit are the fight's.
      Click(Front(), 1);
      Settle();
      Click(Front(), 1);
      Settle();
      EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    }
    // Clears the flag that the last case sets by hand, and the next line restores time in case a
    // pause stopped it.
    popups->IsPaused = false;
    Engine::Time::SetTimeScale(1);
  }
  // Two of the seven cases pause, the real-time one and the running one, and each of them restarts
  // once.
  EXPECT_EQ(fight->restarts, 2);
}

}  // namespace
}  // namespace PopupTests
