/*
 * Opens event and mode popups through the popup manager's queue and checks what a showing leaves
 * behind: the screen's arguments, the order of entry animation and callbacks, the back key's level
 * and touch input. A request first waits in the queue; running frames presents it, more time ends
 * its entry, and the back key closes it. Checks on the queue's size therefore come before Settle,
 * and checks on the visible stack after it. The table-driven test reaches its screen through a
 * type-erased probe, so a row can name another screen class without changing the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/ui/UIManager.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventCharacterSelectPopupController.h"
#include "screens/events/EventCharacterStatsPopupController.h"
#include "screens/events/EventCharacterUpgradePopupController.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/events/EventStartPopupController.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenRecorder.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

// What a set-up was given, as the screen keeps it.
template <class C>
std::vector<std::string> Arguments(C&) {
  // Fallback for a screen with nothing to compare; a non-template overload for the exact type wins
  // over it.
  return {};
}
std::vector<std::string> Arguments(EventInfoPopupController& c) { return {c.category}; }
// After a fight the medals earned stand under the bar.
std::vector<std::string> Arguments(SpecialEventsPopupController& c) {
  const auto* earned = c.labelMedalsEarnedUnderBar.Get();
  return {std::to_string(static_cast<int32_t>(c.currentPopupLocation)),
          earned ? earned->labelController.nonLocalizedText : "<none>"};
}

// Reaches a screen's controller and animation class without knowing its type.
struct Probe {
  // Yields "no screen" when the popup lacks the component, which differs from the empty list of a
  // screen without arguments.
  std::function<std::vector<std::string>(PopupController&)> arguments;
  // Null when the screen is absent or has no animation class linked.
  std::function<ScreenTweens*(PopupController&)> tweens;
  std::function<ScreenControllerBase*(PopupController&)> screen;
};

// An overload of Arguments for a further screen must be declared above this template. Declared
// below, it would not be found by the lookup here, and the fallback would silently return an empty
// list.
template <class C>
Probe ProbeFor() {
  return {[](PopupController& p) {
            auto* c = p.GetComponent<C>();
            return c ? Arguments(*c) : std::vector<std::string>{"no screen"};
          },
          [](PopupController& p) -> ScreenTweens* {
            auto* c = p.GetComponent<C>();
            return c ? c->tweensController.Get() : nullptr;
          },
          [](PopupController& p) -> ScreenControllerBase* { return p.GetComponent<C>(); }};
}

class ModesEventsPopupsTest : public PopupFixture {
 protected:
  // The popup most recently put under the popups parent, shown or not.
  PopupController* Newest() const {
    // Searches from the last child back, since a new popup is added at the end. One marked for
    // destruction may still be a child, so it is passed over. Unlike Front(), this finds a popup
    // whose show has not finished.
    Engine::Transform* parent = popups->PopupsParent->GetTransform();
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
      auto* popup = parent->GetChild(i)->GetGameObject()->GetComponent<PopupController>();
      if (popup && !popup->IsBeingDestroyed()) return popup;
    }
    return nullptr;
  }
  // Also false when there is no UIManager.
  bool InputOn() const { return Engine::UIManager::Instance() && Engine::UIManager::Instance()->InputEnabled(); }
};

// The stand-in screens' shared frame; the survival tower, its picker and the
// leaderboard run their own motions (tests/screens/modes), and so do the
// heroic challenge's own screens (tests/screens/events).
TEST_F(ModesEventsPopupsTest, EachKindOpensThroughTheQueueAndClosesByTheBackKey) {
  using Open = std::function<void(Action, Action)>;
  struct Case {
    EnumPopup kind;
    const char* templateName;
    // Takes the callback first and the hide action second.
    Open open;
    std::vector<std::string> arguments;
    Probe probe;
    // Whether the first action must have run by the time the popup is in front.
    bool runsCallback;
    // The key's level while the entry animation runs.
    int32_t locksDuringEntry;
    // The entry's end switches touch input on.
    bool enablesInput;
  };
  const Case cases[] = {
      {EnumPopup::WorldBossCharacterSelect, "VARNPopupWorldBossCharacterSelect",
       [&](Action c, Action h) { popups->ShowWorldBossCharacterSelect(c, h); }, {},
       ProbeFor<WorldBossCharacterSelectPopupController>(), false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    // Behind a popup already open, so the depth rule shows.
    popups->ShowOptions();
    Settle();
    // The later lock counts are absolute, so they need this zero to start from.
    ASSERT_EQ(back->LockCounter(), 0);

    // Input starts off, so finding it on after the entry can only mean that something in the
    // showing switched it on.
    Quenthal::SharedManager::DisableUiInput();
    // -1 marks a hide action that never ran, apart from any real count.
    int callbacks = 0, hides = 0, visibleAtHide = -1;
    bool entryRunningAtCallback = false, entryRunningBeforeShown = false;
    c.open(Action([&] {
             ++callbacks;
             entryRunningAtCallback = c.probe.tweens(*Front())->isTweening;
           }),
           Action([&] {
             ++hides;
             visibleAtHide = popups->NumberOfVisiblePopups();
           }));
    // showPopupFinished ends by running the hook the set-up made: the entry
    // must not have begun by then.
    Testing::ScreenRecorder* recorder = nullptr;
    // The condition also does work between frames: the first time it sees the new popup with its
    // show unfinished, it attaches the recorder and wraps the hook. The recorder check keeps this
    // to one time, as a second wrap would nest the hook.
    ASSERT_TRUE(host.RunUntil(
        [&] {
          PopupController* entering = Newest();
          if (!recorder && entering && entering->Type == c.kind && !entering->IsShowFinished) {
            ScreenTweens* tweens = c.probe.tweens(*entering);
            recorder = Testing::ScreenRecorder::Attach(*entering, tweens);
            entryRunningBeforeShown = tweens->isTweening;
            // The set-up's own hook is kept and run inside the wrapper, so the showing goes on as
            // usual while the animation's state is sampled just before it.
            Action recorded = entering->AfterAddBackButtonAction;
            entering->AfterAddBackButtonAction = Action([&entryRunningBeforeShown, tweens, recorded] {
              entryRunningBeforeShown = entryRunningBeforeShown || tweens->isTweening;
              recorded.InvokeIfSet();
            });
          }
          return Front() && Front()->Type == c.kind;
        },
        100));
    // Null here means the popup was never caught between its creation and the end of its show.
    ASSERT_NE(recorder, nullptr);
    PopupController* popup = Front();
    ScreenTweens* tweens = c.probe.tweens(*popup);
    ASSERT_NE(tweens, nullptr);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    EXPECT_EQ(popup->GetTransform()->LocalPosition(), Engine::Vector3(0, 0, -5));
    EXPECT_TRUE(popup->DestroyOnHide);
    EXPECT_EQ(c.probe.arguments(*popup), c.arguments);
    EXPECT_TRUE(recorder->HooksBackButtonOf(*c.probe.screen(*popup)));
    EXPECT_EQ(recorder->HookRuns(), 1);
    // The entry begins in the on-shown action, after showPopupFinished.
    EXPECT_FALSE(entryRunningBeforeShown);
    EXPECT_EQ(recorder->RunsStarted(), 1);
    EXPECT_TRUE(tweens->isTweening);
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    if (c.runsCallback) {
      EXPECT_TRUE(entryRunningAtCallback);
    }
    EXPECT_FALSE(popups->IsWhileShowing());
    EXPECT_EQ(back->LockCounter(), c.locksDuringEntry);
    if (c.locksDuringEntry > 0) {
      EXPECT_FALSE(InputOn());
    }

    StepSeconds(0.5);
    EXPECT_FALSE(tweens->isTweening);
    EXPECT_EQ(recorder->RunsFinished(), 1);
    EXPECT_EQ(back->LockCounter(), 0);
    // With input switched off before the opening, a row with false expects it to be still off.
    EXPECT_EQ(InputOn(), c.enablesInput);
    Quenthal::SharedManager::EnableUiInput();

    PressBack();
    Settle();
    StepSeconds(0.5);
    EXPECT_EQ(hides, 1);
    // Two are this popup and the options popup beneath it.
    EXPECT_EQ(visibleAtHide, 2) << "callbackHide runs before the popup leaves the stack";
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    EXPECT_EQ(Front()->Type, EnumPopup::Options);
    // Closes the options popup too, so the next row starts from an empty stack.
    PressBack();
    Settle();
    StepSeconds(0.5);
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(ModesEventsPopupsTest, SetUpsWriteTheirTitlesAndBodies) {
  struct Case {
    std::function<void()> open;
    // A localization key, looked up at the comparison, whereas the body is stored already
    // localized. The category "terms" selects ID_EVENT_TERMS and "rules" selects ID_EVENT_INFO,
    // over the same body.
    std::string title;
    std::string body;
  };
  const Case cases[] = {
      {[&] { popups->ShowEventInfo("terms"); }, "ID_EVENT_TERMS", VARNPopupManager::Localized("ID_EVENT_TERMS_TEXT")},
      {[&] { popups->ShowEventInfo("rules"); }, "ID_EVENT_INFO", VARNPopupManager::Localized("ID_EVENT_TERMS_TEXT")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " / " + c.body);
    c.open();
    Settle();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(FrontTitle(), VARNPopupManager::Localized(c.title));
    // The body wraps to its width: compared by words.
    auto words = [](std::string text) {
      // Applied to both sides, so line breaks written into the localized text compare equal as
      // well.
      std::replace(text.begin(), text.end(), '\n', ' ');
      return text;
    };
    EXPECT_EQ(words(Front()->Body->TextMesh()->Text()), words(c.body));
    PressBack();
    Settle();
    StepSeconds(0.5);
  }
}

TEST_F(ModesEventsPopupsTest, EntriesEndWithTheirOwnStepsAndCallbacks) {
  // The ranking asks for its rows once, when the entrance is over.
  popups->ShowSurvivalRanking("event");
  Settle();
  auto* board = Front()->GetComponent<SurvivalRankingPopupController>();
  auto* ranking = board->tweensController.Get();
  EXPECT_FALSE(board->refresh) << "no request before the entrance's end";
  StepSeconds(0.5);
  EXPECT_TRUE(board->refresh) << "the first request is on its way";
  EXPECT_EQ(board->category, "event");

  // A callback given to the animation runs at its end, after the levels its
  // request held have gone back.
  int ended = 0;
  // Starts at -1 so that a callback that never ran cannot pass for a count of zero.
  int32_t locksAtEnd = -1;
  std::vector<Engine::LockToken> held;
  held.push_back(VARNBackButtonManager::Hold("the ranking's request"));
  // Moved, because a token still owned by this test would keep the back key's level up.
  Front()->HoldEntranceLocks(std::move(held));
  // Plays the entrance again on the open screen, called directly so that the end callback is the
  // test's own.
  ranking->TweenPopup(ScreenTweens::EnumTweenDirection::In, Action([&] {
                        ++ended;
                        locksAtEnd = back->LockCounter();
                      }));
  StepSeconds(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(locksAtEnd, 0);
}

TEST_F(ModesEventsPopupsTest, TheSpecialEventScreenIsKeptWhileOpenAndRefusesASecondRequest) {
  int hides = 0;
  popups->ShowSpecialEventsPopup(0, 0, {}, Action([&] { ++hides; }));
  Settle();
  PopupController* screen = Front();
  ASSERT_EQ(popups->SpecialEventsPopup.Get(), screen);

  // Other arguments than the first request's, yet nothing is queued: an open screen is enough to
  // refuse it.
  popups->ShowSpecialEventsPopup(1, 3);
  EXPECT_TRUE(popups->Queue().empty());
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);

  // The refused request must not have set off the first caller's hide action.
  EXPECT_EQ(hides, 0);
  PressBack();
  Settle();
  StepSeconds(0.5);
  EXPECT_FALSE(popups->SpecialEventsPopup);
  EXPECT_EQ(hides, 1) << "the screen's close answers its caller once";
  // The same request that was refused above is accepted once the screen has closed.
  popups->ShowSpecialEventsPopup(1, 3);
  EXPECT_EQ(popups->Queue().size(), 1u);
  Settle();
  // Location 1 reads back as "1", and 3 medals as the label's "+3".
  EXPECT_EQ(ProbeFor<SpecialEventsPopupController>().arguments(*Front()), (std::vector<std::string>{"1", "+3"}));
}

TEST_F(ModesEventsPopupsTest, ASecondRankingOfAnotherCategoryIsDroppedWhileTheFirstIsQueuedOrVisible) {
  popups->ShowSurvivalRanking("survival:floor");
  // Dropped while the first request is still queued; the same call after Settle meets it on screen
  // instead. The category left at the end shows that neither call replaced the first one's.
  popups->ShowSurvivalRanking("master_level");
  EXPECT_EQ(popups->Queue().size(), 1u);
  Settle();
  popups->ShowSurvivalRanking("master_level");
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(Front()->GetComponent<SurvivalRankingPopupController>()->category, "survival:floor");
}

TEST_F(ModesEventsPopupsTest, AMissingTemplateLetsTheQueueMoveOnWithTheKeyUnlocked) {
  Testing::LogCapture log;
  // Replaces the template with an object that has no PopupController, so the request reaches the
  // queue but cannot become a popup.
  Engine::Templates::Register("Zuli2/UIPrefabs/VARNPopupWorldBoss",
                              [] { return Engine::GameObject::Create("not a popup"); });
  popups->ShowWorldBossPopup();
  // Waits behind the failing request, so it appears only if the queue gets past that one.
  popups->ShowColosseumPopup();
  Settle();
  StepSeconds(0.5);
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(Front()->Type, EnumPopup::Colosseum);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(log.Contains("VARNPopupWorldBoss"));
  // Register is a static call, not tied to this fixture's objects, so the regular templates are
  // registered again for the tests that follow.
  RegisterPopupTemplates();
}

}  // namespace
}  // namespace PopupTests
