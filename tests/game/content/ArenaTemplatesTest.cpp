// The arenas: each number the fight falls back to, and each that a bundle
// names, instantiates an arena with its ground (top at the fighters' rest
// height), its two bounds named by its controller and its scenery (sky,
// parallax layers, clouds, floor and elements, the hidden world-boss parts
// and the survival tower's floors), the ground first so it stays when the
// scenery is hidden; and the climbing event's platforms.

#include "game/content/ArenaTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight/EnvironmentController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/UIAtlases.h"

namespace {

using namespace Quenthal;

// Registers the atlases and the arena templates for each test and takes them back afterwards. The
// host is a member, so it exists before SetUp runs and is still alive during the destructor's
// body, where the templates are unregistered and the run-wide state is reset.
class ArenaTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    // The returned paths are kept because they are the list the destructor unregisters; a template
    // registered without being in it would outlive the test.
    paths = RegisterArenaTemplates();
  }
  ~ArenaTemplatesTest() override {
    for (const std::string& path : paths) Engine::Templates::Unregister(path);
    Engine::RunWideState::Reset();
  }
  Engine::TestHost host;
  std::vector<std::string> paths;
};

// A sprite that names a picture of the atlases.
bool HasPicture(const Engine::Sprite* sprite) { return sprite && sprite->CurrentSprite(); }
// Lets the checks below pass a component's handle directly; a handle that yields null counts as
// having no picture.
bool HasPicture(const Engine::Handle<Engine::Sprite>& sprite) { return HasPicture(sprite.Get()); }

