#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

class SpriteMeshTest : public ::testing::Test {
 protected:
  SpriteMeshTest() {
    SpriteDefinition icon = SpriteDefinition::Centered("icon", 40, 20);
    icon.uv = {0.5f, 0.25f, 0.25f, 0.5f};  // a corner of a shared atlas
    atlas->Add(icon);
  }
  template <class T>
  T* Make() {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<T>();
    sprite->SetSprite(atlas, "icon");
    return sprite;
  }
  // The picture coordinate at the vertex nearest to a local point.
  static Vector4 UvAt(const Mesh& mesh, float x, float y) {
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const float d = std::abs(mesh.vertices[i].x - x) + std::abs(mesh.vertices[i].y - y);
      if (d < bestDistance) bestDistance = d, best = i;
    }
    return mesh.uv[0][best];
  }

  TestHost host;
  std::shared_ptr<SpriteCollection> atlas = std::make_shared<SpriteCollection>("Items");
};

TEST_F(SpriteMeshTest, EachKindBuildsItsGeometryWithPictureCoordinatesColoursAndBounds) {
  auto* plain = Make<Sprite>();
  plain->SetColor({1, 0, 0, 0.5f});
  auto* sliced = Make<SlicedSprite>();
  sliced->borderLeft = sliced->borderRight = sliced->borderTop = sliced->borderBottom = 5;
  sliced->SetDimensions({100, 40});
  auto* hollow = Make<SlicedSprite>();
  hollow->borderLeft = hollow->borderRight = hollow->borderTop = hollow->borderBottom = 5;
  hollow->SetBorderOnly(true);
  auto* clipped = Make<ClippedSprite>();
  clipped->SetClipRect({0, 0, 0.5f, 1});
  auto* flipped = Make<Sprite>();
  flipped->SetFlipX(true);
  auto* radial = Make<RadialFillSprite>();
  radial->SetFillAmount(0.75f);  // the top-right quarter gone

  struct Case {
    const char* what;
    Sprite* sprite;
    size_t vertices;
    Bounds bounds;
    Vector2 lowerLeftUv;   // picture coordinate at the lower-left corner
    Vector2 upperRightUv;  // at the upper-right corner
  };
  for (const Case& c : {
           Case{"plain", plain, 4, {{0, 0, 0}, {20, 10, 0}}, {0.5f, 0.25f}, {0.75f, 0.75f}},
           Case{"sliced: nine quads", sliced, 36, {{0, 0, 0}, {50, 20, 0}}, {0.5f, 0.25f}, {0.75f, 0.75f}},
           Case{"sliced border only: eight", hollow, 32, {{0, 0, 0}, {20, 10, 0}}, {0.5f, 0.25f}, {0.75f, 0.75f}},
           Case{"clipped to its left half", clipped, 4, {{-10, 0, 0}, {10, 10, 0}}, {0.5f, 0.25f}, {0.625f, 0.75f}},
           Case{"flipped", flipped, 4, {{0, 0, 0}, {20, 10, 0}}, {0.75f, 0.25f}, {0.5f, 0.75f}},
           Case{"radial fill: a fan of its visible polygon", radial, 6, {{0, 0, 0}, {20, 10, 0}}, {0.5f, 0.25f},
                {0.75f, 0.5f}},  // the right middle is the nearest to the missing corner
       }) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<Mesh>& mesh = c.sprite->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), c.vertices);
    EXPECT_EQ(mesh->triangles.size(), c.sprite == radial ? (c.vertices - 2) * 3 : c.vertices / 4 * 6);
    EXPECT_EQ(mesh->uv[0].size(), c.vertices);
    EXPECT_EQ(mesh->normals.size(), c.vertices);
    EXPECT_EQ(mesh->tangents.size(), c.vertices);
    ASSERT_EQ(mesh->colors32.size(), c.vertices);
    EXPECT_EQ(mesh->colors32[0], Color32::FromColor(c.sprite->GetColor()));
    EXPECT_EQ(mesh->bounds, c.bounds);
    const Vector3 lo = c.bounds.min(), hi = c.bounds.max();
    const Vector4 a = UvAt(*mesh, lo.x, lo.y), b = UvAt(*mesh, hi.x, hi.y);
    EXPECT_FLOAT_EQ(a.x, c.lowerLeftUv.x);
    EXPECT_FLOAT_EQ(a.y, c.lowerLeftUv.y);
    EXPECT_FLOAT_EQ(b.x, c.upperRightUv.x);
    EXPECT_FLOAT_EQ(b.y, c.upperRightUv.y);
  }
  EXPECT_EQ(plain->GetMesh()->colors32[0], (Color32{255, 0, 0, 128}));
}

