#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

// World values worked out from local values alone, walking every parent on
// each call: what a cached read must always agree with.
struct Expected {
  Vector3 position;
  float eulerZ;
  Vector3 scale;
  Vector3 mappedPoint;  // local (2, -3, 1) in world space
};

Vector3 Apply(const Transform* t, Vector3 v) {
  for (; t; t = t->Parent()) {
    const Vector3 s = t->LocalScale();
    const float r = t->LocalEulerZ() * std::numbers::pi_v<float> / 180.0f;
    const float x = v.x * s.x, y = v.y * s.y;
    const Vector3 p = t->LocalPosition();
    v = {std::cos(r) * x - std::sin(r) * y + p.x, std::sin(r) * x + std::cos(r) * y + p.y, v.z * s.z + p.z};
  }
  return v;
}

Expected Recompute(const Transform* t) {
  Expected e{Apply(t->Parent(), t->LocalPosition()), 0, Vector3::one(), Apply(t, {2, -3, 1})};
  for (const Transform* at = t; at; at = at->Parent()) {
    e.eulerZ += at->LocalEulerZ();
    e.scale = Vector3::Scale(e.scale, at->LocalScale());
  }
  return e;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// Two trees: a -> b -> c -> d, with g and h beside c under b, and e -> f,
// each level moved, turned and scaled so that no level is an identity.
struct Tree {
  Transform *a, *b, *c, *d, *e, *f, *g, *h;
  Tree() {
    a = Make("a", nullptr, {10, 0, 1}, 90, {2, 2, 1});
    b = Make("b", a, {1, 2, 0.5f}, 30, {1, 0.5f, 2});
    c = Make("c", b, {-3, 1, 0}, -45, {1.5f, 1, 1});
    d = Make("d", c, {0.5f, 0.5f, 2}, 10, {1, 1, 1});
    e = Make("e", nullptr, {-20, 5, 3}, 180, {0.5f, 0.5f, 0.5f});
    f = Make("f", e, {4, 0, 1}, 60, {3, 1, 1});
    g = Make("g", b, {2, -1, 0}, 20, {1, 2, 1});
    h = Make("h", b, {-1, 4, 1}, -70, {0.5f, 1, 1});
  }
  static Transform* Make(const char* name, Transform* parent, Vector3 p, float euler, Vector3 s) {
    Transform* t = GameObject::Create(name, parent)->GetTransform();
    t->SetLocalPosition(p);
    t->SetLocalEulerZ(euler);
    t->SetLocalScale(s);
    return t;
  }
  void ReadAll() const {
    for (const Transform* t : {a, b, c, d, e, f, g, h}) {
      (void)t->Position();
      (void)t->EulerZ();
      (void)t->LossyScale();
    }
  }
  void ExpectAllCurrent() const {
    for (const Transform* t : {a, b, c, d, e, f, g, h}) {
      const Expected want = Recompute(t);
      const std::string name = t->GetGameObject()->Name();
      SCOPED_TRACE(name);
      ExpectNear(t->Position(), want.position, "position");
      EXPECT_NEAR(t->EulerZ(), want.eulerZ, 1e-3) << "rotation";
      ExpectNear(t->LossyScale(), want.scale, "scale");
      ExpectNear(t->TransformPoint({2, -3, 1}), want.mappedPoint, "mapped point");
      ExpectNear(t->InverseTransformPoint(want.mappedPoint), {2, -3, 1}, "inverse mapped point");
    }
  }
};

struct ChangeCase {
  const char* title;
  std::function<void(Tree&)> change;  // runs after every world value was read once
  std::optional<Vector3> leafAfter = {};  // d's world position, where the case pins it
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.title; }

class TransformCacheTable : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TransformCacheTable, WorldValuesFollowEveryChange) {
  TestHost host;
  Tree tree;
  tree.ReadAll();
  GetParam().change(tree);
  tree.ExpectAllCurrent();
  if (GetParam().leafAfter) ExpectNear(tree.d->Position(), *GetParam().leafAfter, "pinned leaf");
}

