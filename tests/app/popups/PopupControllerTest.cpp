#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using Quenthal::EnumEnterAnimation;
using Quenthal::EnumExitAnimation;

// Popups built by hand: an overlay with its hit area, a content object and
// optional cascade elements, on 0.01 s frames to read timings closely.
class PopupControllerTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    host.SetFrameTime(0.01f);
  }

  PopupController* MakePopup(int cascadeElements = 0) {
    Engine::GameObject* root = Engine::GameObject::Create("Popup");
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupController>();
    Engine::GameObject* overlay = Engine::GameObject::Create("Overlay", root->GetTransform());
    popup->Overlay = overlay->AddComponent<Engine::Sprite>();
    overlay->AddComponent<Engine::UIHitArea>()->SetSize({4000, 4000, 0});
    popup->Content = Engine::GameObject::Create("Content", root->GetTransform());
    for (int i = 0; i < cascadeElements; ++i) {
      Engine::GameObject* e = Engine::GameObject::Create("Element", popup->Content->GetTransform());
      e->GetTransform()->SetLocalPosition({10.0f * i, 100.0f - 50 * i, 0});
      popup->CascadeElements.push_back(e);
    }
    if (cascadeElements > 0) {
      popup->EnterAnimation = EnumEnterAnimation::CascadeSlideFromDown;
      popup->ExitAnimation = EnumExitAnimation::CascadeSlideDown;
    }
    root->SetActive(true);
    return popup;
  }

  // Seconds of unscaled time from now until `done` holds.
  double SecondsUntil(const std::function<bool()>& done) {
    const double start = Engine::Time::UnscaledTime();
    EXPECT_TRUE(host.RunUntil(done, 500));
    return Engine::Time::UnscaledTime() - start;
  }

  void ShowAndWait(PopupController* popup) {
    popup->Show({}, {}, {});
    ASSERT_TRUE(host.RunUntil([&] { return popup->IsVisible() && !popup->IsWhileAnimation(); }, 500));
  }
};

constexpr double kFrameSlack = 0.0151;  // one frame of 0.01 s, and rounding

TEST_F(PopupControllerTest, EntranceAndExitTimesRunOnUnscaledTime) {
  struct Case {
    float hideTime;
    double expectedExit;
  };
  for (float timeScale : {1.0f, 0.0f}) {
    for (Case c : {Case{0.35f, 0.3}, Case{0.1f, 0.1}, Case{0.11f, 0.11}}) {
      SCOPED_TRACE(testing::Message() << "time scale " << timeScale << ", hide " << c.hideTime);
      Engine::Time::SetTimeScale(timeScale);
      PopupController* popup = MakePopup();
      bool shown = false, hidden = false;
      popup->Show(Action([&] { shown = true; }), Action([&] { hidden = true; }), {});
      EXPECT_NEAR(SecondsUntil([&] { return shown; }), 0.4, kFrameSlack);
      EXPECT_TRUE(popup->IsVisible());
      EXPECT_NEAR(popup->Overlay->Alpha(), 0.65f, 1e-4f);
      popup->Hide({}, false, Engine::Ease::OutQuad, c.hideTime, false);
      EXPECT_NEAR(SecondsUntil([&] { return hidden; }), c.expectedExit, kFrameSlack);
      EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
      EXPECT_FALSE(popup->IsWhileHiding);
      popup->Destroy();
      Step();
    }
  }
}

