/*
 * Steps a test host in fixed 0.05-second frames and checks that the manager's delta ignores the
 * time scale and that destroying its object empties the instance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "app/widgets/behaviours/RealTimeManager.h"

namespace {

using Quenthal::RealTimeManager;

TEST(RealTimeManagerTest, DeltaTimeIsTheRealTimeBetweenFramesWhateverTheTimeScale) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  auto* manager = Engine::GameObject::Create("RealTime")->AddComponent<RealTimeManager>();
  ASSERT_EQ(RealTimeManager::Instance(), manager);
  host.Step();
  for (const float scale : {1.0f, 0.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    Engine::Time::SetTimeScale(scale);
    host.Step();
    // A scaled delta would read 0 at scale 0 and 0.1 at scale 2, far outside the tolerance.
    EXPECT_NEAR(manager->DeltaTime, 0.05f, 1e-5f);
  }
  Engine::Time::SetTimeScale(1);
  Engine::Object::Destroy(manager->GetGameObject());
  host.Step();
  EXPECT_EQ(RealTimeManager::Instance(), nullptr);
}

}  // namespace
