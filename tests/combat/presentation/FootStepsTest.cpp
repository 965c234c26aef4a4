// The fight's footprint pool: made when the scene starts, handed out idle
// first, grown by one only while every footprint is still fading, and a
// footprint used again comes back opaque; fade times come from the
// presentation stream.

#include <gtest/gtest.h>

#include <memory>

#include "app/widgets/behaviours/OperationFade.h"
#include "combat/presentation/FootStepsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "tests/support/FootprintPool.h"

namespace {

using namespace Quenthal;

// Checks the footprint pool by taking prints with a scripted fade time and stepping the host until
// they go idle. The manager fills its pool on the first frame after it is created, GetFootStep
// activates an idle print or adds one when none is left, and a print's own fade deactivates it
// again. Being inactive is thus what marks a print as free. Every fade time passes through the one
// scripted presentation stream.
class FootSteps : public ::testing::Test {
 protected:
  // The container is assigned before the step, because the step is what builds the pool inside it.
  void SetUp() override {
    container = Engine::GameObject::Create("FootsContainer");
    prints = Engine::GameObject::Create("FootStepsManager")->AddComponent<FootStepsManager>();
    prints->FootsContainer = container;
    host.Step();
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  // Takes a footprint whose fade lasts the given share of 1.2 to 1.5 s.
  Operation_Sprite_RemoveWithAlpha* Take(float fadeRoll) {
    // The roll must be queued before the call that draws it. A roll of 0 gives 1.2 s, 0.5 gives
    // 1.35 s and 1 gives 1.5 s.
    rolls->PushValue(fadeRoll);
    return prints->GetFootStep();
  }
  static float Alpha(const Operation_Sprite_RemoveWithAlpha* print) { return print->TargetSprite->Alpha(); }

  // Declared above the host, so the template is there before the first frame and is removed only
  // after the host is gone.
  Testing::FootStepTemplateScope footStep;
  Engine::TestHost host{{.frameTime = 0.05f}};
  std::shared_ptr<Engine::ScriptedRandom> rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource presentation{rolls, Engine::RandomStreamKind::Presentation};
  Engine::GameObject* container = nullptr;
  FootStepsManager* prints = nullptr;
};

TEST_F(FootSteps, TheSceneStartMakesFifteenIdleFootprintsInTheContainer) {
  EXPECT_EQ(FootStepsManager::Instance(), prints);
  ASSERT_EQ(prints->Pool.size(), 15u);
  for (const auto& print : prints->Pool) {
    ASSERT_TRUE(print);
    EXPECT_FALSE(print->GetGameObject()->ActiveSelf());
    EXPECT_EQ(print->GetTransform()->Parent(), container->GetTransform());
  }
}

TEST_F(FootSteps, FadeTimesSpanTheirRangeAndAFadedFootprintGoesIdle) {
  Operation_Sprite_RemoveWithAlpha* quick = Take(0);
  Operation_Sprite_RemoveWithAlpha* slow = Take(1);
  ASSERT_NE(quick, slow) << "a footprint in use is not handed out again";
  EXPECT_EQ(rolls->PendingValues(), 0u) << "each footprint draws its fade time from the presentation stream";
  EXPECT_FLOAT_EQ(Alpha(quick), 1);

  host.StepSeconds(0.6f);
  // At 0.6 s the quick print is half way through its 1.2 s.
  EXPECT_GT(Alpha(quick), 0);
  EXPECT_LT(Alpha(quick), 1) << "fading from the start";
  host.StepSeconds(0.65f);  // 1.25 s
  EXPECT_FALSE(quick->GetGameObject()->ActiveSelf()) << "faded out after 1.2 s, back in the pool";
  EXPECT_TRUE(slow->GetGameObject()->ActiveSelf());
  host.StepSeconds(0.3f);  // 1.55 s
  EXPECT_FALSE(slow->GetGameObject()->ActiveSelf());
  EXPECT_EQ(prints->Pool.size(), 15u);
}

TEST_F(FootSteps, ABusyPoolGrowsByOneAndAReusedFootprintIsOpaque) {
  // With the longest fade, all fifteen are still in use one second later, which leaves the next
  // request no idle print.
  for (int i = 0; i < 15; ++i) Take(1);
  host.StepSeconds(1.0f);
  ASSERT_EQ(Testing::FootprintsInUse(*prints), 15u);
  Operation_Sprite_RemoveWithAlpha* sixteenth = Take(0);
  ASSERT_EQ(prints->Pool.size(), 16u) << "a 16th footprint within 1.2 s needs one more";
  EXPECT_EQ(prints->Pool.back().Get(), sixteenth);
  EXPECT_EQ(sixteenth->GetTransform()->Parent(), container->GetTransform());
  EXPECT_TRUE(sixteenth->GetGameObject()->ActiveSelf());

  // The first fifteen are now 1.6 s old and past their 1.5 s; the sixteenth is only 0.6 s into its
  // 1.2 s and remains the one in use.
  host.StepSeconds(0.6f);
  ASSERT_EQ(Testing::FootprintsInUse(*prints), 1u) << "the first fifteen have faded";
  Operation_Sprite_RemoveWithAlpha* first = prints->Pool.front().Get();
  // A faded print keeps its zero alpha while idle, so it has to be made opaque when it is taken
  // again.
  ASSERT_FLOAT_EQ(Alpha(first), 0);
  EXPECT_EQ(Take(0.5f), first) << "the first idle footprint is taken";
  EXPECT_FLOAT_EQ(Alpha(first), 1) << "a reused footprint starts opaque";
  EXPECT_EQ(prints->Pool.size(), 16u) << "the pool never grows while one is idle";
}

TEST_F(FootSteps, ATemplateThatMakesNoFootprintGivesNone) {
  auto* other = Engine::GameObject::Create("OtherFootSteps")->AddComponent<FootStepsManager>();
  // Set before the step, since the pool is made from this name on the manager's first frame.
  other->FootStepPrefab = "Prefabs/NoSuchFootStep";
  host.Step();
  EXPECT_TRUE(other->Pool.empty());
  // A failed creation must give null and leave the pool empty, not add an empty entry that later
  // requests would find.
  EXPECT_EQ(other->GetFootStep(), nullptr);
  EXPECT_TRUE(other->Pool.empty());
}

}  // namespace