TEST_F(PopupControllerTest, CascadeElementsArriveOneAfterAnother) {
  PopupController* popup = MakePopup(4);
  const std::vector<Engine::Vector3> rest = [&] {
    std::vector<Engine::Vector3> r;
    for (auto& e : popup->CascadeElements) r.push_back(e->GetTransform()->LocalPosition());
    return r;
  }();
  bool shown = false;
  popup->Show(Action([&] { shown = true; }), {}, {});
  const double start = Engine::Time::UnscaledTime();
  std::vector<std::optional<double>> arrived(4);
  ASSERT_TRUE(host.RunUntil([&] {
    for (size_t j = 0; j < 4; ++j) {
      const Engine::Vector3 p = popup->CascadeElements[j]->GetTransform()->LocalPosition();
      if (!arrived[j] && std::abs(p.y - rest[j].y) < 1e-3f &&
          std::abs(popup->CascadeElements[j]->GetTransform()->LocalScale().x - 1) < 1e-3f)
        arrived[j] = Engine::Time::UnscaledTime() - start;
    }
    return shown;
  }, 500));
  EXPECT_NEAR(Engine::Time::UnscaledTime() - start, 0.9, kFrameSlack);
  for (size_t j = 0; j < 4; ++j) {
    ASSERT_TRUE(arrived[j].has_value()) << j;
    EXPECT_NEAR(*arrived[j], 0.4 + 0.1 * static_cast<double>(j), kFrameSlack) << j;
  }
  bool hidden = false;
  popup->Hide(Action([&] { hidden = true; }), false, Engine::Ease::OutQuad, 0.35f, false);
  EXPECT_NEAR(SecondsUntil([&] { return hidden; }), 0.525, kFrameSlack);
  // The last element leaves first and fastest; all end below.
  for (auto& e : popup->CascadeElements) EXPECT_NEAR(e->GetTransform()->LocalPosition().y, -550, 1e-3f);
}

TEST_F(PopupControllerTest, NoAnimationCompletesInsideShowUnlessTheOverlayMustFade) {
  PopupController* popup = MakePopup();
  popup->EnterAnimation = EnumEnterAnimation::None;
  popup->ExitAnimation = EnumExitAnimation::None;
  bool shown = false, hidden = false;
  popup->Show(Action([&] { shown = true; }), Action([&] { hidden = true; }), {});
  EXPECT_TRUE(shown);
  popup->HideClick();
  EXPECT_TRUE(hidden);

  PopupController* faded = MakePopup();
  faded->EnterAnimation = EnumEnterAnimation::None;
  faded->ForceTweenBackgroundAlpha = true;
  shown = false;
  faded->Show(Action([&] { shown = true; }), {}, {});
  EXPECT_FALSE(shown);
  EXPECT_NEAR(SecondsUntil([&] { return shown; }), 0.4, kFrameSlack);

  // Outside a frame a destroyed popup goes at once: its exit must not touch it afterwards.
  PopupController* destroyed = MakePopup();
  destroyed->EnterAnimation = EnumEnterAnimation::None;
  destroyed->ExitAnimation = EnumExitAnimation::None;
  destroyed->DestroyOnHide = true;
  Engine::Handle<PopupController> handle(destroyed);
  destroyed->Show({}, {}, {});
  destroyed->HideClickInstantForced();
  EXPECT_FALSE(handle);
}

