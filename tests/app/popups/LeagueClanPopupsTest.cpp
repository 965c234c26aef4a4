#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIManager.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanChooseBadgeController.h"
#include "screens/clans/ClanChooseRegionController.h"
#include "screens/clans/ClanLeavePopupController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/league/RankingsPopupController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenRecorder.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

// What a screen showed of its presentation.
struct Probe {
  int setups = 0;
  std::string arguments;
  int backActionSetups = 0;
  int entryStarted = 0;
  int entryFinished = 0;
};

// When the kind's entry animation starts.
enum class Entry { None, AtSetUp, AfterShown };

class LeagueClanPopupsTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The clan screen opens on its join view: kept suggestions spare it a
    // request, which without a game-server client would fail into an error popup.
    ClanManager::searchClans = {OPLUX::Clan{}};
  }
  void TearDown() override {
    SharedManager::EnableUiInput();
    PopupFixture::TearDown();
  }

  bool UiInputEnabled() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }

  // The popup of that kind under the popups parent, whether entering or shown.
  PopupController* Instance(EnumPopup kind) const {
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* popup = child->GetGameObject()->GetComponent<PopupController>();
          popup && popup->Type == kind && !popup->IsBeingDestroyed())
        return popup;
    return nullptr;
  }

  // The first probe, taken as soon as the popup is made and set up, adds the
  // recorder that sees the hook's runs and the entry's; `running` tells
  // whether the entry runs, for a screen without an animation class.
  static Probe Recorded(PopupController& popup, ScreenControllerBase& screen, ScreenTweens* tweens,
                        std::function<bool()> running = {}) {
    auto* recorder = popup.GetComponent<Testing::ScreenRecorder>();
    if (!recorder)
      recorder = running ? Testing::ScreenRecorder::Attach(popup, std::move(running))
                         : Testing::ScreenRecorder::Attach(popup, tweens);
    return {recorder->HooksBackButtonOf(screen) ? 1 : 0, "", recorder->HookRuns(), recorder->RunsStarted(),
            recorder->RunsFinished()};
  }
  // The same for the clan form's popups, whose hook is their own SetupBack.
  static Probe FormPopupRecorded(PopupController& popup, ClanFormPopupController& screen) {
    auto* recorder = popup.GetComponent<Testing::ScreenRecorder>();
    if (!recorder) recorder = Testing::ScreenRecorder::Attach(popup, static_cast<ScreenTweens*>(nullptr));
    const bool hooked = recorder->Hook() == Action::Bind(&screen, &ClanFormPopupController::SetupBack);
    return {hooked ? 1 : 0, "", recorder->HookRuns(), recorder->RunsStarted(), recorder->RunsFinished()};
  }
  // How many entries a chooser's list holds.
  static std::string Entries(const Engine::Transform* container) {
    return "entries " + std::to_string(container ? container->Children().size() : 0);
  }

  std::shared_ptr<OPLUX::Clan> clan = std::make_shared<OPLUX::Clan>();
  Action joinAction = Action([] {});
};

