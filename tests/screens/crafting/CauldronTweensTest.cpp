// The potion cauldron on a bare host: a brew's timeline (falls, splashes,
// the thrown-in moment, the potion's rise, sparks, flight and delivery),
// the resource-sprite pool running short, None falling as a real resource,
// the bubble passes' chances idle and brewing, busy bubbles, droplets by
// size and the particle colours.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "engine/ui/SpriteCollection.h"
#include "game/content/PotionsContent.h"
#include "game/content/UIAtlases.h"
#include "screens/crafting/potions/PotionParticleColors.h"
#include "screens/crafting/potions/UICauldronTweensController.h"
#include "state/ItemResourcesManager.h"
#include "tests/support/BubbleTestParts.h"

namespace Quenthal {
namespace {

using Cauldron = UICauldronTweensController;
using Bubble = UICauldronTweenBubblePop;
using Size = BubblePop::BubbleSize;
// The names under which SetUp registers the two builders; Make hands the cauldron these names, not
// the objects.
constexpr const char* kBubble = "Tests/CauldronBubble";
constexpr const char* kSplash = "Tests/CauldronSplash";
constexpr float kFrame = 1.0f / 60;

using Testing::OneShotAnimator;

Engine::GameObject* BuildBubble() { return Testing::BuildTestBubble<Bubble>("Drops"); }

// The end event sits on the last entry of the clip, so a splash reports its end after the clip has
// run through.
Engine::GameObject* BuildSplash() {
  Engine::GameObject* root = Engine::GameObject::Create("Splash");
  root->AddComponent<Engine::Sprite>();
  OneShotAnimator(root, "splash", {nullptr, nullptr, Cauldron::EndEventName});
  return root;
}

// It neither starts by itself nor loops, so IsPlaying turns true only when the cauldron plays it.
// RunBrew relies on this to time the sparks.
Engine::ParticleSystem* Particles(Engine::Transform* parent) {
  auto* system = Engine::GameObject::Create("Sparks", parent)->AddComponent<Engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetLoop(false);
  return system;
}

// A recording source: every whole-number draw's range, the results as scripted.
class RangeLog : public Engine::ScriptedRandom {
 public:
  // Notes the bounds before the scripted source answers. An override hides the base's other Range
  // overloads, so the using declaration brings them back.
  int32_t Range(int32_t min, int32_t max) override {
    ranges.emplace_back(min, max);
    return ScriptedRandom::Range(min, max);
  }
  using ScriptedRandom::Range;
  // In the order drawn; the upper bound is exclusive, so a draw with a single possible result 0 is
  // recorded as (0, 1).
  std::vector<std::pair<int32_t, int32_t>> ranges;
};

class CauldronTweens : public ::testing::Test {
 protected:
  // Atlases and templates must be registered before Make, which fetches a sprite from an atlas and
  // lets the cauldron build from the template names.
  void SetUp() override {
    RegisterUIAtlases();
    Engine::Templates::Register(kBubble, &BuildBubble);
    Engine::Templates::Register(kSplash, &BuildSplash);
  }
  // Tweens go first, so that none is left running on this test's objects when the shared state is
  // reset.
  void TearDown() override {
    Engine::Tweens::KillAll();
    Engine::Templates::Unregister(kBubble);
    Engine::Templates::Unregister(kSplash);
    Engine::RunWideState::Reset();
  }