TEST_F(ArenaTemplatesTest, EveryArenaHasItsGroundBoundsAndScenery) {
  EXPECT_EQ(ArenaTemplatePath(1), "Prefabs/Environments/BG_Zuli2_001");
  EXPECT_EQ(BundledArenaTemplatePath(100), "Prefabs/Environments/Bundles/BG_Zuli2_100");
  // What differs between arenas: how far each bound stands from the arena's centre, and how many
  // extra backdrops it carries. Only arena 300 has backdrops, and only the bundled arena 100 has
  // the sumo ring's own bounds.
  struct Case {
    std::string path;
    float boundaryX;
    size_t floorBackdrops;
  } cases[] = {{ArenaTemplatePath(0), kArenaBoundaryX, 0},
               {ArenaTemplatePath(1), kArenaBoundaryX, 0},
               {ArenaTemplatePath(300), kArenaBoundaryX, 3},
               {ArenaTemplatePath(400), kArenaBoundaryX, 0},
               {ArenaTemplatePath(500), kArenaBoundaryX, 0},
               {BundledArenaTemplatePath(100), kSumoRingBoundaryX, 0},
               {BundledArenaTemplatePath(200), kArenaBoundaryX, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Engine::GameObject* holder = Engine::GameObject::Create("EnvironmentLayer");
    // The holder stands off the origin so that local and world positions differ. A bound at local
    // x -boundaryX must then read 250 - boundaryX in the world; one that ignored its parent would
    // fail.
    holder->GetTransform()->SetPosition({250, 40, 0});
    Engine::GameObject* arena = Engine::Templates::Instantiate(c.path, holder->GetTransform());
    ASSERT_NE(arena, nullptr);
    Engine::Transform* t = arena->GetTransform();
    ASSERT_GE(t->ChildCount(), 4);
    EXPECT_EQ(t->GetChild(0)->GetGameObject()->Name(), "Ground") << "the ground stays with the scenery hidden";

    Engine::Transform* ground = t->Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetGameObject()->Tag(), "Ground");
    const auto* box = ground->GetGameObject()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsTrigger());
    // Its top edge, in the arena's own units.
    const float top = ground->LocalPosition().y + box->Center().y + box->Size().y / 2;
    EXPECT_FLOAT_EQ(top, kArenaGroundTopY);
    // Twice boundaryX is the distance between the two bounds, so a box centred between them
    // reaches past both.
    EXPECT_GT(box->Size().x, 2 * c.boundaryX);
    // The scenery adds no solid or trigger box the fighters could meet.
    EXPECT_EQ(arena->GetComponentsInChildren<Engine::BoxCollider>(true).size(), 1u);

    Engine::Transform* left = t->Find("LeftBoundary");
    Engine::Transform* right = t->Find("RightBoundary");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The fight reads the bounds' world x: they move with the arena.
    EXPECT_FLOAT_EQ(left->Position().x, 250 - c.boundaryX);
    EXPECT_FLOAT_EQ(right->Position().x, 250 + c.boundaryX);
    const auto* environment = arena->GetComponent<EnvironmentController>();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->LeftBoundary.Get(), left->GetGameObject());
    EXPECT_EQ(environment->RightBoundary.Get(), right->GetGameObject());

    // The sky (fixed) and two or three layers, each farther one behind the
    // nearer and following the camera more strongly.
    ASSERT_GE(environment->ParallaxLayers.size(), 3u);
    ASSERT_LE(environment->ParallaxLayers.size(), 4u);
    // The loop below indexes both lists with the same i, so unequal lengths must stop the test
    // here.
    ASSERT_EQ(environment->ParallaxDirections.size(), environment->ParallaxLayers.size());
    // Starting values for the comparisons: the nearest layer must have a strength above 0 and lie
    // deeper than z 2.5, the same depth the clouds, floor and elements are held behind.
    float lastStrength = 0, lastDepth = 2.5f;
    // Entry 0 is the sky, which is checked on its own after the loop.
    for (size_t i = 1; i < environment->ParallaxLayers.size(); ++i) {
      SCOPED_TRACE(i);
      const Engine::GameObject* layer = environment->ParallaxLayers[i].Get();
      ASSERT_NE(layer, nullptr);
      EXPECT_EQ(layer->GetTransform()->Parent(), t) << "the layer moves in the arena's own units";
      EXPECT_TRUE(HasPicture(layer->GetComponent<Engine::Sprite>()));
      // The strength is the direction times the layer's index, so equal directions still rise: 1
      // and 1 give 1 and 2. Directions of 0.9 and 0.4 give 0.9 and 0.8, which fails the next
      // check.
      const float strength = environment->ParallaxDirections[i] * static_cast<float>(i);
      EXPECT_GT(strength, lastStrength);
      // Keeps every strength below 5. A direction of 1.5 at index 3 makes 4.5, and 4.5 * 0.2 = 0.9
      // passes.
      EXPECT_LT(strength * 0.2f, 1.0f) << "a background layer never outruns the camera";
      EXPECT_GT(layer->GetTransform()->Position().z, lastDepth);
      lastStrength = strength;
      lastDepth = layer->GetTransform()->Position().z;
    }
    const Engine::GameObject* sky = environment->ParallaxLayers[0].Get();
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(HasPicture(environment->SkyFlat));
    ASSERT_TRUE(HasPicture(environment->SkySprite));
    EXPECT_TRUE(environment->SkySprite->GetTransform()->IsChildOf(sky->GetTransform()));
    EXPECT_TRUE(environment->SkyFlat->GetTransform()->IsChildOf(sky->GetTransform()));
    // After the loop lastDepth holds the depth of the farthest layer, so this one comparison
    // covers them all.
    EXPECT_GT(environment->SkySprite->GetTransform()->Position().z, lastDepth) << "the sky behind every layer";

    ASSERT_TRUE(environment->CloudsContainer);
    ASSERT_GE(environment->Clouds.size(), 3u);
    ASSERT_LE(environment->Clouds.size(), 10u);
    for (const auto& cloud : environment->Clouds) {
      ASSERT_TRUE(cloud);
      EXPECT_EQ(cloud->GetTransform()->Parent(), environment->CloudsContainer->GetTransform());
      EXPECT_TRUE(HasPicture(cloud->GetComponent<Engine::Sprite>()));
      EXPECT_GT(cloud->GetTransform()->Position().z, 2.5f);
    }

    ASSERT_TRUE(HasPicture(environment->GroundSprite));
    EXPECT_GT(environment->GroundSprite->GetTransform()->Position().z, 2.5f) << "the floor behind the fighters";
    EXPECT_GE(environment->ArenaElementsSprites.size(), 3u);
    for (const auto& element : environment->ArenaElementsSprites) {
      EXPECT_TRUE(HasPicture(element));
      // The picture check above does not stop the test, so an empty element must be skipped here
      // before its transform is read.
      if (element) {
        EXPECT_GT(element->GetTransform()->Position().z, 2.5f);
      }
    }
    // The two parts are visited by address, without copying their handles. Each must have its
    // picture even though it starts switched off.
    for (const auto* hidden : {&environment->burnedGround, &environment->dimmerTexture}) {
      ASSERT_TRUE(HasPicture(*hidden));
      EXPECT_FALSE((*hidden)->GetGameObject()->ActiveSelf());
    }
    ASSERT_TRUE(environment->additionalAnimations);
    EXPECT_EQ(environment->additionalAnimations->GetTransform()->ChildCount(), 0);

    ASSERT_EQ(environment->additionalBackgrounds.size(), c.floorBackdrops);
    for (size_t i = 0; i < environment->additionalBackgrounds.size(); ++i) {
      const Engine::GameObject* backdrop = environment->additionalBackgrounds[i].Get();
      ASSERT_NE(backdrop, nullptr);
      EXPECT_TRUE(HasPicture(backdrop->GetComponent<Engine::Sprite>()));
      // With three backdrops the expected states are on, off, off. Arenas without backdrops never
      // enter this loop.
      EXPECT_EQ(backdrop->ActiveSelf(), i == 0) << "the tower's ground floor shows before the background starts";
    }
    // The arena was instantiated under the holder, so nothing else here removes it. The step runs
    // before the next case creates its own holder under the same name.
    Engine::Object::Destroy(holder);
    host.Step(1);
  }
  EXPECT_FALSE(Engine::Templates::Contains(ArenaTemplatePath(2))) << "story arenas come in bundles";
  // Number 100 is registered, as the cases above show, but under its bundled path; the plain path
  // for the same number must stay unknown.
  EXPECT_FALSE(Engine::Templates::Contains(ArenaTemplatePath(100))) << "the sumo ring comes in a bundle";
}