INSTANTIATE_TEST_SUITE_P(
    Transform, TransformCacheTable,
    ::testing::Values(
        ChangeCase{"parent moved", [](Tree& t) { t.c->SetLocalPosition({7, -2, 4}); }},
        ChangeCase{"root moved reaches a child of a child", [](Tree& t) { t.a->SetLocalPosition({0, 0, 0}); }},
        ChangeCase{"root turned", [](Tree& t) { t.a->SetLocalEulerZ(-15); }},
        ChangeCase{"parent scaled", [](Tree& t) { t.b->SetLocalScale({3, -1, 0.5f}); }},
        ChangeCase{"rotate and translate", [](Tree& t) {
                     t.b->Rotate(25);
                     t.c->Translate({1, 1, 1});
                   }},
        ChangeCase{"world values of a middle node set", [](Tree& t) {
                     t.c->SetPosition({1, 2, 3});
                     t.c->SetEulerZ(5);
                   }},
        ChangeCase{"re-parented keeping the world place, then the new parent moves",
                   [](Tree& t) {
                     t.c->SetParent(t.f, true);
                     t.f->SetLocalPosition({0, 0, 0});
                   }},
        ChangeCase{"re-parented without keeping the world place", [](Tree& t) { t.c->SetParent(t.f, false); }},
        ChangeCase{"made a root without keeping the world place",
                   [](Tree& t) { t.c->SetParent(nullptr, false); },
                   Vector3{-3 + 0.5f * 1.5f * std::cos(-std::numbers::pi_v<float> / 4) -
                               0.5f * std::sin(-std::numbers::pi_v<float> / 4),
                           1 + 0.5f * 1.5f * std::sin(-std::numbers::pi_v<float> / 4) +
                               0.5f * std::cos(-std::numbers::pi_v<float> / 4),
                           2}},
        ChangeCase{"old parent moves after the child left", [](Tree& t) {
                     t.c->SetParent(t.e, true);
                     t.b->SetLocalPosition({50, 50, 0});
                     t.a->SetLocalEulerZ(0);
                   }},
        // Part of the chain is read back between changes: the read must not
        // leave the deeper levels believing they are current.
        ChangeCase{"reads between changes", [](Tree& t) {
                     t.a->SetLocalPosition({1, 1, 1});
                     (void)t.b->Position();
                     t.a->SetLocalEulerZ(45);
                     (void)t.c->Position();
                     t.b->SetLocalScale({0.25f, 4, 1});
                     (void)t.b->EulerZ();
                     t.a->SetLocalScale({1, 1, 1});
                   }},
        // A move leaves the turns below it cached; a turn after it must not.
        ChangeCase{"moved, then turned above before any read", [](Tree& t) {
                     t.c->SetLocalPosition({2, 2, 2});
                     t.a->SetLocalEulerZ(-60);
                   }},
        ChangeCase{"moved and partly read, then scaled above", [](Tree& t) {
                     t.a->SetLocalPosition({4, 4, 4});
                     (void)t.b->Position();
                     t.b->SetLocalScale({2, 3, 1});
                     t.a->SetLocalPosition({5, 5, 5});
                   }},
        ChangeCase{"turned below, then the root moved", [](Tree& t) {
                     t.c->SetLocalEulerZ(70);
                     t.a->SetLocalPosition({-8, 3, 0});
                     (void)t.b->Position();
                   }},
        // A stale mark stops looking through the children once it has met
        // every current one: the last child alone read must still be met.
        ChangeCase{"of several children only the last read, then their parent turned", [](Tree& t) {
                     t.b->SetLocalPosition({2, 2, 0});
                     (void)t.h->Position();
                     t.b->SetLocalEulerZ(12);
                   }},
        ChangeCase{"a read child moved to another parent, then the old parent moved", [](Tree& t) {
                     t.g->SetParent(t.f, true);
                     t.b->SetLocalPosition({-4, 6, 1});
                   }},
        ChangeCase{"a child made a root and read, then re-parented and its new parent moved", [](Tree& t) {
                     t.h->SetParent(nullptr, true);
                     (void)t.h->Position();
                     t.h->SetParent(t.e, false);
                     (void)t.h->Position();
                     t.e->SetLocalPosition({3, 3, 3});
                     t.b->SetLocalEulerZ(-5);
                   }}));

