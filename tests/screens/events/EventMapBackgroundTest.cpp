// The event map's background: strips that jump to the far end of their layer
// and lay themselves out again as they were, the parallax of the far layers,
// the centring of the map and its arrow, and the scene's way back to the hub
// without its bundle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/events/Event_BGChunkController.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_ViewController.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Each test builds its map by hand: SetUp makes the background manager with a container and a
// pivot beside it, Layers fills the container with strips, and MoveContainer slides them past the
// pivot as a scroll would. The strip tests call _Update or UpdateParallax directly to see the
// result of one pass, while the host's steps run the start code and timed movement.
// Event_Manager's fields are static, so TearDown resets the run-wide state and no test hands its
// step, settings or ready flag on to the next.
class EventMapBackground : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Event"));
    GameObject* root = GameObject::Create("Background");
    manager = root->AddComponent<Event_BackgroundManager>();
    container = GameObject::Create("Container", root->GetTransform())->GetTransform();
    manager->container = container;
    manager->pivotCenter = GameObject::Create("Pivot", root->GetTransform())->GetTransform();
    // No Event_Manager object exists in these tests, so the flag is set by hand.
    Event_Manager::ready = true;
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  // Layers of three strips; each strip with `decorations` sprites and `anchors` anchors.
  Event_BGLayersController* Layers(int layers, int decorations, int anchors) {
    // The layers hang under the container, so MoveContainer shifts them all relative to the pivot,
    // which is the container's sibling and stays put.
    GameObject* object = GameObject::Create("Layers", container);
    auto* controller = object->AddComponent<Event_BGLayersController>();
    controller->weekID = 5;
    // Strips are appended layer by layer, so strip i belongs to layer i / 3: indices 0 to 2 are
    // the first layer, 3 to 5 the second. The parallax test relies on this order.
    for (int i = 0; i < 3 * layers; ++i) {
      GameObject* strip = GameObject::Create("Strip", object->GetTransform());
      auto* chunk = strip->AddComponent<Event_BGChunkController>();
      chunk->scale = {0.5f, 1.5f};
      for (int d = 0; d < decorations; ++d)
        chunk->sprites.emplace_back(GameObject::Create("Decoration", strip->GetTransform())->AddComponent<Engine::Sprite>());
      for (int a = 0; a < anchors; ++a) {
        Transform* anchor = GameObject::Create("Anchor", strip->GetTransform())->GetTransform();
        // Anchors run 150 apart from -300 and cycle through the heights 0, 40 and 80; anchor 4
        // lands at (300, 40). No two share a place, so a decoration that changes its anchor shows
        // up in Layout.
        anchor->SetLocalPosition({-300.0f + 150.0f * static_cast<float>(a), 40.0f * static_cast<float>(a % 3), 0});
        chunk->positions.emplace_back(anchor);
      }
      controller->chunkControllers.emplace_back(chunk);
    }
    host.Step();  // Start: the barrier follows the strip width
    controller->Setup(manager, 99);
    return controller;
  }
  static Event_BGChunkController* Chunk(Event_BGLayersController* layers, size_t i) {
    return layers->chunkControllers[i].Get();
  }
  // Each decoration's local x, y and scale.
  static std::vector<float> Layout(const Event_BGChunkController* chunk) {
    std::vector<float> values;
    for (const auto& sprite : chunk->sprites) {
      const Transform* t = sprite->GetTransform();
      // Three floats per decoration, so value i belongs to decoration i / 3, which helps to read a
      // failing index.
      values.insert(values.end(), {t->LocalPosition().x, t->LocalPosition().y, t->LocalScale().x});
    }
    return values;
  }
  void MoveContainer(float x) { container->SetLocalPosition({x, 0, 0}); }

  Engine::TestHost host;
  Event_BackgroundManager* manager = nullptr;
  Transform* container = nullptr;
};