TEST_F(PopupControllerTest, HideClickDuringTheEntranceDoesNothingAForcedHideEndsTheEntranceForGood) {
  PopupController* popup = MakePopup();
  bool shown = false, hidden = false;
  popup->Show(Action([&] { shown = true; }), Action([&] { hidden = true; }), {});
  Step(10);
  popup->HideClick();
  EXPECT_FALSE(popup->IsWhileHiding);
  popup->HideClickInstantForced();
  EXPECT_TRUE(popup->IsWhileHiding);
  StepSeconds(1);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(PopupControllerTest, GenericButtonClickRunsOnlyAWholeNumberWithinTheActions) {
  PopupController* popup = MakePopup();
  std::vector<int> ran;
  popup->SetButtonActions({Action([&] { ran.push_back(0); }), Action{}, Action([&] { ran.push_back(2); })});
  for (const char* text : {"0", "2", "1", "3", "-1", "x", "", "1x", " 0", "99999999999"}) popup->GenericButtonClick(text);
  EXPECT_EQ(ran, (std::vector<int>{0, 2}));
}

TEST_F(PopupControllerTest, ButtonActionsAreWiredUntilTheHideAndAClosingButtonClosesAfterItsAction) {
  PopupController* popup = MakePopup();
  Engine::GameObject* b = Engine::GameObject::Create("Button", popup->Content->GetTransform());
  popup->buttons = {b->AddComponent<Engine::UIItem>()};
  popup->closingButtons = {true};
  int clicks = 0;
  popup->SetButtonActions({Action([&] { ++clicks; })});
  ShowAndWait(popup);
  popup->buttons[0]->SimulateClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(popup->IsWhileHiding);
  StepSeconds(0.5);
  popup->buttons[0]->SimulateClick();  // the action went with the hide
  EXPECT_EQ(clicks, 1);
}

// Through the managers: the overlay is the back key, except during an exit.
TEST_F(PopupControllerTest, AnOverlayTapActsAsTheBackKeyButOnlyClicksDuringTheExit) {
  popups->ShowLanguageSelectionPopup();
  popups->ShowCutscenesTheaterPopup();
  Settle();
  PopupController* front = Front();
  auto* overlay = front->Overlay->GetGameObject()->GetComponent<Engine::UIItem>();
  ASSERT_NE(overlay, nullptr);
  overlay->SimulateClick();
  EXPECT_TRUE(front->IsWhileHiding);
  EXPECT_EQ(back->BackActions().size(), 1u);
  overlay->SimulateClick();  // during the exit
  EXPECT_EQ(back->BackActions().size(), 1u);
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
}

// The request's back-key levels reach the popup when its fade ends; the
// feature's entry animation gives them back. Either may come first on a long
// frame, and a hide may come before either: the back key is never left held.
TEST_F(PopupControllerTest, EntranceLevelsGoBackWhicheverOfFadeEntryAnimationAndHideComesFirst) {
  auto levels = [](const char* who) {
    std::vector<Engine::LockToken> held;
    held.push_back(VARNBackButtonManager::Hold(who));
    return held;
  };
  PopupController* popup = MakePopup();
  ShowAndWait(popup);

  // Handed over before the entry animation ends: kept until it does.
  popup->HoldEntranceLocks(levels("first showing"));
  EXPECT_EQ(back->LockCounter(), 1);
  popup->ReleaseEntranceLocks();
  EXPECT_EQ(back->LockCounter(), 0);

  // Handed over after it ended: nothing would release them, so they go at once.
  popup->HoldEntranceLocks(levels("late hand-over"));
  EXPECT_EQ(back->LockCounter(), 0);

  // A new showing keeps them again, and its exit gives back what its entry
  // animation never did.
  popup->HideClick();
  StepSeconds(1);
  ShowAndWait(popup);
  popup->HoldEntranceLocks(levels("second showing"));
  EXPECT_EQ(back->LockCounter(), 1);
  popup->HideClick();
  StepSeconds(1);
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_EQ(back->LockCounter(), 0);
}

// A kept popup shown again from its own on-hidden action (the next of a
// series, say) is a new showing: the levels its request hands over keep the
// back key until that showing's entry animation gives them back.
TEST_F(PopupControllerTest, AShowingStartedByTheLastOnesHiddenActionKeepsItsEntranceLevels) {
  PopupController* popup = MakePopup();
  bool again = false;
  popup->Show({}, Action([&] {
                again = true;
                popup->Show({}, {}, {});
              }),
              {});
  ASSERT_TRUE(host.RunUntil([&] { return popup->IsVisible() && !popup->IsWhileAnimation(); }, 500));
  popup->HideClick();
  ASSERT_TRUE(host.RunUntil([&] { return again; }, 500));
  ASSERT_TRUE(host.RunUntil([&] { return popup->IsVisible() && !popup->IsWhileAnimation(); }, 500));
  std::vector<Engine::LockToken> held;
  held.push_back(VARNBackButtonManager::Hold("the second showing's request"));
  popup->HoldEntranceLocks(std::move(held));
  EXPECT_EQ(back->LockCounter(), 1) << "kept until the entry animation";
  popup->ReleaseEntranceLocks();
  EXPECT_EQ(back->LockCounter(), 0);
  popup->HideClick();
  StepSeconds(1);
}

}  // namespace
}  // namespace PopupTests
