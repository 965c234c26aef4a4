/*
 * Drives the back key through the popup fixture and checks who gets a press: a forced action, the
 * mentor, the top of the back stack, or a fallback for the scene. The lock count and the action
 * stack live on `back` and the open popups on `popups`, so a typical test presses, lets the
 * animations settle and then reads both. Tests that care about an entrance or exit still running
 * leave out the settling on purpose. The last test stands apart: it starts the shipped core and
 * checks the texts the quit question and its neighbours use.
 */
#include <gtest/gtest.h>

#include "combat/fight/GameManager.h"
#include "core/utility/TextUtility.h"
#include "engine/ui/Sprite.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StandInRecorders.h"

namespace PopupTests {
namespace {

using Quenthal::EnumMentorState;
using Quenthal::GameManager;
using Quenthal::MentorController;

class BackButtonTest : public PopupFixture {
 protected:
  Quenthal::Testing::RecordingMentor* AddMentor() {
    return Engine::GameObject::Create("Mentor")->AddComponent<Quenthal::Testing::RecordingMentor>();
  }
  // The flags and the pause button are assigned after the step, because the start that runs in it
  // would wipe them. The parameter decides whether the pause button object is active, which the
  // pausing rule depends on.
  GameManager* AddFight(bool pauseButtonActive) {
    auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Its first frame, whose start resets the fight's flags.
    Step();
    Engine::GameObject* button = Engine::GameObject::Create("PauseButton");
    button->SetActive(pauseButtonActive);
    fight->PauseButton = button;
    fight->isGameStarted = true;
    return fight;
  }
};

TEST_F(BackButtonTest, LockCounterAndForcedAction) {
  // Locks are counted, not a switch: after two locks and one unlock the key is still locked. The
  // third unlock must leave the count at 0 rather than at -1, or the next lock would have no
  // effect.
  back->Lock();
  back->Lock();
  back->Unlock();
  EXPECT_TRUE(back->isLocked());
  back->Unlock();
  back->Unlock();  // harmless at 0
  EXPECT_EQ(back->LockCounter(), 0);

  int forced = 0, stacked = 0;
  back->AddBackAction(Action([&] { ++stacked; }));
  // The lock stays held through both presses. The first one runs the forced action and uses it up,
  // so the second meets the lock and reaches neither action.
  back->Lock();
  back->forcedAction = Action([&] { ++forced; });
  PressBack();
  PressBack();
  EXPECT_EQ(forced, 1);  // once, even locked
  EXPECT_EQ(stacked, 0);

  // One lock is still held from above, so the unlock brings the count to 0 and drops the pending
  // forced action with it. The press then falls through to the stacked action.
  back->forcedAction = Action([&] { ++forced; });
  back->Unlock();  // discards it
  PressBack();
  EXPECT_EQ(forced, 1);
  EXPECT_EQ(stacked, 1);
}

TEST_F(BackButtonTest, EmptyStackOperationsDoNothing) {
  back->PopAction();
  back->PerformLastAction();
  EXPECT_TRUE(back->BackActions().empty());
}

TEST_F(BackButtonTest, NothingInCutscenes) {
  EnterScene("Cutscene_3");
  int ran = 0;
  // Both routes raise the same counter, so a single zero shows that neither the stack nor the
  // forced action ran.
  back->AddBackAction(Action([&] { ++ran; }));
  back->forcedAction = Action([&] { ++ran; });
  PressBack();
  EXPECT_EQ(ran, 0);
}

TEST_F(BackButtonTest, TheMentorTakesThePressWhileItIsNotHidden) {
  auto* mentor = AddMentor();
  popups->ShowLanguageSelectionPopup();
  Settle();
  for (EnumMentorState state : {EnumMentorState::Tweening, EnumMentorState::Visible}) {
    mentor->currentMentorState = state;
    // Clicks add up over the two states, so each pass compares with its own starting count. The
    // popup staying open shows that the press was not passed on to it as well.
    const int before = mentor->clicks;
    PressBack();
    EXPECT_EQ(mentor->clicks, before + 1);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  }
  mentor->currentMentorState = EnumMentorState::Hidden;
  PressBack();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
}

TEST_F(BackButtonTest, NothingOpenInTheHubAsksToQuitAndConfirmingQuits) {
  PressBack();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  PopupController* question = Front();
  EXPECT_EQ(question->Type, EnumPopup::Confirmation);
  EXPECT_EQ(FrontTitle(), Upper("ID_EXIT_GAME"));
  EXPECT_FALSE(host.GetRuntime().QuitRequested());
  // Button 1 is the confirming answer; the same index runs the confirm action in the confirmation
  // test below.
  Click(question, 1);
  EXPECT_TRUE(host.GetRuntime().QuitRequested());
  Settle();
  EXPECT_EQ(back->LockCounter(), 0);
}

// Answered while it still opens, the question quits all the same and goes at
// once: nothing it took is held at the exit, and it never joins the stack.
TEST_F(BackButtonTest, TheQuitQuestionAnsweredWhileItOpensQuitsAndHoldsNothing) {
  // No settling here: the press alone must already start the question, so that the click below
  // lands during its entrance.
  PressBack();
  ASSERT_TRUE(popups->IsWhileShowing()) << "the question is still opening";
  ASSERT_EQ(Children(), 1);
  // The question is not visible yet, so it is fetched as the first child of the popup parent
  // instead of through Front().
  auto* question = popups->PopupsParent->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<PopupController>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Type, EnumPopup::Confirmation);
  EXPECT_FALSE(question->IsVisible());
  EXPECT_FALSE(back->LockHolders().empty()) << "its presentation holds the key";

