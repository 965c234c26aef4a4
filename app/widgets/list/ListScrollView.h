#pragma once
// The scroll view under a ScrollableList: a content transform moved by drags
// along one axis, with inertia after release and, unless unrestricted, a
// spring that brings content back when it leaves a gap at either end. The
// toolkit's UIScrollArea works in a 0..1 value without a velocity; the list's
// snapping and fling rules need the content's anchored position and its
// velocity, which this keeps.
//
// Anchored position: the content's offset from the list's leading point (top
// left). A vertical list scrolls forward with y growing, a horizontal one
// with x falling.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

// What a pointer did this frame, as the list's drag handlers see it.
struct ListPointerData {
  Engine::Vector2 position;
  Engine::Vector2 delta;
};

class ListScrollView final : public Engine::Behaviour {
 public:
  enum class MovementType { Elastic, Unrestricted };

  Engine::Handle<Engine::Transform> content;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  // Share of the velocity kept after one second of coasting.
  float decelerationRate = 0.135f;

  // The leading point of the list in its own space; content's local position
  // is this plus the anchored position.
  void SetOrigin(Engine::Vector3 origin);
  Engine::Vector2 AnchoredPosition() const { return anchored_; }
  // Raises OnValueChanged when the position changed.
  void SetAnchoredPosition(Engine::Vector2 position);
  Engine::Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Engine::Vector2 v) { velocity_ = v; }

  // Content and viewport lengths along the scroll axis, for the ends.
  float contentLength = 0;
  float viewLength = 0;

  void OnBeginDrag(const ListPointerData& data);
  void OnDrag(const ListPointerData& data);
  void OnEndDrag(const ListPointerData& data);
  bool Dragging() const { return dragging_; }
  // Nothing to lay out here: the content's size is plain data.
  void RebuildLayout() {}

  // Told of every content movement. One listener, the list on this object:
  // it runs every frame of a scroll, where an event's raise would allocate.
  Engine::Delegate<void(Engine::Vector2)> OnValueChanged;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // How far the position lies outside the allowed range (0 inside).
  Engine::Vector2 BoundsOffset(Engine::Vector2 position) const;
  Engine::Vector2 Masked(Engine::Vector2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

  Engine::Vector3 origin_;
  Engine::Vector2 anchored_;
  Engine::Vector2 velocity_;
  Engine::Vector2 lastPosition_;
  bool dragging_ = false;
};

}  // namespace Quenthal
