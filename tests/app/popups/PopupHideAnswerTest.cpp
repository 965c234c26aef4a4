// A request's hide callback is its caller's answer: it runs once when the
// popup's exit ends, or once when the popup is destroyed on its own before
// that; a clear of the popups (the scene change) drops it. Either way what
// the caller's callback holds goes back, and nothing of an ended request
// stays in the manager for a later one to carry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OwnedLock.h"
#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

// A caller that waits for the hide, and may go before the popup does.
class Waiter final : public Engine::Behaviour {
 public:
  void Hidden() { ++answers; }
  int answers = 0;
};

enum class End {
  Hidden,              // closed by the back key, its exit ends
  DestroyedEntering,   // destroyed during its entrance
  DestroyedShown,      // destroyed while it stands
  DestroyedExiting,    // destroyed during its exit
  ClearedShown,        // the scene change clears it while it stands
  ClearedExiting,      // ... or during its exit
};

class PopupHideAnswerTest : public PopupFixture {
 protected:
  PopupController* Newest() const {
    Engine::Transform* parent = popups->PopupsParent->GetTransform();
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
      if (auto* p = parent->GetChild(i)->GetGameObject()->GetComponent<PopupController>())
        if (!p->GetGameObject()->IsBeingDestroyed()) return p;
    return nullptr;
  }
  void ClearAsASceneChange() {
    back->Clear();
    popups->Clear();
  }
  void EndAs(End end) {
    if (end == End::DestroyedEntering) {
      Step(2);
      PopupController* popup = Newest();
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(popup->IsWhileAnimation());
      Engine::Object::Destroy(popup->GetGameObject());
      return;
    }
    Settle();
    PopupController* popup = Front();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsVisible());
    switch (end) {
      case End::Hidden:
        PressBack();
        break;
      case End::DestroyedShown:
        Engine::Object::Destroy(popup->GetGameObject());
        break;
      case End::ClearedShown:
        ClearAsASceneChange();
        break;
      case End::DestroyedExiting:
      case End::ClearedExiting:
        popup->HideClick();
        Step();
        ASSERT_TRUE(popup->IsWhileHiding);
        if (end == End::ClearedExiting)
          ClearAsASceneChange();
        else
          Engine::Object::Destroy(popup->GetGameObject());
        break;
      case End::DestroyedEntering:
        break;
    }
  }
};

TEST_F(PopupHideAnswerTest, TheHideCallbackRunsOnceUnlessClearedAndWhatItHoldsGoesBack) {
  const struct Case {
    const char* name;
    End end;
    int answers;
  } cases[] = {
      {"hidden", End::Hidden, 1},
      {"destroyed entering", End::DestroyedEntering, 1},
      {"destroyed shown", End::DestroyedShown, 1},
      {"destroyed exiting", End::DestroyedExiting, 1},
      {"cleared shown", End::ClearedShown, 0},
      {"cleared exiting", End::ClearedExiting, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Settled());
    const int32_t locks = back->LockCounter();
    int answers = 0;
    int givenBack = 0;
    // The caller's switch (an input switch, say), held by its callback
    // until it runs or is dropped.
    Engine::LockLedger callerSwitch([&givenBack](bool) { ++givenBack; });
    auto held = std::make_shared<Engine::LockToken>(callerSwitch.Track("caller: until hidden"));
    Info("Note", {}, {}, Action([&answers, held] {
           ++answers;
           held->Release();
         }));
    held.reset();
    EndAs(c.end);
    StepSeconds(1);
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(givenBack, 1) << "the caller's switch is back, once";
    EXPECT_EQ(back->LockCounter(), locks);
    EXPECT_EQ(VARNBackButtonManager::ReportHeldLocks("after the case"), std::vector<std::string>{});

    // A later popup, shown and closed, neither answers for the ended one nor frees it late.
    Info("Later");
    CloseFront();
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(givenBack, 1);
    EXPECT_EQ(back->LockCounter(), locks);
  }
}

TEST_F(PopupHideAnswerTest, ACallerGoneBeforeItsPopupIsNotCalledAndTheOthersStillAre) {
  for (const End end : {End::Hidden, End::DestroyedShown, End::DestroyedExiting}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto* stays = Engine::GameObject::Create("Stays")->AddComponent<Waiter>();
    auto* leaves = Engine::GameObject::Create("Leaves")->AddComponent<Waiter>();
    Info("Beneath", {}, {}, Action::Bind(stays, &Waiter::Hidden));
    Info("Front", {}, {}, Action::Bind(leaves, &Waiter::Hidden));
    Settle();
    // The front popup's caller goes first; then its popup ends.
    Engine::Object::Destroy(leaves->GetGameObject());
    Step();
    EndAs(end);
    StepSeconds(1);
    EXPECT_EQ(stays->answers, 0);
    CloseFront();
    EXPECT_EQ(stays->answers, 1);
    EXPECT_EQ(Children(), 0);
    Engine::Object::Destroy(stays->GetGameObject());
    Step();
  }
}

// The answer of a popup destroyed on its own comes while that popup is still
// going: the popup the answer asks for next queues and shows all the same.
TEST_F(PopupHideAnswerTest, APopupTheAnswerOfADestroyedOneAsksForShows) {
  for (const End end : {End::DestroyedEntering, End::DestroyedShown, End::DestroyedExiting}) {
    SCOPED_TRACE(static_cast<int>(end));
    ASSERT_TRUE(Settled());
    const int32_t locks = back->LockCounter();
    Info("First", {}, {}, Action([this] { Info("Next"); }));
    EndAs(end);
    Settle();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(FrontTitle(), "Next");
    EXPECT_TRUE(Front()->IsVisible());
    CloseFront();
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(back->LockCounter(), locks);
  }
}

}  // namespace
}  // namespace PopupTests