  Click(question, 1);
  EXPECT_TRUE(host.GetRuntime().QuitRequested());
  // Checked before another frame runs, since a lock let go later would still be reported as held
  // at the exit.
  EXPECT_EQ(VARNBackButtonManager::ReportHeldLocks("at exit"), std::vector<std::string>{});
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_FALSE(popups->IsWhileShowing());
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(Children(), 0) << "its exit ended it";
}

// The other confirmations likewise: an answer during the entrance runs once
// and closes the question, which the next tap cannot answer again.
TEST_F(BackButtonTest, AConfirmationAnsweredWhileItOpensRunsItsAnswerOnceAndCloses) {
  int confirmed = 0;
  popups->ShowConfirmationPopup("T", "B", {}, Action([&] { ++confirmed; }));
  Step();
  ASSERT_TRUE(popups->IsWhileShowing());
  auto* question = popups->PopupsParent->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<PopupController>();
  ASSERT_NE(question, nullptr);
  // The handle turns false once the popup is destroyed, so the second click is skipped if the
  // first one already removed it. Whether it went or is still closing, the count must stay at 1.
  Engine::Handle<PopupController> handle(question);
  Click(question, 1);
  if (handle) Click(handle.Get(), 1);
  EXPECT_EQ(confirmed, 1);
  Settle();
  StepSeconds(0.5);
  EXPECT_FALSE(handle) << "it went";
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
}

TEST_F(BackButtonTest, NothingWhileAPopupHidesWithAnEmptyStack) {
  popups->ShowLanguageSelectionPopup();
  Settle();
  PressBack();  // hides it; the stack is empty now
  ASSERT_TRUE(popups->IsWhileHiding);
  // With the stack empty, this press could be taken for one with nothing open, which in the hub
  // asks to quit. The empty queue and the zero count below show that no question was requested.
  PressBack();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_TRUE(popups->Queue().empty());
}

TEST_F(BackButtonTest, InTheFightANothingOpenPressPausesUnlessTheResultIsUpOrThePauseButtonIsHidden) {
  EnterScene("FightScene");
  struct Case {
    bool resultShown;
    bool pauseButtonActive;
    bool pauses;
  };
  for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "result " << c.resultShown << ", button " << c.pauseButtonActive);
    GameManager* fight = AddFight(c.pauseButtonActive);
    // Set after AddFight, whose step has already run the start that resets the flags.
    fight->IsResultPopupShown = c.resultShown;
    PressBack();
    Settle();
    EXPECT_EQ(popups->IsPaused, c.pauses);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), c.pauses ? 1 : 0);
    if (c.pauses) {
      EXPECT_EQ(Front()->Type, EnumPopup::Pause);
      EXPECT_TRUE(fight->isGamePaused);
      // A second press closes the pause popup, so the next case begins with nothing open.
      PressBack();
      Settle();
    }
    // The step lets the destruction finish before the next case creates its own GameManager.
    Engine::Object::Destroy(fight->GetGameObject());
    Step();
  }
}