TEST_F(LeagueClanPopupsTest, EachKindOpensThroughTheQueueSetsUpItsScreenAndClosesByTheBackKey) {
  struct Case {
    EnumPopup kind;
    const char* templateName;
    std::function<void(Action, Action)> open;
    std::function<Probe(PopupController&)> probe;
    Entry entry;
    bool runsCallback;
    bool hook;           // the set-up sets the after-back-action hook
    bool enablesInput;   // the entry animation's end switches touch input back on
  };
  // The standings, the league result, the rankings and the trophy road are
  // whole screens, seen opening and closing in tests/screens/league; the
  // clan-wars hero picker and information popup in tests/screens/clans.
  const Case cases[] = {
      {EnumPopup::Clan, "VARNPopupClan", [&](Action c, Action h) { popups->ShowClanPopup(c, h); },
       [](PopupController& p) {
         auto* screen = p.GetComponent<ClanPopupController>();
         Probe probe = Recorded(p, *screen, screen->tweensController.Get());
         // Its own hook: the back key starts the animated close.
         auto* recorder = p.GetComponent<Testing::ScreenRecorder>();
         probe.setups = recorder->Hook() == Action::Bind(screen, &ClanPopupController::SetupBack) ? 1 : 0;
         // The entry animation's end routes to the first view.
         probe.arguments = std::string("first view ") +
                           std::string(ClanContentViewName(screen->tweensController->currentView));
         return probe;
       },
       Entry::AfterShown, false, true, false},
      {EnumPopup::ClanInfo, "VARNPopupClanInfo",
       [&](Action c, Action h) { popups->ShowClanInfoPopup(clan, joinAction, true, c, h); },
       [&](PopupController& p) {
         auto* card = p.GetComponent<ClanSmallInfoController>();
         std::string arguments = card->ShownClan() == clan ? "clan" : "other clan";
         arguments += card->joinCallback == joinAction ? " joinAction" : " other action";
         // The card's slide is its entry animation, started by its Show.
         const int shown = card->IsVisible() ? 1 : 0;
         return Probe{shown, arguments, 0, shown, shown && !card->IsWhileAnimation()};
       },
       Entry::AtSetUp, false, false, false},
      {EnumPopup::LeavePopup, "VARNPopupLeavePopup", [&](Action c, Action h) { popups->ShowClanLeavePopup({}, c, h); },
       [](PopupController& p) {
         auto* c = p.GetComponent<ClanLeavePopupController>();
         Probe probe = FormPopupRecorded(p, *c);
         probe.arguments = c->accept ? "accept" : "";
         return probe;
       },
       Entry::None, true, true, false},
      {EnumPopup::ChooseBadge, "VARNPopupChooseBadge", [&](Action c, Action h) { popups->ShowChooseBadge(c, h); },
       [](PopupController& p) {
         auto* c = p.GetComponent<ClanChooseBadgeController>();
         Probe probe = FormPopupRecorded(p, *c);
         probe.arguments = Entries(c->ClanBadgeEntriesContainer.Get());
         return probe;
       },
       Entry::None, true, true, false},
      {EnumPopup::ChooseRegion, "VARNPopupChooseRegion", [&](Action c, Action h) { popups->ShowChooseRegion(c, h); },
       [](PopupController& p) {
         auto* c = p.GetComponent<ClanChooseRegionController>();
         Probe probe = FormPopupRecorded(p, *c);
         probe.arguments = Entries(c->ClanRegionEntriesContainer.Get());
         return probe;
       },
       Entry::None, true, true, false},
  };
  // What each kind's set-up was given, or what its screen shows of its steps, once all has run.
  const std::map<EnumPopup, std::string> argumentsAfter = {
      {EnumPopup::Clan, "first view Join"},
      {EnumPopup::ClanInfo, "clan joinAction"},
      {EnumPopup::LeavePopup, "accept"},
      {EnumPopup::ChooseBadge, "entries 30"},
      {EnumPopup::ChooseRegion, "entries 249"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    // A popup already open, so the depth rule shows; someone else's lock and
    // a switched-off input, so the entry animation's releases show.
    Info("behind");
    Settle();
    back->Lock();
    SharedManager::DisableUiInput();

    int shown = 0, hidden = 0;
    bool inStackAtCallback = false, inStackAtHide = false;
    c.open(Action([&] {
             ++shown;
             inStackAtCallback = Front() && Front()->Type == c.kind;
           }),
           Action([&] {
             ++hidden;
             inStackAtHide = popups->NumberOfVisiblePopups() == 2;
           }));
    c.open({}, {});
    EXPECT_EQ(popups->Queue().size(), 1u) << "a second request of the kind is dropped";

    // Taken: the entrance runs.
    Step();
    PopupController* popup = Instance(c.kind);
    ASSERT_NE(popup, nullptr);
    Engine::Handle<PopupController> handle(popup);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    EXPECT_EQ(popup->GetTransform()->Parent(), popups->PopupsParent->GetTransform());
    EXPECT_EQ(popup->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, -5}));
    EXPECT_TRUE(popup->DestroyOnHide);
    Probe during = c.probe(*popup);
    EXPECT_EQ(during.setups, 1);
    EXPECT_EQ(during.entryStarted, c.entry == Entry::AtSetUp ? 1 : 0);
    EXPECT_EQ(shown, 0);

    Settle();
    StepSeconds(0.5);
    ASSERT_EQ(Front(), popup);
    Probe after = c.probe(*popup);
    EXPECT_EQ(after.setups, 1);
    EXPECT_EQ(after.arguments, argumentsAfter.at(c.kind));
    EXPECT_EQ(after.backActionSetups, c.hook ? 1 : 0);
    EXPECT_EQ(after.entryStarted, c.entry == Entry::None ? 0 : 1);
    EXPECT_EQ(after.entryFinished, after.entryStarted);
    EXPECT_EQ(shown, c.runsCallback ? 1 : 0);
    EXPECT_EQ(inStackAtCallback, c.runsCallback);
    EXPECT_EQ(back->LockCounter(), 1) << "another's level stays: an entrance gives back only its request's";
    EXPECT_EQ(UiInputEnabled(), c.enablesInput);

    back->Unlock();
    PressBack();
    // The clan screen's own exit runs before its popup hides.
    if (c.kind == EnumPopup::Clan) StepSeconds(0.3);
    Settle();
    EXPECT_FALSE(handle) << "destroyed on hide";
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(inStackAtHide) << "callbackHide runs before the popup leaves the stack";
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
    PressBack();
    Settle();
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_TRUE(back->BackActions().empty());
    EXPECT_EQ(back->LockCounter(), 0);
    SharedManager::EnableUiInput();
  }
}

