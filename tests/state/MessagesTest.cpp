// The central state's toast, clan waiting overlay and loading indicator,
// driven frame by frame on a test host with small stand-in scene objects.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::NeighbourEntry;
using Quenthal::SharedManager;
using Quenthal::SharedManagerNeighbours;

// Tolerance for animated values, which are reached through summed float frame times and so are
// seldom exact.
constexpr float kNear = 1e-3f;

// Builds the smallest scene the state needs for its messages: a toast background and label, and a
// loading container with a dimmer, an icon and a close button. Cases call the state directly,
// advance the host with RunTo and read the scene objects through the small getters.
class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{.frameTime = 0.1f});
    // Labels show their text only under a running module core; started here
    // rather than left to the first label, which an earlier test's stopped
    // core would keep from starting.
    core = std::make_unique<Quenthal::Testing::ShippedCoreHost>(*host);
    ASSERT_TRUE(core->Started());
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::Transform* root = shared->GetTransform();
    shared->MessageBackground = Engine::GameObject::Create("Background", root)->AddComponent<Engine::Sprite>();
    shared->MessageLabel = Quenthal::AddUILabel(Engine::GameObject::Create("Label", root), 30, 800, 50);

    Engine::GameObject* container = Engine::GameObject::Create("LoadingContainer", root);
    shared->LoadingContainer = container;
    shared->LoadingDimmer =
        Engine::GameObject::Create("Dimmer", container->GetTransform())->AddComponent<Engine::Sprite>();
    shared->LoadingObjects = {Engine::GameObject::Create("Icon", container->GetTransform())};
    Engine::GameObject* button = Engine::GameObject::Create("Button", container->GetTransform());
    shared->LoadingCloseButton = button;
    cancel = button->AddComponent<Engine::UIItem>();
    shared->buttonClanLoadingCancel = cancel;
    // Both start inactive, so a later true from RefreshButtonShown or ContainerShown can only come
    // from the state having switched them on.
    button->SetActive(false);
    container->SetActive(false);
    // Heard from the next enable on, as the template wires it.
    shared->SetEnabled(false);
    shared->SetEnabled(true);
  }
  void TearDown() override {
    // The core was built on a reference to the host, so it has to go first. The run-wide reset
    // comes last, once neither is left to use that state.
    core.reset();
    host.reset();
    Engine::RunWideState::Reset();
  }

  // Runs whole frames of 0.1 s until `seconds` since the start of the case.
  void RunTo(double seconds) {
    // Rounded, not truncated: 0.3 divided by the float 0.1 comes out just under 3, and truncation
    // would run two frames instead of three. The target is absolute, so RunTo(1.5) after
    // RunTo(1.0) runs five frames. It must not lie before the current time, or the frame count
    // turns negative.
    const int frames = static_cast<int>(std::lround((seconds - elapsed) / host->FrameTime()));
    host->Step(frames);
    // Advances by the time really run, not by the time asked for, so rounding in one call does not
    // carry over into the next.
    elapsed += frames * static_cast<double>(host->FrameTime());
  }
  Orvandel::Localization::TextMeshOutline* Label() const { return shared->MessageLabel.Get(); }
  float LabelY() const { return Label()->GetTransform()->LocalPosition().y; }
  float LabelScale() const { return Label()->GetTransform()->LocalScale().x; }
  float BackgroundAlpha() const { return shared->MessageBackground->Alpha(); }
  // True only while both parts are active, so a false answer alone does not prove that both were
  // hidden.
  bool ToastShown() const {
    return Label()->GetGameObject()->ActiveSelf() && shared->MessageBackground->GetGameObject()->ActiveSelf();
  }
  bool RefreshButtonShown() const { return shared->LoadingCloseButton->ActiveSelf(); }
  bool ContainerShown() const { return shared->LoadingContainer->ActiveSelf(); }

  std::unique_ptr<Engine::TestHost> host;
  std::unique_ptr<Quenthal::Testing::ShippedCoreHost> core;
  SharedManager* shared = nullptr;
  Engine::UIItem* cancel = nullptr;
  double elapsed = 0;
};

// ---------------------------------------------------------------- toast

