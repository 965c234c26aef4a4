#pragma once
// Positions against the screen edges of the GUI camera: just inside an edge
// or just outside it, a margin away, so that bounds of a given size end
// flush with the edge. The camera is the touch dispatcher's when the scene
// has one, else the main camera. One instance for the run.

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace PM {

enum class ScreenEdgePosition : int32_t {
  TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Top = 4, Bottom = 5, Left = 6, Right = 7, None = 999,
};

class PlacementManagerPMGUI {
 public:
  static PlacementManagerPMGUI& Instance();

  Engine::Camera* Cam() const;
  // Fixed at its first reading: 2 x orthographic size high, as wide as the
  // screen's aspect asks.
  Engine::Vector2 ScreenWorldSize();
  // The position for the edge: origin on the axes the edge does not set,
  // plus the offset of the transform from its bounds' centre on those it
  // does. Relative to the camera unless localPosition is set.
  Engine::Vector3 GetScreenEdgePosition(ScreenEdgePosition edge, const Engine::Transform* transform,
                                        Engine::Vector3 origin, const Engine::Bounds& bounds, Engine::Vector2 margin,
                                        bool localPosition, bool insideScreen) const;
  // Puts the transform just inside the edge and returns where.
  Engine::Vector3 SetScreenEdgePosition(ScreenEdgePosition edge, Engine::Transform& transform,
                                        const Engine::Bounds& bounds, Engine::Vector2 margin, bool localPosition) const;
  static Engine::Vector2 GetRelativeDirection(ScreenEdgePosition edge);
  // -1 (no edge) for None and unknown values.
  static ScreenEdgePosition GetOppositeEdge(ScreenEdgePosition edge);
  Engine::Vector3 CalculateBasePosition(bool localPosition) const;
  // A point of the camera's local space in world space.
  Engine::Vector3 TransformPoint(Engine::Vector3 point) const;

 private:
  Engine::Vector2 screenWorldSize_;
};

}  // namespace PM