  // A cauldron that does not start (its loops stay off; the test drives
  // it), with `resourceSprites` falling sprites, bubble points of the given
  // size ranges and three splash points.
  Cauldron* Make(int resourceSprites, std::vector<std::pair<int, int>> sizes = {{0, 4}, {0, 4}, {0, 4}}) {
    Engine::GameObject* root = Engine::GameObject::Create("Cauldron");
    // Switched off before the component is added, which is what keeps the cauldron from starting.
    // The checks read ActiveSelf, an object's own flag, so they work below an inactive root.
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();
    auto* c = root->AddComponent<Cauldron>();
    float x = 100;
    // Points stand 100 apart from x = 100 on, in the order of the given ranges. Equal bounds such
    // as {2, 2} force one size.
    for (auto [low, high] : sizes) {
      Engine::GameObject* marker = Engine::GameObject::Create("BubbleSpawn", t);
      marker->GetTransform()->SetLocalPosition({x, 10, 0});
      x += 100;
      auto* spawn = marker->AddComponent<UICauldronTweenBubblePopSpawn>();
      spawn->sizeMin = low;
      spawn->sizeMax = high;
      spawn->posZvalue = -0.5f;
      c->bubblePopSpawns.emplace_back(spawn);
    }
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject* point = Engine::GameObject::Create("SplashSpawn", t);
      // The three points land at x = -50, 0 and 50.
      point->GetTransform()->SetLocalPosition({-50.0f + 50.0f * static_cast<float>(i), 200, -1});
      c->splashSpawns.emplace_back(point->GetTransform());
    }
    for (int i = 0; i < resourceSprites; ++i) {
      auto* sprite = Engine::GameObject::Create("Resource", t)->AddComponent<Engine::Sprite>();
      // All sprites start as beast fur, so a test that expects another picture proves that the
      // brew changed it.
      sprite->SetSprite(Engine::SpriteCollection::Get(kPotionsCollection), "resourceBeastFur");
      c->spritesItemResources.emplace_back(sprite);
    }
    Engine::GameObject* smoke = Engine::GameObject::Create("Smoke", t);
    c->spriteSmoke = smoke->AddComponent<Engine::Sprite>();
    // The animator shares the smoke sprite's object. Its ripple event comes on the second entry
    // and its end event on the last.
    c->spriteAnimatedSmoke = OneShotAnimator(smoke, "smoke", {nullptr, Cauldron::RippleEventName, nullptr, Cauldron::EndEventName});
    c->spritePotion = Engine::GameObject::Create("Potion", t)->AddComponent<Engine::Sprite>();
    c->psPotionSparks1 = Particles(t);
    c->psPotionSparks2 = Particles(t);
    c->psPotionExplosion = Particles(t);
    for (auto* ring : {&c->spriteRipple1, &c->spriteRipple2})
      *ring = Engine::GameObject::Create("Ring", t)->AddComponent<Engine::Sprite>();
    c->bubbleOriginal = kBubble;
    c->splashOriginal = kSplash;
    // Called by hand because the cauldron never starts, and last because the spawns, sprites and
    // template names have to be in place. Afterwards the bubble and sprite queues are ready for
    // the tests.
    c->SetUp();
    return c;
  }
  static int Playing(const Cauldron& c) { return Testing::PlayingBubbles(c); }

