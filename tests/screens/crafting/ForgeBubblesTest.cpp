// The mythic forge's bubbles on a bare host: the pool of 20 bubbles, the
// spawn points' cycle, a request that meets a bubble still playing, the
// sizes with their scales and splashes, and what the screen's kill of the
// two ids leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/UIMythicForgeBubblePop.h"
#include "screens/crafting/UIMythicForgeBubblesController.h"
#include "tests/support/BubbleTestParts.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using Bubble = UIMythicForgeBubblePop;
using Size = UIMythicForgeBubblePop::BubbleSize;
// Key of the test's bubble template. SetUp registers it, Make hands it to the controller as
// bubbleOriginal and TearDown takes it away again.
constexpr const char* kTemplate = "Tests/ForgeBubble";

// One bubble: a body, its sprite with a four-frame burst whose last frame
// carries "end2", and the two splashes.
Engine::GameObject* BuildBubble() { return Testing::BuildTestBubble<Bubble>("Splash"); }

class ForgeBubbles : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Templates::Register(kTemplate, &BuildBubble); }
  // Runs while `host` is still alive, since the fixture's members are destroyed after TearDown.
  // Tweens, templates and the run-wide state outlive a single test, so each is cleared here before
  // the next one starts.
  void TearDown() override {
    Engine::Tweens::KillAll();
    Engine::Templates::Unregister(kTemplate);
    Engine::RunWideState::Reset();
  }

  // A controller with spawn points of the given size ranges, 100 apart on x.
  // With `run` its loop starts with the first frame; without, the test makes
  // the requests itself.
  UIMythicForgeBubblesController* Make(std::vector<std::pair<int, int>> sizes, bool run) {
    Engine::GameObject* root = Engine::GameObject::Create("Bubbles");
    // This has to come before AddComponent: the component then arrives on an inactive object and
    // its loop does not start, so no request mixes with the ones the test makes.
    if (!run) root->SetActive(false);
    auto* controller = root->AddComponent<UIMythicForgeBubblesController>();
    float x = 100;
    for (auto [low, high] : sizes) {
      Engine::GameObject* marker = Engine::GameObject::Create("Spawn", root->GetTransform());
      // The markers stand at x 100, 200, 300 and so on. The tests read a popped bubble's x to tell
      // which spawn point it used.
      marker->GetTransform()->SetLocalPosition({x, 10, 0});
      x += 100;
      auto* spawn = marker->AddComponent<UIMythicForgeBubblePopSpawn>();
      spawn->sizeMin = low;
      spawn->sizeMax = high;
      spawn->posZvalue = -0.5f;
      controller->bubblePopSpawns.emplace_back(spawn);
    }
    controller->bubbleOriginal = kTemplate;
    // The pool is filled by hand in both modes, after the template key and the spawn points are
    // set, so a test can read queueBubbles before the first frame.
    controller->InstantiateBubbles();
    return controller;
  }
  // A copy of the queue in its present order. A request moves the front bubble to the back, so
  // tests walk this copy rather than the queue itself.
  static std::vector<Bubble*> Pool(UIMythicForgeBubblesController& c) {
    std::vector<Bubble*> pool;
    for (const auto& b : c.queueBubbles) pool.push_back(b.Get());
    return pool;
  }
  static int Playing(UIMythicForgeBubblesController& c) { return Testing::PlayingBubbles(c); }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
};

TEST_F(ForgeBubbles, TwentyIdleBubblesAreMadeFlatAndClearInOrder) {
  UIMythicForgeBubblesController* c = Make({{0, 4}}, false);
  ASSERT_EQ(c->queueBubbles.size(), 20u);
  int i = 0;
  for (Bubble* b : Pool(*c)) {
    SCOPED_TRACE(i);
    // The counter moves on inside the check, after SCOPED_TRACE has taken the same number. Names
    // follow the queue, from 0 at the front to 19 at the back.
    EXPECT_EQ(b->GetGameObject()->Name(), "Container - Bubble - " + std::to_string(i++));
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->isPlaying);
    const Engine::Vector3 flat = b->tBubble->LocalScale();
    EXPECT_FLOAT_EQ(flat.x, 0.5f);
    EXPECT_FLOAT_EQ(flat.y, 0);
    EXPECT_FLOAT_EQ(b->spriteBubble->Alpha(), 0);
  }
}

