// The kit's windows and their manager: the back history, windows that slide
// in from and out to the screen edges, touch blocking while they move, and
// windows whose only animations are their children's.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/gui/GameObjectAnimationPMGUI.h"
#include "sdk/gui/MenuManagerPMGUI.h"

namespace {

using PM::MenuAnimationMode;
using PM::MenuManagerPMGUI;
using PM::MenuState;
using PM::MenuWindowPMGUI;

// Opens and closes windows through the run-wide manager and watches their states, their places and
// the order of the manager's reports. Window builds the object with its players and child
// elements, and a host frame must pass before the manager is asked for it. Opening and closing go
// through Opening and Closing while animations play, and the manager's events write both ends into
// the log. The tests that slide a window also look at the drag observer, whose touches are blocked
// during the movement.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    Engine::Screen::SetResolution(1280, 720);
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    // Half the view's height is 5 units, so at 16:9 half its width is 5 * 16 / 9, about 8.89. The
    // slide tests expect the windows at that edge.
    eye->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
    MenuManagerPMGUI& manager = MenuManagerPMGUI::Instance();
    manager.MenuOpened.Add([this](MenuWindowPMGUI* w) { log.push_back("opened " + w->GetGameObject()->Name()); });
    manager.MenuClosed.Add([this](MenuWindowPMGUI* w) { log.push_back("closed " + w->GetGameObject()->Name()); });
  }
  // The manager is shared by the whole run and its handlers hold this fixture. The reset comes in
  // the destructor's body, while the log and the host still exist.
  ~MenuTest() override { Engine::RunWideState::Reset(); }

  // A linear slide from outside the left edge to the middle.
  static void Slide(PM::GameObjectAnimationPMGUI* player) {
    auto move = std::make_shared<PM::AnimationDataPMGUI>();
    move->isUsed = true;
    move->ease = PM::EasePMGUI::Linear;
    // Only the start is tied to the screen edge. The end position keeps its default, the middle.
    move->positionFromType = PM::PositionType::ScreenEdgeOutside;
    move->positionFromEdge = PM::ScreenEdgePosition::Left;
    player->animationData = {move};
  }
  static void Grow(PM::GameObjectAnimationPMGUI* player) {
    auto scale = std::make_shared<PM::AnimationDataPMGUI>();
    scale->isUsed = true;
    scale->scaleFrom = {0, 0, 1};
    // The scale belongs in the second slot, so the move's slot before it is filled with null.
    player->animationData = {nullptr, scale};
  }

  // The window component is added last, when the object's own player and its children are already
  // in place. With two animated children the window has three elements, because a child without a
  // player is added to them.
  MenuWindowPMGUI* Window(const std::string& name, bool slides = false, int animatedChildren = 0,
                          MenuAnimationMode mode = MenuAnimationMode::ChildrenSequential) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (slides) Slide(object->AddComponent<PM::GameObjectAnimationPMGUI>());
    for (int i = 0; i < animatedChildren; ++i) {
      Engine::GameObject* child = Engine::GameObject::Create(name + " part", object->GetTransform());
      Grow(child->AddComponent<PM::GameObjectAnimationPMGUI>());
      child->AddComponent<PM::MenuElementPMGUI>();
    }
    // An element with nothing to play must not hold up the window's opening or closing.
    if (animatedChildren > 0) Engine::GameObject::Create(name + " still", object->GetTransform())
                                  ->AddComponent<PM::MenuElementPMGUI>();
    MenuWindowPMGUI* window = object->AddComponent<MenuWindowPMGUI>();
    window->animationMode = mode;
    return window;
  }
  static std::vector<std::string> Names(const std::vector<MenuWindowPMGUI*>& windows) {
    std::vector<std::string> out;
    for (auto* w : windows) out.push_back(w->GetGameObject()->Name());
    return out;
  }

  Engine::TestHost host;
  std::vector<std::string> log;
};