  Engine::TestHost host{{.frameTime = kFrame}};
};

// When each watched thing first happened, in seconds from the brew's call.
struct BrewLog {
  std::vector<float> falls, splashes;
  // Empty until the thing happens, so a moment at 0 s, as for an empty recipe, differs from one
  // that never came.
  std::optional<float> thrown, potion, sparks, flight, complete;
};

// Starts a brew, then steps frame by frame and compares what is visible with the frame before. The
// callbacks write into this function's locals, so `seconds` has to reach past the delivery.
BrewLog RunBrew(Engine::TestHost& host, Cauldron& c, std::vector<ItemResourceType> resources, Engine::Transform* target,
                float seconds) {
  BrewLog log;
  int frame = 0;
  // Counted from whole frames rather than summed up, so rounding does not build up. A callback
  // made inside CreatePotion itself reads 0.
  const auto now = [&] { return static_cast<float>(frame) * kFrame; };
  c.CreatePotion(resources, ConsumableItemType::DodgeBoost, false, target, [&] { log.thrown = now(); },
                 [&] { log.complete = now(); });
  // All start as hidden, so a sprite already shown by the call above is logged on the first frame.
  std::vector<bool> resourceShown(c.spritesItemResources.size(), false);
  // A splash stays visible for several frames; the set lets its object be logged once.
  std::set<const Engine::GameObject*> splashed;
  Engine::Vector3 last = c.spritePotion->GetTransform()->Position();
  while (now() < seconds) {
    ++frame;
    host.Step();
    for (size_t i = 0; i < c.spritesItemResources.size(); ++i) {
      const bool shown = c.spritesItemResources[i]->GetGameObject()->ActiveSelf();
      // Only the change from hidden to shown counts. A sprite that has landed, was hidden and
      // falls again therefore gives a second entry.
      if (shown && !resourceShown[i]) log.falls.push_back(now());
      resourceShown[i] = shown;
    }
    for (const auto& splash : c.queueSplashes)
      if (splash->GetGameObject()->ActiveSelf() && splashed.insert(splash->GetGameObject()).second)
        log.splashes.push_back(now());
    if (!log.potion && c.spritePotion->GetGameObject()->ActiveSelf()) log.potion = now();
    if (!log.sparks && c.psPotionSparks1->IsPlaying()) log.sparks = now();
    // The rise is over by 2.1 s: any later move is the flight.
    const Engine::Vector3 at = c.spritePotion->GetTransform()->Position();
    // The active check leaves out the hidden potion's return to its rest place, which is a move
    // too but no flight.
    if (!log.flight && now() > 2.1f && c.spritePotion->GetGameObject()->ActiveSelf() && !(at == last))
      log.flight = now();
    last = at;
  }
  return log;
}

// Within a frame and a half of the expected moment.
void ExpectAt(std::optional<float> got, float expected, const char* what) {
  // A fatal check leaves only this helper: it guards the dereference below, and the calling test
  // goes on with its other moments.
  ASSERT_TRUE(got.has_value()) << what << " never happened";
  // 1.5 frames are 0.025 s: a moment is seen only after a whole step, so it may show up to a frame
  // late.
  EXPECT_NEAR(*got, expected, 1.5f * kFrame) << what;
}

// Falls start 0.2 s apart and splash 0.26 s later. The resources count as thrown in at 3 * 0.2 =
// 0.6 s, the potion follows 0.6 s after that at 1.2 s, the sparks 0.45 s later, the flight 1.3 s
// after the potion appears, and the delivery 0.25 s after the flight starts.
TEST_F(CauldronTweens, ABrewOfThreeFollowsItsTimelineToTheTarget) {
  Cauldron* c = Make(5);
  Engine::GameObject* card = Engine::GameObject::Create("CardPotion");
  card->GetTransform()->SetPosition({300, -100, 0});
  const BrewLog log = RunBrew(host, *c, {ItemResourceType::Beast, ItemResourceType::Orc, ItemResourceType::Drow},
                              card->GetTransform(), 3.0f);
  // Fatal, because the loop below indexes both lists up to 2.
  ASSERT_EQ(log.falls.size(), 3u);
  ASSERT_EQ(log.splashes.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectAt(log.falls[static_cast<size_t>(i)], 0.2f * static_cast<float>(i), "fall");
    ExpectAt(log.splashes[static_cast<size_t>(i)], 0.2f * static_cast<float>(i) + 0.26f, "splash");
  }
  ExpectAt(log.thrown, 0.6f, "thrown in");
  ExpectAt(log.potion, 1.2f, "potion");
  ExpectAt(log.sparks, 1.65f, "sparks");
  ExpectAt(log.complete, 2.75f, "delivered");
  // The flight starts at 2.5 s: the potion is still at its risen place just before.
  ExpectAt(log.flight, 2.5f, "flight");
  EXPECT_FALSE(c->isTweeningPotionCreation);
  EXPECT_FALSE(c->spritePotion->GetGameObject()->ActiveSelf()) << "the potion is put back after delivery";
  // Place and turn are back at their resting values, from which the next brew starts its rise.
  EXPECT_FLOAT_EQ(c->spritePotion->GetTransform()->LocalPosition().y, Cauldron::PotionRestY);
  EXPECT_FLOAT_EQ(c->spritePotion->GetTransform()->LocalEulerZ(), -45);
  for (const auto& sprite : c->spritesItemResources) EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalEulerZ(), 0);
  EXPECT_EQ(c->queueItemResources.size(), 5u) << "every falling sprite is free again";
}