// A toast of 2.5 s pops in over 0.5 s on an in-quad curve, then rises and
// fades on an out-quad one: 3 s in all, 60 units up.
TEST_F(Messages, AToastOfTwoAndAHalfSecondsPopsInRisesAndHidesAfterThreeSeconds) {
  SharedManager::ShowMessage("Not enough gold", 2.5f);
  ASSERT_TRUE(ToastShown());
  EXPECT_EQ(Label()->TextMesh()->Text(), "Not enough gold");
  EXPECT_EQ(LabelScale(), 0);
  EXPECT_EQ(Label()->GetTransform()->LocalScale().z, 1);
  EXPECT_EQ(BackgroundAlpha(), 0);
  EXPECT_EQ(SharedManager::lastMessage, "Not enough gold");

  // At 0.2 s t is 0.4 and v is 0.16: the label has risen 20 * 0.16 = 3.2, while scale and
  // background alpha match 3v and 2v, held at 1 and 0.5 by the end of the pop-in. At 1.5 s one of
  // the 2.5 fading seconds is over, so t is again 0.4 and v is 0.64: y is 20 + 40 * 0.64 = 45.6,
  // the label's alpha 0.36 and the background's half of that.
  struct Sample {
    double at;
    float y, scale, labelAlpha, backgroundAlpha;
  };
  // v = t^2 while popping in (t the share of 0.5 s), 1 - (1 - t)^2 while fading.
  for (const Sample& s : {Sample{0.2, 3.2f, 0.48f, 1, 0.32f}, Sample{0.5, 20, 1, 1, 0.5f},
                          Sample{1.5, 45.6f, 1, 0.36f, 0.18f}}) {
    SCOPED_TRACE(s.at);
    RunTo(s.at);
    EXPECT_NEAR(LabelY(), s.y, kNear);
    EXPECT_NEAR(LabelScale(), s.scale, kNear);
    EXPECT_NEAR(Label()->Alpha(), s.labelAlpha, kNear);
    EXPECT_NEAR(BackgroundAlpha(), s.backgroundAlpha, kNear);
  }
  // The two times bracket the end at 3 s by one frame on either side, so a small shift in the
  // total length fails the case.
  RunTo(2.9);
  EXPECT_TRUE(ToastShown());
  RunTo(3.1);
  EXPECT_FALSE(ToastShown());
  EXPECT_NEAR(LabelY(), 60, kNear);
  EXPECT_NEAR(BackgroundAlpha(), 0, kNear);
}

TEST_F(Messages, ASecondToastRestartsFromThePopInAndTheFirstNeverHidesIt) {
  SharedManager::ShowMessage("First", 2.5f);
  RunTo(1.0);
  // The second toast starts at 1.0 s and so ends at 4.0 s, while the first would have ended at 3.0
  // s. The checks right after the call run before any frame, so the restart has to happen inside
  // ShowMessage itself.
  SharedManager::ShowMessage("Second", 2.5f);
  EXPECT_EQ(Label()->TextMesh()->Text(), "Second");
  EXPECT_EQ(LabelScale(), 0);
  EXPECT_EQ(LabelY(), 0);
  EXPECT_EQ(Label()->Alpha(), 1);
  EXPECT_EQ(BackgroundAlpha(), 0);
  RunTo(1.5);
  // Half a second into the second toast, at the end of its pop-in, which puts the label at 20
  // again.
  EXPECT_NEAR(LabelY(), 20, kNear);
  // Past the first toast's end.
  RunTo(3.3);
  EXPECT_TRUE(ToastShown());
  RunTo(4.1);
  EXPECT_FALSE(ToastShown());
}

// ---------------------------------------------------------------- clan waiting overlay

TEST_F(Messages, TheOverlayShowsItsButtonAfterTenSecondsAndNotifiesOnlyWhenAsked) {
  struct Case {
    float timeToNotify;
    int notifications;
  };
  for (const Case& c : {Case{0, 0}, Case{3, 1}}) {
    SCOPED_TRACE(c.timeToNotify);
    int notified = 0;
    // The callback refers to a counter local to this pass of the loop. The hide at the end of the
    // pass has to drop it, or a later call would write to a dead variable.
    shared->ShowClanLoading(c.timeToNotify, Engine::Delegate<void()>([&] { ++notified; }));
    EXPECT_TRUE(shared->IsClanLoadingActive());
    EXPECT_TRUE(ContainerShown());
    // Restarts the clock, so that the times below count from this show and not from the start of
    // the case.
    elapsed = 0;
    RunTo(0.3);
    EXPECT_NEAR(shared->LoadingDimmer->Alpha(), 0.9f, kNear);
    EXPECT_NEAR(shared->LoadingObjects[0]->GetTransform()->LocalScale().x, 1, kNear);
    // With a notification due at 3 s this stops at 2.8 s, just before it. The case without one
    // stops at the same moment.
    RunTo(c.timeToNotify > 0 ? c.timeToNotify - 0.2 : 2.8);
    EXPECT_EQ(notified, 0);
    RunTo(9.8);
    EXPECT_EQ(notified, c.notifications);
    EXPECT_FALSE(RefreshButtonShown());
    RunTo(10.3);
    EXPECT_TRUE(RefreshButtonShown());
    EXPECT_NEAR(shared->LoadingCloseButton->GetTransform()->LocalScale().x, 1, kNear);
    // Long past both timers, to show that the notification does not repeat.
    RunTo(30);
    EXPECT_EQ(notified, c.notifications);

    shared->HideClanLoading();
    EXPECT_FALSE(shared->IsClanLoadingActive());
    RunTo(30.3);
    EXPECT_FALSE(ContainerShown());
    EXPECT_FALSE(RefreshButtonShown());
    EXPECT_NEAR(shared->LoadingDimmer->Alpha(), 0, kNear);
    // The second case reuses this overlay, so the hide has to bring back the starting values: the
    // dimmer clear, the icon at scale 0 and the button off.
    EXPECT_NEAR(shared->LoadingObjects[0]->GetTransform()->LocalScale().x, 0, kNear);
  }
}

