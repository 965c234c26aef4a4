/*
 * Checks a sprite that hides a wedge of its picture by moving the vertices of a fixed mesh. The
 * tests judge the mesh by what it covers, through summed triangle areas and sampled points, and
 * compare that with the polygon of the engine's own radial fill, so they don't depend on how the
 * triangles are arranged. Setters merely note a change; reading the mesh or the bounds does the
 * layout, so a test must read again after each change. The picture is 40 x 20 around the origin,
 * with an area of 800.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/widgets/RadialSprite.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/RadialFill.h"

namespace {

using Engine::Mesh;
using Engine::Vector2;
using Quenthal::RadialSprite;
using Direction = RadialSprite::Direction;

// Whether a point lies strictly inside one of the mesh's non-degenerate
// triangles.
bool Covered(const Mesh& mesh, Vector2 p) {
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const auto v = [&](int k) {
      const auto& q = mesh.vertices[mesh.triangles[t + k]];
      return Vector2{q.x, q.y};
    };
    const Vector2 a = v(0), b = v(1), c = v(2);
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // The index count is fixed, so hidden parts remain as triangles squeezed to no area. They
    // cover nothing, and dividing by their area would be meaningless.
    if (std::fabs(area) < 1e-6f) continue;
    // Dividing by the signed area turns each side test into a barycentric weight, positive inside
    // for either winding. The three weights add up to 1.
    const auto side = [&](Vector2 u, Vector2 w) { return ((w.x - u.x) * (p.y - u.y) - (w.y - u.y) * (p.x - u.x)) / area; };
    if (side(a, b) > 1e-6f && side(b, c) > 1e-6f && side(c, a) > 1e-6f) return true;
  }
  return false;
}

// Uses absolute areas so that winding doesn't matter. Overlapping triangles count twice, so an
// overlap shows up as too much area.
float VisibleArea(const Mesh& mesh) {
  float sum = 0;
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const auto& a = mesh.vertices[mesh.triangles[t]];
    const auto& b = mesh.vertices[mesh.triangles[t + 1]];
    const auto& c = mesh.vertices[mesh.triangles[t + 2]];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return sum;
}

class RadialSpriteTest : public ::testing::Test {
 protected:
  RadialSpriteTest() {
    Engine::SpriteDefinition dial = Engine::SpriteDefinition::Centered("dial", 40, 20);
    // The picture takes u 0.25 to 0.75 and v 0.5 to 0.75 of the texture. An offset part, unlike
    // the full 0 to 1, reveals coordinates worked out without the atlas region.
    dial.uv = {0.25f, 0.5f, 0.5f, 0.25f};
    atlas->Add(dial);
    sprite = Engine::GameObject::Create("Clock")->AddComponent<RadialSprite>();
    sprite->SetSprite(atlas, "dial");
  }
  // Reading through GetMesh brings a pending change up to date first, so some tests call this just
  // for that effect.
  const Mesh& M() const { return *sprite->GetMesh(); }
  // A point of the 40 x 20 rectangle at an angle (degrees clockwise from 12
  // o'clock), most of the way to the border.
  static Vector2 At(float degrees) {
    const float a = degrees * Engine::Mathf::Deg2Rad;
    return {std::sin(a) * 9.0f, std::cos(a) * 9.0f};
  }

  Engine::TestHost host;
  std::shared_ptr<Engine::SpriteCollection> atlas = std::make_shared<Engine::SpriteCollection>("Icons");
  RadialSprite* sprite = nullptr;
};

TEST_F(RadialSpriteTest, TheMeshIsTheFixedGridInTheObjectsFilter) {
  EXPECT_EQ(sprite->GetGameObject()->GetComponent<Engine::MeshFilter>()->mesh, sprite->GetMesh());
  const Mesh* mesh = sprite->GetMesh().get();
  const auto* vertices = M().vertices.data();
  // These amounts put the moving edge in each of the four quarters, besides the full and empty
  // ends.
  for (float amount : {1.0f, 0.9f, 0.6f, 0.3f, 0.05f, 0.0f}) {
    sprite->SetVisibleAmount(amount);
    EXPECT_EQ(sprite->GetMesh().get(), mesh);
    EXPECT_EQ(M().vertices.size(), 16u);
    EXPECT_EQ(M().uv[0].size(), 16u);
    // 54 indices are 18 triangles, as the nine cells of a 4 by 4 vertex grid need.
    EXPECT_EQ(M().triangles.size(), 54u);
    EXPECT_EQ(sprite->GetCurrentVertexCount(), 16);
  }
  EXPECT_EQ(M().vertices.data(), vertices);  // moved in place, never reallocated
}

TEST_F(RadialSpriteTest, TheVisiblePartMatchesTheRadialFillRule) {
  const Engine::Rect rect{-20, -10, 40, 20};
  for (Direction direction : {Direction::Clockwise, Direction::CounterClockwise}) {
    sprite->SetRotationDirection(direction);
    const auto fill = direction == Direction::Clockwise ? Engine::RadialFillDirection::Clockwise
                                                        : Engine::RadialFillDirection::CounterClockwise;
    // Includes the multiples of an eighth at 0.875, 0.75, 0.5 and 0.125, where the edge passes a
    // corner or an axis and the layout has to change over, as well as values between them.
    for (float amount : {1.0f, 0.95f, 0.875f, 0.8f, 0.75f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.125f, 0.1f,
                         0.01f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << "amount " << amount << " direction " << static_cast<int>(direction));
      sprite->SetVisibleAmount(amount);
      const auto polygon = Engine::RadialFill::VisiblePolygon(rect, amount, fill);
      // Area and samples back each other up: the area misses a wedge hidden on the wrong side, and
      // the sparse samples miss a small error of the edge.
      EXPECT_NEAR(VisibleArea(M()), Engine::RadialFill::PolygonArea(polygon), 1e-2f);
      // Starting at -19.5 and -9.5 with a step of 3 keeps the samples off both centre lines, where
      // a point on a shared edge would count as uncovered in the strict test.
      for (float x = -19.5f; x < 20; x += 3)
        for (float y = -9.5f; y < 10; y += 3)
          ASSERT_EQ(Covered(M(), {x, y}), Engine::RadialFill::PolygonContains(polygon, {x, y})) << x << ", " << y;
    }
  }
}

TEST_F(RadialSpriteTest, QuartersAndWedgesHideWhereTheClockSays) {
  // The direction isn't set here, so this relies on clockwise being the default. A quarter hidden
  // from 12 o'clock takes away the top right, leaving 800 * 0.75 = 600.
  sprite->SetVisibleAmount(0.75f);
  EXPECT_FALSE(Covered(M(), {12, 3}));
  for (Vector2 p : {Vector2{12, -3}, Vector2{-12, -3}, Vector2{-12, 3}}) EXPECT_TRUE(Covered(M(), p));
  EXPECT_NEAR(VisibleArea(M()), 600, 1e-3f);

  sprite->SetVisibleAmount(0.5f);
  EXPECT_FALSE(Covered(M(), {12, -3}));
  EXPECT_TRUE(Covered(M(), {-12, -3}));
  EXPECT_NEAR(VisibleArea(M()), 400, 1e-3f);

  sprite->SetVisibleAmount(0);
  EXPECT_EQ(VisibleArea(M()), 0);
  // Amounts above 1 are clamped when set, as the getter shows.
  sprite->SetVisibleAmount(1.2f);
  EXPECT_EQ(sprite->VisibleAmount(), 1);
  EXPECT_NEAR(VisibleArea(M()), 800, 1e-3f);

  // 0.9 hides a tenth of the turn, 36 degrees, on the side the fill turns to.
  sprite->SetVisibleAmount(0.9f);
  sprite->SetRotationDirection(Direction::CounterClockwise);
  EXPECT_FALSE(Covered(M(), At(-8)));
  EXPECT_FALSE(Covered(M(), At(-14)));
  EXPECT_TRUE(Covered(M(), At(8)));
  // The edge follows the rectangle's proportions: it meets the top border at 20 * tan(36°) = 14.5,
  // which from the centre looks like about 55 degrees. At 60 degrees the picture is therefore
  // still visible.
  EXPECT_TRUE(Covered(M(), At(-60)));
  sprite->SetRotationDirection(Direction::Clockwise);
  EXPECT_FALSE(Covered(M(), At(8)));
  EXPECT_TRUE(Covered(M(), At(-8)));
}

TEST_F(RadialSpriteTest, MovedVerticesKeepThePictureUnstretched) {
  // The picture is linear over the rectangle, flipped or not: every vertex,
  // moved or not, shows the picture point under it.
  for (bool flip : {false, true}) {
    sprite->SetFlipX(flip);
    // A flip swaps the two ends of u and leaves the vertex positions and v alone.
    const float u0 = flip ? 0.75f : 0.25f, u1 = flip ? 0.25f : 0.75f;
    for (float amount : {0.95f, 0.8f, 0.6f, 0.3f, 0.1f}) {
      sprite->SetVisibleAmount(amount);
      for (size_t i = 0; i < 16; ++i) {
        const auto& p = M().vertices[i];
        // For example, unflipped at x 6.5 the expected u is 0.25 + 0.5 * 26.5 / 40 = 0.581. A
        // moved vertex keeping its old coordinate would squeeze the picture instead of cutting it.
        EXPECT_NEAR(M().uv[0][i].x, u0 + (u1 - u0) * (p.x + 20) / 40, 1e-5f) << amount << " vertex " << i;
        EXPECT_NEAR(M().uv[0][i].y, 0.5f + 0.25f * (p.y + 10) / 20, 1e-5f) << amount << " vertex " << i;
      }
    }
  }
  // In the first eighth only the top-middle vertex of the top-right quad moves.
  sprite->SetFlipX(false);
  sprite->SetVisibleAmount(0.95f);
  // Hiding 0.05 of a turn is 18 degrees, and 20 * tan(18°) = 6.5. The half width 20 is the factor,
  // not the half height, so an eighth of a turn, where the tangent is 1, ends exactly in the
  // corner.
  EXPECT_NEAR(M().vertices[14].x, 20 * std::tan(0.05f * 2 * Engine::Mathf::PI), 1e-4f);
  EXPECT_EQ(M().vertices[14].y, 10);
  EXPECT_EQ(M().vertices[13].x, 0);
  EXPECT_EQ(M().vertices[15].x, 20);
}

TEST_F(RadialSpriteTest, OnlyChangesRebuildTheGeometryAndOnlyWhenRead) {
  const uint64_t before = sprite->GeometryBuilds();
  // Moved every frame where nothing draws: nothing is laid out.
  for (float amount : {0.9f, 0.7f, 0.4f}) sprite->SetVisibleAmount(amount);
  EXPECT_EQ(sprite->GeometryBuilds(), before);
  M();
  EXPECT_EQ(sprite->GeometryBuilds(), before + 1);
  // Setting the value it already has, or the direction it already has further down, must not mark
  // the geometry as changed.
  sprite->SetVisibleAmount(0.4f);
  M();
  EXPECT_EQ(sprite->GeometryBuilds(), before + 1);
  sprite->SetRotationDirection(Direction::Clockwise);
  M();
  EXPECT_EQ(sprite->GeometryBuilds(), before + 1);
  sprite->SetRotationDirection(Direction::CounterClockwise);
  // The bounds read lays the change out as the mesh does.
  const Engine::Vector3 extents = sprite->BoundsExtents();
  EXPECT_GT(extents.x, 0.0f);
  EXPECT_EQ(sprite->GeometryBuilds(), before + 2);
  M();
  EXPECT_EQ(sprite->GeometryBuilds(), before + 2);

  // A colour change refills the colours of the same clipped grid.
  sprite->SetColor({0, 0, 1, 1});
  EXPECT_EQ(M().colors32[7], (Engine::Color32{0, 0, 255, 255}));
  const auto polygon = Engine::RadialFill::VisiblePolygon({-20, -10, 40, 20}, 0.4f,
                                                         Engine::RadialFillDirection::CounterClockwise);
  // The refill must not bring the hidden part back: the area still matches 0.4 turned
  // counter-clockwise.
  EXPECT_NEAR(VisibleArea(M()), Engine::RadialFill::PolygonArea(polygon), 1e-2f);
}

TEST_F(RadialSpriteTest, AskedForABoxColliderItSizesOneToTheDefinitionsBox) {
  // No collider exists until it is asked for, so the one found afterwards came from the setter.
  EXPECT_EQ(sprite->GetGameObject()->GetComponent<Engine::BoxCollider>(), nullptr);
  sprite->SetCreateBoxCollider(true);
  auto* box = sprite->GetGameObject()->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Size(), (Vector2{40, 20}));
  EXPECT_EQ(box->Center(), (Vector2{0, 0}));
  // The whole picture stays touchable however much of it shows.
  sprite->SetVisibleAmount(0.1f);
  EXPECT_EQ(box->Size(), (Vector2{40, 20}));
}

}  // namespace