// With no resources the wait before the throw is 0 * 0.2 s, and the potion keeps its 0.6 s after
// it.
TEST_F(CauldronTweens, AnEmptyRecipeThrowsAtOnceAndRaisesThePotionAtSixTenths) {
  Cauldron* c = Make(5);
  const BrewLog log = RunBrew(host, *c, {}, nullptr, 2.5f);
  EXPECT_TRUE(log.falls.empty());
  ExpectAt(log.thrown, 0, "thrown in");
  ExpectAt(log.potion, 0.6f, "potion");
  // Without a target the potion rises and shrinks for 0.35 s: delivered at 0.6 + 1.65.
  ExpectAt(log.complete, 2.25f, "delivered");
}

TEST_F(CauldronTweens, FallsBeyondTheFreeSpritesAreSkipped) {
  // One sprite: the fall at 0.2 s finds it still falling (back at 0.3 s),
  // the fall at 0.4 s has it again.
  Cauldron* c = Make(1);
  const BrewLog log = RunBrew(host, *c, {ItemResourceType::Beast, ItemResourceType::Beast, ItemResourceType::Beast},
                              nullptr, 3.0f);
  // Falls 1 and 3 remain. The skipped one is neither queued nor made up for later.
  ASSERT_EQ(log.falls.size(), 2u);
  EXPECT_NEAR(log.falls[0], 0, 1.5f * kFrame);
  EXPECT_NEAR(log.falls[1], 0.4f, 1.5f * kFrame);
  EXPECT_EQ(log.splashes.size(), 2u) << "a skipped fall does not splash";
  // A skipped fall keeps its place in the timing: 3 * 0.2 + 0.6 for the potion's start, then 1.65
  // s without a target, gives 2.85 s.
  ExpectAt(log.complete, 2.85f, "delivered all the same");
}