TEST_F(ForgeBubbles, ATemplateWithoutABubbleLogsAndLeavesNoObjectBehind) {
  constexpr const char* kNotABubble = "Tests/NotABubble";
  Engine::Templates::Register(kNotABubble, [] { return Engine::GameObject::Create("Plain"); });
  // Capturing starts before InstantiateBubbles, which writes the error. A count of 1 also shows
  // that the making stops at the first bad copy instead of logging once for each of the 20.
  Testing::LogCapture log;
  Engine::GameObject* root = Engine::GameObject::Create("Bubbles");
  root->SetActive(false);
  auto* c = root->AddComponent<UIMythicForgeBubblesController>();
  c->bubbleOriginal = kNotABubble;
  c->InstantiateBubbles();
  host.Step();
  EXPECT_TRUE(c->queueBubbles.empty());
  EXPECT_EQ(log.Count(Engine::LogType::Error,
                      "UIMythicForgeBubblesController: the bubble template has no UIMythicForgeBubblePop"),
            1u);
  EXPECT_EQ(c->GetTransform()->ChildCount(), 0) << "the plain copy stayed";
  // TearDown unregisters kTemplate alone, so this key is removed here. The checks above are
  // EXPECTs, so this line is reached even when one of them fails.
  Engine::Templates::Unregister(kNotABubble);
}

TEST_F(ForgeBubbles, EachSizeScalesTheSpriteAndOnlyBigAndHugeSplash) {
  for (const Testing::BubbleSizeCase& k : Testing::kBubbleSizeCases) {
    SCOPED_TRACE(static_cast<int>(k.size));
    const int n = static_cast<int>(k.size);
    // Equal lower and upper bounds leave one size to draw, so the case does not depend on the
    // random generator.
    UIMythicForgeBubblesController* c = Make({{n, n}}, false);
    // Taken before the request, because the request puts this bubble at the back of the queue.
    Bubble* b = c->queueBubbles.front().Get();
    c->TweenSingleBubble();
    EXPECT_EQ(b->currentBubbleSize, k.size);
    EXPECT_FLOAT_EQ(b->spriteBubble->GetTransform()->LocalScale().x, k.scale);
    EXPECT_FLOAT_EQ(b->spriteBubble->GetTransform()->LocalScale().y, k.scale);
    host.StepSeconds(0.75f);  // past the longest wait and the splash moment
    EXPECT_EQ(b->psSplashLeft->IsPlaying(), k.splashes);
    EXPECT_EQ(b->psSplashRight->IsPlaying(), k.splashes);
    // The controller goes with its whole pool, so the next size starts with 20 idle bubbles of its
    // own.
    Engine::Object::Destroy(c->GetGameObject());
    host.Step();
  }
}

TEST_F(ForgeBubbles, ASpawnOfSizeThreeAlwaysPopsBigBubblesWithBothSplashes) {
  UIMythicForgeBubblesController* c = Make({{3, 3}}, false);
  // Twelve requests stay below the pool's 20, so each one meets an idle bubble. With a single
  // spawn point every request also uses up a full cycle, and the next needs a refill.
  for (int request = 0; request < 12; ++request) {
    SCOPED_TRACE(request);
    Bubble* b = c->queueBubbles.front().Get();
    c->TweenSingleBubble();
    EXPECT_EQ(b->currentBubbleSize, Size::Big);
    EXPECT_TRUE(b->isPlaying);
  }
  host.StepSeconds(0.75f);
  // Eight of the 20 bubbles were never asked for and have no splash to show, so they are skipped.
  for (Bubble* b : Pool(*c))
    if (b->isPlaying) {
      EXPECT_TRUE(b->psSplashLeft->IsPlaying() && b->psSplashRight->IsPlaying());
    }
}

TEST_F(ForgeBubbles, EverySpawnIsUsedOncePerCycleInANewOrder) {
  UIMythicForgeBubblesController* c = Make({{0, 0}, {0, 0}, {0, 0}}, false);
  std::vector<float> order;
  for (int request = 0; request < 9; ++request) {
    Bubble* b = c->queueBubbles.front().Get();
    c->TweenSingleBubble();
    order.push_back(b->GetTransform()->LocalPosition().x);
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalPosition().z, -0.5f);
  }
  for (size_t cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    // Cycle 1, for example, takes requests 3, 4 and 5. The set ignores their order, but a spawn
    // point used twice would leave it with fewer than three values.
    const std::set<float> used(order.begin() + static_cast<long>(cycle * 3), order.begin() + static_cast<long>(cycle * 3 + 3));
    EXPECT_EQ(used, (std::set<float>{100, 200, 300}));
  }
}

