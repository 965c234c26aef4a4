#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/popups/generic/RewardsPopupController.h"
#include "engine/ui/UIManager.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/RewardsInfoPopupPrefabs.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/hub/ItemIconManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

// Whatever ends a popup (its own exit, a destroy at any moment, the scene
// change's clear), the back-key levels and input switches taken for it come
// back, and none of its back actions stays behind for the next press.
class PopupLocksTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    RegisterRewardIconTemplates();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    pool = Engine::GameObject::Create("HubManagers")->AddComponent<ItemIconManager>();
    AddSpareRewardIcons(*pool);
    Step();
  }

  static bool InputOn() { return Engine::UIManager::Instance() && Engine::UIManager::Instance()->InputEnabled(); }
  // The newest popup of the kind under the popups parent, shown or not.
  PopupController* Newest(EnumPopup kind) const {
    Engine::Transform* parent = popups->PopupsParent->GetTransform();
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
      if (auto* p = parent->GetChild(i)->GetGameObject()->GetComponent<PopupController>(); p && p->Type == kind)
        if (!p->GetGameObject()->IsBeingDestroyed()) return p;
    return nullptr;
  }
  // What the scene change does to the managers.
  void ClearAsASceneChange() {
    back->Clear();
    popups->Clear();
  }

  SharedManager* shared = nullptr;
  ItemIconManager* pool = nullptr;
};

enum class End {
  QueuedThenCleared,       // the scene change drops the request
  DestroyedEntering,       // gone during the base's entrance
  DestroyedInEntry,        // gone during the screen's own entry animation
  DestroyedExiting,        // gone during its exit
  ClearedMidExit,          // a button started a scene change: cleared 0.25 s into the exit
};

const char* Name(End e) {
  switch (e) {
    case End::QueuedThenCleared: return "queued, then cleared";
    case End::DestroyedEntering: return "destroyed entering";
    case End::DestroyedInEntry: return "destroyed in its entry animation";
    case End::DestroyedExiting: return "destroyed exiting";
    case End::ClearedMidExit: return "cleared mid-exit";
  }
  return "?";
}