TEST_F(EventMapBackground, AStripBeyondTheBarrierJumpsThreeWidthsAndComesBackLookingAsBefore) {
  // Three anchors for two decorations: with fewer anchors than decorations a strip would move
  // without a new layout, and the comparisons below would mean nothing.
  Event_BGLayersController* layers = Layers(1, 2, 3);
  const float offset = layers->offset;
  EXPECT_FLOAT_EQ(layers->barrier, offset + 500);
  Event_BGChunkController* left = Chunk(layers, 0);
  EXPECT_EQ(left->positionID, -1);
  EXPECT_FLOAT_EQ(left->GetTransform()->LocalPosition().x, -offset);
  const std::vector<float> before = Layout(left);

  // Left of the pivot by more than the barrier: to the right end.
  MoveContainer(-1200);
  // The strip stands at -offset - 1200 from the pivot, 700 beyond the barrier of offset + 500
  // whatever the strip width. It therefore moves three offsets to the right, from -offset to 2 *
  // offset, and its positionID goes from -1 to 2.
  layers->_Update();
  EXPECT_EQ(left->positionID, 2);
  EXPECT_FLOAT_EQ(left->GetTransform()->LocalPosition().x, 2 * offset);
  EXPECT_NE(Layout(left), before) << "a new place has its own layout";
  // A second pass with the container unmoved guards against a strip that jumps back and forth
  // between the two ends.
  layers->_Update();
  EXPECT_EQ(left->positionID, 2) << "it stays where it landed";

  // Right of it by more than the barrier: back again, laid out as before.
  MoveContainer(0);
  // With the container back at 0 the strip stands 2 * offset right of the pivot. That exceeds
  // offset + 500 as long as the offset is over 500, which this half of the test needs.
  layers->_Update();
  EXPECT_EQ(left->positionID, -1);
  EXPECT_FLOAT_EQ(left->GetTransform()->LocalPosition().x, -offset);
  const std::vector<float> after = Layout(left);
  // Fatal on purpose of the loop below, which indexes both lists by the size of one.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-3f) << i;
}

TEST_F(EventMapBackground, TheFarLayersFollowTheMapByThreeTwoAndOneFifteenthsAndTinyMovesAreIgnored) {
  // Four layers without decorations or anchors: twelve bare strips whose x is all that matters
  // here.
  Event_BGLayersController* layers = Layers(4, 0, 0);
  std::vector<float> start;
  // The strips of a layer start side by side, not at 0, so the test compares how far each has
  // moved.
  for (size_t i = 0; i < 12; ++i) start.push_back(Chunk(layers, i)->GetTransform()->LocalPosition().x);
  MoveContainer(30);
  layers->UpdateParallax();
  // Shifts inside the container for a move of 30: -30 * 3/15 = -6, then -4 and -2, and 0 for the
  // last layer. Seen from outside, the first layer thus travels 30 - 6 = 24 while the last goes
  // the full 30 with the map.
  const float expected[] = {-6, -4, -2, 0};
  for (size_t i = 0; i < 12; ++i)
    EXPECT_NEAR(Chunk(layers, i)->GetTransform()->LocalPosition().x - start[i], expected[i / 3], 1e-3f) << i;
  EXPECT_FLOAT_EQ(layers->lastPosition, 30);

  std::vector<float> moved;
  for (size_t i = 0; i < 12; ++i) moved.push_back(Chunk(layers, i)->GetTransform()->LocalPosition().x);
  // A move of 0.00005 is still a distinct float near 30, so the pass sees a real difference and
  // has to drop it by its size.
  MoveContainer(30.00005f);
  layers->UpdateParallax();
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(Chunk(layers, i)->GetTransform()->LocalPosition().x, moved[i]) << i;
  // The position of the last applied move is kept too. Had it advanced with the ignored move, a
  // slow drift made of tiny moves would be lost bit by bit.
  EXPECT_FLOAT_EQ(layers->lastPosition, 30);
}

TEST_F(EventMapBackground, AStripWithFewerAnchorsThanDecorationsOnlyMoves) {
  Event_BGLayersController* layers = Layers(1, 4, 3);
  Event_BGChunkController* strip = Chunk(layers, 1);
  const std::vector<float> before = Layout(strip);
  // The new x and positionID are taken over even though three anchors cannot hold four
  // decorations; the decorations keep their old places and scales within the strip.
  strip->DrawItems(500, 3, 7);
  EXPECT_EQ(strip->positionID, 3);
  EXPECT_FLOAT_EQ(strip->GetTransform()->LocalPosition().x, 500);
  EXPECT_EQ(Layout(strip), before);
}

