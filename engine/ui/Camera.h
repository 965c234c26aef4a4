#pragma once
// An orthographic camera. It looks along +z from its transform's position:
// objects with a larger z are farther away. Its view is 2 x OrthographicSize
// world units high and as wide as the screen's aspect asks; the transform's z
// rotation turns the view. Cameras draw in order of Depth (a higher depth
// draws later, on top) and see the layers of their culling mask. A camera
// draws into its viewport rectangle, given in 0..1 of the screen (the whole
// screen by default); its pixel size and screen conversions are those of
// that rectangle. A renderer raises PreRender and PostRender around each
// camera it draws.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera final : public Behaviour {
 public:
  // The first enabled camera tagged "MainCamera", or null.
  static Camera* Main();
  // Every enabled camera, in the order they were enabled.
  static std::vector<Camera*> AllCameras();
  // The first enabled camera that sees the layer (the one that draws an
  // object of that layer), or null.
  static Camera* ForLayer(int layer);

  float OrthographicSize() const { return orthographicSize_; }
  // A camera marked perspective is still drawn flat by the window; the
  // helpers that size things to an orthographic view refuse it.
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask_) >> layer & 1u) != 0;
  }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // A shake of the view alone: an offset and z turn (degrees) added to the
  // camera's pose where it draws and converts points, while the camera's
  // transform, and so the objects it carries, stay put; those then shake on
  // screen with everything else.
  Vector3 ViewShakeOffset() const { return shakeOffset_; }
  float ViewShakeRotation() const { return shakeRotation_; }
  void SetViewShake(Vector3 offset, float degrees) {
    shakeOffset_ = offset;
    shakeRotation_ = degrees;
  }
  // Where the view stands: the world pose with the view shake.
  Vector3 ViewPosition() const;
  float ViewEulerZ() const;

  // The viewport in 0..1 of the screen, origin lower left.
  Rect ViewportRect() const { return viewport_; }
  void SetViewportRect(Rect viewport) { viewport_ = viewport; }
  // The viewport in screen pixels.
  Rect PixelRect() const;

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  // World units per screen pixel.
  float UnitsPerPixel() const;

  // Screen pixels (origin lower left) to world space; the z of the point is
  // the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // World space to screen pixels; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // 0..1 across the view.
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // Just before and just after the renderer draws this camera's view.
  Event<> PreRender;
  Event<> PostRender;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
  bool orthographic_ = true;
  int cullingMask_ = -1;
  float depth_ = 0;
  Rect viewport_{0, 0, 1, 1};
  Vector3 shakeOffset_{};
  float shakeRotation_ = 0;
};

}  // namespace Engine
