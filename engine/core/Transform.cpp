#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"

namespace Engine {

Transform::Affine Transform::LocalMatrix() const {
  if (turnStale_) {
    const float radians = localEulerZ_ * std::numbers::pi_v<float> / 180.0f;
    cosZ_ = std::cos(radians);
    sinZ_ = std::sin(radians);
    turnStale_ = false;
  }
  const float c = cosZ_, s = sinZ_;
  Affine m;
  m.a = c * localScale_.x;
  m.b = -s * localScale_.y;
  m.c = s * localScale_.x;
  m.d = c * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.sz = localScale_.z;
  m.tz = localPosition_.z;
  if (halfTurnY_) {
    // The half turn comes after the z turn and the scale: x and depth of the
    // result change sign.
    m.a = -m.a;
    m.b = -m.b;
    m.sz = -m.sz;
  }
  return m;
}

void Transform::SetLocalEulerY(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  const bool half = d > 90.0f && d < 270.0f;
  if (half == halfTurnY_) return;
  halfTurnY_ = half;
  MarkStale(Staleness::Full);
}

void Transform::Refresh() const {
  const WorldValues* up = parent_ ? &parent_->World() : nullptr;
  if (stale_ == Staleness::Moved && (!parent_ || parent_->fullRefreshes_ == parentFullRefreshesSeen_)) {
    // The same sums as below, for the translation alone: the rest of the
    // world values do not depend on any position.
    const Vector3 lp = localPosition_;
    Affine& m = world_.matrix;
    if (!up) {
      m.tx = lp.x;
      m.ty = lp.y;
      m.tz = lp.z;
    } else {
      const Affine& p = up->matrix;
      m.tx = p.a * lp.x + p.b * lp.y + p.tx;
      m.ty = p.c * lp.x + p.d * lp.y + p.ty;
      m.tz = p.sz * lp.z + p.tz;
    }
    BecameFresh();
    return;
  }
  ++fullRefreshes_;
  const Affine local = LocalMatrix();
  if (!up) {
    world_ = {local, localEulerZ_, localScale_, halfTurnY_};
  } else {
    parentFullRefreshesSeen_ = parent_->fullRefreshes_;
    const Affine& p = up->matrix;
    Affine& m = world_.matrix;
    m.a = p.a * local.a + p.b * local.c;
    m.b = p.a * local.b + p.b * local.d;
    m.c = p.c * local.a + p.d * local.c;
    m.d = p.c * local.b + p.d * local.d;
    m.tx = p.a * local.tx + p.b * local.ty + p.tx;
    m.ty = p.c * local.tx + p.d * local.ty + p.ty;
    m.sz = p.sz * local.sz;
    m.tz = p.sz * local.tz + p.tz;
    // A z turn above a half turn is seen the other way round from below it.
    world_.eulerZ = (halfTurnY_ ? -up->eulerZ : up->eulerZ) + localEulerZ_;
    world_.lossyScale = Vector3::Scale(up->lossyScale, localScale_);
    world_.halfTurnY = up->halfTurnY != halfTurnY_;
  }
  BecameFresh();
}

// A stale transform's subtree is already stale, so the walk stops there and
// repeated changes between reads cost nothing. Below the changed node only
// the translation is known to move: a turn or scale there is seen by the
// count of full recomputes.
void Transform::MarkStale(Staleness level) {
  if (stale_ != Staleness::Fresh) {
    if (level > stale_) stale_ = level;
    return;
  }
  stale_ = level;
  if (parent_) parent_->LostFreshChild();
  // A stale child already stands at least at Moved: only fresh ones go on,
  // each taking itself off the count, and once none is left the other
  // children (spread over memory) are not read.
  for (Transform* child : children_) {
    if (freshChildren_ == 0) break;
    if (child->stale_ == Staleness::Fresh) child->MarkStale(Staleness::Moved);
  }
}

Vector3 Transform::TransformPoint(Vector3 v) const {
  const Affine& m = WorldMatrix();
  return {m.a * v.x + m.b * v.y + m.tx, m.c * v.x + m.d * v.y + m.ty, m.sz * v.z + m.tz};
}

namespace {
// Apart from the refresh its caller may run first: with the point kept
// across that call, the result was put together in memory and read back
// wider than it was written, a stall on every call.
Vector3 InverseMap(const Transform::Affine& m, float wx, float wy, float wz) {
  // Most parents neither turn nor scale: the sums below then give back the
  // offsets bit for bit (det is 1, every cross term a zero, a division by 1
  // exact), so the divisions are left out. A zero or infinite offset takes
  // the sums, for the sign of a zero and for a zero times infinity.
  const float x = wx - m.tx, y = wy - m.ty;
  if (m.a == 1.0f && m.d == 1.0f && m.b == 0.0f && m.c == 0.0f && m.sz == 1.0f && x != 0.0f && y != 0.0f &&
      std::isfinite(x) && std::isfinite(y))
    return {x, y, wz - m.tz};
  const float det = m.a * m.d - m.b * m.c;
  if (det == 0.0f || m.sz == 0.0f) return {};
  return {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det, (wz - m.tz) / m.sz};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 w) const { return InverseMap(WorldMatrix(), w.x, w.y, w.z); }

float Transform::EulerZ() const { return World().eulerZ; }

void Transform::SetEulerZ(float degrees) {
  if (!parent_) {
    SetLocalEulerZ(degrees);
    return;
  }
  const float up = parent_->EulerZ();
  SetLocalEulerZ(degrees - (halfTurnY_ ? -up : up));
}

Vector3 Transform::LossyScale() const { return World().lossyScale; }

void Transform::DetachFromParent() {
  if (!parent_) return;
  if (stale_ == Staleness::Fresh) parent_->LostFreshChild();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_->GetGameObject()->ShapeChanged();
  parent_ = nullptr;
  GetGameObject()->ActivityChangedHere();
  MarkStale(Staleness::Full);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  GameObject& self = *GetGameObject();
  const bool wasActive = self.ActiveInHierarchy();
  // The world values are read only to be kept: an object made under its
  // parent (most of them) keeps its local ones and skips the walks up.
  Vector3 worldPos, worldScale;
  float worldRot = 0;
  bool worldHalfTurn = false;
  if (worldPositionStays) {
    worldPos = Position();
    worldRot = EulerZ();
    worldHalfTurn = IsHalfTurnedY();
    worldScale = LossyScale();
  }
  DetachFromParent();
  // Marked before it joins: a stale child is not on the new parent's count.
  MarkStale(Staleness::Full);
  parent_ = parent;
  self.ActivityChangedHere();
  self.ShapeChanged();
  if (parent) {
    parent->children_.push_back(this);
    if (self.GetScene() != parent->GetGameObject()->GetScene())
      Runtime::Require().MoveToScene(self, parent->GetGameObject()->GetScene());
  }
  if (worldPositionStays) {
    halfTurnY_ = worldHalfTurn != (parent && parent->IsHalfTurnedY());
    SetPosition(worldPos);
    SetEulerZ(worldRot);
    if (parent) {
      const Vector3 ps = parent->LossyScale();
      SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                     ps.z != 0 ? worldScale.z / ps.z : 0});
    } else {
      SetLocalScale(worldScale);
    }
  }
  Runtime::Require().ChildActivationChanged(self, wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  const std::string_view whole(path);
  while (at && start <= whole.size()) {
    size_t slash = whole.find('/', start);
    // A view of the part: rigs look bones up by path, and a copy each would allocate.
    const std::string_view part =
        whole.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* child : at->children_)
      if (child->GetGameObject()->Name() == part && !child->GetGameObject()->IsBeingDestroyed()) {
        next = child;
        break;
      }
    at = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace Engine
