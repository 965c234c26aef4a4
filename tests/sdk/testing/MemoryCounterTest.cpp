// The memory counter: shown and placed by its remote switches, hidden with
// its object, its text refreshed each second and zeroed by a tap; and the
// touch area under both counters.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "sdk/utilities/DeviceInfo.h"
#include "tests/sdk/testing/CounterTestHost.h"

namespace PM::Testing {
namespace {

class MemoryCounterTest : public CounterTest {
 protected:
  MemoryCounterTest() { DeviceInfo::SetSystemMemorySize(3072); }
};

TEST_F(MemoryCounterTest, HiddenUnlessItsSwitchSaysSoAndThenItsObjectIsOff) {
  MemoryCounter* counter = MakeMemoryCounter();
  EXPECT_FALSE(counter->IsShown());
  EXPECT_FALSE(counter->GetGameObject()->ActiveSelf());
  EXPECT_EQ(counter->displayPosition, DisplayPositionEnum::BottomCenter);

  Configure("PM_MEM_COUNTER_SHOW", "true");
  EXPECT_TRUE(counter->IsShown());
  EXPECT_TRUE(counter->GetGameObject()->ActiveSelf());
  EXPECT_EQ(counter->DisplayString(), "RAM: 3072 MB");
  host.Step(3);
  // One line of the 18-pixel font, twice: 36 px, at the bottom centre.
  EXPECT_EQ(counter->BackgroundRect().height, 36);
  EXPECT_NEAR(counter->BackgroundRect().x, 0.4 * 1280, 0.01);
  EXPECT_NEAR(counter->BackgroundRect().y, 720 - 36, 0.01);

  Configure("PM_MEM_COUNTER_POS", "tleft");
  host.Step(3);
  EXPECT_EQ(counter->displayPosition, DisplayPositionEnum::TopLeft);
  EXPECT_EQ(counter->BackgroundRect().y, 0);

  Configure("PM_MEM_COUNTER_SHOW", "FALSE");
  EXPECT_FALSE(counter->IsShown());
  EXPECT_FALSE(counter->GetGameObject()->ActiveSelf());
}

TEST_F(MemoryCounterTest, ATapReadsZeroUntilTheNextRefreshASecondLater) {
  pluginManager.remote["PM_MEM_COUNTER_SHOW"] = "TRUE";
  MemoryCounter* counter = MakeMemoryCounter();
  host.Step(3);
  const ::Engine::Rect box = counter->BackgroundRect();
  TapAt(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_EQ(counter->DisplayString(), "RAM: 0 MB");
  EXPECT_EQ(counter->physicalMemory, 0);
  DeviceInfo::SetSystemMemorySize(2048);
  host.StepSeconds(1.05);
  EXPECT_EQ(counter->DisplayString(), "RAM: 2048 MB");

  // Nearly paused, it refreshes every frame once the wait under way ends
  // (one game second: ten real ones).
  ::Engine::Time::SetTimeScale(0.1f);
  host.StepSeconds(10.2);
  DeviceInfo::SetSystemMemorySize(1024);
  host.Step(2);
  EXPECT_EQ(counter->DisplayString(), "RAM: 1024 MB");
  ::Engine::Time::SetTimeScale(1);
}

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