TEST_F(LeagueClanPopupsTest, AKeptClanScreenIsShownInPlaceOfANewOneYetDestroyedOnHide) {
  // A clan screen the scene keeps, hidden, outside the popups parent.
  PopupController* kept =
      Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupClan")->GetComponent<PopupController>();
  kept->GetGameObject()->SetActive(false);
  popups->ClanPopup = kept;
  Engine::Handle<PopupController> keptHandle(kept);

  popups->ShowClanPopup();
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(Front(), kept);
  EXPECT_EQ(popups->PopupsParent->GetTransform()->ChildCount(), 1) << "no new instance";
  EXPECT_EQ(kept->GetTransform()->Parent(), popups->PopupsParent->GetTransform());
  EXPECT_EQ(kept->Type, EnumPopup::Clan);
  EXPECT_EQ(kept->GetComponent<ClanPopupController>()->tweensController->currentView, ClanContentView::Join)
      << "its entrance routed to the first view";

  PressBack();
  StepSeconds(0.3);
  Settle();
  EXPECT_FALSE(keptHandle);
  EXPECT_FALSE(popups->ClanPopup);

  // Gone, it no longer counts: the next request makes a fresh instance.
  popups->ShowClanPopup();
  Settle();
  ASSERT_NE(Front(), nullptr);
  auto* fresh = Front()->GetComponent<ClanPopupController>();
  EXPECT_EQ(Front()->AfterAddBackButtonAction, Action::Bind(fresh, &ClanPopupController::SetupBack)) << "set up";
  EXPECT_FALSE(popups->ClanPopup) << "a new clan screen is not kept";
}

TEST_F(LeagueClanPopupsTest, AKeptClanScreenStillShowingEndsItsPresentationAndTheQueueMovesOn) {
  for (bool visible : {false, true}) {
    SCOPED_TRACE(visible ? "visible" : "entering");
    // The scene shows its kept clan screen itself, outside the queue.
    PopupController* kept =
        Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupClan")->GetComponent<PopupController>();
    popups->ClanPopup = kept;
    kept->Show({}, {}, {});
    if (visible) StepSeconds(1);
    ASSERT_TRUE(visible ? kept->IsVisible() : kept->IsWhileAnimation());

    popups->ShowClanPopup();
    popups->ShowInformationPopup("after the clan screen", "body", "OK");
    Settle();
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
    EXPECT_EQ(Front()->Type, EnumPopup::Information);
    EXPECT_EQ(popups->CurrentlyShowing(), EnumPopup::Count);
    EXPECT_EQ(back->LockCounter(), 0);
    PressBack();
    Settle();
    EXPECT_EQ(back->LockCounter(), 0);
    kept->Destroy();
    Step();
  }
}