TEST_F(Messages, ASecondShowKeepsTheFirstCallsTimersAndNotification) {
  int first = 0, second = 0;
  shared->ShowClanLoading(5, Engine::Delegate<void()>([&] { ++first; }));
  RunTo(4);
  // This call's notification would also fall due at 5 s, so timing alone could not tell the two
  // apart; the separate counters do. Had it restarted the button's ten seconds, the button would
  // appear at 14 s and the check at 10.2 s would fail.
  shared->ShowClanLoading(1, Engine::Delegate<void()>([&] { ++second; }));
  RunTo(5.2);
  EXPECT_EQ(first, 1);
  RunTo(10.2);
  EXPECT_TRUE(RefreshButtonShown()) << "ten seconds after the first show";
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

// A hide drops the notification; a show just after a hide stays up, the
// hide's fade no longer closing it behind the new show.
TEST_F(Messages, AHiddenOverlayForgetsItsNotificationAndAShowRightAfterAHideStaysUp) {
  int notified = 0;
  shared->ShowClanLoading(2, Engine::Delegate<void()>([&] { ++notified; }));
  RunTo(1);
  shared->HideClanLoading();
  shared->HideClanLoading();  // on a hidden overlay: only the hide tweens again
  RunTo(1.1);
  // Comes one frame after the hide, before the hide's fade has had time to finish. It passes no
  // callback, so a notification counted later could only be the first show's, which was due at 2
  // s.
  shared->ShowClanLoading();
  RunTo(2);
  EXPECT_TRUE(ContainerShown());
  EXPECT_TRUE(shared->LoadingDimmer->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(shared->LoadingDimmer->Alpha(), 0.9f, kNear);
  RunTo(6);
  EXPECT_EQ(notified, 0);
}

TEST_F(Messages, TheCancelButtonHidesTheOverlayAndCancelsTheServerRequests) {
  int cancelled = 0;
  // Declared after the counter its lambda refers to, so it is destroyed before that counter.
  NeighbourEntry<void()> requests{SharedManagerNeighbours::CancelAllServerRequests, [&] { ++cancelled; }};
  shared->ShowClanLoading();
  RunTo(10.5);
  ASSERT_TRUE(RefreshButtonShown());
  cancel->SimulateClick();
  EXPECT_FALSE(shared->IsClanLoadingActive());
  EXPECT_EQ(cancelled, 1);
  RunTo(11);
  EXPECT_FALSE(ContainerShown());

  // A disabled state no longer hears its button.
  shared->SetEnabled(false);
  // The overlay is already hidden here, so the unchanged count is what shows that the click was
  // not heard.
  cancel->SimulateClick();
  EXPECT_EQ(cancelled, 1);
}

// ---------------------------------------------------------------- loading indicator

TEST_F(Messages, TheLoadingIndicatorLocksTheBackKeyOnlyOnAChangeAndShowsItsCancelButtonAsAsked) {
  // The state is never handed this manager; ToggleLoadingIndicator has to reach it by itself.
  auto* back = Engine::GameObject::Create("Back")->AddComponent<Quenthal::VARNBackButtonManager>();
  Engine::GameObject* indicator = Engine::GameObject::Create("LoadingIndicator");
  Engine::GameObject* button = Engine::GameObject::Create("CancelButton", indicator->GetTransform());
  shared->LoadingIndicator = indicator;
  shared->LoadingIndicator_CancelButton = button;

  shared->ToggleLoadingIndicator(true, true);
  EXPECT_TRUE(indicator->ActiveSelf());
  EXPECT_TRUE(button->ActiveSelf());
  // Showing an indicator that is already visible still applies the new button setting but takes no
  // second lock. Counting both shows would leave the back key locked after the single hide below.
  shared->ToggleLoadingIndicator(true, false);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(back->LockCounter(), 1);
  shared->ToggleLoadingIndicator(false);
  EXPECT_FALSE(indicator->ActiveSelf());
  EXPECT_EQ(back->LockCounter(), 0) << "shown twice, hidden once: unlocked";
  // Hiding what is already hidden must not release a lock either, or the counter would fall to -1.
  shared->ToggleLoadingIndicator(false);
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
