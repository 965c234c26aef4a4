/*
 * Opens the summary, result, boosts and perks popups through the shared popup manager and watches
 * the queue, the front popup and the back key's lock count. The Show calls make requests, Settle
 * waits for them to be presented, and StepSeconds gives the screens' own animations time to run.
 * Between them the tests follow a request from its arguments to the screen, through refusal while
 * a popup is up, to reuse of a kept popup or recovery from a template that yields no popup. A lock
 * count of 0 at rest is the sign that each lock taken was given back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/records/StoryManager.h"
#include "engine/resources/Resources.h"
#include "engine/core/RunWide.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/modes/PerksPopupController.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"

namespace PopupTests {
namespace {

using namespace Quenthal;
using SummaryLocation = SummaryEnemiesPopupController::PopupLocation;
using ResultLocation = GameResultPopupController::PopupLocation;

class FightPopupsTest : public PopupFixture {
 protected:
  void TearDown() override {
    // Run-wide state is reset before the fixture takes down its own parts, so values set in one
    // test don't reach the next.
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
};

TEST_F(FightPopupsTest, EachKindOpensThroughTheQueueAndLeavesTheKeyAsItFoundIt) {
  using Open = std::function<void(Action, Action)>;
  struct Case {
    EnumPopup kind;
    const char* templateName;
    Open open;
    bool runsCallback;
    bool destroyOnHide;
    // The key's level while the screen's own entry animation runs.
    int32_t locksDuringEntry;
  };
  // The summary is given a callback like the others but doesn't run it, and it alone holds locks
  // after its show, two of them. Perks is the one kind here that isn't destroyed on hide.
  const Case cases[] = {
      {EnumPopup::SummaryEnemies, "VARNPopupSummaryEnemies",
       [&](Action c, Action h) { popups->ShowSummaryEnemiesPopup(SummaryLocation::GameResult, 7, c, h); }, false,
       true, 2},
      {EnumPopup::Boosts, "VARNPopupBoosts", [&](Action c, Action h) { popups->ShowBoostsPopup(c, h); }, true, true,
       0},
      {EnumPopup::Perks, "VARNPopupPerks", [&](Action c, Action h) { popups->ShowPerksPopup(c, h); }, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    // Behind a popup already open, so the depth rule shows.
    popups->ShowOptions();
    Settle();
    ASSERT_EQ(back->LockCounter(), 0);

    int callbacks = 0, hides = 0;
    // Recorded inside the callback, because after Settle the show has finished either way and the
    // order could no longer be told.
    bool showFinishedAtCallback = false;
    c.open(Action([&] {
             ++callbacks;
             showFinishedAtCallback = !popups->IsWhileShowing() && Front() && Front()->Type == c.kind;
           }),
           Action([&] { ++hides; }));
    Settle();
    PopupController* popup = Front();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type, c.kind);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    EXPECT_EQ(popup->GetTransform()->LocalPosition(), Engine::Vector3(0, 0, -5));
    EXPECT_EQ(popup->DestroyOnHide, c.destroyOnHide);
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    if (c.runsCallback) {
      EXPECT_TRUE(showFinishedAtCallback) << "the callback runs after the show finished";
    }
    // Read straight after Settle, while the summary's entrance is still running; a second later
    // the count is 0 for each kind.
    EXPECT_EQ(back->LockCounter(), c.locksDuringEntry);

    // The summary's entrance gives the key back at its callback point, 0.8 s in.
    StepSeconds(1);
    EXPECT_EQ(back->LockCounter(), 0);
    CloseFront();
    // The summary's own exit plays before its frame hides.
    StepSeconds(1);
    EXPECT_EQ(hides, 1);
    // Closing must not run the callback, so the count is the same as before the close.
    EXPECT_EQ(callbacks, c.runsCallback ? 1 : 0);
    // The options popup opened first is what remains. It is closed too, so the next case starts
    // with nothing open and no lock held.
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    CloseFront();
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(FightPopupsTest, SetUpsGetTheQueuedValues) {
  popups->ShowSummaryEnemiesPopup(SummaryLocation::SagaMap, 42);
  // The controller is read after the popup is presented, since the values travel with the queued
  // request and reach the screen during its set-up.
  Settle();
  auto* summary = Front()->GetComponent<SummaryEnemiesPopupController>();
  EXPECT_EQ(summary->currentPopupLocation, SummaryLocation::SagaMap);
  EXPECT_EQ(summary->currentArenaLevel, 42);
  StepSeconds(0.5);
  CloseFront();

  popups->ShowGameResultsPopup(ResultLocation::WorldBoss, true, true);
  Settle();
  auto* result = Front()->GetComponent<GameResultPopupController>();
  EXPECT_EQ(result->currentPopupLocation, ResultLocation::WorldBoss);
  EXPECT_TRUE(result->isWon);
  EXPECT_TRUE(result->showCutscene);
}

TEST_F(FightPopupsTest, AResultRequestIsDroppedFromItsShowUntilItsOnHiddenAction) {
  int callbacks = 0, hides = 0;
  auto open = [&] {
    popups->ShowGameResultsPopup(ResultLocation::ArenaBattle, true, false, Action([&] { ++callbacks; }),
                                 Action([&] { ++hides; }));
  };
  open();
  // Stops in the middle of the show animation, so the next request arrives while the popup exists
  // but isn't fully shown.
  ASSERT_TRUE(host.RunUntil([&] { return popups->GameResultsPopup && popups->GameResultsPopup->IsWhileAnimation(); },
                            20));
  // This raw pointer is used only up to the hiding phase. Once the popup may be gone, the test
  // asks the manager's handle instead.
  PopupController* first = popups->GameResultsPopup.Get();
  open();
  // The first request has already left the queue, so an empty queue means that the second one was
  // dropped and not merely waiting.
  EXPECT_TRUE(popups->Queue().empty()) << "while showing";
  Settle();
  StepSeconds(0.5);
  ASSERT_TRUE(first->IsVisible());
  open();
  EXPECT_TRUE(popups->Queue().empty()) << "while visible";

  // The screen itself leaves by a scene change; the frame's own hide is what the rule watches.
  first->HideClick();
  // Waits just until hiding has begun, not until it ends, to place a request inside the hide.
  ASSERT_TRUE(host.RunUntil([&] { return first->IsWhileHiding; }, 10));
  open();
  EXPECT_TRUE(popups->Queue().empty()) << "while hiding";
  Settle();
  StepSeconds(0.5);
  // Four requests have been made by now, at the start, while showing, while visible and while
  // hiding. A count of 1 shows that the dropped three left no on-hidden action behind.
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(popups->GameResultsPopup);

  // The handle is empty after the on-hidden action, and that is what lets this request into the
  // queue.
  open();
  EXPECT_EQ(popups->Queue().size(), 1u);
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(popups->GameResultsPopup.Get(), Front());
  EXPECT_EQ(callbacks, 0) << "the result screen never runs its callback";
}

TEST_F(FightPopupsTest, AKeptSummaryThatIsOpenRefusesASummaryRequest) {
  popups->ShowOptions();
  Settle();
  // The options popup stands in for a summary: the refusal depends on the popup held in this slot
  // being open, not on its kind. Once it is closed, the same request is accepted.
  popups->SummaryEnemiesPopup = Front();
  popups->ShowSummaryEnemiesPopup(SummaryLocation::SagaMap, 3);
  EXPECT_TRUE(popups->Queue().empty());
  CloseFront();
  popups->ShowSummaryEnemiesPopup(SummaryLocation::SagaMap, 3);
  EXPECT_EQ(popups->Queue().size(), 1u);
}

TEST_F(FightPopupsTest, TheCreatedPotionsButtonShowsOnlyAboveTheHeroValleyLevel) {
  Testing::CloudSaveCore cloud{host};  // the story progress lives in the save
  struct Case {
    int32_t lastPassedLevel;
    bool buttonShown;
  };
  // The two levels sit on either side of the limit: at 10 the button stays hidden, at 11 it shows.
  for (const Case c : {Case{10, false}, Case{11, true}}) {
    SCOPED_TRACE(c.lastPassedLevel);
    // The level is set before the popup opens, so each case gets a popup set up from its own
    // progress.
    StoryManager::SetLastPassedLevelMain(c.lastPassedLevel);
    popups->ShowBoostsPopup();
    Settle();
    auto* boosts = Front()->GetComponent<BoostsPopupController>();
    ASSERT_NE(boosts, nullptr);
    StepSeconds(0.5);
    Engine::GameObject* button = boosts->buttonCreatedPotions->GetGameObject();
    Engine::Sprite* background = boosts->spriteButtonCreatedPotionsBg.Get();
    EXPECT_EQ(button->ActiveSelf(), c.buttonShown);
    EXPECT_FLOAT_EQ(background->GetColor().a, c.buttonShown ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(background->GetTransform()->LocalScale().x, c.buttonShown ? 1.0f : 0.7f);

    // The exit fades the button away.
    PressBack();
    // Looks 0.1 s into the exit, without settling first, while the sprite still exists. A shown
    // button must have dropped below an alpha of 1; a hidden one starts at 0 and has to stay under
    // 0.01, so it must not flash up on the way out.
    StepSeconds(0.1);
    EXPECT_LT(background->GetColor().a, c.buttonShown ? 1.0f : 0.01f);
    Settle();
    StepSeconds(0.5);
  }
}

TEST_F(FightPopupsTest, ThePerksPopupIsMadeOnceAndShownAgainWithItsPicksOpenOnceShown) {
  int callbacks = 0;
  PopupController* first = nullptr;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Counted anew in each round: the first show adds one child, the second none, which tells
    // reuse from a fresh copy even if the old one had stayed hidden.
    const int32_t childrenBefore = Children();
    popups->ShowPerksPopup(Action([&] { ++callbacks; }));
    // Caught during the show, so the three perks are seen to be drawn before it ends, ahead of the
    // buttons being unlocked.
    ASSERT_TRUE(host.RunUntil([&] { return PerksPopupController::Instance() && popups->IsWhileShowing(); }, 20));
    auto* perks = PerksPopupController::Instance();
    EXPECT_EQ(perks->currentPerksList.size(), 3u) << "an offer is drawn for every show";
    Settle();
    EXPECT_FALSE(perks->lockedButtons) << "the shown popup takes a pick";
    EXPECT_EQ(callbacks, round + 1);
    if (round == 0) {
      first = Front();
      EXPECT_EQ(Children(), childrenBefore + 1);
    } else {
      EXPECT_EQ(Front(), first) << "the same popup again";
      EXPECT_EQ(Children(), childrenBefore) << "nothing new was made";
    }
    CloseFront();
    ASSERT_EQ(PerksPopupController::Instance(), perks) << "the hidden perks popup lives on";
  }
}

TEST_F(FightPopupsTest, TheNextSceneMakesItsOwnPerksPopup) {
  Engine::SceneRegistry::Register("Colosseum_Test", [](Engine::Scene&) {}, 1);
  // The managers survive loads, as the game's do.
  Engine::GameObject::DontDestroyOnLoad(managersObject);
  popups->ShowPerksPopup();
  Settle();
  // A handle and not a plain pointer, because it turns empty when its popup is destroyed. It is
  // still set after the close, as a hidden perks popup is kept, and empty after the scene load.
  Engine::Handle<PopupController> first(Front());
  CloseFront();
  ASSERT_TRUE(first);

  ASSERT_TRUE(Engine::SceneManager::LoadScene("Colosseum_Test"));
  Step(2);
  EXPECT_FALSE(first);
  // The static instance must be cleared along with its popup; otherwise the next request would
  // reach for a destroyed one.
  EXPECT_EQ(PerksPopupController::Instance(), nullptr);
  popups->ShowPerksPopup();
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Perks);
  EXPECT_EQ(PerksPopupController::Instance()->ReferencedPopup.Get(), Front());
}

TEST_F(FightPopupsTest, AMissingSummaryOrResultTemplateGivesBackEveryLockAndTheQueueMovesOn) {
  struct Case {
    const char* templateName;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"VARNPopupSummaryEnemies", [&] { popups->ShowSummaryEnemiesPopup(SummaryLocation::SagaMap, 1); }},
      {"VARNPopupGameResult", [&] { popups->ShowGameResultsPopup(ResultLocation::ArenaBattle, true, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    Testing::LogCapture log;
    // Templates is emptied whenever the registrations change, here and at the end of the case, so
    // nothing held there stands in for what is now registered.
    popups->Templates = {};
    // The replacement yields a plain object with no popup controller, so the template is found but
    // can't be shown as a popup.
    Engine::Templates::Register(std::string("Zuli2/UIPrefabs/") + c.templateName,
                                [] { return Engine::GameObject::Create("not a popup"); });
    c.open();
    // Queued behind the broken request, so it can be shown only if the failure lets the queue go
    // on.
    popups->ShowBoostsPopup();
    Settle();
    EXPECT_EQ(back->LockCounter(), 0);
    EXPECT_TRUE(log.Contains(c.templateName));
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    EXPECT_EQ(Front()->Type, EnumPopup::Boosts);
    CloseFront();
    // Puts the proper templates back, so the next case breaks only the one it names.
    RegisterPopupTemplates();
    popups->Templates = {};
  }
}

}  // namespace
}  // namespace PopupTests