TEST_F(CauldronTweens, NoneFallsAsTheDrawnResource) {
  Cauldron* c = Make(2);
  auto script = std::make_shared<Engine::ScriptedRandom>();
  // Replaces the presentation stream while `scoped` lives, so it has to stand before CreatePotion
  // and outlast the step.
  Engine::ScopedRandomSource scoped(script, Engine::RandomStreamKind::Presentation);
  script->PushInts({7});  // the type drawn for None: DrowBoss
  std::vector<ItemResourceType> one = {ItemResourceType::None};
  // Both callbacks are left empty, which the brew has to accept.
  c->CreatePotion(one, ConsumableItemType::HPBoost, false, nullptr, {}, {});
  host.Step();
  ASSERT_TRUE(c->spritesItemResources[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(c->spritesItemResources[0]->SpriteName(),
            ItemResourcesManager::GetItemResourceSpriteName(ItemResourceType::DrowBoss));
}

TEST_F(CauldronTweens, APassPopsOneBubbleAndDrawsItsFurtherChances) {
  // One bubble always pops, then four chances are drawn. Idle they are 1 in 2, 4, 5 and 6; during
  // a brew each is 1 in 2. A drawn 1 pops a further bubble, a 0 does not.
  const struct {
    bool brewing;
    std::vector<int32_t> chanceRanges;
  } cases[] = {{false, {2, 4, 5, 6}}, {true, {2, 2, 2, 2}}};
  for (const auto& k : cases) {
    for (int32_t result : {0, 1}) {
      SCOPED_TRACE(std::string(k.brewing ? "brewing" : "idle") + " chances " + std::to_string(result));
      // The range {0, 0} makes each size draw (0, 1), whose upper bound tells it apart from the
      // chance draws.
      Cauldron* c = Make(0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
      c->isTweeningPotionCreation = k.brewing;
      auto script = std::make_shared<RangeLog>();
      // Installed after Make, so the script and the log see only the draws of the pass.
      Engine::ScopedRandomSource scoped(script, Engine::RandomStreamKind::Presentation);
      // Each popped bubble draws its size (the only one, 0) after its chance.
      script->PushInts({0});
      for (int i = 0; i < 4; ++i) {
        // The order must match the pass: a chance, then a size if that chance popped a bubble. A
        // surplus size would be taken for the next chance.
        script->PushInt(result);
        if (result == 1) script->PushInt(0);
      }
      c->BubblesPass();
      std::vector<int32_t> chances;
      for (auto [low, high] : script->ranges)
        if (high != 1) chances.push_back(high);
      EXPECT_EQ(chances, k.chanceRanges);
      // With every chance won 1 + 4 = 5 bubbles play, with none won just the first.
      EXPECT_EQ(Playing(*c), result == 1 ? 5 : 1);
      Engine::Object::Destroy(c->GetGameObject());
      // The step lets the destruction go through before the next round builds its own cauldron.
      host.Step();
    }
  }
}

TEST_F(CauldronTweens, ABubbleStillPoppingShowsNothingForItsTurn) {
  Cauldron* c = Make(0, {{1, 1}, {1, 1}, {1, 1}});
  // One call per pooled bubble and no frame in between, so all are still popping and the first one
  // used is at the front again.
  for (int i = 0; i < Cauldron::BubblePoolSize; ++i) c->TweenSingleBubble();
  ASSERT_EQ(Playing(*c), 20);
  Bubble* first = c->queueBubbles.front().Get();
  // A place no spawn point has: if the next call placed the bubble again, x would no longer be
  // 999.
  first->GetTransform()->SetLocalPosition({999, 999, 0});
  c->TweenSingleBubble();
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().x, 999);
  // The busy bubble still moves to the back, so the next turn gets another one.
  EXPECT_EQ(c->queueBubbles.back().Get(), first);
}

TEST_F(CauldronTweens, OnlyBigAndHugeBubblesThrowDroplets) {
  for (const Testing::BubbleSizeCase& k : Testing::kBubbleSizeCases) {
    SCOPED_TRACE(static_cast<int>(k.size));
    const int n = static_cast<int>(k.size);
    Cauldron* c = Make(0, {{n, n}});
    // Taken before the call, which moves the used bubble to the back of the queue.
    Bubble* b = c->queueBubbles.front().Get();
    c->TweenSingleBubble();
    EXPECT_FLOAT_EQ(b->spriteBubble->GetTransform()->LocalScale().x, k.scale);
    // Droplets come only once the bubble bursts, so they are looked for 0.75 s into the pop, while
    // the scale is already set by the call.
    host.StepSeconds(0.75f);
    EXPECT_EQ(b->psSplashLeft->IsPlaying(), k.splashes);
    EXPECT_EQ(b->psSplashRight->IsPlaying(), k.splashes);
    Engine::Object::Destroy(c->GetGameObject());
    host.Step();
  }
}

TEST_F(CauldronTweens, ThePotionsColoursAndHPBoostsForAnyOtherType) {
  Cauldron* c = Make(0);
  // The call both colours the particle systems and keeps the gradients in the colorPs fields; the
  // checks look at some of each.
  c->PreparePotionParticles(ConsumableItemType::DodgeBoost);
  EXPECT_EQ(c->psPotionSparks1->StartColor(),
            Engine::MinMaxGradient(Engine::Color::FromBytes(224, 255, 255), Engine::Color::FromBytes(4, 237, 248)));
  EXPECT_EQ(c->colorPsPotionExplosion, Engine::MinMaxGradient(Engine::Color::FromBytes(139, 240, 242, 120),
                                                              Engine::Color::FromBytes(238, 26, 64, 120)));
  const PotionParticleColors hp = PotionParticleColors::For(ConsumableItemType::HPBoost);
  // None and a number outside the potions' own types both have to fall back to the HP boost's
  // colours instead of failing.
  for (auto odd : {ConsumableItemType::None, static_cast<ConsumableItemType>(42)}) {
    c->PreparePotionParticles(odd);
    EXPECT_EQ(c->psPotionSparks2->StartColor(), hp.sparks2);
    EXPECT_EQ(c->psPotionExplosion->StartColor(), hp.explosion);
    EXPECT_EQ(c->colorPsPotionSparks1, hp.sparks1);
  }
  // Ties the colours to a fixed value, as the checks above take both sides from the same table. It
  // differs from DodgeBoost's (4, 237, 248), so colours left over from the first call would be
  // noticed.
  EXPECT_EQ(hp.sparks1.colorMax, Engine::Color::FromBytes(0, 232, 255));
}

}  // namespace
}  // namespace Quenthal