TEST_F(EventMapBackground, CentringTakesTheDistanceOver40000PlusTheDurationAndKeepsTheMapThere) {
  GameObject* scrollObject = GameObject::Create("Scroll");
  auto* scroll = scrollObject->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  Transform* content = GameObject::Create("Content")->GetTransform();
  scroll->contentContainer = content;
  manager->scrollableArea = scroll;
  // No frame has run since SetUp added the manager, so scrollableArea is in place before its first
  // one, after which the content length is checked.
  host.Step();
  EXPECT_GT(scroll->ContentLength(), 1e38f) << "the map scrolls without end";

  // Set before CenterMap, which aims at the current step; step 0 lies at x = 0.
  Event_Manager::eventData.currentStep = 0;
  content->SetLocalPosition({80000, 0, 0});
  int calls = 0;
  manager->CenterMap(1, Engine::Delegate<void()>([&] { ++calls; }));
  EXPECT_FALSE(scroll->Enabled()) << "the scroll is still while the map moves";
  // The move lasts 80000 / 40000 + 1 = 3 seconds. At 2.9 the callback must still be waiting, and
  // 0.2 later it must have come exactly once.
  host.StepSeconds(2.9);
  EXPECT_EQ(calls, 0);
  host.StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(scroll->Enabled());
  EXPECT_NEAR(content->LocalPosition().x, 0, 1e-3f);

  // A centring on a later step: the scroll, switched on again, leaves the map there.
  Event_Manager::eventData.currentStep = 3;
  // Called without a callback this time. The way is 3 * 260 = 780 to the left, so it takes 780 /
  // 40000 + 0.5, about 0.52 seconds, and the one second below covers it.
  manager->CenterMap(0.5f);
  host.StepSeconds(1);
  EXPECT_TRUE(scroll->Enabled());
  // These frames run with the scroll enabled again. A scroll that still held its earlier position
  // would pull the content away from -780 here.
  host.Step(3);
  EXPECT_NEAR(content->LocalPosition().x, -780, 0.5f);
}

TEST_F(EventMapBackground, TheArrowTurnsTowardsTheCurrentStepWithinAQuarterTurn) {
  struct Case {
    float x;
    int32_t step;
    float degrees;
  };
  // The cases fit (-260 * step - x) / 10 degrees, held between -90 and 90. At x = -770 on step 3
  // that is (-780 + 770) / 10 = -1, and at x = 100000 on step 0 it would be -10000, cut to -90.
  for (const Case& c : {Case{-780, 3, 0}, Case{-770, 3, -1}, Case{-800, 3, 2}, Case{100000, 0, -90},
                        Case{-100000, 0, 90}, Case{0, 2000, -90}}) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(Event_BackgroundManager::ArrowAngle(c.x, 260, c.step), c.degrees, 1e-3f);
  }
}

TEST_F(EventMapBackground, WithoutItsNameAndTintTheMapShowsTheDefaults) {
  EXPECT_EQ(manager->GetEventName(), "Heroic Challenge");
  // No tint was set up, so this is the fallback; the test pins its alpha alone.
  const Engine::Color tint = manager->GetEventColor();
  EXPECT_FLOAT_EQ(tint.a, 0.3f);
}

// The perk rows take the event currency's picture from the background's collection.
TEST_F(EventMapBackground, TheEventManagerReachesTheBackgroundsOwnSpriteWhileItLives) {
  // Fatal, because the next line calls the delegate. It is already there although no background
  // layers exist yet: being set tells that a manager lives, and its result tells whether there is
  // a sprite.
  ASSERT_TRUE(Event_Manager::companions.BackgroundSprite);
  EXPECT_EQ(Event_Manager::companions.BackgroundSprite(), nullptr) << "no background yet";
  Event_BGLayersController* layers = Layers(1, 0, 0);
  auto* sprite = GameObject::Create("Sprite", layers->GetTransform())->AddComponent<Engine::Sprite>();
  layers->sprite = sprite;
  // The delegate finds the sprite through the manager's layersController, so the same delegate
  // that gave null above now returns it.
  manager->layersController = layers;
  EXPECT_EQ(Event_Manager::companions.BackgroundSprite(), sprite);
  GameObject::Destroy(manager->GetGameObject());
  // The step lets the destruction take effect, after which the delegate itself must be empty, not
  // merely return null.
  host.Step();
  EXPECT_FALSE(Event_Manager::companions.BackgroundSprite) << "gone with its manager";
}

TEST_F(EventMapBackground, WithoutTheSharedBundleTheSceneGoesBackToTheHub) {
  auto* scenes = GameObject::Create("Scenes")->AddComponent<VARNScenesManager>();
  // The name is static, so it is cleared first; a leftover "Main_Scene" would let the test pass
  // without any request.
  VARNScenesManager::newScene.clear();
  // The fixture loads no bundle, so the controller comes up without its shared content and has to
  // ask for the hub.
  GameObject::Create("Event")->AddComponent<Event_ViewController>();
  host.Step();
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  // The request is all that is tested, so the scene change is stopped and the name cleared before
  // the fixture goes down.
  scenes->StopChangingScenes();
  VARNScenesManager::newScene.clear();
}

}  // namespace
}  // namespace Quenthal
