// The move buttons driven by scripted touches and the mouse through the UI
// manager: the finger's side picks the held button, the images and events
// follow, the one followed finger is found again when others come and go,
// auto battle mutes them and a real-time fight hears of every press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/fight/LeftRightButtonsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;
using Engine::Testing::UITestScene;

// The buttons' object stands at (-500, -250): the dividing line lies at
// -425 on a wide screen and the area ends at -250. The touch area reaches
// 50 beyond that end, so a press there lands on it but is not the buttons'.
constexpr float kX = -500;
constexpr float kY = -250;

class MoveButtons : public ::testing::Test {
 protected:
  MoveButtons() {
    Engine::RunWideState::Reset();
    room.emplace();
  }
  ~MoveButtons() override {
    for (Engine::GameObject* object : made)
      if (object) Engine::Object::Destroy(object);
    scene.host.Step();
    Engine::RunWideState::Reset();
  }

  // The central state's screen width; none when the width is below 0.
  void ScreenWidth(float width) {
    if (width < 0) return;
    // Inactive: only its screen width is wanted, not its set-up.
    Engine::GameObject* holder = Engine::GameObject::Create("SharedManager");
    holder->SetActive(false);
    holder->AddComponent<SharedManager>()->screnWidth = width;
    made.push_back(holder);
  }

  LeftRightButtonsController* Build(float width = 1067.123f) {
    ScreenWidth(width);
    Engine::GameObject* root = Engine::GameObject::Create("Buttons");
    made.push_back(root);
    root->SetActive(false);
    root->GetTransform()->SetPosition({kX, kY, 0});
    auto* area = root->AddComponent<Engine::UIHitArea>();
    area->SetCenter({100, 0, 0});
    area->SetSize({400, 200, 0});
    auto* item = root->AddComponent<Engine::UIItem>();
    left = Engine::GameObject::Create("Left", root->GetTransform());
    right = Engine::GameObject::Create("Right", root->GetTransform());
    auto* buttons = root->AddComponent<LeftRightButtonsController>();
    buttons->button = item;
    buttons->Camera = scene.camera;
    buttons->LeftButton = left;
    buttons->RightButton = right;
    buttons->LeftPressed += [this] { ++leftPresses; };
    buttons->RightPressed += [this] { ++rightPresses; };
    // Active once wired, as a scene's build hands it over.
    root->SetActive(true);
    scene.host.Step();
    return buttons;
  }

  static Engine::Vector2 At(float x, float y = kY) { return UITestScene::ScreenOf(x, y); }
  void Step(int frames = 1) { scene.host.Step(frames); }
  float LeftScale() const { return left->GetTransform()->LocalScale().x; }
  float RightScale() const { return right->GetTransform()->LocalScale().x; }
  std::vector<int32_t> SentIds() const {
    std::vector<int32_t> ids;
    for (const auto& m : room->sent) ids.push_back(m.id);
    return ids;
  }

  UITestScene scene;
  std::optional<Testing::RecordingConnection> room;
  std::vector<Engine::GameObject*> made;
  Engine::GameObject* left = nullptr;
  Engine::GameObject* right = nullptr;
  int leftPresses = 0;
  int rightPresses = 0;
};

TEST_F(MoveButtons, AFingerSlidingFromLeftToRightSwapsTheButtonsInOneFrame) {
  LeftRightButtonsController* buttons = Build();
  EXPECT_EQ(buttons->currentTouchIndex, -1);
  scene.script->BeginTouch(4, At(kX));
  Step();
  EXPECT_TRUE(buttons->IsDown());
  EXPECT_TRUE(buttons->IsLeft);
  EXPECT_FALSE(buttons->IsRight);
  EXPECT_EQ(buttons->fingerID, 4);
  EXPECT_EQ(buttons->currentTouchIndex, 0);
  EXPECT_FLOAT_EQ(LeftScale(), 1.1f);
  EXPECT_FLOAT_EQ(RightScale(), 1);

  Step(5);
  EXPECT_EQ(leftPresses, 1) << "a held button is pressed once";

  scene.script->MoveTouch(4, At(kX + 150));
  Step();
  EXPECT_FALSE(buttons->IsLeft);
  EXPECT_TRUE(buttons->IsRight);
  EXPECT_TRUE(buttons->isLeftPrevious);
  EXPECT_FALSE(buttons->isRightPrevious);
  EXPECT_FLOAT_EQ(LeftScale(), 1);
  EXPECT_FLOAT_EQ(RightScale(), 1.1f);
  EXPECT_EQ(rightPresses, 1);
  Step(3);
  EXPECT_EQ(rightPresses, 1);
  EXPECT_EQ(leftPresses, 1);

  scene.script->EndTouch(4);
  Step();
  EXPECT_FALSE(buttons->IsDown());
  EXPECT_FALSE(buttons->IsLeft);
  EXPECT_FALSE(buttons->IsRight);
  EXPECT_EQ(buttons->currentTouchIndex, -1);
  EXPECT_FLOAT_EQ(RightScale(), 1);
  EXPECT_TRUE(room->sent.empty()) << "no real-time fight, nobody to tell";
}

