/*
 * Opens the nickname, profile, friends, message and talisman screens through the popup manager and
 * checks what each shows of its presentation. A table test reads every screen of its list through
 * a function that returns a Probe, taken once before the entry animation and once after it, so
 * that one body can check unlike screens. Other tests cover what that table cannot: a kept
 * reference whose popup is gone, a fixed depth, new instances and callbacks. The profile card is
 * also run without a popup around it, against held server requests, to check its fade, its
 * back-key lock and its back action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/input/Input.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/SendMessagePopupController.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/hub/EnterYourNameController.h"
#include "state/Talisman.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/ScreenRecorder.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

// What a screen showed of its presentation.
struct Probe {
  // A Probe left at its defaults means that the screen lacks its controller or its tweens. The
  // checks expect 1 here, so such a screen fails them instead of crashing the test.
  int setups = 0;
  // The values are joined into one text, so that a single comparison covers whatever a screen was
  // given.
  std::string arguments;
  int backActionSetups = 0;
  int entryStarted = 0;
  int entryFinished = 0;
  bool entryRunning = false;
};

// A talisman as a screen is handed it.
Talisman Shown(TalismanType type, int32_t level) {
  Talisman talisman;
  talisman.type = type;
  talisman.level = level;
  return talisman;
}

// What a set-up was given, as the screen keeps it.
template <class Controller>
std::string Arguments(Controller&) {
  return "";
}

// The message form animates its own body: the entry has started once the
// body left its hidden height, and finished once it stands still.
Probe SendMessageProbe(PopupController& popup) {
  auto* c = popup.GetComponent<SendMessagePopupController>();
  auto* t = c ? c->tweensController.Get() : nullptr;
  // Without both parts there is nothing to read, so the empty Probe goes back.
  if (!c || !t) return {};
  // The body counts as shown when it is active and below its hidden height. Before the entry this
  // gives started 0 and finished 0, during the move 1 and 0, and at rest 1 and 1.
  const bool shown = t->container && t->container->ActiveSelf() &&
                     t->container->GetTransform()->LocalPosition().y < SendMessagePopupTweens::sPosContainer;
  // Two delegates are equal when they are bound to the same object and method, so this proves that
  // the hook is this screen's own SetupBack.
  return {1, c->playerID + " " + (c->isInvitationMessage ? "true" : "false"),
          popup.AfterAddBackButtonAction == Engine::Delegate<void()>::Bind(c, &SendMessagePopupController::SetupBack) ? 1 : 0,
          shown ? 1 : 0, shown && !t->isTweening ? 1 : 0, t->isTweening};
}

// The friends popup animates its own body too, and ends its entry with its
// FinishSetup.
Probe FriendsProbe(PopupController& popup) {
  auto* c = popup.GetComponent<FriendsPopupController>();
  auto* t = c ? c->tweensController.Get() : nullptr;
  if (!c || !t) return {};
  // The same rule as for the message form, except that the hidden height is read from this
  // screen's tweens.
  const bool shown = t->container && t->container->GetGameObject()->ActiveSelf() &&
                     t->container->LocalPosition().y < t->sPosContainer;
  // The text ends in 1 only once FinishSetup has run, so the expected "finish 1" also proves that
  // the entry came to its end.
  return {1, std::string("finish ") + (c->setupFinished ? "1" : "0"),
          popup.AfterAddBackButtonAction == Engine::Delegate<void()>::Bind(c, &FriendsPopupController::SetupBack) ? 1 : 0,
          shown ? 1 : 0, shown && !t->IsTweening() ? 1 : 0, t->IsTweening()};
}

class CraftingSocialPopupsTest : public PopupFixture {
 protected:
  // Finds a popup by its kind from the frame in which it is made, before its entrance has ended.
  // One that is being destroyed is passed over, so a closing popup is not taken for a new one;
  // null means there is none.
  PopupController* Instance(EnumPopup kind) const {
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* popup = child->GetGameObject()->GetComponent<PopupController>();
          popup && popup->Type == kind && !popup->IsBeingDestroyed())
        return popup;
    return nullptr;
  }

  // The first probe, taken as soon as the popup is made and set up, adds the
  // recorder that sees the hook's runs and the entry's.
  template <class Controller>
  static Probe ScreenProbe(PopupController& popup) {
    auto* c = popup.GetComponent<Controller>();
    auto* t = c ? c->tweensController.Get() : nullptr;
    if (!c || !t) return {};
    auto* recorder = popup.GetComponent<Testing::ScreenRecorder>();
    if (!recorder) recorder = Testing::ScreenRecorder::Attach(popup, t);
    return {recorder->HooksBackButtonOf(*c) ? 1 : 0, Arguments(*c), recorder->HookRuns(),
            recorder->RunsStarted(), recorder->RunsFinished(), t->isTweening};
  }

  // The screens whose entry animation ends by running FinishSetup.
  template <class Controller>
  static Probe FinishingProbe(PopupController& popup) {
    Probe probe = ScreenProbe<Controller>(popup);
    probe.arguments += (probe.arguments.empty() ? "" : " ") + std::string("finish ") +
                       (popup.GetComponent<Controller>()->setupFinished ? "1" : "0");
    return probe;
  }

  int successes = 0;
  // Kept as a member so that a test can compare the action a screen holds with the one it was
  // given, and run it to see the count rise.
  Action success = Action([this] { ++successes; });
};

TEST_F(CraftingSocialPopupsTest, EachKindOpensThroughTheQueueAtItsDepthWithItsSetUpEntryAndCallbacks) {
  // The expected values of one screen. The depth holds for exactly one popup behind it, which the
  // loop opens first.
  struct Case {
    EnumPopup kind;
    const char* templateName;
    std::function<void(Action, Action)> open;
    std::function<Probe(PopupController&)> probe;
    float depth;            // with one popup open behind it
    const char* arguments;  // what the set-up recorded, once all has run
    bool hasEntry;          // an entry animation starts after the show
    bool runsCallback;      // right after the entry started
    bool hook;              // the set-up sets the after-back-action hook
  };
  const Case cases[] = {
      {EnumPopup::EnterYourName, "VARNPopupEnterYourName", [&](Action c, Action h) { popups->ShowEnterYourName(c, h); },
       [](PopupController& p) {
         // Its set-up only makes the name field take the focus once shown.
         auto* field = p.GetComponent<EnterYourNameController>()->NameField.Get();
         // The focus stands in for the arguments, as this screen gets none. The zeros say that it
         // has no back hook and no entry animation.
         return Probe{1, field && field->IsFocus() ? "focused" : "not focused", 0, 0, 0};
       },
       -155, "focused", false, true, false},
      {EnumPopup::ProfilDetails, "VARNPopupProfileDetails",
       [&](Action c, Action h) { popups->ShowProfileDetailsPopup("player-9", "Brannoc", 2, c, h); },
       [](PopupController& p) {
         auto* card = p.GetComponent<ProfileDetailsController>();
         // The set-up counts as done once the card is visible; its text is the id, the nickname
         // and the colour number, "player-9 Brannoc 2".
         return Probe{card->isVisible ? 1 : 0,
                      card->PlayerId() + " " + card->Nickname() + " " + std::to_string(card->NickColorId()), 0, 0,
                      0};
       },
       -5, "player-9 Brannoc 2", false, false, false},
      {EnumPopup::Friends, "VARNPopupFriends", [&](Action c, Action h) { popups->ShowFriendsPopup(c, h); },
       FriendsProbe, -5, "finish 1", true, false, true},
      {EnumPopup::SendMessage, "VARNPopupSendMessage",
       [&](Action c, Action h) { popups->ShowSendMessagePopup("player-4", true, c, h, success); },
       [&](PopupController& p) {
         Probe probe = SendMessageProbe(p);
         // The word is added only if the form holds the very action it was given, so a lost
         // success action shows up in the text.
         probe.arguments += p.GetComponent<SendMessagePopupController>()->successAction == success ? " success" : "";
         return probe;
       },
       -160, "player-4 true success", true, false, true},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    // This popup gives the depth something to build on, and makes the count 2 while the tested one
    // is still in the stack.
    Info("behind");
    Settle();
    ASSERT_EQ(back->LockCounter(), 0);

    // A value of -1 stands for a callback that never ran or found no front popup, apart from 0 for
    // an entry that was not running.
    int shown = 0, hidden = 0, entryAtCallback = -1;
    bool inStackAtHide = false;
    c.open(Action([&] {
             ++shown;
             entryAtCallback = Front() ? c.probe(*Front()).entryRunning : -1;
           }),
           Action([&] {
             ++hidden;
             inStackAtHide = popups->NumberOfVisiblePopups() == 2;
           }));
    c.open({}, {});
    EXPECT_EQ(popups->Queue().size(), 1u) << "a second request of the kind is dropped";

    // Taken: the entrance runs, and the entry animation waits for its end.
    Step();
    PopupController* popup = Instance(c.kind);
    ASSERT_NE(popup, nullptr);
    // The handle turns false when the popup is destroyed. After the close only the handle may be
    // asked, as the raw pointer may lead nowhere.
    Engine::Handle<PopupController> handle(popup);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    EXPECT_EQ(popup->GetTransform()->Parent(), popups->PopupsParent->GetTransform());
    EXPECT_EQ(popup->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, c.depth}));
    EXPECT_TRUE(popup->DestroyOnHide);
    EXPECT_EQ(c.probe(*popup).setups, 1);
    // The screen is set up in its first frame, yet its entry animation must not have started while
    // the popup itself is still coming in.
    EXPECT_EQ(c.probe(*popup).entryStarted, 0);
    EXPECT_EQ(shown, 0);

    Settle();
    StepSeconds(0.5);
    ASSERT_EQ(Front(), popup);
    const Probe after = c.probe(*popup);
    EXPECT_EQ(after.setups, 1);
    EXPECT_EQ(after.arguments, c.arguments);
    EXPECT_EQ(after.backActionSetups, c.hook ? 1 : 0);
    EXPECT_EQ(after.entryStarted, c.hasEntry ? 1 : 0);
    // Holds for both kinds of screen: 1 and 1 with an entry animation, 0 and 0 without.
    EXPECT_EQ(after.entryFinished, after.entryStarted);
    EXPECT_EQ(shown, c.runsCallback ? 1 : 0);
    if (c.runsCallback && c.hasEntry) {
      EXPECT_EQ(entryAtCallback, 1) << "the callback runs once the entry has started";
    }
    EXPECT_EQ(back->LockCounter(), 0) << "unlocked again after the entrance";

    PressBack();
    Settle();
    StepSeconds(0.5);
    EXPECT_FALSE(handle) << "destroyed on hide";
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(inStackAtHide) << "callbackHide runs before the popup leaves the stack";
    EXPECT_EQ(shown, c.runsCallback ? 1 : 0);
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    // Closes the popup from behind as well, so that each case starts from an empty stack.
    CloseFront();
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_TRUE(back->BackActions().empty());
    EXPECT_EQ(back->LockCounter(), 0);
    EXPECT_EQ(successes, 0) << "the success action waits for a message to go out";
  }
}

TEST_F(CraftingSocialPopupsTest, TheNicknamePopupIsKeptAndAGoneOneNoLongerStopsTheNext) {
  int hides = 0;
  popups->ShowEnterYourName({}, Action([&] { ++hides; }));
  Settle();
  // The manager keeps a reference to this popup and refuses another while it lives. The rest of
  // the test follows that reference through show, hide and destruction.
  PopupController* first = popups->EnterYourName.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Front(), first);
  // The field shows what is typed as typed, braces and all.
  auto* name = first->GetComponent<EnterYourNameController>();
  // A label that treats its text as a format would read {0} as a placeholder and lose it.
  name->NameField->SetText("Bran{0}noc");
  EXPECT_EQ(name->NameField->inputLabel->TextMesh()->Text(), "Bran{0}noc");

  popups->ShowEnterYourName();
  EXPECT_TRUE(popups->Queue().empty()) << "stopped while visible";
  // Back starts the exit animation, so for a while the popup is neither open nor gone; a request
  // in that time must be refused too.
  PressBack();
  ASSERT_TRUE(first->IsWhileAnimation());
  popups->ShowEnterYourName();
  EXPECT_TRUE(popups->Queue().empty()) << "stopped while hiding";
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(hides, 1);
  ASSERT_FALSE(popups->EnterYourName) << "the kept reference now points at a destroyed popup";

  popups->ShowEnterYourName({}, Action([&] { ++hides; }));
  // The request is accepted because the kept reference is checked for a living popup, not just for
  // having been set.
  EXPECT_EQ(popups->Queue().size(), 1u);
  Settle();
  PopupController* second = popups->EnterYourName.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Front(), second);
  CloseFront();
  EXPECT_EQ(hides, 2);
  EXPECT_FALSE(popups->EnterYourName);
}

TEST_F(CraftingSocialPopupsTest, TheMessageFormSitsAtItsOwnDepthOverAnyNumberOfPopups) {
  // Three popups lie behind this time, yet the form must stand at -160, the same depth as with one
  // behind it in the table test.
  for (const char* title : {"first", "second", "third"}) {
    Info(title);
    Settle();
  }
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 3);
  popups->ShowSendMessagePopup("player-2", false, {}, {}, success);
  Settle();
  PopupController* form = Front();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Type, EnumPopup::SendMessage);
  EXPECT_EQ(form->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, -160}));
  auto* controller = form->GetComponent<SendMessagePopupController>();
  EXPECT_EQ(controller->playerID, "player-2");
  EXPECT_FALSE(controller->isInvitationMessage);
  // Called by hand, as no message is sent here; the count shows that the form kept the caller's
  // action.
  controller->successAction();
  EXPECT_EQ(successes, 1);
}

TEST_F(CraftingSocialPopupsTest, EachTalismanShowsInItsOwnNewInstance) {
  // Holds the id of the screen before, with 0 for none yet. Ids are compared because that screen
  // is already destroyed when the next one opens.
  int firstScreen = 0;
  for (const Talisman& talisman : {Shown(TalismanType::Fury, -1), Shown(TalismanType::Heal, 4)}) {
    SCOPED_TRACE(std::string(EnumName(talisman.type)));
    popups->ShowTalismansDetailsPopup(talisman);
    Settle();
    ASSERT_NE(Front(), nullptr);
    auto* screen = Front()->GetComponent<TalismanDetailsPopupController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetInstanceID(), firstScreen);
    // Compares the whole talisman, so the level has to arrive along with the type.
    EXPECT_EQ(screen->talisman, talisman);
    EXPECT_EQ(Front()->AfterAddBackButtonAction, Action::Bind(screen, &TalismanDetailsPopupController::SetupBack))
        << "set up";
    firstScreen = screen->GetInstanceID();
    // The entrance holds the back key until it ends.
    StepSeconds(0.5);
    CloseFront();
    StepSeconds(0.5);  // its exit, then the frame's hide
    EXPECT_EQ(Children(), 0) << "closed";
  }
}

// ---- The profile card ---------------------------------------------------------------------

TEST_F(CraftingSocialPopupsTest, TheProfileCardHoldsTheBackKeyWhileItFadesAndHidesByIt) {
  // Has to exist before the card is shown, so that the profile request is caught and its answer
  // comes only when the test gives it.
  Quenthal::Testing::HeldServerRequests held;
  auto* card = Engine::GameObject::Create("Card")->AddComponent<ProfileDetailsController>();
  int loaded = 0, hiddenCalls = 0;
  card->Show("player-5", "Isolde", Action([&] { ++loaded; }), Action([&] { ++hiddenCalls; }), nullptr, nullptr, 1);
  EXPECT_TRUE(card->isVisible);
  EXPECT_TRUE(card->isWhileAnimation);
  // The lock and the back action are both there as soon as Show returns, so a press during the
  // fade cannot reach the card or what lies behind it.
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_EQ(back->BackActions().size(), 1u);
  // The profile is asked for; the loading ends with the answer.
  ASSERT_EQ(held.Of("GetPlayerProfile").size(), 1u);
  EXPECT_EQ(loaded, 0);
  // A failed answer ends the loading just as a good one would; otherwise whoever waits for it
  // would wait on.
  held.Of("GetPlayerProfile")[0]->Fail(OPLUX::ErrorType::Timeout, "no server");
  held.Clear();
  EXPECT_EQ(loaded, 1);

  card->Show("player-6", "Other");
  EXPECT_EQ(card->PlayerId(), "player-5") << "a show during the fade is dropped";
  // The dropped show must not take a second lock, since only one is given back at the end of the
  // fade.
  EXPECT_EQ(back->LockCounter(), 1);

  StepSeconds(0.3);
  EXPECT_FALSE(card->isWhileAnimation);
  EXPECT_EQ(back->LockCounter(), 0);

  PressBack();
  EXPECT_TRUE(card->isWhileAnimation) << "the back action starts the fade out";
  // The fade out takes its own lock, so a second press cannot start the hiding again.
  EXPECT_EQ(back->LockCounter(), 1);
  StepSeconds(0.3);
  EXPECT_FALSE(card->isVisible);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->BackActions().empty());
  EXPECT_EQ(hiddenCalls, 1);

  int done = 0;
  // There is nothing to fade, so the action runs within the call. The hide action given to Show
  // has already run and must not run again.
  card->Hide(Action([&] { ++done; }));
  EXPECT_EQ(done, 1) << "a card not shown calls back at once";
  EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(CraftingSocialPopupsTest, ACardGoneDuringItsFadeGivesBackItsLockAndItsBackAction) {
  Quenthal::Testing::HeldServerRequests held;
  auto* card = Engine::GameObject::Create("Card")->AddComponent<ProfileDetailsController>();
  // An action of someone else, added first, so that the test can tell removing the card's own
  // action from clearing the list.
  back->AddBackAction(Action([] {}));
  card->Show("player-5", "Isolde");
  ASSERT_EQ(back->LockCounter(), 1);
  ASSERT_EQ(back->BackActions().size(), 2u);
  // No frame has run since Show, so the fade is still open and the card holds its lock. If its
  // destruction did not give that back, the back key would stay blocked with nothing left to
  // release it.
  Engine::Object::Destroy(card->GetGameObject());
  Step();
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_EQ(back->BackActions().size(), 1u) << "only the card's own action goes";
}

}  // namespace
}  // namespace PopupTests