// Every picture of the scenery's collection is authored, so none draws as
// a placeholder.
TEST(ArenaPictures, EveryPictureOfTheArenasCollectionHasItsFile) {
  // This test does not use the fixture, so it clears the run-wide state itself, before registering
  // and again at the end.
  Engine::RunWideState::Reset();
  ASSERT_GT(RegisterUIAtlases(), 0);
  const auto atlas = Engine::SpriteCollection::Get(kArenasCollection);
  ASSERT_NE(atlas, nullptr);
  // An empty atlas would let the loop below pass without checking a single picture.
  ASSERT_GT(atlas->Count(), 0);
  for (int i = 0; i < atlas->Count(); ++i) {
    const std::string name = atlas->Definition(i)->name;
    const std::string file = std::string("Sprites/") + kArenasCollection + "/" + name;
    // Either format is enough, and a missing file is reported by name while the loop goes on.
    EXPECT_TRUE(Engine::Resources::Exists(file + ".svg") || Engine::Resources::Exists(file + ".png")) << name;
  }
  Engine::RunWideState::Reset();
}

TEST_F(ArenaTemplatesTest, TheClimbingPlatformsAreSolidGroundRisingToTheRight) {
  Engine::GameObject* platforms = Engine::Templates::Instantiate(kPlatformsTemplatePath);
  ASSERT_NE(platforms, nullptr);
  Engine::Transform* t = platforms->GetTransform();
  // With a single platform the rising order would have nothing to compare.
  ASSERT_GE(t->ChildCount(), 2);
  // Far below any expected position, so the first platform passes and only sets the values for the
  // next.
  float lastX = -1e9f, lastY = -1e9f;
  for (int i = 0; i < t->ChildCount(); ++i) {
    Engine::Transform* step = t->GetChild(i);
    EXPECT_EQ(step->GetGameObject()->Tag(), "Ground");
    const auto* box = step->GetGameObject()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsTrigger());
    // The order is that of the children, so they must be added from left to right: x values of 0,
    // 200, 100 would fail at the third even if the platforms looked right on screen.
    EXPECT_GT(step->LocalPosition().x, lastX);
    EXPECT_GT(step->LocalPosition().y, lastY);
    lastX = step->LocalPosition().x;
    lastY = step->LocalPosition().y;
  }
  Engine::Object::Destroy(platforms);
  host.Step(1);
}

}  // namespace
