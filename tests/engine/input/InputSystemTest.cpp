/*
 * Checks how raw input events become the per-frame answers of the Input facade: edges, held state,
 * axes, touches, pointer and typed text. A script object stands in for the device; a test changes
 * its state or queues frames, then steps the host, and reads the facade after the step. State is
 * sampled once per step, so a change shows nothing until the next one, and a down or up edge lasts
 * a single frame. Held keys and touches carry over between steps until the script releases them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  // The body runs after the member initialisers below, so host and script both exist by the time
  // they are connected.
  InputSystemTest() { InputSystem::Install(host.GetRuntime()).SetSource(script); }
  void Step(int n = 1) { host.Step(n); }

  // The fixed frame of 0.1 s is what the axis values in these tests are computed from; changing it
  // changes them.
  TestHost host{TestHostOptions{.frameTime = 0.1f, .preferencesPath = ":memory:", .dataFolder = {}}};
  std::shared_ptr<InputScript> script = std::make_shared<InputScript>();
};

TEST_F(InputSystemTest, KeyDownHeldAndUpAcrossScriptedFrames) {
  struct Expect {
    bool down, held, up;
  };
  // Queues 1 + 2 + 1 + 1 + 1 + 1 = 7 frames, one for each row of the table below. Nothing is
  // played until the host steps.
  script->AddFrame([](InputScript& s) { s.PressKey(KeyCode::A); });
  script->AddFrames(2);
  script->AddFrame([](InputScript& s) { s.ReleaseKey(KeyCode::A); });
  script->AddFrames(1);
  script->AddFrame([](InputScript& s) { s.TapKey(KeyCode::A); });
  script->AddFrames(1);
  const std::vector<Expect> frames = {
      {true, true, false},    // pressed
      {false, true, false},   // held
      {false, true, false},   // held
      {false, false, true},   // released
      {false, false, false},  // idle
      {true, true, false},    // tapped: one frame down
      {false, false, true},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    Step();
    EXPECT_EQ(Input::GetKeyDown(KeyCode::A), frames[i].down);
    EXPECT_EQ(Input::GetKey(KeyCode::A), frames[i].held);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::A), frames[i].up);
    // D is not pressed in the script, so this catches state leaking from one key to another.
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
  }
  // Seven steps must have used up the seven queued frames, or the rows above would not line up
  // with them.
  EXPECT_FALSE(script->HasPendingFrames());
}

// Both changes land before the sample is taken, so the frame sees the key as up, with no edge.
// TapKey differs: it holds the key for one frame.
TEST_F(InputSystemTest, KeyPressedAndReleasedBetweenFramesIsNotSeen) {
  script->PressKey(KeyCode::Space);
  script->ReleaseKey(KeyCode::Space);
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputSystemTest, RawAxesFromTheKeysTheFightersUse) {
  struct Case {
    std::vector<KeyCode> keys;
    float horizontal, vertical;
  };
  // Opposite keys cancel to 0, while two keys for the same direction still give -1 and not -2.
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::LeftArrow, KeyCode::A}, -1, 0},
      {{KeyCode::UpArrow}, 0, 1},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow}, 0, -1},
      {{KeyCode::S, KeyCode::D}, 1, -1},
  };
  for (const Case& c : cases) {
    // Keys stay down from frame to frame, so without this a row would inherit the keys of the row
    // before it.
    script->ReleaseAllKeys();
    for (KeyCode k : c.keys) script->PressKey(k);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
  }
  // An unknown axis name reads as 0 and is no error.
  EXPECT_EQ(Input::GetAxisRaw("NoSuchAxis"), 0.0f);
}

TEST_F(InputSystemTest, SmoothedAxisRampsSnapsAndFallsBack) {
  // Sensitivity and gravity 3 per second on frames of 0.1 s.
  script->PressKey(KeyCode::D);
  Step();
  // One frame adds 3 x 0.1 = 0.3; two more make 0.9.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  Step(2);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.9f, 1e-5f);
  Step();
  // A fourth step would reach 1.2, so the value is clamped, and the comparison can be exact.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Turning round snaps to 0 first.
  script->ReleaseKey(KeyCode::D);
  script->PressKey(KeyCode::A);
  Step();
  // Without the snap the axis would fall from 1.0 to 0.7; starting from 0 it reaches -0.3 in the
  // same frame.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  script->ReleaseKey(KeyCode::A);
  Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f);
  // The smoothing runs on real time, also while the game is paused.
  Time::SetTimeScale(0);
  // On scaled time the step would be 0 seconds long and the axis would stay at 0.
  script->PressKey(KeyCode::W);
  Step();
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
}

TEST_F(InputSystemTest, CustomAxesAndButtons) {
  auto& input = *InputSystem::Current();
  // E sits in the second key list, which drives the axis up. At 10 per second one frame of 0.1 s
  // covers the whole way to 1.
  input.SetAxis({"Zoom", {KeyCode::Q}, {KeyCode::E}, 10, 10, false});
  input.SetButton("Skill1", {KeyCode::LeftShift});
  script->PressKey(KeyCode::E);
  script->PressKey(KeyCode::LeftShift);
  // This name has no SetButton call here; a button reported by the device is readable by its name
  // alone.
  script->PressButton("TVOS_PlayPause");
  Step();
  EXPECT_EQ(Input::GetAxis("Zoom"), 1.0f);
  EXPECT_TRUE(Input::GetButtonDown("Skill1"));
  EXPECT_TRUE(Input::GetButtonDown("TVOS_PlayPause"));
  Step();
  EXPECT_TRUE(Input::GetButton("Skill1"));
  EXPECT_FALSE(Input::GetButtonDown("Skill1"));
  script->ReleaseButton("TVOS_PlayPause");
  script->TapKey(KeyCode::Space);
  Step();
  EXPECT_TRUE(Input::GetButtonUp("TVOS_PlayPause"));
  // Jump answers to Space without being set up in this test, so the binding is there by default.
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_FALSE(Input::GetButton("NoSuchButton"));
}

// A named button held by its key and by a device at once stays held until
// both let go, and goes down and up once; redefining its keys while held
// does not make it go down again.
TEST_F(InputSystemTest, ButtonHeldByKeyAndDeviceAtOnce) {
  struct Frame {
    void (*change)(InputScript&);
    bool down, held, up;
  };
  // Space goes down first and makes the one down edge. The device joins in row 1, and letting go
  // of Space in row 2 makes no up edge because the device still holds. The up edge comes in row 4,
  // when the last holder lets go.
  const Frame frames[] = {
      {[](InputScript& s) { s.PressKey(KeyCode::Space); }, true, true, false},
      {[](InputScript& s) { s.PressButton("Jump"); }, false, true, false},
      {[](InputScript& s) { s.ReleaseKey(KeyCode::Space); }, false, true, false},
      {[](InputScript&) {}, false, true, false},
      {[](InputScript& s) { s.ReleaseButton("Jump"); }, false, false, true},
      {[](InputScript&) {}, false, false, false},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    frame.change(*script);
    // By row 3 the device alone holds the button. The keys are swapped before the step, so a
    // system that rebuilt the button from scratch would report a second down edge in this frame.
    if (index == 3) InputSystem::Current()->SetButton("Jump", {KeyCode::J});
    Step();
    EXPECT_EQ(Input::GetButtonDown("Jump"), frame.down) << "frame " << index;
    EXPECT_EQ(Input::GetButton("Jump"), frame.held) << "frame " << index;
    EXPECT_EQ(Input::GetButtonUp("Jump"), frame.up) << "frame " << index;
    ++index;
  }
}

TEST_F(InputSystemTest, TouchPhasesWithFingerIds) {
  script->BeginTouch(3, {10, 10});
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  script->BeginTouch(5, {100, 100});
  // Finger 3 goes from (10, 10) to (15, 30), so its delta is (5, 20), while finger 5 begins in the
  // same frame.
  script->MoveTouch(3, {15, 30});
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 20}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  // A finished touch stays in the list for one frame, carrying Ended or Canceled, and is gone on
  // the next step.
  script->EndTouch(3);
  script->CancelTouch(5);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch

  // A tap between two frames still shows as began, then ended.
  script->Tap(1, {50, 60});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  // The default touch also has phase Began, so the phase alone cannot tell a real touch from none;
  // the count has to be checked.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // default
  EXPECT_EQ(Input::TouchCount(), 0);

  script->BeginTouch(2, {1, 1});
  // The first step shows Began; the second, with no movement, shows Stationary.
  Step(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputSystemTest, PointerFromMouseAndFromTheFirstTouch) {
  script->MoveMouse({300, 200});
  script->PressMouse(0);
  script->PressMouse(1);
  Step();
  EXPECT_EQ(Input::MousePosition(), (Vector2{300, 200}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // Mouse buttons can also be read as key codes.
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
  script->ReleaseMouse(0);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(7));

  // On a phone the first finger is the primary pointer.
  script->ReleaseMouse(1);
  // The touch drives button 0 and also moves the mouse position, replacing the (300, 200) set
  // earlier.
  script->BeginTouch(0, {40, 50});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), (Vector2{40, 50}));
  script->EndTouch(0);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // With simulation off the same touch leaves the mouse button up.
  InputSystem::Current()->SetSimulateMouseWithTouches(false);
  script->BeginTouch(0, {40, 50});
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// Touches are read as touches here, so each row shows the finger check
// itself rather than the mouse the first touch simulates.
TEST_F(InputSystemTest, PrimaryPointerGoesDownAndUpWithTheLeftButtonOrTheFirstFinger) {
  // The second finger is alone on the screen, with id 1, so the check goes by finger id and not by
  // place in the touch list. A cancelled touch goes down like any other but gives no release, so
  // whatever acts on release does not fire.
  const struct {
    const char* name;
    void (*press)(InputScript&);
    void (*release)(InputScript&);
    bool primary, released;
  } cases[] = {
      {"left button", [](InputScript& s) { s.PressMouse(0); }, [](InputScript& s) { s.ReleaseMouse(0); }, true,
       true},
      {"right button", [](InputScript& s) { s.PressMouse(1); }, [](InputScript& s) { s.ReleaseMouse(1); }, false,
       false},
      {"first finger", [](InputScript& s) { s.BeginTouch(0, {5, 5}); }, [](InputScript& s) { s.EndTouch(0); }, true,
       true},
      {"second finger", [](InputScript& s) { s.BeginTouch(1, {5, 5}); }, [](InputScript& s) { s.EndTouch(1); },
       false, false},
      {"first finger cancelled", [](InputScript& s) { s.BeginTouch(0, {5, 5}); },
       [](InputScript& s) { s.CancelTouch(0); }, true, false},
  };
  InputSystem::Current()->SetSimulateMouseWithTouches(false);
  // Four steps a row: press, hold, release, idle. The last one also leaves the state clear for the
  // next row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.press(*script);
    Step();
    EXPECT_EQ(Input::PrimaryPointerWentDown(), c.primary);
    EXPECT_FALSE(Input::PrimaryPointerWentUp());
    Step();
    EXPECT_FALSE(Input::PrimaryPointerWentDown()) << "held, not pressed again";
    c.release(*script);
    Step();
    EXPECT_FALSE(Input::PrimaryPointerWentDown());
    EXPECT_EQ(Input::PrimaryPointerWentUp(), c.released);
    Step();
    EXPECT_FALSE(Input::PrimaryPointerWentUp()) << "a release lasts one frame";
  }
}

TEST_F(InputSystemTest, TypedCharactersLastOneFrame) {
  script->Type("h\xC3\xA9");
  script->Type("\b");
  Step();
  // Both calls fall in one frame and are joined in order; the backspace arrives as a character,
  // for the reader of the text to apply.
  EXPECT_EQ(Input::InputString(), "h\xC3\xA9\b");
  Step();
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputSystemTest, BackKeyIsEscape) {
  script->TapKey(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Input::BackKey));
}

TEST(InputFacade, ReadsNothingWithoutAnInputSystem) {
  // A plain host, not the fixture, because the fixture's constructor would install the input
  // system.
  TestHost host;
  host.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::InputString(), "");
}

// Stands for a device that fails on every poll.
class ThrowingSource final : public IInputSource {
 public:
  InputFrame Poll() override { throw std::runtime_error("device gone"); }
};

TEST_F(InputSystemTest, FailingSourceReadsAsNoInput) {
  script->PressKey(KeyCode::A);
  Step();
  InputSystem::Current()->SetSource(std::make_shared<ThrowingSource>());
  // The exception must not leave this step. The failed poll counts as an empty frame, so the held
  // key gets its up edge instead of staying stuck down.
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

}  // namespace
}  // namespace Engine