TEST_F(MoveButtons, TheDividingLineAndTheAreasEndShrinkWithANarrowScreenDownToFourFifths) {
  struct Case {
    const char* name;
    float width;  // below 0: no central state
    float scale;
  };
  const Case cases[] = {
      {"reference width", 1067.123f, 1},
      {"wider", 2400, 1},
      {"narrower", 960, 960 / 1067.123f},
      {"far narrower", 600, 0.8f},
      {"no central state", -1, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeftRightButtonsController* buttons = Build(c.width);
    EXPECT_NEAR(buttons->centerPositionX, kX + 75 * c.scale, 1e-3f);
    EXPECT_NEAR(buttons->endPositionX, kX + 250 * c.scale, 1e-3f);
    for (Engine::GameObject* object : made) Engine::Object::Destroy(object);
    made.clear();
    Step();
  }
}

TEST_F(MoveButtons, TheFollowedFingerIsFoundAgainWhenOtherFingersComeAndGo) {
  struct Case {
    const char* name;
    // The finger that lands on the right arrow while the left one is held
    // stays down to the end, so that the list shifts under the followed one.
    bool thirdStays;
  };
  for (const Case& c : {Case{"the list shrinks under the index", false}, Case{"another finger takes the index", true}}) {
    SCOPED_TRACE(c.name);
    LeftRightButtonsController* buttons = Build();
    // The other hand is down first, away from the buttons.
    scene.script->BeginTouch(1, At(300, 100));
    Step();
    scene.script->BeginTouch(2, At(kX));
    Step();
    ASSERT_TRUE(buttons->IsLeft);
    EXPECT_EQ(buttons->currentTouchIndex, 1);
    EXPECT_EQ(buttons->fingerID, 2);

    // A second finger on the area does not take the buttons over.
    scene.script->BeginTouch(3, At(kX + 150));
    Step();
    EXPECT_TRUE(buttons->IsLeft);
    EXPECT_EQ(rightPresses, 0);
    EXPECT_EQ(buttons->fingerID, 2);
    if (!c.thirdStays) {
      scene.script->EndTouch(3);
      Step(2);
    }

    // The first finger lifts: the list loses its first touch.
    scene.script->EndTouch(1);
    Step(2);
    EXPECT_EQ(buttons->currentTouchIndex, 0);
    EXPECT_TRUE(buttons->IsLeft) << "still the second finger's side";
    scene.script->MoveTouch(2, At(kX + 150));
    Step();
    EXPECT_TRUE(buttons->IsRight) << "the followed finger still steers";

    scene.script->EndTouch(2);
    if (c.thirdStays) scene.script->EndTouch(3);
    Step(2);
    for (Engine::GameObject* object : made) Engine::Object::Destroy(object);
    made.clear();
    leftPresses = rightPresses = 0;
    Step();
  }
}

TEST_F(MoveButtons, TheMouseStandsInWithoutTouchesAndATouchBeyondTheEndIsNotFollowed) {
  LeftRightButtonsController* buttons = Build();
  scene.script->MoveMouse(At(kX + 150));
  scene.script->PressMouse();
  Step();
  EXPECT_TRUE(buttons->IsRight);
  EXPECT_EQ(rightPresses, 1);
  scene.script->MoveMouse(At(kX - 40));
  Step();
  EXPECT_TRUE(buttons->IsLeft);
  scene.script->ReleaseMouse();
  Step();
  EXPECT_FALSE(buttons->IsDown());
  EXPECT_FALSE(buttons->IsLeft);

  // On the area but past the buttons' end: pressed, yet no finger is
  // followed, and the frames change nothing until the release.
  leftPresses = rightPresses = 0;
  scene.script->BeginTouch(7, At(kX + 280));
  Step();
  EXPECT_TRUE(buttons->isDown);
  EXPECT_EQ(buttons->currentTouchIndex, -1);
  scene.script->MoveTouch(7, At(kX - 40));
  Step(3);
  EXPECT_FALSE(buttons->IsLeft);
  EXPECT_FALSE(buttons->IsRight);
  EXPECT_EQ(leftPresses + rightPresses, 0);
  scene.script->EndTouch(7);
  Step();
  EXPECT_FALSE(buttons->isDown);
}

TEST_F(MoveButtons, AutoBattleIgnoresPressesAndReportsNoHeldArea) {
  LeftRightButtonsController* buttons = Build();
  GameManager::SimulateAI = true;
  scene.script->BeginTouch(0, At(kX));
  Step(2);
  EXPECT_FALSE(buttons->isDown);
  EXPECT_FALSE(buttons->IsDown());
  EXPECT_FALSE(buttons->IsLeft);
  EXPECT_EQ(leftPresses, 0);
  scene.script->EndTouch(0);
  Step();

  // Held when the computer takes over: the area still reads as not held.
  GameManager::SimulateAI = false;
  scene.script->BeginTouch(1, At(kX));
  Step();
  ASSERT_TRUE(buttons->IsDown());
  GameManager::SimulateAI = true;
  EXPECT_FALSE(buttons->IsDown());
  scene.script->EndTouch(1);
  Step();
}

TEST_F(MoveButtons, ARealTimeFightTellsTheOpponentOfEveryPressAndRelease) {
  LeftRightButtonsController* buttons = Build();
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  scene.script->BeginTouch(0, At(kX));
  Step();
  scene.script->MoveTouch(0, At(kX + 150));
  Step();
  scene.script->EndTouch(0);
  Step();
  EXPECT_EQ(SentIds(), (std::vector<int32_t>{5, 6, 7}));
  for (const auto& m : room->sent) {
    EXPECT_EQ(m.targets, NetworkTargets::Others);
    EXPECT_EQ(m.text, RealTimeInputController::GetSynchronizationData());
  }

  // With delayed input the held state goes to the real-time pair.
  RealTimeInputController::UseDelayOnMultiplayerInput = true;
  scene.script->BeginTouch(1, At(kX));
  Step();
  EXPECT_TRUE(buttons->isLeft_MultiplayerHelper);
  EXPECT_FALSE(buttons->IsLeft);
  EXPECT_FLOAT_EQ(LeftScale(), 1.1f);
  scene.script->EndTouch(1);
  Step();
  EXPECT_FALSE(buttons->isLeft_MultiplayerHelper);
  EXPECT_EQ(SentIds(), (std::vector<int32_t>{5, 6, 7, 5, 7}));
}

}  // namespace
