// The kit's touch dispatcher and its colliders: which collider a touch lands
// on, the event order of one finger's life, fingers beyond the eight slots,
// and the precise-tap variant's threshold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/gui/ObserverColliderPMGUI.h"

namespace {

using Engine::TouchPhase;
using PM::DragObserverPMGUI;
using PM::ObserverColliderPMGUI;
using PM::ObserverTouchPMGUI;

// Feeds hand-made touches to the dispatcher and compares what is heard with an expected list. A
// test builds colliders with Collider, runs a host frame, and then sends one call of Frame for
// each frame of finger input. Handlers on the dispatcher's own NC events and on each collider's
// events write into one shared log, so the comparison checks which side heard a touch, how often
// and in what order. Collider lines carry the collider's name, NC lines the finger id. A test with
// several parts clears the log between them.
class DragObserverTest : public ::testing::Test {
 protected:
  DragObserverTest() {
    Engine::Screen::SetResolution(1280, 720);
    // One world unit per screen pixel, world and screen at the same place.
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    camera = eye->AddComponent<Engine::Camera>();
    // An orthographic size is half the visible height: 360 units up and 360 down cover the 720
    // pixels, and the 16:9 screen then shows 1280 units across.
    camera->SetOrthographicSize(360);
    // The camera looks at the middle of the screen, so pixel (0, 0) falls on world (0, 0) and the
    // tests can use one pair of numbers for both a touch and a collider. At z -10 it stands in
    // front of every collider made here.
    eye->GetTransform()->SetPosition({640, 360, -10});
    observer = Engine::GameObject::Create("DragObserverPMGUI")->AddComponent<DragObserverPMGUI>();
    observer->Cam = camera;
    // One loop hooks all five events. The address of the event picks its name, so an event added
    // to the list needs its own branch too, or it is logged as "NCend".
    for (auto* e : {&observer->NCTouchDown, &observer->NCTouchUp, &observer->NCBeginMove, &observer->NCMoving,
                    &observer->NCEndMove}) {
      const char* name = e == &observer->NCTouchDown ? "NCdown" : e == &observer->NCTouchUp ? "NCup"
                       : e == &observer->NCBeginMove ? "NCbegin" : e == &observer->NCMoving ? "NCmoving" : "NCend";
      e->Add([this, name](ObserverTouchPMGUI& t) { log.push_back(std::string(name) + " " + std::to_string(t.fingerId)); });
    }
  }

  // The type parameter lets the precise-tap test hook up its variant in the same way. The box is
  // centred on the object, so a size of 50 at x 100 covers 75 to 125.
  template <class T = ObserverColliderPMGUI>
  T* Collider(const std::string& name, Engine::Vector3 at, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, size);
    T* collider = object->AddComponent<T>();
    // The capture copies the string although the parameter is a reference. The handlers run long
    // after this call, when a name made from a literal is gone.
    collider->TouchDown.Add([this, name](ObserverTouchPMGUI&) { log.push_back(name + " down"); });
    collider->TouchUp.Add([this, name](ObserverTouchPMGUI&) { log.push_back(name + " up"); });
    collider->TouchCancel.Add([this, name](ObserverTouchPMGUI&) { log.push_back(name + " cancel"); });
    collider->BeginMove.Add([this, name](ObserverTouchPMGUI&) { log.push_back(name + " begin"); });
    collider->Moving.Add([this, name](ObserverTouchPMGUI&) { log.push_back(name + " moving"); });
    collider->EndMove.Add([this, name](ObserverTouchPMGUI&) { log.push_back(name + " end"); });
    return collider;
  }

  // The empty second argument is a mouse frame with nothing pressed, so only the fingers speak
  // here. The call goes straight to the dispatcher and does not advance the host.
  void Frame(std::vector<Engine::Touch> touches) { observer->Dispatch(touches, {}); }
  static Engine::Touch T(int finger, Engine::Vector2 at, TouchPhase phase) { return {finger, at, {}, phase, 1}; }

  Engine::TestHost host;
  Engine::Camera* camera = nullptr;
  DragObserverPMGUI* observer = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Three boxes share one place and differ in depth. Each of the three taps takes away one more
// reason for "front" to win.
TEST_F(DragObserverTest, TheNearestAcceptingColliderTakesTheTouch) {
  // Made first, so that only depth can put "front" before it.
  Collider("back", {100, 100, 2}, {50, 50});
  auto* front = Collider("front", {100, 100, 1}, {50, 50});
  // This box is the nearest of all, 10.5 units from the camera against 11 and 12, but carries no
  // observer collider. The touch has to pass through it to "front".
  Engine::GameObject* bare = Engine::GameObject::Create("bare");
  bare->GetTransform()->SetPosition({100, 100, 0.5f});
  bare->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{50, 50});
  host.Step();