// A moved subtree recomputes only its translations: the result must be the
// same to the bit as a tree built in the final place, or runs that read
// positions after a push would drift from runs that did not.
TEST(Transform, AMovedSubtreeMatchesATreeBuiltInPlaceToTheBit) {
  TestHost host;
  const Vector3 place{3.3f, -7.1f, 0.7f};
  Tree moved;
  moved.ReadAll();
  moved.a->SetLocalPosition({9.9f, 1.3f, 2.2f});
  (void)moved.c->Position();
  moved.a->SetLocalPosition(place);
  moved.c->SetLocalPosition({-2.9f, 1.1f, 0.3f});
  moved.e->SetLocalEulerY(180);
  moved.f->SetLocalPosition({4.4f, 0.2f, 1});
  Tree built;
  built.a->SetLocalPosition(place);
  built.c->SetLocalPosition({-2.9f, 1.1f, 0.3f});
  built.e->SetLocalEulerY(180);
  built.f->SetLocalPosition({4.4f, 0.2f, 1});
  const std::pair<Transform*, Transform*> pairs[] = {{moved.a, built.a}, {moved.b, built.b}, {moved.c, built.c},
                                                     {moved.d, built.d}, {moved.e, built.e}, {moved.f, built.f}};
  for (const auto& [m, b] : pairs) {
    SCOPED_TRACE(m->GetGameObject()->Name());
    const Transform::Affine& x = m->WorldMatrix();
    const Transform::Affine& y = b->WorldMatrix();
    for (const auto& [got, want] : {std::pair{x.a, y.a}, {x.b, y.b}, {x.c, y.c}, {x.d, y.d}, {x.tx, y.tx},
                                    {x.ty, y.ty}, {x.sz, y.sz}, {x.tz, y.tz}})
      EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want));
    EXPECT_EQ(m->EulerZ(), b->EulerZ());
    EXPECT_EQ(m->IsHalfTurnedY(), b->IsHalfTurnedY());
  }
}