TEST_F(SpriteMeshTest, EveryRebuildRefillsTheSameMeshAndPutsItIntoTheObjectsFilter) {
  auto* sprite = Make<Sprite>();
  auto* filter = sprite->GetGameObject()->AddComponent<MeshFilter>();
  const Mesh* first = sprite->GetMesh().get();
  EXPECT_EQ(filter->mesh, nullptr);  // the filter came after the last rebuild

  // An effect's mesh in the filter gives way to the sprite's on its rebuild.
  filter->mesh = std::make_shared<Mesh>();
  sprite->SetColor(Color::green());
  EXPECT_EQ(filter->mesh.get(), first);
  EXPECT_EQ(sprite->GetMesh().get(), first);
  EXPECT_EQ(first->vertices.size(), 4u);
  EXPECT_EQ(first->colors32[3], (Color32{0, 255, 0, 255}));
}

// Nothing draws most sprites of a headless run: a change lays out no quads
// until the mesh is asked for, and then from the sprite as it stands; a
// sprite whose object has a filter is drawn from it, so it lays out at once.
TEST_F(SpriteMeshTest, AMeshIsLaidOutWhenAskedForOrWhenAFilterDrawsIt) {
  auto* sprite = Make<Sprite>();
  const uint64_t atStart = Sprite::QuadsBuilt();
  for (const Color colour : {Color::red(), Color::green(), Color::blue()}) sprite->SetColor(colour);
  sprite->SetFlipX(true);
  EXPECT_EQ(Sprite::QuadsBuilt(), atStart) << "changes alone lay out nothing";
  const std::shared_ptr<Mesh>& mesh = sprite->GetMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(Sprite::QuadsBuilt(), atStart + 1);
  EXPECT_EQ(mesh->colors32[0], (Color32{0, 0, 255, 255})) << "the last colour";
  const Vector4 lowerLeft = UvAt(*mesh, -20, -10);
  EXPECT_FLOAT_EQ(lowerLeft.x, 0.75f) << "flipped";
  EXPECT_FLOAT_EQ(lowerLeft.y, 0.25f);
  sprite->GetMesh();
  EXPECT_EQ(Sprite::QuadsBuilt(), atStart + 1) << "a mesh that stands is not laid out again";

  auto* filter = sprite->GetGameObject()->AddComponent<MeshFilter>();
  sprite->SetColor(Color::white());
  EXPECT_EQ(Sprite::QuadsBuilt(), atStart + 2);
  ASSERT_EQ(filter->mesh, sprite->GetMesh());
  EXPECT_EQ(filter->mesh->colors32[0], (Color32{255, 255, 255, 255}));
  EXPECT_EQ(Sprite::QuadsBuilt(), atStart + 2);
}

// The sprite remembers which filter its object holds between changes: a
// filter destroyed, replaced or added between rebuilds must be seen.
TEST_F(SpriteMeshTest, ARebuildReachesTheFilterTheObjectHoldsNow) {
  auto* sprite = Make<Sprite>();
  GameObject* object = sprite->GetGameObject();
  auto* first = object->AddComponent<MeshFilter>();
  sprite->SetColor(Color::red());
  ASSERT_EQ(first->mesh, sprite->GetMesh());

  Object::Destroy(first);  // outside a frame: freed at once
  sprite->SetColor(Color::green());  // must not write into the freed filter

  auto* second = object->AddComponent<MeshFilter>();
  sprite->SetColor(Color::blue());
  ASSERT_EQ(second->mesh, sprite->GetMesh());
  EXPECT_EQ(second->mesh->colors32[0], (Color32{0, 0, 255, 255}));
}

// The filter is looked for again only when the sprite's own object changes:
// objects made elsewhere, a filter on a child or on another object are not
// its filter, and one added to its object after all that is.
TEST_F(SpriteMeshTest, OnlyItsOwnObjectsFilterTakesTheMesh) {
  auto* sprite = Make<Sprite>();
  GameObject* object = sprite->GetGameObject();
  auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<MeshFilter>();
  auto* child = GameObject::Create("Child", object->GetTransform())->AddComponent<MeshFilter>();
  sprite->SetColor(Color::red());
  EXPECT_EQ(elsewhere->mesh, nullptr);
  EXPECT_EQ(child->mesh, nullptr);

  GameObject::Create("Later");  // the tree moves on, the object does not
  sprite->SetColor(Color::green());
  auto* own = object->AddComponent<MeshFilter>();
  sprite->SetColor(Color::blue());
  ASSERT_EQ(own->mesh, sprite->GetMesh());
  EXPECT_EQ(own->mesh->colors32[0], (Color32{0, 0, 255, 255}));
  EXPECT_EQ(child->mesh, nullptr);
}

}  // namespace
}  // namespace Engine
