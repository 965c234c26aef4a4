// The provider registry's counters and its staggered start: the counters it
// makes at its set-up, and the frame-rate gate before each further
// provider, with a fixed threshold or near the average.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/testing/CounterHooks.h"
#include "tests/sdk/testing/CounterTestHost.h"

namespace PM::Testing {
namespace {

class StaggeredStartTest : public CounterTest {
 protected:
  StaggeredStartTest() { InstallCounterHooks(); }

  PMProvidersManager* StartEngine() {
    PlatformPluginManager* engine = PlatformPluginManager::Create(nullptr);
    engine->Initialize();
    return engine->ProvidersManager();
  }
};

TEST_F(StaggeredStartTest, TheRegistryMakesBothCountersUnderItselfAtItsSetUp) {
  PMProvidersManager* registry = StartEngine();
  ASSERT_NE(registry, nullptr);
  FPSCounter* counter = FPSCounter::Instance();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetGameObject()->Name(), "FPSCounter");
  EXPECT_EQ(counter->GetTransform()->Parent(), registry->GetTransform());
  ::Engine::Transform* memory = registry->GetTransform()->Find("MemCounter");
  ASSERT_NE(memory, nullptr);
  EXPECT_NE(memory->GetGameObject()->GetComponent<MemoryCounter>(), nullptr);
  EXPECT_TRUE(PMProvidersManager::FrameRateAllowsNextStart) << "the counter fills the gate while it lives";

  ::Engine::Object::Destroy(counter->GetGameObject());
  host.Step();
  EXPECT_FALSE(PMProvidersManager::FrameRateAllowsNextStart);
}

TEST_F(StaggeredStartTest, TheMemoryCounterIsLeftOutWhenTheLocalSwitchSaysSo) {
  pluginManager.local["MEM_COUNTER_OFF"] = "TRUE";
  PMProvidersManager* registry = StartEngine();
  EXPECT_NE(FPSCounter::Instance(), nullptr);
  EXPECT_EQ(registry->GetTransform()->Find("MemCounter"), nullptr);
}

TEST_F(StaggeredStartTest, TheGateWaitsForTheThresholdOrForARateNearTheAverage) {
  StartEngine();
  FPSCounter* counter = FPSCounter::Instance();
  ASSERT_NE(counter, nullptr);
  struct Case {
    const char* threshold;
    int frames;
    float seconds;
    bool opens;
  };
  // With 0 or less the gate needs a rate above 50 - 0.25 x (50 - 30) = 45.
  const std::vector<Case> cases{{"27", 27, 1, true},   {"27", 269, 10, false}, {"", 27, 1, true},
                                {"", 269, 10, false},  {"abc", 27, 1, true},   {"40", 27, 1, false},
                                {"0", 45, 1, false},   {"0", 46, 1, true},     {"-1", 46, 1, true},
                                {"0", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.threshold) + " at " + std::to_string(c.frames) + " frames");
    pluginManager.remote["PM_PROVIDER_INIT_FPS"] = c.threshold;
    counter->frames = c.frames;
    counter->timePassed = c.seconds;
    counter->averageFPS = 50;
    counter->minFPS = 30;
    EXPECT_EQ(PMProvidersManager::FrameRateAllowsNextStart(), c.opens);
  }
}

TEST_F(StaggeredStartTest, ProvidersWaitWhileTheGameStutters) {
  // Every record of the shipped providers data is queued; their classes are
  // not in this test's table, so each start only leaves the queue.
  host.SetFrameTime(0.05f);
  PMProvidersManager* registry = StartEngine();
  const size_t queued = registry->QueuedCount();
  ASSERT_GT(queued, 1u);
  host.StepSeconds(2);
  EXPECT_EQ(registry->QueuedCount(), queued) << "20 frames a second is below 27";
  host.SetFrameTime(1.0f / 60);
  host.Step(2 * static_cast<int>(queued) + 2);
  EXPECT_EQ(registry->QueuedCount(), 0u);
}

}  // namespace
}  // namespace PM::Testing