TEST_F(BackButtonTest, AScreenThatHandlesTheKeyItselfKeepsItsActionWhileItStaysOpen) {
  popups->ShowLanguageSelectionPopup();
  Settle();
  Front()->ignoreDefaultBackQueue = true;
  int steps = 0;
  const Action inner([&] { ++steps; });
  // The stack now holds the popup's own action at index 0 and this one at index 1. PerformBack
  // runs the top one and, because of the flag, leaves it there, so the size stays 2.
  back->AddBackAction(inner);
  back->PerformBack();
  EXPECT_EQ(steps, 1);
  ASSERT_EQ(back->BackActions().size(), 2u);
  EXPECT_TRUE(back->BackActions()[1] == inner);

  // Not while the clan panel is active or the profile card shows: the
  // panel's own Hide, which its Show pushed, is not kept while it fades out.
  auto* clans = Engine::GameObject::Create("Clans")->AddComponent<Quenthal::ClansViewManager>();
  clans->Dimmer = Engine::GameObject::Create("Dimmer")->AddComponent<Engine::Sprite>();
  clans->Show();
  ASSERT_EQ(back->BackActions().size(), 3u);
  StepSeconds(0.3);  // its fade in holds the key
  back->PerformBack();
  EXPECT_EQ(back->BackActions().size(), 2u);
  StepSeconds(0.3);
  EXPECT_FALSE(clans->IsActive());

  auto* shared = Engine::GameObject::Create("Shared")->AddComponent<Quenthal::SharedManager>();
  auto* card = Engine::GameObject::Create("Card")->AddComponent<Quenthal::ProfileDetailsController>();
  shared->ProfileDetails = card;
  // The flag on the popup is still set, but a visible card overrides it. Pushing `inner` makes
  // three entries; the press runs it, which brings `steps` to 2, and removes it, which leaves two.
  card->isVisible = true;
  back->AddBackAction(inner);
  back->PerformBack();
  EXPECT_EQ(back->BackActions().size(), 2u);
  EXPECT_EQ(steps, 2);
}

// The quit question's texts come from the shipped English texts.
TEST(BackButtonTexts, TheQuitQuestionIsTitledInUpperCase) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  EXPECT_EQ(Orvandel::Utility::TextUtility::ToUpper(VARNPopupManager::Localized("ID_EXIT_GAME")), "EXIT GAME");
  for (const char* key : {"ID_EXIT_GAME_BODY", "ID_RESTART", "ID_RESTART_BODY", "ID_EXIT", "ID_EXIT_BODY",
                          "ID_MULTIPLAYER_ERROR_TITLE", "ID_INTERNET_NOT_REACHABLE"}) {
    const std::string text = VARNPopupManager::Localized(key);
    EXPECT_FALSE(text.empty()) << key;
    // A text that still contains the key prefix would mean the key was shown instead of its
    // translation.
    EXPECT_EQ(text.find("ID_"), std::string::npos) << key << ": " << text;
  }
}

}  // namespace
}  // namespace PopupTests