// The history runs from the oldest to the newest and keeps windows that have been closed by a
// later one. Going back takes the newest off the list and opens the one before it.
TEST_F(MenuTest, OpeningAddsToTheHistoryAndGoingBackReopensThePrevious) {
  MenuWindowPMGUI* a = Window("A");
  MenuWindowPMGUI* b = Window("B");
  MenuWindowPMGUI* c = Window("C");
  host.Step();
  MenuManagerPMGUI& manager = MenuManagerPMGUI::Instance();
  manager.OpenMenu("A");
  manager.OpenMenu("B");
  // The reports of the first two openings are dropped, so the log shows one replacement alone: the
  // old window closes before the new one is reported open.
  log.clear();
  manager.OpenMenu("C");
  manager.OpenMenu("C");  // already open: nothing
  EXPECT_EQ(Names(manager.History()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(log, (std::vector<std::string>{"closed B", "opened C"}));
  manager.GoBack();
  EXPECT_EQ(c->CurrentMenuState(), MenuState::Closed);
  EXPECT_EQ(b->CurrentMenuState(), MenuState::Open);
  EXPECT_EQ(manager.CurrentMenu(), b);
  EXPECT_EQ(Names(manager.History()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Closed);
}

TEST_F(MenuTest, GoingBackFromTheOnlyWindowLeavesNone) {
  MenuWindowPMGUI* a = Window("A");
  host.Step();
  MenuManagerPMGUI& manager = MenuManagerPMGUI::Instance();
  manager.OpenMenu("A");
  manager.GoBack();
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Closed);
  EXPECT_EQ(manager.CurrentMenu(), nullptr);
  // The history is empty as well, so no closed window is left to go back to.
  EXPECT_EQ(manager.WindowsInCycle(), 0);
}

TEST_F(MenuTest, AWindowFromTheLeftLeavesToTheRightWhenReplacedAndBlocksTouchesWhileItMoves) {
  auto* observer = Engine::GameObject::Create("DragObserverPMGUI")->AddComponent<PM::DragObserverPMGUI>();
  MenuWindowPMGUI* a = Window("A", true);
  Window("B");
  host.Step();
  const float edge = 5 * 16.0f / 9;
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, -edge, 1e-3f) << "waits outside the left edge";
  MenuManagerPMGUI& manager = MenuManagerPMGUI::Instance();
  manager.OpenMenu("A");
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Opening);
  EXPECT_TRUE(observer->BlockTouches());
  EXPECT_TRUE(manager.IsAnimating());
  // One second is enough for the 0.5 s slide and the frame after it that reports the end.
  host.StepSeconds(1);
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Open);
  EXPECT_FALSE(observer->BlockTouches());
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 0, 1e-4f);

  manager.OpenMenu("B");
  host.StepSeconds(1);
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Closed);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, edge, 1e-3f) << "left to the right";

  manager.GoBack();
  host.Step();
  // The window comes back from the side it left by, although its own animation data says left.
  EXPECT_GT(a->GetTransform()->LocalPosition().x, 0) << "back in from the right";
  host.StepSeconds(1);
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Open);
  // Coming in from the right was for that one opening. The window's own setting must still name
  // the left edge afterwards, or later openings would start from the wrong side.
  EXPECT_EQ(a->gameObjectAnimation->GetDataOfType(PM::AnimationType::Move)->positionFromEdge,
            PM::ScreenEdgePosition::Left);
}

TEST_F(MenuTest, ClosingAWindowStillOnItsWayInPlaysOnlyTheClosing) {
  auto* observer = Engine::GameObject::Create("DragObserverPMGUI")->AddComponent<PM::DragObserverPMGUI>();
  MenuWindowPMGUI* a = Window("A", true);
  // Short frames give many samples of the slide, so a single jump back would be caught.
  host.SetFrameTime(0.02f);
  host.Step();
  MenuManagerPMGUI& manager = MenuManagerPMGUI::Instance();
  manager.OpenMenu("A");
  // About half of the 0.5 s slide is over here, so the window is on its way and has not been
  // reported open.
  host.StepSeconds(0.25);
  manager.CloseMenu(a, true);
  host.Step();
  // From here on the log may hold only "closed A". A late "opened A" would mean that the
  // broken-off opening was still running.
  log.clear();
  const float closing = a->gameObjectAnimation->animationTime;
  float last = a->GetTransform()->LocalPosition().x;
  // One frame of the closing has passed and the loop steps before it looks, so it starts at two
  // frames. It stops a frame short of the end, so that each sample still falls within the closing.
  for (float t = 2 * host.FrameTime(); t < closing - host.FrameTime(); t += host.FrameTime()) {
    host.Step();
    ASSERT_EQ(a->CurrentMenuState(), MenuState::Closing) << "at " << t << " s";
    EXPECT_TRUE(observer->BlockTouches()) << "at " << t << " s";
    const float x = a->GetTransform()->LocalPosition().x;
    EXPECT_LE(x, last + 1e-4f) << "at " << t << " s: the window slides one way";
    last = x;
  }
  host.StepSeconds(closing);
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Closed);
  EXPECT_FALSE(observer->BlockTouches());
  const float closed = a->GetTransform()->LocalPosition().x;
  EXPECT_LT(closed, -5 * 16.0f / 9) << "outside the left edge";
  host.StepSeconds(1);
  // The exact comparison is meant: any animation still running would change the place at least a
  // little.
  EXPECT_EQ(a->GetTransform()->LocalPosition().x, closed) << "nothing left playing";
  EXPECT_EQ(log, (std::vector<std::string>{"closed A"}));
}

