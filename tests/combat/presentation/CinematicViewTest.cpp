// The cinematic bars: they slide in and out, a second Show does nothing, a
// Show during a Hide leaves them hidden, and the remote switch freezes them.

#include <gtest/gtest.h>

#include <memory>

#include "combat/presentation/CinematicViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::CinematicViewController;

// Builds two bands resting at 305 and -305 inside a hidden container. The container is also the
// object that carries the controller, so hiding the bars switches off the controller's own object.
class CinematicView : public ::testing::Test {
 protected:
  CinematicView() {
    Engine::RunWideState::Reset();
    Engine::GameObject* container = Engine::GameObject::Create("CinematicView");
    bars = container->AddComponent<CinematicViewController>();
    bars->container = container;
    Engine::GameObject* top = Engine::GameObject::Create("Top", container->GetTransform());
    Engine::GameObject* bottom = Engine::GameObject::Create("Bottom", container->GetTransform());
    top->GetTransform()->SetLocalPosition({0, 305, 0});
    bottom->GetTransform()->SetLocalPosition({0, -305, 0});
    bars->top = top;
    bars->bottom = bottom;
    // Done last, after the controller and the bands are in place; Show has to switch the container
    // on again itself.
    container->SetActive(false);
  }
  ~CinematicView() override {
    Engine::Object::Destroy(bars->GetGameObject());
    host.Step();
    Engine::RunWideState::Reset();
  }

  float TopY() const { return bars->top->GetTransform()->LocalPosition().y; }
  float BottomY() const { return bars->bottom->GetTransform()->LocalPosition().y; }
  bool Shown() const { return bars->container->ActiveSelf(); }

  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  CinematicViewController* bars = nullptr;
};

// Each band slides 30 units, from 305 to 275 and mirrored below. The check at 0.15 s falls in the
// middle of the slide, the one at 0.35 s after its end.
TEST_F(CinematicView, ShowSlidesTheBandsInAndHideSlidesThemOutThenHidesThem) {
  EXPECT_EQ(CinematicViewController::instance(), bars);
  bars->Show();
  EXPECT_TRUE(bars->isVisible);
  EXPECT_TRUE(Shown());
  host.StepSeconds(0.15);
  EXPECT_LT(TopY(), 305);
  EXPECT_GT(TopY(), 275);
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(TopY(), 275);
  EXPECT_FLOAT_EQ(BottomY(), -275);

  // The second Show starts no slide of its own.
  bars->top->GetTransform()->SetLocalPosition({0, 290, 0});
  // The band was put at 290 by hand; a slide started by this call would carry it to 275.
  bars->Show();
  host.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(TopY(), 290);

  bars->Hide();
  host.StepSeconds(0.15);
  // The container stays on and isVisible stays true until the slide is over, or the bands would
  // vanish at once instead of sliding out.
  EXPECT_TRUE(Shown()) << "still sliding out";
  EXPECT_TRUE(bars->isVisible);
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(TopY(), 305);
  EXPECT_FLOAT_EQ(BottomY(), -305);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(bars->isVisible);
}

// While the bars slide out isVisible is still true, so this Show counts as a second one and does
// nothing, and the Hide runs on to its end.
TEST_F(CinematicView, AShowDuringAHideEndsHidden) {
  bars->Show();
  host.StepSeconds(0.4);
  bars->Hide();
  host.StepSeconds(0.1);
  bars->Show();
  host.StepSeconds(0.5);
  EXPECT_FALSE(bars->isVisible);
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(TopY(), 305);
}

TEST_F(CinematicView, WithTheSwitchOffNeitherCallChangesAnything) {
  bars->Show();
  host.StepSeconds(0.4);
  // Changed after the first Show, so the switch has to be read at each call and not once at the
  // start.
  remote.remote["_GAME_CINEMATIC_VIEW_ON_SPEACH_ENABLED"] = "false";
  bars->Hide();
  host.StepSeconds(0.4);
  EXPECT_TRUE(bars->isVisible);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(TopY(), 275);

  // Hidden by hand, since Hide is frozen. Were isVisible left true, Show would do nothing for that
  // reason and the switch would go untested.
  bars->isVisible = false;
  bars->container->SetActive(false);
  bars->Show();
  host.StepSeconds(0.4);
  EXPECT_FALSE(bars->isVisible);
  EXPECT_FALSE(Shown());
}

}  // namespace