TEST_F(PopupLocksTest, EveryWayAPopupEndsGivesBackWhatWasTakenForIt) {
  using SummaryLocation = SummaryEnemiesPopupController::PopupLocation;
  using ResultLocation = GameResultPopupController::PopupLocation;
  struct Kind {
    EnumPopup kind;
    std::function<void()> open;
    // How the player closes it: the back key, or its button (the path that
    // takes the exit's own lock).
    bool byButton;
  };
  const Kind kinds[] = {
      {EnumPopup::Options, [&] { popups->ShowOptions(); }, false},
      {EnumPopup::Information, [&] { Info("Note"); }, true},
      {EnumPopup::Confirmation,
       [&] { popups->ShowConfirmationPopup("Sure?", "Body", {}, {}, {}, {}, "", false, true); }, true},
      {EnumPopup::Debug, [&] { popups->ShowDebugMenu(); }, true},
      {EnumPopup::NoInternet, [&] { popups->ShowNoInternetInformationPopup({}, {}); }, false},
      {EnumPopup::Info, [&] { popups->ShowInfo("Title", "Body", "Go", {}); }, false},
      {EnumPopup::Rewards, [&] { popups->ShowRewards({{EnumCurrencyType::Gold, 5}}, {}, {}); }, false},
      {EnumPopup::DiamondsReceived,
       [&] { popups->ShowDiamondsReceivedPopup(5, {}, {}, {}, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED"); }, true},
      {EnumPopup::SummaryEnemies, [&] { popups->ShowSummaryEnemiesPopup(SummaryLocation::GameResult, 7); }, false},
      {EnumPopup::GameResults,
       [&] { popups->ShowGameResultsPopup(ResultLocation::SurvivalTower, false, false); }, false},
  };
  const End ends[] = {End::QueuedThenCleared, End::DestroyedEntering, End::DestroyedInEntry, End::DestroyedExiting,
                      End::ClearedMidExit};

  for (const Kind& k : kinds) {
    for (const End end : ends) {
      SCOPED_TRACE(std::string(EnumName(k.kind)) + ", " + Name(end));
      ASSERT_TRUE(Settled());
      SharedManager::EnableUiInput();
      const int32_t locks = back->LockCounter();
      const bool input = InputOn();
      const size_t actions = back->BackActions().size();

      k.open();
      switch (end) {
        case End::QueuedThenCleared:
          ClearAsASceneChange();
          break;
        case End::DestroyedEntering:
        case End::DestroyedInEntry: {
          if (end == End::DestroyedEntering)
            Step();
          else
            StepSeconds(0.45);
          PopupController* popup = Newest(k.kind);
          ASSERT_NE(popup, nullptr);
          Engine::Object::Destroy(popup->GetGameObject());
          break;
        }
        case End::DestroyedExiting:
        case End::ClearedMidExit: {
          Settle();
          StepSeconds(1.5);  // every entry animation has ended
          PopupController* popup = Newest(k.kind);
          ASSERT_NE(popup, nullptr);
          ASSERT_TRUE(popup->IsVisible());
          if (k.byButton)
            popup->HideClick();
          else
            PressBack();
          StepSeconds(end == End::ClearedMidExit ? 0.25 : 0.1);
          ASSERT_TRUE(Newest(k.kind)) << "still in its exit";
          if (end == End::ClearedMidExit)
            ClearAsASceneChange();
          else
            Engine::Object::Destroy(popup->GetGameObject());
          break;
        }
      }
      StepSeconds(1.5);
      EXPECT_FALSE(Newest(k.kind));
      EXPECT_EQ(back->LockCounter(), locks);
      EXPECT_EQ(InputOn(), input);
      EXPECT_EQ(back->BackActions().size(), actions) << "an action of the ended popup stays on the stack";
      EXPECT_EQ(VARNBackButtonManager::ReportHeldLocks("after the case"), std::vector<std::string>{});
      EXPECT_FALSE(popups->ignoreDefaultBackButtonLocking);

      // The next press finds none of its actions: the hub's quit question.
      PressBack();
      Settle();
      PopupController* front = Front();
      ASSERT_NE(front, nullptr);
      EXPECT_EQ(front->Type, EnumPopup::Confirmation);
      CloseFront();
      ASSERT_TRUE(Settled());
      EXPECT_EQ(back->LockCounter(), locks);
    }
  }
}

TEST_F(PopupLocksTest, AForceUnlockVoidsTheLocksHeldSoTheirHoldersCannotTakeOffLaterOnes) {
  // An info request holds the key; the hub's full reset clears the count.
  popups->ShowInfo("Title", "Body", "Go", {});
  ASSERT_EQ(back->LockCounter(), 1);
  back->ForceUnlock();
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
  // A lock taken after the reset stays when the old request goes.
  Engine::LockToken later = VARNBackButtonManager::Hold("after the reset");
  ClearAsASceneChange();
  Step();
  EXPECT_EQ(back->LockCounter(), 1);
  later.Release();
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(PopupLocksTest, TheSceneChangeCheckNamesWhatTheOldSceneStillHolds) {
  Engine::LockToken leaked = VARNBackButtonManager::Hold("a screen of the old scene");
  Engine::LockToken input = SharedManager::HoldUiInputOff("a screen of the old scene");
  back->Clear();  // the scene change's
  Engine::LockToken fresh = VARNBackButtonManager::Hold("a screen of the new scene");
  Testing::LogCapture log;
  const std::vector<std::string> held = VARNBackButtonManager::ReportHeldLocks("after the change", true);
  EXPECT_EQ(held, (std::vector<std::string>{"back key: a screen of the old scene",
                                            "touch input: a screen of the old scene"}));
#ifndef NDEBUG
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(log.Contains("Still held after the change: back key: a screen of the old scene"));
#endif
  // At exit everything still held counts.
  EXPECT_EQ(VARNBackButtonManager::ReportHeldLocks("at exit").size(), 3u);
  leaked.Release();
  input.Release();
  fresh.Release();
  EXPECT_TRUE(VARNBackButtonManager::ReportHeldLocks("at exit").empty());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(InputOn());
}

TEST_F(PopupLocksTest, AOneShotFlagNoRequestTookIsSpentAtTheNextEntranceEnd) {
  popups->ShowOptions();
  Step();
  ASSERT_TRUE(popups->IsWhileShowing());
  // A lock with the flag that no request follows, while the options enter.
  Engine::LockToken stale = VARNBackButtonManager::Hold("a lock no request follows", true);
  ASSERT_TRUE(popups->ignoreDefaultBackButtonLocking);
  Settle();
  EXPECT_FALSE(popups->ignoreDefaultBackButtonLocking);
  stale.Release();
  ASSERT_EQ(back->LockCounter(), 0);

  // A later, unrelated request is presented under the queue's own lock.
  popups->ShowConfirmationPopup("Sure?", "Body", {}, {}, {}, {}, "", false, true);
  Step();
  ASSERT_TRUE(popups->IsWhileShowing());
  EXPECT_EQ(back->LockCounter(), 1);
  Settle();
  EXPECT_EQ(back->LockCounter(), 0);
  CloseFront();
  CloseFront();
}

}  // namespace
}  // namespace PopupTests
