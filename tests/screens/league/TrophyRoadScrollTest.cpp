// The trophy-road strip's scroll on a bare UI scene: its limits from the
// strip's sections, taps that stay taps, a drag that clears the presses
// under it, a flick's slide and decay, the spring back past an end, and
// the jumps with the touch area off. Frames of 1/60 s.

#include "screens/league/TrophyRoadScrollManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "tests/engine/ui/UITestScene.h"

namespace Quenthal {
namespace {

using Engine::Testing::UITestScene;

class TrophyRoadScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.host.SetFrameTime(1.0f / 60);
    // Fields set before the components wake, as the screen's template does.
    Engine::Runtime::BuildScope build(scene.host.GetRuntime());
    Engine::GameObject* root = Engine::GameObject::Create("Strip");
    strip = root->AddComponent<UITrophyRoadSectionsController>();
    strip->sectionWidth = 200;
    strip->sections.resize(10);
    background = scene.MakeButton("Background", {0, 0, 0}, {1120, 440}, root->GetTransform());
    content = Engine::GameObject::Create("Content", root->GetTransform())->GetTransform();
    scroll = root->AddComponent<TrophyRoadScrollManager>();
    scroll->backgroundUIItem = background;
    scroll->scrollTransform = content;
    scroll->sectionsController = strip;
  }
  void Step(int frames = 1) { scene.host.Step(frames); }
  float X() const { return content->LocalPosition().x; }
  void PutAt(float x) { content->SetLocalPosition({x, 0, 0}); }
  void Touch(float x) { scene.script->BeginTouch(0, UITestScene::ScreenOf(x, 0)); }
  void Move(float x) { scene.script->MoveTouch(0, UITestScene::ScreenOf(x, 0)); }
  void Lift() { scene.script->EndTouch(0); }

  UITestScene scene;
  UITrophyRoadSectionsController* strip = nullptr;
  Engine::UIItem* background = nullptr;
  Engine::Transform* content = nullptr;
  TrophyRoadScrollManager* scroll = nullptr;
};

TEST_F(TrophyRoadScrollTest, TheLimitsAndJumpsComeFromTheSections) {
  Step();
  EXPECT_FLOAT_EQ(scroll->contentOverflow, 2400) << "counted on the first frame";
  EXPECT_NEAR(scroll->LeftLimit(), 30, 1e-4);
  EXPECT_NEAR(scroll->RightLimit(), -1727.6f, 1e-3);
  struct Jump {
    int section;
    float x;
  };
  for (const Jump& j : {Jump{5, -1200}, Jump{-1, 30}, Jump{0, -200}}) {
    scroll->GoToSection(j.section, 0.5f);
    Step();
    EXPECT_FALSE(background->Enabled()) << "no drag during a jump";
    Step(40);
    EXPECT_NEAR(X(), j.x, 1e-3) << j.section;
    EXPECT_TRUE(background->Enabled());
  }
  // Other margins move the left limit, not the card's jump.
  scroll->transitionXLeft = 400;
  scroll->GoToSection(-1, 0.5f);
  Step(41);
  EXPECT_NEAR(X(), 30, 1e-3) << "the card";
  EXPECT_NEAR(scroll->LeftLimit(), 63.8f, 1e-3);
  scroll->transitionXLeft = 366.2f;
  scroll->GoToFinish();
  Step(20);
  EXPECT_NEAR(X(), -2200, 1e-3);
  scroll->GoToBeginning();
  Step(20);
  EXPECT_NEAR(X(), -200, 1e-3);
}

TEST_F(TrophyRoadScrollTest, AFingerMovingThreeUnitsIsATapAndMoreDragsAndClearsThePressesUnder) {
  // Under the finger once the content stands at -400.
  Engine::UIItem* button = scene.MakeButton("Claim", {400, 0, -1}, {100, 60}, content);
  button->isChildOfAnotherUIItem = true;
  button->parentUIItem = background;
  int clicks = 0;
  button->OnClick += [&] { ++clicks; };
  PutAt(-400);
  Step();
  Touch(0);
  Step();
  Move(3);
  Step();
  Lift();
  Step(2);
  EXPECT_EQ(clicks, 1) << "a tap";
  EXPECT_FLOAT_EQ(X(), -400) << "the strip stays";
  EXPECT_FALSE(scroll->updateIsActive);

  Touch(0);
  Step();
  Move(-12);
  Step();
  EXPECT_TRUE(scroll->isSwipeScrollingInProgress);
  EXPECT_NEAR(X(), -412, 1e-3) << "the content follows the finger";
  Move(-40);
  Step();
  EXPECT_NEAR(X(), -440, 1e-3);
  scroll->velocityThreshold = 1000;  // stop at once after the release
  Lift();
  Step(3);
  EXPECT_EQ(clicks, 1) << "the drag took the press";
}

TEST_F(TrophyRoadScrollTest, AFlickSlidesOnAndLosesSpeedEachFrameUntilItStops) {
  PutAt(-600);
  Step();
  Touch(0);
  Step();
  Move(-10);
  Step();
  Move(-20);
  Step();
  ASSERT_FLOAT_EQ(scroll->scrollVelocity, 10) << "the last step, negated";
  const float before = X();
  Lift();
  Step();
  // 10 units a frame x 1/60 s x 20 = 3.33 on in the flick's direction.
  EXPECT_NEAR(X() - before, -10.0f / 60 * 20, 1e-3);
  std::vector<float> speeds{scroll->scrollVelocity};
  EXPECT_NEAR(speeds[0], 10 * (1 - 2.0f / 60), 1e-4);
  while (scroll->scrollVelocity > 0 && speeds.size() < 200) {
    Step();
    speeds.push_back(scroll->scrollVelocity);
  }
  ASSERT_GE(speeds.size(), 3u);
  // The decay holds while above 5, and the first speed at or below 5 is the last.
  for (size_t i = 1; i + 1 < speeds.size(); ++i) {
    if (speeds[i - 1] > 5) EXPECT_NEAR(speeds[i] / speeds[i - 1], 1 - 2.0f / 60, 1e-4) << i;
  }
  EXPECT_EQ(speeds.back(), 0);
  EXPECT_LE(speeds[speeds.size() - 2], 5);
  EXPECT_GT(speeds[speeds.size() - 3], 5);
  const float stopped = X();
  Step(5);
  EXPECT_FLOAT_EQ(X(), stopped) << "then it stops";
  EXPECT_FALSE(scroll->isSwipeScrollingInProgress);
}

TEST_F(TrophyRoadScrollTest, ReleasedPastTheLeftEndItSpringsBackToThirtyInHalfASecond) {
  PutAt(40);
  Step();
  Touch(0);
  Step();
  Lift();
  Step();
  Step(25);
  EXPECT_GT(X(), 30.01f) << "still on its way";
  EXPECT_LT(X(), 40);
  Step(8);
  EXPECT_NEAR(X(), 30, 1e-3);
  // Past the right end it springs to R.
  PutAt(-1800);
  Touch(0);
  Step();
  Lift();
  Step(40);
  EXPECT_NEAR(X(), scroll->RightLimit(), 1e-3);
}

}  // namespace
}  // namespace Quenthal
