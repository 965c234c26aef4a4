/*
 * Drives the UI manager with scripted touches and mouse input and checks which button reacts and
 * with which events. A test places buttons in world units that equal pixels, attaches logs, queues
 * input and steps the host, and the manager handles that input during the steps. Picking goes by
 * camera first and then by distance from the camera. Once pressed, a button belongs to its pointer
 * until that pointer lifts or is canceled, or until the button or the input is switched off.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIManager.h"
#include "tests/engine/ui/UITestScene.h"

namespace Engine {
namespace {
using Testing::ItemLog;
using Testing::UITestScene;

class UIManagerTest : public ::testing::Test {
 protected:
  UITestScene scene;
  // Refers into scene, so it has to be declared after it.
  InputScript& script = *scene.script;
  void Step(int n = 1) { scene.host.Step(n); }
};

TEST_F(UIManagerTest, TouchGoesToTheFrontMostOfOverlappingButtons) {
  // Three overlapping buttons; the middle one is nearest to the viewer.
  UIItem* back = scene.MakeButton("Back", {0, 0, 10});
  // Buttons are 100 wide: Back covers x -50 to 50, Front -40 to 60 and Middle -60 to 40. The
  // camera looks from z -100 towards larger z, so a lower z is nearer, but z -150 lies behind it.
  UIItem* front = scene.MakeButton("Front", {10, 0, -5});
  UIItem* middle = scene.MakeButton("Middle", {-10, 0, 0});
  scene.MakeButton("BehindTheCamera", {0, 0, -150});
  ItemLog backLog, frontLog, middleLog;
  backLog.Watch(back);
  frontLog.Watch(front);
  middleLog.Watch(middle);

  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(frontLog.click, 1);
  EXPECT_EQ(backLog.down + middleLog.down, 0);

  // Outside the front button only the others lie under the pointer.
  script.Tap(0, UITestScene::ScreenOf(-58, 0));
  // At x -58 the pointer is over Middle alone, as Back ends at -50.
  Step(2);
  EXPECT_EQ(middleLog.click, 1);
  EXPECT_EQ(backLog.down, 0);
}

TEST_F(UIManagerTest, HigherCameraWinsAndCamerasSeeOnlyTheirLayers) {
  // A popup camera drawn on top sees layer 5 only; the main camera sees everything else.
  GameObject* popupCameraObject = GameObject::Create("PopupCamera");
  // Placed 1000 units aside, so the popup at x 1000 appears at the centre of the screen, on the
  // same pixel as the world button.
  popupCameraObject->GetTransform()->SetPosition({1000, 0, -100});
  Camera* popupCamera = popupCameraObject->AddComponent<Camera>();
  // Half the screen height of 720, which keeps one unit to one pixel as in the main camera.
  popupCamera->SetOrthographicSize(360);
  popupCamera->SetDepth(10);
  popupCamera->SetCullingMask(1 << 5);
  scene.camera->SetCullingMask(~(1 << 5));

  UIItem* world = scene.MakeButton("World", {0, 0, -50});  // nearer, but under the popup camera
  UIItem* popup = scene.MakeButton("Popup", {1000, 0, 50});
  popup->GetGameObject()->SetLayer(5);
  ItemLog worldLog, popupLog;
  worldLog.Watch(world);
  popupLog.Watch(popup);

  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(popupLog.click, 1);
  // World is 50 units from its camera and Popup 150 from its own, so distance alone would choose
  // World; the higher camera depth decides first.
  EXPECT_EQ(worldLog.down, 0);

  // Without the popup camera the world button is hit.
  popupCamera->SetEnabled(false);
  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(worldLog.click, 1);
}

TEST_F(UIManagerTest, HitAreaWithoutButtonBlocksWhatLiesBehind) {
  UIItem* button = scene.MakeButton("Button", {0, 0, 0});
  ItemLog log;
  log.Watch(button);
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->GetTransform()->SetPosition({0, 0, -10});
  // A hit area without a UIItem still takes the hit. It covers the whole screen and lies 10 units
  // in front of the button.
  overlay->AddComponent<UIHitArea>()->SetSize({1280, 720, 0});

  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(log.down, 0);

  overlay->SetActive(false);
  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(log.click, 1);
}

TEST_F(UIManagerTest, EventsOfPressDragAndRelease) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // positions after the press, one per frame
    bool canceled;
    ItemLog::Counts expected;
  };
  const Vector2 on = UITestScene::ScreenOf(0, 0), off = UITestScene::ScreenOf(300, 0);
  // Expected counts are in the order down, up, click, release. In "dragged off and back" the press
  // gives down, leaving gives up, returning gives a second down, and lifting gives the second up
  // with click and release. Lifting outside or canceling gives a release but no click.
  const std::vector<Case> cases = {
      {"tap", {}, false, {1, 1, 1, 1}},
      {"held then lifted", {on, on}, false, {1, 1, 1, 1}},
      {"dragged off and lifted", {off}, false, {1, 1, 0, 1}},
      {"dragged off and back", {off, on}, false, {2, 2, 1, 1}},
      {"canceled", {on}, true, {1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIItem* button = scene.MakeButton(c.name, {0, 0, 0});
    ItemLog log;
    log.Watch(button);
    script.BeginTouch(3, on);
    Step();
    EXPECT_TRUE(button->IsPressed());
    for (Vector2 p : c.path) {
      script.MoveTouch(3, p);
      Step();
    }
    if (c.canceled) script.CancelTouch(3);
    else script.EndTouch(3);
    Step();
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(log.down, c.expected.down);
    EXPECT_EQ(log.up, c.expected.up);
    EXPECT_EQ(log.click, c.expected.click);
    EXPECT_EQ(log.release, c.expected.release);
    // The next case puts its button in the same place, so this one has to be gone first; the step
    // lets the destruction take effect.
    Object::Destroy(button->GetGameObject());
    Step();
  }
}

TEST_F(UIManagerTest, GlobalInputSwitchBlocksEveryButton) {
  UIItem* a = scene.MakeButton("A", {-200, 0, 0});
  UIItem* b = scene.MakeButton("B", {200, 0, 0});
  ItemLog logA, logB;
  logA.Watch(a);
  logB.Watch(b);
  // Shared because the manager, a member of the fixture, outlives this test's local variables and
  // may still hold the handler.
  auto anyPress = std::make_shared<int>(0);
  scene.manager.OnAnyPress += [anyPress] { ++*anyPress; };

  scene.manager.SetInputEnabled(false);
  script.Tap(0, UITestScene::ScreenOf(-200, 0));
  script.Tap(1, UITestScene::ScreenOf(200, 0));
  Step(2);
  script.PressMouse();
  script.MoveMouse(UITestScene::ScreenOf(200, 0));
  Step();
  script.ReleaseMouse();
  Step();
  EXPECT_EQ(logA.down + logA.click + logB.down + logB.click, 0);
  // Presses are still reported, so a focused field can let go.
  EXPECT_EQ(*anyPress, 3);

  scene.manager.SetInputEnabled(true);
  script.Tap(0, UITestScene::ScreenOf(-200, 0));
  Step(2);
  EXPECT_EQ(logA.click, 1);
}

TEST_F(UIManagerTest, SwitchingInputOffLetsGoOfHeldButtonsWithoutClick) {
  UIItem* button = scene.MakeButton("Button", {0, 0, 0});
  ItemLog log;
  log.Watch(button);
  script.BeginTouch(0, UITestScene::ScreenOf(0, 0));
  Step();
  ASSERT_TRUE(button->IsPressed());
  scene.manager.SetInputEnabled(false);
  Step();
  EXPECT_FALSE(button->IsHeld());
  EXPECT_EQ(log.release, 1);
  scene.manager.SetInputEnabled(true);
  script.EndTouch(0);
  Step();
  // The finger was still down when input came back, but it neither presses the button again nor
  // clicks on lifting.
  EXPECT_EQ(log.click, 0);
  EXPECT_EQ(log.down, 1);
}

TEST_F(UIManagerTest, SecondFingerDoesNotReleaseTheFirstFingersPress) {
  // In both modes the first finger keeps its button; what differs is whether a second finger can
  // click another one.
  for (bool multiTouch : {true, false}) {
    SCOPED_TRACE(multiTouch ? "multi-touch" : "single touch");
    scene.manager.SetUseMultiTouch(multiTouch);
    UIItem* first = scene.MakeButton("First", {-200, 0, 0});
    UIItem* second = scene.MakeButton("Second", {200, 0, 0});
    ItemLog firstLog, secondLog;
    firstLog.Watch(first);
    secondLog.Watch(second);

    script.BeginTouch(0, UITestScene::ScreenOf(-200, 0));
    Step();
    // A second finger taps the other button and then the first button itself.
    script.Tap(1, UITestScene::ScreenOf(200, 0));
    Step(2);
    script.Tap(2, UITestScene::ScreenOf(-200, 0));
    Step(2);
    EXPECT_TRUE(first->IsPressed());
    // Finger 2 tapped this same button, yet it took over neither the press nor the pointer id, and
    // its lifting released nothing.
    EXPECT_EQ(first->PointerId(), 0);
    EXPECT_EQ(firstLog.release, 0);
    EXPECT_EQ(firstLog.down, 1);
    EXPECT_EQ(secondLog.click, multiTouch ? 1 : 0);

    script.EndTouch(0);
    Step();
    EXPECT_EQ(firstLog.click, 1);
    EXPECT_EQ(firstLog.release, 1);
    Object::Destroy(first->GetGameObject());
    Object::Destroy(second->GetGameObject());
    // Clears both buttons before the second pass places new ones at the same positions.
    Step();
  }
}

TEST_F(UIManagerTest, TwoFingersHoldTwoButtonsAtOnce) {
  UIItem* left = scene.MakeButton("Left", {-200, 0, 0});
  UIItem* right = scene.MakeButton("Right", {200, 0, 0});
  // Touch ids are arbitrary labels, so 4 and 7 must work without 0 to 3 being in use.
  script.BeginTouch(4, UITestScene::ScreenOf(-200, 0));
  script.BeginTouch(7, UITestScene::ScreenOf(200, 0));
  Step();
  EXPECT_TRUE(left->IsPressed());
  EXPECT_TRUE(right->IsPressed());
  EXPECT_EQ(scene.manager.PressedUIItems().size(), 2u);
  script.EndTouch(7);
  Step();
  EXPECT_TRUE(left->IsPressed());
  EXPECT_FALSE(right->IsPressed());
}

TEST_F(UIManagerTest, MouseClicksWhenThereAreNoTouches) {
  UIItem* button = scene.MakeButton("Button", {0, 0, 0});
  ItemLog log;
  log.Watch(button);
  script.MoveMouse(UITestScene::ScreenOf(20, 10));
  script.PressMouse();
  Step();
  // Mouse presses carry their own pointer id, which tells them apart from fingers.
  EXPECT_EQ(button->PointerId(), UIItem::MousePointer);
  script.ReleaseMouse();
  Step();
  EXPECT_EQ(log.click, 1);
}

TEST_F(UIManagerTest, DisabledOrDestroyedButtonsLetGo) {
  UIItem* button = scene.MakeButton("Button", {0, 0, 0});
  ItemLog log;
  log.Watch(button);
  script.BeginTouch(0, UITestScene::ScreenOf(0, 0));
  Step();
  button->SetEnabled(false);
  // No step comes between disabling and this check, so the release is raised inside SetEnabled
  // itself.
  EXPECT_EQ(log.release, 1);
  script.EndTouch(0);
  Step();
  EXPECT_EQ(log.click, 0);

  // A disabled button's area still blocks, but nothing reacts.
  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(log.down, 1);

  button->SetEnabled(true);
  script.BeginTouch(0, UITestScene::ScreenOf(0, 0));
  Step();
  Object::Destroy(button->GetGameObject());
  script.EndTouch(0);
  Step(2);
  // The button was destroyed while held, so the manager must drop it from its pressed list and not
  // keep a pointer to a dead item.
  EXPECT_TRUE(scene.manager.PressedUIItems().empty());
}

TEST_F(UIManagerTest, ChildItemPassesEventsToItsParent) {
  UIItem* list = scene.MakeButton("List", {0, 0, 10}, {600, 600});
  // The position is local to the list, so both items lie at z 10. The tap has to reach the row.
  UIItem* row = scene.MakeButton("Row", {0, 0, 0}, {500, 50}, list->GetTransform());
  row->isChildOfAnotherUIItem = true;
  row->parentUIItem = list;
  ItemLog listLog, rowLog;
  listLog.Watch(list);
  rowLog.Watch(row);
  script.Tap(0, UITestScene::ScreenOf(0, 0));
  Step(2);
  EXPECT_EQ(rowLog.click, 1);
  // The list was not hit itself; its events come through the row's parentUIItem.
  EXPECT_EQ(listLog.down, 1);
  EXPECT_EQ(listLog.release, 1);
}

TEST_F(UIManagerTest, HandlerExceptionsDoNotStopDispatch) {
  UIItem* a = scene.MakeButton("A", {-200, 0, 0});
  UIItem* b = scene.MakeButton("B", {200, 0, 0});
  a->OnDown += [] { throw std::runtime_error("handler failed"); };
  ItemLog log;
  log.Watch(b);
  script.BeginTouch(0, UITestScene::ScreenOf(-200, 0));
  // Both touches begin in the same frame, so B's press is handled in the same step in which A's
  // handler throws.
  script.BeginTouch(1, UITestScene::ScreenOf(200, 0));
  Step();
  EXPECT_EQ(log.down, 1);
}

TEST_F(UIManagerTest, HitAreaFitsASpriteRectangle) {
  UIItem* button = scene.MakeButton("Button", {0, 0, 0});
  button->GetComponent<UIHitArea>()->FitTo({0, 0, 200, 100});  // lower-left anchored picture
  // This point lies outside the original centred 100 x 50 box, so the hit shows that FitTo moved
  // and enlarged the area.
  EXPECT_TRUE(scene.manager.HitTest(UITestScene::ScreenOf(190, 90)).has_value());
  EXPECT_FALSE(scene.manager.HitTest(UITestScene::ScreenOf(-10, 50)).has_value());
}

TEST_F(UIManagerTest, HitTestFollowsRotationAndScaleOfTheHitArea) {
  UIItem* button = scene.MakeButton("Button", {0, 0, 0}, {200, 20});
  Transform* t = button->GetTransform();
  t->SetLocalEulerZ(90);  // now 20 wide and 200 high
  // The transform changes take effect without a step in between. After the turn the box covers y
  // -100 to 100 but only x -10 to 10.
  EXPECT_TRUE(scene.manager.HitTest(UITestScene::ScreenOf(0, 90)).has_value());
  EXPECT_FALSE(scene.manager.HitTest(UITestScene::ScreenOf(90, 0)).has_value());
  // A zero scale cannot be inverted to bring the pointer into local space, so the area must count
  // as missed.
  t->SetLocalScale({0, 0, 1});  // popping in from nothing
  EXPECT_FALSE(scene.manager.HitTest(UITestScene::ScreenOf(0, 0)).has_value());
  t->SetLocalScale({-1, 1, 1});
  // A negative scale mirrors the box but leaves it just as hittable.
  EXPECT_TRUE(scene.manager.HitTest(UITestScene::ScreenOf(0, -90)).has_value());
}

}  // namespace
}  // namespace Engine
