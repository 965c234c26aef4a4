// The touch area under the counters: one event per touch that ends inside
// its rectangle, none while disabled, and a zero-size area that leaves the
// last one. (A click's release is taken through the counters' own tests.)

#include <gtest/gtest.h>

#include "tests/sdk/testing/CounterTestHost.h"

namespace PM::Testing {
namespace {

using TouchAreaTest = CounterTest;

TEST_F(TouchAreaTest, EachEndedTouchInsideRaisesOnceAndAZeroSizeAreaKeepsThePrevious) {
  auto* area = ::Engine::GameObject::Create("Area")->AddComponent<TouchArea>();
  int touchUps = 0;
  area->AreaTouchUpEvent.Add([&] { ++touchUps; });
  input->Tap(0, {50, 670});
  host.Step(2);
  EXPECT_EQ(touchUps, 0) << "no area yet";

  area->SetAreaToMonitor(0, 0, 100, 100);
  area->SetAreaToMonitor(500, 500, 0, 0);
  EXPECT_EQ(area->MonitoredArea().width, 100) << "a zero-size area leaves the last one";
  EXPECT_TRUE(log.Contains("SetMonitoredArea: (x:0, y:0, width:100, height:100)"));

  // Two fingers lifted in the same frame inside, one outside.
  input->BeginTouch(1, {10, 700});
  input->BeginTouch(2, {90, 630});
  input->BeginTouch(3, {300, 700});
  host.Step();
  EXPECT_EQ(touchUps, 0) << "a touch counts when it ends";
  input->EndTouch(1);
  input->EndTouch(2);
  input->EndTouch(3);
  host.Step();
  EXPECT_EQ(touchUps, 2);
  EXPECT_EQ(area->position4GUI, (::Engine::Vector2{300, 20}));
  EXPECT_TRUE(log.Contains("Touch up on Area. Area: (x:0, y:0, width:100, height:100)"));

  // A cancelled touch is no touch-up.
  input->BeginTouch(4, {10, 700});
  host.Step();
  input->CancelTouch(4);
  host.Step(2);
  EXPECT_EQ(touchUps, 2);

  area->Disable();
  input->Tap(0, {50, 670});
  host.Step(2);
  EXPECT_EQ(touchUps, 2) << "disabled";
  area->Enable();
  input->Tap(0, {50, 670});
  host.Step(2);
  EXPECT_EQ(touchUps, 3);
  EXPECT_EQ(TouchArea::GetPosition4GUI(50, 670), (::Engine::Vector2{50, 50}));
}

}  // namespace
}  // namespace PM::Testing
