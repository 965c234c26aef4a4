// The memory counter: shown and placed by its remote switches, hidden with
// its object, its text refreshed each second and zeroed by a tap.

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

// The registry makes its counters before the plug-in manager is ready: the
// switches apply at readiness, with no new document to tell them.
TEST_F(MemoryCounterTest, MadeBeforeTheManagerIsReadyItTakesItsSwitchesAtReadiness) {
  pluginManager.SetReady(false);
  pluginManager.remote["PM_MEM_COUNTER_POS"] = "TLEFT";
  MemoryCounter* shown = MakeMemoryCounter();
  pluginManager.remote["PM_MEM_COUNTER_SHOW"] = "FALSE";
  MemoryCounter* hidden = ::Engine::GameObject::Create("Hidden")->AddComponent<MemoryCounter>();
  EXPECT_TRUE(hidden->GetGameObject()->ActiveSelf()) << "nothing applied before readiness";
  EXPECT_FALSE(shown->IsShown());

  pluginManager.remote["PM_MEM_COUNTER_SHOW"] = "TRUE";
  pluginManager.SetReady(true);
  EXPECT_TRUE(shown->IsShown());
  EXPECT_EQ(shown->displayPosition, DisplayPositionEnum::TopLeft);
  EXPECT_TRUE(hidden->IsShown()) << "both read the switch as it stands at readiness";

  // Readiness is followed once: a second notice changes nothing.
  Configure("PM_MEM_COUNTER_SHOW", "FALSE");
  EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
  pluginManager.remote["PM_MEM_COUNTER_SHOW"] = "TRUE";
  pluginManager.SetReady(true);
  EXPECT_FALSE(shown->IsShown());
}

}  // namespace
}  // namespace PM::Testing