TEST_F(LeagueClanPopupsTest, ConfirmingTheLeaveQuestionRunsTheOkActionOnceItHasHidden) {
  for (bool withOk : {true, false}) {
    SCOPED_TRACE(withOk ? "with ok action" : "without");
    int ok = 0, shown = 0, hidden = 0;
    popups->ShowClanLeavePopup(withOk ? Action([&] { ++ok; }) : Action{}, Action([&] { ++shown; }),
                               Action([&] { ++hidden; }));
    Settle();
    auto* leave = Front()->GetComponent<ClanLeavePopupController>();
    EXPECT_FALSE(leave->okClick);
    Click(Front(), 1);
    EXPECT_TRUE(leave->okClick);
    EXPECT_EQ(back->LockCounter(), 1) << "the back key waits for the closing animation";
    Step();
    EXPECT_EQ(ok, 0) << "not before the popup has hidden";
    Settle();
    EXPECT_EQ(ok, withOk ? 1 : 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_TRUE(back->BackActions().empty());
    EXPECT_EQ(back->LockCounter(), 0);
  }

  // The close button and the back key run nothing and leave nothing behind.
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    int ok = 0;
    popups->ShowClanLeavePopup(Action([&] { ++ok; }));
    Settle();
    if (byBackKey)
      PressBack();
    else
      Click(Front(), 0);
    Settle();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_TRUE(back->BackActions().empty());
    EXPECT_EQ(back->LockCounter(), 0);
  }

  // An OK whose close is refused counts for nothing: OK while the popup
  // still enters and then Close, or Close and then OK while it hides.
  for (bool okWhileEntering : {true, false}) {
    SCOPED_TRACE(okWhileEntering ? "ok while entering" : "ok while hiding");
    int ok = 0;
    popups->ShowClanLeavePopup(Action([&] { ++ok; }));
    if (okWhileEntering) {
      Settle();
      // The back key held as the popup queue holds it while the popup enters.
      Engine::LockToken entering = VARNBackButtonManager::Hold("test: the popup entering");
      Click(Front(), 1);
      entering.Release();
      Click(Front(), 0);
    } else {
      Settle();
      Click(Front(), 0);
      Click(Front(), 1);
    }
    Settle();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(LeagueClanPopupsTest, AChooserBuildsItsListBeforeTheBookkeepingAndTheCallerComesLast) {
  struct Case {
    const char* name;
    std::function<void(Action)> open;
    EnumPopup kind;
    std::function<int(PopupController&)> finishes;
    int entries;
  };
  const Case cases[] = {
      {"badge", [&](Action c) { popups->ShowChooseBadge(c); }, EnumPopup::ChooseBadge,
       [](PopupController& p) {
         return static_cast<int>(p.GetComponent<ClanChooseBadgeController>()->ClanBadgeEntriesContainer->Children().size());
       },
       30},
      {"region", [&](Action c) { popups->ShowChooseRegion(c); }, EnumPopup::ChooseRegion,
       [](PopupController& p) {
         return static_cast<int>(p.GetComponent<ClanChooseRegionController>()->ClanRegionEntriesContainer->Children().size());
       },
       249},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 2; ++round) {
      std::string order;
      c.open(Action([&] { order += " callback"; }));
      Step();
      PopupController* popup = Instance(c.kind);
      ASSERT_NE(popup, nullptr);
      // The hook runs inside the entrance-end bookkeeping.
      popup->AfterAddBackButtonAction = Action([&, popup] {
        order += " bookkeeping after " + std::to_string(c.finishes(*popup)) + " entries";
      });
      Settle();
      EXPECT_EQ(order, " bookkeeping after " + std::to_string(c.entries) + " entries callback")
          << "built once per presentation";
      PressBack();
      Settle();
    }
  }
}

TEST_F(LeagueClanPopupsTest, TheClanCardKeepsTheJoinActionAndCoversTheJoinButtonsWhenNotAsked) {
  clan->ClanType = OPLUX::Clan::Type::Open;
  int joined = 0;
  popups->ShowClanInfoPopup(clan, Action([&] { ++joined; }), false);
  Settle();
  auto* card = Front()->GetComponent<ClanSmallInfoController>();
  EXPECT_TRUE(card->JoinNotAvailableContainer->ActiveSelf());

  // Shown already: a second Show only replaces the join action.
  const Action other([] {});
  card->Show(nullptr, true, {}, other);
  EXPECT_TRUE(card->IsVisible());
  EXPECT_EQ(card->ShownClan(), clan);
  EXPECT_EQ(card->joinCallback, other);
  EXPECT_TRUE(card->JoinNotAvailableContainer->ActiveSelf());
  PressBack();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);

  // With the buttons: uncovered; its close button closes it and leaves nothing behind.
  popups->ShowClanInfoPopup(clan, Action([&] { ++joined; }), true);
  Settle();
  card = Front()->GetComponent<ClanSmallInfoController>();
  EXPECT_FALSE(card->JoinNotAvailableContainer->ActiveSelf());
  ASSERT_TRUE(card->buttonClose);
  card->buttonClose->SimulateClick();
  Settle();
  EXPECT_EQ(joined, 0);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_TRUE(back->BackActions().empty()) << "the card's own back action went with it";
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(LeagueClanPopupsTest, AMissingTemplateDropsTheRequestAndTheQueueMovesOn) {
  Testing::LogCapture log;
  popups->Templates.fill(std::nullopt);
  Engine::Templates::Register("Zuli2/UIPrefabs/VARNPopupRankings",
                              [] { return Engine::GameObject::Create("not a popup"); });
  back->Lock();  // someone else's lock, which must survive
  int shown = 0, hidden = 0;
  popups->ShowRankingsPopup(Action([&] { ++shown; }), Action([&] { ++hidden; }));
  popups->ShowClanPopup();
  Step();
  EXPECT_FALSE(popups->IsWhileShowing());
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_TRUE(log.Contains("VARNPopupRankings"));
  Settle();
  StepSeconds(0.5);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Clan);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_EQ(shown + hidden, 0);
}

}  // namespace
}  // namespace PopupTests