  Frame({T(1, {100, 100}, TouchPhase::Began)});
  Frame({T(1, {100, 100}, TouchPhase::Ended)});
  // Only the observer component goes off and the box stays in place, so the touch must go on to
  // "back". The point (110, 90) is off centre but inside both boxes.
  front->SetEnabled(false);
  Frame({T(2, {110, 90}, TouchPhase::Began)});
  Frame({T(2, {110, 90}, TouchPhase::Ended)});
  front->SetEnabled(true);
  // The component is on again, so this time it is the inactive object alone that keeps "front"
  // from being hit.
  front->GetGameObject()->SetActive(false);
  Frame({T(3, {100, 100}, TouchPhase::Began)});
  Frame({T(3, {100, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"front down", "front up", "back down", "back up", "back down", "back up"}));
}

TEST_F(DragObserverTest, AColliderDestroyedUnderAFingerHearsNoMoreAndTheFingersSlotIsFreed) {
  auto* button = Collider("button", {100, 100, 1}, {50, 50});
  // With the area rule off, leaving the box could not end the drag either, so the silence after
  // the destruction has one cause only.
  button->registerInAreaOnly = false;
  host.Step();
  Frame({T(1, {100, 100}, TouchPhase::Began)});
  Frame({T(1, {105, 100}, TouchPhase::Moved)});
  // The finger is in the middle of a drag here. Its later move and release must reach neither the
  // dead collider nor the dispatcher's own events, which is why no "NC" line for finger 1 is
  // expected.
  Engine::Object::Destroy(button->GetGameObject());
  host.Step();
  Frame({T(1, {110, 100}, TouchPhase::Moved)});
  Frame({T(1, {110, 100}, TouchPhase::Ended)});
  // The release still has to free the slot though nobody hears it; -1 means that no touch is
  // running. Finger 2 then lands on the same spot and finds nothing there.
  EXPECT_EQ(observer->GetFirstTouch(), -1);
  Frame({T(2, {100, 100}, TouchPhase::Began)});
  Frame({T(2, {100, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"button down", "button begin", "NCdown 2", "NCup 2"}));
}

TEST_F(DragObserverTest, WithItsCameraGoneATouchLandsOnNoCollider) {
  Collider("button", {100, 100, 1}, {50, 50});
  host.Step();
  // The button and its box stay where the touch falls, so only the missing camera can explain that
  // the touch goes to the NC events.
  Engine::Object::Destroy(camera->GetGameObject());
  host.Step();
  Frame({T(1, {100, 100}, TouchPhase::Began)});
  Frame({T(1, {100, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"NCdown 1", "NCup 1"}));
}

TEST_F(DragObserverTest, ASecondFingerOnATakenSingleTouchColliderLandsOnNoCollider) {
  Collider("button", {100, 100, 1}, {50, 50});
  host.Step();
  Frame({T(1, {100, 100}, TouchPhase::Began)});
  // The second finger is inside the button's box, 75 to 125, but the button already has finger 1.
  // It goes to the NC events and stays there for its whole life. The stationary finger adds no
  // line.
  Frame({T(1, {100, 100}, TouchPhase::Stationary), T(2, {105, 100}, TouchPhase::Began)});
  Frame({T(1, {100, 100}, TouchPhase::Ended), T(2, {105, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"button down", "NCdown 2", "button up", "NCup 2"}));
}

TEST_F(DragObserverTest, ADragOffAnAreaOnlyColliderEndsItsMoveAndCancelsAndTheReleaseSaysNothing) {
  Collider("button", {100, 100, 1}, {50, 50});
  host.Step();
  Frame({T(1, {100, 100}, TouchPhase::Began)});
  Frame({T(1, {101, 100}, TouchPhase::Moved)});
  Frame({T(1, {110, 100}, TouchPhase::Moved)});
  // The box ends at 125, so 300 is the first step outside. That one step gives both "end" and
  // "cancel", in this order. The finger is then done with: the step to 320 and the release add
  // nothing, not even an NC line.
  Frame({T(1, {300, 100}, TouchPhase::Moved)});
  Frame({T(1, {320, 100}, TouchPhase::Moved)});
  Frame({T(1, {320, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"button down", "button begin", "button moving", "button end", "button cancel"}));

  // Without the area rule the drag goes on off the collider and ends with a touch up.
  log.clear();
  Collider("list", {600, 100, 1}, {50, 50})->registerInAreaOnly = false;
  host.Step();
  Frame({T(3, {600, 100}, TouchPhase::Began)});
  // The box covers 575 to 625, so the very first movement is already far outside and still begins
  // a move. There is no "moving" line because that takes a second movement step.
  Frame({T(3, {900, 100}, TouchPhase::Moved)});
  Frame({T(3, {900, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"list down", "list begin", "list end", "list up"}));
}

TEST_F(DragObserverTest, ANinthFingerIsIgnoredForItsWholeLife) {
  std::vector<Engine::Touch> began;
  // Finger ids run from 0 to 8. Nothing lies at (500, 500), so each finger that gets a slot logs
  // one "NCdown", which gives eight lines for nine fingers.
  for (int f = 0; f < 9; ++f) began.push_back(T(f, {500, 500}, TouchPhase::Began));
  Frame(began);
  EXPECT_EQ(log.size(), 8u);
  // With all eight slots taken the search for a free one gives -1.
  EXPECT_EQ(observer->FindAvailableTouch(), -1);
  log.clear();
  // The first finger lifts and frees a slot; the ninth still is not heard.
  Frame({T(0, {500, 500}, TouchPhase::Ended), T(8, {520, 500}, TouchPhase::Moved)});
  // By now a slot has been free for a frame. A finger whose beginning was not taken does not move
  // into it later, so its release is silent as well.
  Frame({T(8, {520, 500}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"NCup 0"}));
}

// Each case is one tap on the same collider. The offsets are measured from the point where the
// finger came down, and the distance that calls the tap off is 5 units, with 5 itself included.
TEST_F(DragObserverTest, ThePreciseTapVariantCallsATapOffByTheLargestDistance) {
  struct Case {
    const char* name;
    bool filter;
    std::vector<float> moves;  // x offsets of the movement steps, in units
    Log events;
  };
  // In "reached once" the step to 1 is held back, the step to 5 gives "begin" and "cancel"
  // together, the way back to 0 gives "moving", and the release gives "end" without "up". Coming
  // back does not restore the tap. "wobble" stays at 4.9 at most, so its movement is never
  // reported and the tap counts. With the filter off, the same kind of movement is reported from
  // the first step and "up" still comes.
  const std::vector<Case> cases = {
      {"wobble", true, {1, 4.9f, 0}, {"tap down", "tap up"}},
      {"reached once", true, {1, 5, 0}, {"tap down", "tap begin", "tap cancel", "tap moving", "tap end"}},
      {"reached at release", true, {1, 5}, {"tap down", "tap begin", "tap cancel", "tap end"}},
      {"first step far", true, {6}, {"tap down", "tap begin", "tap cancel", "tap end"}},
      {"filter off", false, {1, 6}, {"tap down", "tap begin", "tap moving", "tap end", "tap up"}},
  };
  // The box covers x 50 to 150, so the largest offset, 6, stays well inside and the area rule
  // cannot cause a cancel of its own.
  auto* tap = Collider<PM::ExtendedObserverColliderPMGUI>("tap", {100, 100, 1}, {100, 100});
  host.Step();
  int finger = 0;
  for (const Case& c : cases) {
    log.clear();
    tap->requirePreciseTap = c.filter;
    ++finger;
    Frame({T(finger, {100, 100}, TouchPhase::Began)});
    float x = 100;
    for (float dx : c.moves) {
      x = 100 + dx;
      Frame({T(finger, {x, 100}, TouchPhase::Moved)});
    }
    // The finger lifts where its last step left it, so the release adds no distance to what the
    // steps have reached.
    Frame({T(finger, {x, 100}, TouchPhase::Ended)});
    EXPECT_EQ(log, c.events) << c.name;
  }
}

// The mouse goes through the same slots and collider events as a finger, from three kinds of
// frame: a press, a motion and a release.
TEST_F(DragObserverTest, TheMouseIsSlotSevenOnTheDesktopAndOnlyWithoutFingers) {
  Collider("button", {100, 100, 1}, {50, 50});
  host.Step();
  observer->EmulateMouse = true;
  DragObserverPMGUI::MouseFrame press;
  press.position = {100, 100};
  press.down[1] = true;
  observer->Dispatch({}, press);
  EXPECT_TRUE(observer->Touch(DragObserverPMGUI::MouseTouchIndex).running);
  // This is the index that was set in the press frame, not a count of pressed buttons. It goes
  // back to -1 after the release.
  EXPECT_EQ(observer->MouseButton(), 1);
  DragObserverPMGUI::MouseFrame drag;
  drag.position = {110, 100};
  observer->Dispatch({}, drag);
  observer->Dispatch({}, drag);  // not moved: nothing
  // The release keeps the drag's position, so the frame differs from the one before only in its
  // button.
  DragObserverPMGUI::MouseFrame release = drag;
  release.up[1] = true;
  observer->Dispatch({}, release);
  EXPECT_EQ(log, (Log{"button down", "button begin", "button end", "button up"}));
  EXPECT_EQ(observer->MouseButton(), -1);

  // Fingers, a held immediate-mode control or a pointer off the screen
  // leave the mouse unheard.
  log.clear();
  // The finger is stationary and was never begun, so it logs nothing itself. Its presence in the
  // list is enough for the press to be passed over.
  observer->Dispatch({T(1, {500, 500}, TouchPhase::Stationary)}, press);
  DragObserverPMGUI::MouseFrame overGui = press;
  overGui.guiControlActive = true;
  observer->Dispatch({}, overGui);
  DragObserverPMGUI::MouseFrame outside = press;
  // One pixel left of the screen is already outside.
  outside.position = {-1, 100};
  observer->Dispatch({}, outside);
  EXPECT_TRUE(log.empty());

  // A press that an immediate-mode control takes over still ends with its
  // release, and later pointer motion says nothing.
  observer->Dispatch({}, press);
  DragObserverPMGUI::MouseFrame releaseOverGui = release;
  // The pointer is put back to where it was pressed. At the drag's position the release could
  // count as a movement as well, and the expected log is a plain "down" and "up".
  releaseOverGui.position = press.position;
  releaseOverGui.guiControlActive = true;
  observer->Dispatch({}, releaseOverGui);
  EXPECT_FALSE(observer->Touch(DragObserverPMGUI::MouseTouchIndex).running);
  observer->Dispatch({}, drag);
  EXPECT_EQ(log, (Log{"button down", "button up"}));
}

// The delegate must take effect before the start of the touch is delivered: it sets the flag that
// keeps the collider out, and "button down" must not appear. Both delegates refer to locals of
// this test, so touches may be dispatched only while its body runs.
TEST_F(DragObserverTest, AGroupedFingerTellsItsGroupOfEveryChangeAndCanKeepItsColliderOutOfIt) {
  auto* button = Collider("button", {100, 100, 1}, {50, 50});
  host.Step();
  std::vector<std::string> group;
  PM::ObserverMultiTouchPMGUI* made = nullptr;
  // Each new finger joins a group of its own that keeps the collider out.
  observer->DispatchDelegate = Engine::Delegate<void()>([&] {
    const int slot = observer->GetFirstTouch();
    // The assertion below works here because this callback returns void, which the fatal
    // assertions need.
    made = observer->CreateMultiTouch({slot});
    ASSERT_NE(made, nullptr);
    observer->Touch(slot).sendMessagesWhileMultiTouch = false;
    made->TouchDelegate = PM::ObserverMultiTouchPMGUI::MultiTouchDelegate([&](PM::ObserverMultiTouchPMGUI& g) {
      // The start flag marks the group's first call. The two "change" lines that follow come from
      // the move and from the release.
      group.push_back(std::string(g.Start ? "start " : "change ") + std::to_string(g.ModifiedTouch().fingerId));
    });
  });
  Frame({T(4, {100, 100}, TouchPhase::Began)});
  Frame({T(4, {110, 100}, TouchPhase::Moved)});
  Frame({T(4, {110, 100}, TouchPhase::Ended)});
  EXPECT_EQ(group, (std::vector<std::string>{"start 4", "change 4", "change 4"}));
  // The collider hears nothing: the start and moves go to the dispatcher's
  // own events, and the end is the group's alone.
  EXPECT_EQ(log, (Log{"NCdown 4", "NCbegin 4"}));
  EXPECT_EQ(observer->FindObserverMultiTouchPMGUI(4), -1) << "ended";
  // The finger has left the group, but the group's own place is given back by this call. Index 0
  // is then the first free one.
  observer->EndMultiTouch(*made);
  EXPECT_EQ(observer->FindAvailableMultiTouch(), 0);

  // The focus operations set what HasFocus says.
  PM::ObserverTouchPMGUI any;
  button->OnFocusOn(any);
  EXPECT_TRUE(button->HasFocus());
  button->OnFocusOff(any);
  EXPECT_FALSE(button->HasFocus());
}

TEST_F(DragObserverTest, BlockedTouchesStartNothingButRunningOnesEnd) {
  Collider("button", {100, 100, 1}, {50, 50});
  host.Step();
  Frame({T(1, {100, 100}, TouchPhase::Began)});
  observer->SetBlockTouches(true);
  // Finger 1 began before the block and gets its "up". Finger 2 begins under the block in the same
  // frame and must not turn up among the NC events either, nor at its release.
  Frame({T(1, {100, 100}, TouchPhase::Ended), T(2, {100, 100}, TouchPhase::Began)});
  Frame({T(2, {100, 100}, TouchPhase::Ended)});
  EXPECT_EQ(log, (Log{"button down", "button up"}));
}

}  // namespace