TEST_F(MenuTest, TouchesStayBlockedUntilTheLastMovingLockingWindowIsDoneOrGone) {
  auto* observer = Engine::GameObject::Create("DragObserverPMGUI")->AddComponent<PM::DragObserverPMGUI>();
  MenuWindowPMGUI* a = Window("A", true);
  MenuWindowPMGUI* b = Window("B", true);
  // Twice the default time, so that the two slides that start together end apart.
  b->gameObjectAnimation->animationTime = 1;
  host.Step();
  MenuManagerPMGUI& manager = MenuManagerPMGUI::Instance();
  manager.OpenMenu("A");
  host.StepSeconds(1);
  manager.OpenMenu("B");  // A slides out in 0.5 s while B slides in for 1 s
  // At 0.7 s A has been done for 0.2 s and B has 0.3 s to go. If the end of any slide lifted the
  // block, touches would be free by now.
  host.StepSeconds(0.7);
  EXPECT_EQ(a->CurrentMenuState(), MenuState::Closed);
  EXPECT_EQ(b->CurrentMenuState(), MenuState::Opening);
  EXPECT_TRUE(observer->BlockTouches()) << "B still moves";
  host.StepSeconds(0.5);
  EXPECT_FALSE(observer->BlockTouches());

  // A window that goes mid-way, destroyed or switched off, gives its block back.
  for (const bool destroy : {false, true}) {
    const std::string name = destroy ? "destroyed" : "switched off";
    MenuWindowPMGUI* c = Window(name, true);
    host.Step();
    manager.OpenMenu(c, true, false);  // B stays open and still
    host.Step();
    ASSERT_TRUE(observer->BlockTouches());
    if (destroy) Engine::Object::Destroy(c->GetGameObject());
    else c->GetGameObject()->SetActive(false);
    host.Step();
    EXPECT_FALSE(observer->BlockTouches()) << name;
  }
}

// This test stands outside the fixture because the fixture makes a camera. It therefore has to
// reset the run-wide state itself.
TEST(MenuWithoutCamera, AWindowKeepsItsBoxWhenNoCameraSizesTheScreen) {
  Engine::TestHost host;
  Engine::GameObject* object = Engine::GameObject::Create("A");
  auto* box = object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{4, 3});
  object->AddComponent<MenuWindowPMGUI>();
  host.Step();
  EXPECT_EQ(box->Size(), (Engine::Vector2{4, 3}));
  Engine::RunWideState::Reset();
}

// The window has no player of its own, so its state can only move on when the children's
// animations are over. The modes differ in how the children are started, and none of them may
// leave the window hanging in Opening or Closing.
TEST_F(MenuTest, AWindowAnimatedOnlyByItsChildrenFinishesOpeningAndClosingInEveryMode) {
  for (MenuAnimationMode mode : {MenuAnimationMode::ChildrenSequential, MenuAnimationMode::ChildrenSimultaneous,
                                 MenuAnimationMode::ChildrenSequentialOnlyEnable,
                                 MenuAnimationMode::ChildrenSimultaneousOnlyEnable}) {
    const std::string name = "W" + std::to_string(static_cast<int>(mode));
    MenuWindowPMGUI* w = Window(name, false, 2, mode);
    host.Step();
    log.clear();
    MenuManagerPMGUI::Instance().OpenMenu(w, true, false);
    // Played one after the other, the two children need about 1 s, so this is enough for the
    // slowest mode.
    host.StepSeconds(1.5);
    EXPECT_EQ(w->CurrentMenuState(), MenuState::Open) << name;
    // The two animated children and the still one.
    EXPECT_EQ(w->childElements.size(), 3u) << name;
    EXPECT_EQ(w->childElements.front()->GetTransform()->LocalScale().x, 1) << name << ": the children played";
    MenuManagerPMGUI::Instance().CloseMenu(w, true);
    host.StepSeconds(1.5);
    EXPECT_EQ(w->CurrentMenuState(), MenuState::Closed) << name;
    ASSERT_FALSE(log.empty()) << name;
    // The log was cleared for this mode, so its first line must be this window's opening and its
    // last line the closing.
    EXPECT_EQ(log.front(), "opened " + name);
    EXPECT_EQ(log.back(), "closed " + name);
  }
}

}  // namespace
