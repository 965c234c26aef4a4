/*
 * Computes where an object must stand to sit against a screen edge, from the camera's orthographic
 * size and the screen's aspect. An edge becomes a direction with parts -1, 0 or 1, which picks the
 * axes to set and the side to set them on. SetScreenEdgePosition reads the transform, lets
 * GetScreenEdgePosition do the sums and writes the result back in the same space. The camera is
 * looked up again on each call, while the screen's world size is kept after its first measurement.
 */
#include "sdk/gui/PlacementManagerPMGUI.h"

#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/DragObserverPMGUI.h"

namespace PM {
namespace {
std::shared_ptr<PlacementManagerPMGUI> instance;
// A fresh run starts without the first screen size measured.
Engine::RunWide runWide{instance};
}  // namespace

PlacementManagerPMGUI& PlacementManagerPMGUI::Instance() {
  if (!instance) instance = std::make_shared<PlacementManagerPMGUI>();
  return *instance;
}

Engine::Camera* PlacementManagerPMGUI::Cam() const {
  if (DragObserverPMGUI* observer = DragObserverPMGUI::Instance()) {
    // The dispatcher may have no camera set, in which case the main camera is used. Callers still
    // check the result for null.
    if (Engine::Camera* cam = observer->Cam.Get()) return cam;
  }
  return Engine::Camera::Main();
}

Engine::Vector2 PlacementManagerPMGUI::ScreenWorldSize() {
  // A zero size means not measured yet. Without a camera it stays zero and the next call tries
  // again; once set, it doesn't follow a later change of resolution or zoom.
  if (screenWorldSize_ == Engine::Vector2{}) {
    if (const Engine::Camera* cam = Cam()) {
      const float h = 2 * cam->OrthographicSize();
      screenWorldSize_ = {h * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()), h};
    }
  }
  return screenWorldSize_;
}

Engine::Vector2 PlacementManagerPMGUI::GetRelativeDirection(ScreenEdgePosition edge) {
  switch (edge) {
    case ScreenEdgePosition::TopLeft: return {-1, 1};
    case ScreenEdgePosition::TopRight: return {1, 1};
    case ScreenEdgePosition::BottomLeft: return {-1, -1};
    case ScreenEdgePosition::BottomRight: return {1, -1};
    case ScreenEdgePosition::Top: return {0, 1};
    case ScreenEdgePosition::Bottom: return {0, -1};
    case ScreenEdgePosition::Left: return {-1, 0};
    case ScreenEdgePosition::Right: return {1, 0};
    default: return {0, 0};
  }
}

ScreenEdgePosition PlacementManagerPMGUI::GetOppositeEdge(ScreenEdgePosition edge) {
  switch (edge) {
    case ScreenEdgePosition::TopLeft: return ScreenEdgePosition::BottomRight;
    case ScreenEdgePosition::TopRight: return ScreenEdgePosition::BottomLeft;
    case ScreenEdgePosition::BottomLeft: return ScreenEdgePosition::TopRight;
    case ScreenEdgePosition::BottomRight: return ScreenEdgePosition::TopLeft;
    case ScreenEdgePosition::Top: return ScreenEdgePosition::Bottom;
    case ScreenEdgePosition::Bottom: return ScreenEdgePosition::Top;
    case ScreenEdgePosition::Left: return ScreenEdgePosition::Right;
    case ScreenEdgePosition::Right: return ScreenEdgePosition::Left;
    default: return static_cast<ScreenEdgePosition>(-1);
  }
}

Engine::Vector3 PlacementManagerPMGUI::CalculateBasePosition(bool localPosition) const {
  const Engine::Camera* cam = Cam();
  // Local positions are counted from zero, world positions from the camera's own position.
  if (localPosition || !cam) return {};
  return cam->GetTransform()->Position();
}

Engine::Vector3 PlacementManagerPMGUI::TransformPoint(Engine::Vector3 point) const {
  const Engine::Camera* cam = Cam();
  return cam ? cam->GetTransform()->TransformPoint(point) : point;
}

Engine::Vector3 PlacementManagerPMGUI::GetScreenEdgePosition(ScreenEdgePosition edge, const Engine::Transform* transform,
                                                             Engine::Vector3 origin, const Engine::Bounds& bounds,
                                                             Engine::Vector2 margin, bool localPosition,
                                                             bool insideScreen) const {
  const Engine::Vector2 dir = GetRelativeDirection(edge);
  Engine::Vector3 pivot;
  if (transform) {
    const Engine::Vector3 p = transform->Position();
    // Squaring the direction gives 1 on an axis the edge sets and 0 on the others, so the offset
    // keeps its own sign and leaves free axes alone. It makes the bounds, not the transform's own
    // point, line up with the edge.
    pivot = {(p.x - bounds.center.x) * dir.x * dir.x, (p.y - bounds.center.y) * dir.y * dir.y, 0};
  }
  const Engine::Camera* cam = Cam();
  const float h = cam ? cam->OrthographicSize() : 0;
  const float w = h * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  const Engine::Vector3 base = CalculateBasePosition(localPosition);
  const Engine::Vector3 size = bounds.size();
  // Axes the edge doesn't set keep the origin's value, z included; for None the origin comes back
  // unchanged.
  Engine::Vector3 result = origin;
  const float sign = insideScreen ? -1.0f : 1.0f;
  // This places the centre of the bounds. With w 200, margin 5 and width 20, the right edge gives
  // 200 - 15 = 185 inside, so the bounds end at 195, and 215 outside, so they begin at 205.
  if (dir.x != 0) result.x = base.x + dir.x * (w + sign * (margin.x + size.x / 2));
  if (dir.y != 0) result.y = base.y + dir.y * (h + sign * (margin.y + size.y / 2));
  return result + pivot;
}

Engine::Vector3 PlacementManagerPMGUI::SetScreenEdgePosition(ScreenEdgePosition edge, Engine::Transform& transform,
                                                             const Engine::Bounds& bounds, Engine::Vector2 margin,
                                                             bool localPosition) const {
  const Engine::Vector3 origin = localPosition ? transform.LocalPosition() : transform.Position();
  const Engine::Vector3 p = GetScreenEdgePosition(edge, &transform, origin, bounds, margin, localPosition, true);
  if (localPosition) transform.SetLocalPosition(p);
  else transform.SetPosition(p);
  return p;
}

}  // namespace PM