TEST_F(ForgeBubbles, TheShuffleDrawsFisherYatesOnTheEngineGenerator) {
  // Draws, from the last place down: j = 0 for i = 3, j = 1 for i = 2, j = 0 for i = 1.
  auto script = std::make_shared<Engine::ScriptedRandom>();
  // The scripted draws stand in for the Presentation stream while `scoped` lives. Each j names the
  // place that is swapped with place i - 1.
  script->PushInts({0, 1, 0});
  Engine::ScopedRandomSource scoped(script, Engine::RandomStreamKind::Presentation);
  UIMythicForgeBubblesController* c = Make({{0, 0}, {0, 0}, {0, 0}}, false);
  c->PrepareBubblesSpawnPoints();
  std::vector<float> xs;
  for (const auto& spawn : c->queueBubblePopSpawns) xs.push_back(spawn->GetTransform()->LocalPosition().x);
  // [A B C] -> swap(2,0) [C B A] -> swap(1,1) [C B A] -> swap(0,0) [C B A]
  EXPECT_EQ(xs, (std::vector<float>{300, 200, 100}));
}

TEST_F(ForgeBubbles, ARequestMeetingABubbleStillPlayingPopsNothingAndUsesItsSpawn) {
  UIMythicForgeBubblesController* c = Make({{1, 1}, {1, 1}, {1, 1}}, false);
  // No frame passes between the requests, so none of the 20 bubbles can finish and the next
  // request is sure to meet one that is playing.
  for (int request = 0; request < 20; ++request) c->TweenSingleBubble();
  ASSERT_EQ(Playing(*c), 20);
  Bubble* first = c->queueBubbles.front().Get();
  // No spawn point stands at 999, so a pop would show as a changed position.
  first->GetTransform()->SetLocalPosition({999, 999, 0});
  const size_t spawnsLeft = c->queueBubblePopSpawns.size();
  c->TweenSingleBubble();
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().x, 999) << "nothing popped";
  // An empty spawn queue is refilled with all three points and gives one away, which leaves 2.
  // Otherwise it just shrinks by one.
  EXPECT_EQ(c->queueBubblePopSpawns.size(), spawnsLeft == 0 ? 2u : spawnsLeft - 1) << "its spawn point is used up";
  EXPECT_EQ(c->queueBubbles.back().Get(), first) << "the bubble goes to the back all the same";
  EXPECT_EQ(c->queueBubbles.size(), 20u);
}

TEST_F(ForgeBubbles, TheLoopResetsFinishedBubblesUntilItsIdsAreKilled) {
  UIMythicForgeBubblesController* c = Make({{0, 4}, {0, 4}, {0, 4}, {0, 4}}, true);
  host.StepSeconds(3);
  EXPECT_TRUE(Engine::Tweens::IsTweening(UIMythicForgeBubblesController::LoopId));
  // Bubbles came and went: some burst and were reset idle again meanwhile.
  int idle = 0;
  for (Bubble* b : Pool(*c)) idle += (!b->isPlaying && !b->GetGameObject()->ActiveSelf()) ? 1 : 0;
  EXPECT_GT(idle, 0);

  // The first kill ends the loop that makes requests and resets finished bubbles, the second ends
  // the pops under way. Both are needed for the pool to stand still.
  Engine::Tweens::Kill(UIMythicForgeBubblesController::LoopId);
  Engine::Tweens::Kill(Bubble::PopSequenceId);
  const int playingAtKill = Playing(*c);
  std::vector<Engine::Vector3> places;
  for (Bubble* b : Pool(*c)) places.push_back(b->GetTransform()->LocalPosition());
  // A burst that still ends now leaves its bubble as it was.
  Bubble* burst = nullptr;
  for (Bubble* b : Pool(*c))
    if (b->isPlaying) burst = b;
  // Ends a burst by hand after the kill. When no bubble was playing there is nothing to end, and
  // the checks on it below are skipped too.
  if (burst) burst->BubbleSplash();
  host.StepSeconds(3);
  EXPECT_EQ(Playing(*c), playingAtKill) << "no bubble popped or was reset";
  std::vector<Engine::Vector3> after;
  for (Bubble* b : Pool(*c)) after.push_back(b->GetTransform()->LocalPosition());
  // Equal counts could hide one bubble popping while another was reset, so the positions are
  // compared as well.
  EXPECT_EQ(places, after);
  if (burst) {
    EXPECT_TRUE(burst->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(burst->isPlaying);
  }
}

}  // namespace
}  // namespace Quenthal
