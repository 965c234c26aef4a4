/*
 * Follows popup requests through the manager: an opener queues a request, a later frame takes it
 * and runs its presenting step, and the popup joins the visible stack once its entrance ends.
 * Along the way the tests compare the queue, the visible counts, the back actions and the lock
 * count, which have to agree again after a popup closes, is destroyed or fails to appear. Step()
 * is used to stop in the middle of an entrance or exit and Settle() to let it finish, so swapping
 * one for the other changes what a test proves. The later tests cover delays, template preloading
 * and the template name table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/SystemPopups.h"
#include "engine/resources/Resources.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"

namespace PopupTests {
namespace {

using Quenthal::EnumState;
using Quenthal::PopupAction;

class PopupManagerTest : public PopupFixture {
 protected:
  // A request of any kind, presented as a plain confirmation popup.
  PopupAction PlainRequest(int* presented = nullptr) {
    PopupAction request;
    // The popup built is a confirmation whatever kind the request is queued under, so the queue
    // rules can be tested without the real popups. The counter goes up before the popup is created
    // and therefore counts runs of the step, not popups shown.
    request.Method = PopupAction::PresentingStep([this, presented](Action, Action) {
      if (presented) ++*presented;
      PopupController* p = popups->instantiatePopup(EnumPopup::Confirmation);
      if (!p) return;
      p->DestroyOnHide = true;
      popups->presentPopup(p, popups->standardOnShown(p, {}), popups->standardOnHidden(p, {}),
                           popups->standardWhileHide(p));
    });
    return request;
  }
};

TEST_F(PopupManagerTest, InformationPopupsShowInRequestOrderEachInFrontAndCloseFrontMostFirst) {
  Info("first");
  Info("second");
  Info("third");
  // No frame has run yet, so the three locks come from the openers themselves and not from a
  // presentation.
  EXPECT_EQ(back->LockCounter(), 3);  // each opener holds the key until its entrance ends
  Settle();

  ASSERT_EQ(popups->NumberOfVisiblePopups(), 3);
  std::vector<float> depths;
  PopupController* front = Front();
  for (auto* p : popups->PopupsParent->GetTransform()->Children())
    depths.push_back(p->LocalPosition().z);
  // Children are listed in the order they were shown, and each newer popup stands 5 nearer on z:
  // 0, then -5, then -10.
  EXPECT_EQ(depths, (std::vector<float>{0, -5, -10}));
  EXPECT_EQ(FrontTitle(), "third");
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_EQ(back->BackActions().size(), 3u);

  // A press closes the front popup alone, so the titles come back in the reverse of the order they
  // were requested.
  for (const char* expected : {"third", "second", "first"}) {
    EXPECT_EQ(FrontTitle(), expected);
    PressBack();
    Settle();
  }
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(popups->AmountOfVisiblePopups(), 0);
  EXPECT_TRUE(back->BackActions().empty());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_NE(front, nullptr);
}

TEST_F(PopupManagerTest, DuplicateRule) {
  // Two in one frame: one is queued.
  popups->ShowOptions();
  popups->ShowOptions();
  EXPECT_EQ(popups->Queue().size(), 1u);

  // Taken, entrance running: the kind being presented is dropped.
  Step();
  ASSERT_TRUE(popups->IsWhileShowing());
  EXPECT_EQ(popups->CurrentlyShowing(), EnumPopup::Options);
  popups->ShowOptions();
  EXPECT_TRUE(popups->Queue().empty());

  // Visible: the guard drops it.
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  popups->ShowOptions();
  EXPECT_TRUE(popups->Queue().empty());

  // The kinds that may repeat queue again and again.
  for (EnumPopup kind : {EnumPopup::Information, EnumPopup::Confirmation, EnumPopup::DiamondsReceived,
                         EnumPopup::GoldReceived, EnumPopup::SkillsReceived, EnumPopup::RubiesReceived,
                         EnumPopup::Rewards}) {
    // No frame runs inside the loop, so nothing is taken from the queue: 7 kinds queued twice give
    // the 14 checked below.
    popups->addPopupToQueue(kind, PlainRequest(), false);
    popups->addPopupToQueue(kind, PlainRequest(), false);
  }
  EXPECT_EQ(popups->Queue().size(), 14u);
  // Only queued is not "found": the look-up reads the visible stack.
  EXPECT_FALSE(popups->FindInQueue(EnumPopup::Rewards));
  // The options popup from the steps above is still visible, which is why this look-up succeeds
  // while the queued rewards are not found.
  EXPECT_TRUE(popups->FindInQueue(EnumPopup::Options));
}

TEST_F(PopupManagerTest, ARequestMadeWhileAPopupHidesWaitsForTheExit) {
  popups->ShowLanguageSelectionPopup();
  Settle();
  Front()->HideClick();
  ASSERT_TRUE(popups->IsWhileHiding);
  popups->ShowCutscenesTheaterPopup();
  // Three frames are enough for the queue to be looked at several times while the exit still runs;
  // the request has to stay in it.
  Step(3);
  EXPECT_FALSE(popups->IsWhileShowing());
  EXPECT_EQ(popups->Queue().size(), 1u);
  ASSERT_TRUE(host.RunUntil([&] { return !popups->IsWhileHiding; }));
  // The request is taken in a frame after the exit has ended, so one more step is needed before
  // the kind is reported as showing.
  Step();
  EXPECT_EQ(popups->CurrentlyShowing(), EnumPopup::CutscenesTheater);
}

TEST_F(PopupManagerTest, APopupThatHidesLeavesTheStackWhereverItStands) {
  popups->ShowLanguageSelectionPopup();
  popups->ShowCutscenesTheaterPopup();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 2);
  PopupController* behind = popups->PopupsParent->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<PopupController>();
  ASSERT_EQ(behind->Type, EnumPopup::LanguageSelection);
  // Hides the popup shown first, which stands behind the other. Taking the top entry off the stack
  // instead of this popup's own would leave the front one without its back action.
  behind->HideClick();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(Front()->Type, EnumPopup::CutscenesTheater);
  // Its own back action went, the front one's stayed.
  ASSERT_EQ(back->BackActions().size(), 1u);
  EXPECT_TRUE(back->BackActions()[0] == Front()->standardBackAction);
}

TEST_F(PopupManagerTest, CloseAllPopupsEmptiesTheStackOnce) {
  popups->ShowLanguageSelectionPopup();
  popups->ShowCutscenesTheaterPopup();
  popups->ShowDebugMenu();
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 3);
  popups->CloseAllPopups();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  // The two counts are read separately, so both must arrive at 0; a popup counted out twice would
  // show up here.
  EXPECT_EQ(popups->AmountOfVisiblePopups(), 0);
  EXPECT_TRUE(back->BackActions().empty());
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(PopupManagerTest, AMissingTemplateDropsTheRequestAndFreesTheQueue) {
  Quenthal::Testing::LogCapture log;
  // The event summary's template lives in a content bundle, absent here.
  popups->addPopupToQueue(EnumPopup::EventSummaryPopup, [&] {
    PopupAction r;
    r.Method = PopupAction::PresentingStep([this](Action, Action) {
      popups->instantiatePopup(EnumPopup::EventSummaryPopup);
    });
    return r;
  }(), false);
  Info("after");
  Step();
  EXPECT_FALSE(popups->IsWhileShowing());
  // Count stands for no kind being presented. If the failed request kept its place here, the
  // information popup queued behind it would not get its turn.
  EXPECT_EQ(popups->CurrentlyShowing(), EnumPopup::Count);
  EXPECT_TRUE(log.Contains("SummaryPopup"));
  Settle();
  EXPECT_EQ(FrontTitle(), "after");
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(PopupManagerTest, AnInformationRequestWhoseTemplateIsMissingReleasesItsOpenersLock) {
  Quenthal::Testing::LogCapture log;
  // Emptying the cache makes the manager load the template again by name, so that it gets the
  // object registered below, which has no popup component.
  popups->Templates.fill(std::nullopt);
  Engine::Templates::Register("Zuli2/UIPrefabs/VARNPopupInformation", [] {
    return Engine::GameObject::Create("not a popup");
  });
  Info("lost");
  // The lock is taken when the popup is requested, before a template is needed. As no entrance
  // will end and release it, the failure path has to do so.
  EXPECT_EQ(back->LockCounter(), 1);
  Step(2);
  EXPECT_FALSE(popups->IsWhileShowing());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(log.Contains("no PopupController"));
}

TEST_F(PopupManagerTest, APresentedPopupDestroyedOrForceHiddenBeforeItsEntranceEndsEndsThePresentationOnce) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "force-hidden");
    // This lock plus the one for the presentation gives the 2 checked below. After the popup is
    // gone the count must be 1: a value of 2 would mean the presentation kept its lock, and 0 that
    // it ended twice and gave up this one too.
    back->Lock();  // someone else's lock, which must survive
    popups->ShowLanguageSelectionPopup();
    Step();
    ASSERT_TRUE(popups->IsWhileShowing());
    ASSERT_EQ(back->LockCounter(), 2);
    PopupController* entering = popups->PopupsParent->GetTransform()->GetChild(0)->GetGameObject()
                                    ->GetComponent<PopupController>();
    if (destroy)
      entering->Destroy();
    else
      entering->HideClickInstantForced();
    Step();
    EXPECT_FALSE(popups->IsWhileShowing());
    Settle();
    // The extra second gives a leftover of the cut-off entrance time to fire before the counts are
    // read.
    StepSeconds(1);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_TRUE(back->BackActions().empty());
    EXPECT_EQ(back->LockCounter(), 1);
    // Returns the count to 0 for the second pass, which expects to start there.
    back->Unlock();
  }
}

TEST_F(PopupManagerTest, AVisiblePopupDestroyedWithoutHidingNoLongerCounts) {
  Info("back");
  Info("middle");
  Info("front");
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 3);
  PopupController* front = Front();
  auto children = popups->PopupsParent->GetTransform()->Children();
  // Index 1 is the middle popup, as children stand in the order they were shown. Destroying it
  // skips the normal exit, so the stack has to notice the loss by itself.
  children[1]->GetGameObject()->GetComponent<PopupController>()->Destroy();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 2) << "going at the end of the frame, it no longer counts";
  Step();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 2);
  EXPECT_EQ(Front(), front);
  front->Destroy();
  Step();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  // The popup left over is the one titled "back". It is closed in the normal way to show that the
  // earlier losses did not upset the count.
  CloseFront();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(popups->AmountOfVisiblePopups(), 0);
}

TEST_F(PopupManagerTest, TheNoLockExemptionBelongsToTheRequestQueuedAfterItsLock) {
  // Both openers run before either request is taken. The count must still return to 0 after the
  // two entrances, so neither request may use up or release a lock that belongs to the other.
  popups->ShowOptions();
  Info("after options");
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 2);
  EXPECT_EQ(back->LockCounter(), 0);
  PressBack();
  Settle();
  PressBack();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(PopupManagerTest, BackDuringAnEntranceDoesNothing) {
  popups->ShowLanguageSelectionPopup();
  Step();
  ASSERT_TRUE(popups->IsWhileShowing());
  // The entrance still holds the key, so this press is lost and not kept for later: the popup is
  // open after settling.
  PressBack();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
}

TEST_F(PopupManagerTest, ClearReleasesQueuedInformationLocksAndLetsAPresentationUnderWayFinish) {
  popups->ShowLanguageSelectionPopup();
  Settle();
  popups->ShowCutscenesTheaterPopup();
  Step();  // taken, entering
  ASSERT_TRUE(popups->IsWhileShowing());
  Info("queued 1");
  Info("queued 2");
  // One lock belongs to the entrance under way and one to each of the two queued information
  // requests.
  EXPECT_EQ(back->LockCounter(), 3);

  // Drops the queued requests with their 2 locks, which leaves 3 - 2 = 1. The language popup
  // leaves the count too, so after settling the theater popup is the one visible.
  popups->Clear();
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_EQ(popups->AmountOfVisiblePopups(), 0);
  EXPECT_EQ(back->LockCounter(), 1);  // the presentation's own
  EXPECT_TRUE(popups->IsWhileShowing());
  Settle();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(Front()->Type, EnumPopup::CutscenesTheater);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(PopupManagerTest, ARequestCarriesItsKindsArgumentsAndItsStepRunsOnlyWhileTheManagerLives) {
  // The two flags at the end have opposite values, so that a mix-up between forceOrder and
  // addOverlayClick would be seen.
  popups->ShowConfirmationPopup("Sure?", "Body", {}, {}, {}, {}, "", true, false);
  ASSERT_EQ(popups->Queue().size(), 1u);
  // Taken by value, since the copy has to outlive both the queue and the manager for the call at
  // the end.
  const PopupAction queued = popups->Queue().front();
  const auto* confirmation = queued.ArgumentsAs<Quenthal::ConfirmationPopupRequest>();
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->title, "Sure?");
  EXPECT_EQ(confirmation->body, "Body");
  EXPECT_TRUE(confirmation->forceOrder);
  EXPECT_FALSE(confirmation->addOverlayClick);
  EXPECT_EQ(queued.ArgumentsAs<Quenthal::InformationPopupRequest>(), nullptr) << "read as another kind's";

  // A copy that outlives its manager presents nothing (a step bound to the
  // gone manager would run on freed memory, which the sanitizer reports).
  Engine::Object::Destroy(managersObject);
  Step();
  ASSERT_EQ(VARNPopupManager::Instance(), nullptr);
  queued.Method({}, {});
  Step();
}

TEST_F(PopupManagerTest, PerformActionRemovesTheTakenRequestOnly) {
  int presented = 0;
  PopupAction first = PlainRequest(&presented);
  // Replaces the step made by PlainRequest, so this request counts itself but shows no popup. It
  // has to end its own presentation through dropPresentation, or the queue would stay blocked.
  first.Method = PopupAction::PresentingStep([&](Action, Action) {
    ++presented;
    // The step empties the queue and queues another: that one must stay.
    popups->Clear();
    popups->addPopupToQueue(EnumPopup::Rewards, PlainRequest(&presented), false);
    popups->dropPresentation("test");
  });
  popups->addPopupToQueue(EnumPopup::Boosts, first, false);
  Step();
  // Removing whatever stands at the front after the step would take the rewards request queued by
  // it. That request is still here and runs during the settling, which brings the counter from 1
  // to 2.
  ASSERT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(popups->Queue().front().PopupType, EnumPopup::Rewards);
  Settle();
  EXPECT_EQ(presented, 2);
}

TEST_F(PopupManagerTest, ADelayedRequestIsPresentedOnceItsDelayHasRun) {
  int presented = 0;
  PopupAction request = PlainRequest(&presented);
  request.Delay = 0.2f;
  popups->addPopupToQueue(EnumPopup::Boosts, request, false);
  Step(3);
  EXPECT_EQ(presented, 0);
  // The request already counts as being shown while its delay runs, so the wait holds the queue.
  // The 0.2 seconds run out somewhere between the third and the sixth frame.
  EXPECT_TRUE(popups->IsWhileShowing());
  Step(3);
  EXPECT_EQ(presented, 1);
  Settle();
  EXPECT_TRUE(popups->Queue().empty());
}

TEST_F(PopupManagerTest, Preload) {
  using Quenthal::PopupTemplate;
  // Reads the cache slot directly, as asking for the template could load it and spoil the check.
  auto loaded = [&](EnumPopup kind) { return popups->Templates[static_cast<size_t>(kind)].has_value(); };
  popups->PreloadTemplates(EnumState::Manu);
  // One template per frame: the first wanted kind arrives a frame later.
  EXPECT_FALSE(loaded(EnumPopup::Information));
  Step();
  EXPECT_TRUE(loaded(EnumPopup::Options) || loaded(EnumPopup::Information));
  Step(10);
  for (EnumPopup kind : {EnumPopup::Options, EnumPopup::Information, EnumPopup::Confirmation,
                         EnumPopup::LanguageSelection, EnumPopup::CutscenesTheater})
    EXPECT_TRUE(loaded(kind)) << Quenthal::EnumName(kind);
  EXPECT_FALSE(loaded(EnumPopup::Pause));

  popups->ShowOptions();
  popups->ShowPause({}, {});
  Settle();
  PopupController* options = popups->Options.Get();
  ASSERT_NE(options, nullptr);
  // These two fields are filled by hand with the options popup, so that a change of state has
  // something to keep or clear in them.
  popups->RewardClaimPopup = options;
  popups->ClanPopup = options;

  // The same state: nothing happens.
  popups->PreloadTemplates(EnumState::Manu);
  EXPECT_EQ(popups->Options.Get(), options);

  // Another state: the thirteen kept references go, the other two stay;
  // unwanted kinds are released.
  popups->PreloadTemplates(EnumState::Game);
  EXPECT_EQ(popups->Options.Get(), nullptr);
  EXPECT_EQ(popups->Pause.Get(), nullptr);
  EXPECT_EQ(popups->RewardClaimPopup.Get(), options);
  EXPECT_EQ(popups->ClanPopup.Get(), options);
  Step(10);
  EXPECT_FALSE(loaded(EnumPopup::LanguageSelection));
  EXPECT_TRUE(loaded(EnumPopup::Pause));
  EXPECT_TRUE(loaded(EnumPopup::Information));
}

TEST_F(PopupManagerTest, ARequestAheadOfItsPreloadLoadsItsTemplateAtOnce) {
  popups->PreloadTemplates(EnumState::Manu);
  popups->ShowCutscenesTheaterPopup();
  // Preloading handles one template per frame and may not have reached this kind, so the request
  // cannot rely on it and has to load the template itself.
  Step();
  EXPECT_TRUE(popups->Templates[static_cast<size_t>(EnumPopup::CutscenesTheater)].has_value());
  Settle();
  EXPECT_EQ(Front()->Type, EnumPopup::CutscenesTheater);
}

TEST_F(PopupManagerTest, TemplateTableNamesEveryKind) {
  // A kind added to the enum without a name in the table makes the sizes differ and fails here.
  ASSERT_EQ(popups->templateNames.size(), static_cast<size_t>(Quenthal::kPopupKindCount));
  const std::pair<EnumPopup, const char*> cases[] = {
      {EnumPopup::Options, "VARNPopupOptions"},        {EnumPopup::Rewards, "VARNPopupRewards"},
      {EnumPopup::Pause, "VARNPopupPause_NoRestart"},  {EnumPopup::NoInternet, "VARNPopupInformation"},
      {EnumPopup::Info, "VARNPopupInfoNew"},           {EnumPopup::EventSummaryPopup, "SummaryPopup"},
      {EnumPopup::MailBox, "VARNPopupMailbox"},        {EnumPopup::GameResults, "VARNPopupGameResult"},
      {EnumPopup::FriendlyBattle, "VARNPopupFriendlyBattle"},
  };
  for (const auto& [kind, name] : cases) EXPECT_EQ(popups->templateNames.at(kind), name);
  // The event summary needs its content bundle, which is not loaded here.
  EXPECT_EQ(popups->GetTemplate(EnumPopup::EventSummaryPopup), nullptr);
  EXPECT_EQ(popups->GetCurrentPopup(), nullptr);
}

}  // namespace
}  // namespace PopupTests