// Mapping a world point into a frame that neither turns nor scales skips the
// divisions; it must give to the bit what the full inverse gives, signed
// zeros and infinities included, or a child placed by world position would
// land a zero's sign apart from the same run elsewhere.
TEST(Transform, InverseMappingIntoAnUnturnedFrameMatchesTheFullInverseToTheBit) {
  TestHost host;
  const float inf = std::numeric_limits<float>::infinity();
  const auto full = [](const Transform::Affine& m, Vector3 w) -> Vector3 {
    const float det = m.a * m.d - m.b * m.c;
    if (det == 0.0f || m.sz == 0.0f) return {};
    const float x = w.x - m.tx, y = w.y - m.ty;
    return {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det, (w.z - m.tz) / m.sz};
  };
  struct Case {
    const char* title;
    float eulerZ;
    Vector3 scale;
    Vector3 world;
  };
  const Case cases[] = {
      {"an offset on both axes", 0, {1, 1, 1}, {7.25f, -3.5f, 2}},
      {"a negative zero offset in x", 0, {1, 1, 1}, {-0.0f, 4, 1}},
      {"a negative zero offset in y", 0, {1, 1, 1}, {4, -0.0f, 1}},
      {"both offsets zero", 0, {1, 1, 1}, {0, 0, 0}},
      {"an infinite point", 0, {1, 1, 1}, {inf, 2, 1}},
      {"a point infinitely far down", 0, {1, 1, 1}, {2, -inf, 1}},
      {"a turned frame", 90, {1, 1, 1}, {7.25f, -3.5f, 2}},
      {"a scaled frame", 0, {2, 1, 1}, {7.25f, -3.5f, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Transform* frame = GameObject::Create("frame")->GetTransform();
    // At the origin, so that a world zero is an offset of zero.
    frame->SetLocalEulerZ(c.eulerZ);
    frame->SetLocalScale(c.scale);
    const Vector3 got = frame->InverseTransformPoint(c.world);
    const Vector3 want = full(frame->WorldMatrix(), c.world);
    EXPECT_EQ(std::bit_cast<uint32_t>(got.x), std::bit_cast<uint32_t>(want.x)) << got.x << " vs " << want.x;
    EXPECT_EQ(std::bit_cast<uint32_t>(got.y), std::bit_cast<uint32_t>(want.y)) << got.y << " vs " << want.y;
    EXPECT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(want.z)) << got.z << " vs " << want.z;
  }
}

// A re-parent that enables a behaviour runs its OnEnable inside SetParent;
// what it reads there is already the new place.
class ReadsPositionOnEnable : public Behaviour {
 public:
  Vector3 seen;
  bool enabled = false;

 protected:
  void OnEnable() override {
    seen = GetTransform()->Position();
    enabled = true;
  }
};

TEST(Transform, ReadDuringReparentSeesTheNewParent) {
  TestHost host;
  auto* hidden = GameObject::Create("hidden");
  hidden->GetTransform()->SetLocalPosition({100, 0, 0});
  hidden->SetActive(false);
  auto* shown = GameObject::Create("shown")->GetTransform();
  shown->SetLocalPosition({5, 0, 0});
  auto* child = GameObject::Create("child", hidden->GetTransform());
  child->GetTransform()->SetLocalPosition({1, 2, 0});
  auto* reader = child->AddComponent<ReadsPositionOnEnable>();
  ASSERT_FALSE(reader->enabled);
  ExpectNear(child->GetTransform()->Position(), {101, 2, 0}, "under the hidden parent");
  child->GetTransform()->SetParent(shown, false);
  ASSERT_TRUE(reader->enabled);
  ExpectNear(reader->seen, {6, 2, 0}, "seen in OnEnable");
}


// The half turn about the vertical axis: a figure facing the other way.
TEST(Transform, AHalfTurnAboutTheVerticalAxisMirrorsXAndDepthAndTurnsZTheOtherWay) {
  TestHost host;
  Transform* rig = GameObject::Create("rig")->GetTransform();
  rig->SetLocalPosition({100, 10, 5});
  Transform* arm = GameObject::Create("arm", rig)->GetTransform();
  arm->SetLocalPosition({20, 3, -1});
  arm->SetLocalEulerZ(30);

  rig->SetLocalEulerY(180);
  EXPECT_FLOAT_EQ(rig->LocalEulerY(), 180);
  EXPECT_TRUE(arm->IsHalfTurnedY());
  ExpectNear(arm->Position(), {80, 13, 6}, "mirrored in x and depth");
  EXPECT_NEAR(arm->EulerZ(), 30, 1e-4) << "the turn is its own, seen from the other side";
  ExpectNear(arm->TransformPoint({10, 0, 0}), {80 - 10 * std::cos(std::numbers::pi_v<float> / 6),
                                                13 + 10 * std::sin(std::numbers::pi_v<float> / 6), 6},
             "a point along the arm turns the other way on screen");
  ExpectNear(arm->InverseTransformPoint(arm->TransformPoint({4, -2, 1})), {4, -2, 1}, "inverse");
  EXPECT_EQ(rig->LossyScale().x, 1) << "no mirror by scale";

  // A child half turned too faces the viewer again.
  arm->SetLocalEulerY(180);
  EXPECT_FALSE(arm->IsHalfTurnedY());
  EXPECT_NEAR(arm->EulerZ(), 30, 1e-4);
  arm->SetLocalEulerY(0);

  // Re-parented keeping its place, it keeps facing the other way.
  arm->SetParent(nullptr, true);
  EXPECT_TRUE(arm->IsHalfTurnedY());
  ExpectNear(arm->Position(), {80, 13, 6}, "kept in the world");
  rig->SetLocalEulerY(0);
  arm->SetParent(rig, true);
  ExpectNear(arm->Position(), {80, 13, 6}, "kept under a parent facing the viewer");
  EXPECT_TRUE(arm->IsHalfTurnedY());
}

TEST(Transform, TheVerticalTurnTakesTheNearerOfNoTurnAndAHalfTurn) {
  TestHost host;
  Transform* t = GameObject::Create("t")->GetTransform();
  const std::pair<float, float> cases[] = {{180, 180}, {170, 180}, {-180, 180}, {540, 180},
                                           {45, 0},    {0, 0},     {360, 0},    {-45, 0}};
  for (const auto& [set, want] : cases) {
    t->SetLocalEulerY(set);
    EXPECT_FLOAT_EQ(t->LocalEulerY(), want) << set;
  }
}

}  // namespace
}  // namespace Engine
