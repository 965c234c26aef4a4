/*
 * Keeps one process-wide list of enabled cameras and does the conversions between screen pixels,
 * viewport shares and world units. OnEnable and OnDisable maintain the list, and the static
 * lookups walk it in enable order, without regard to Depth. The conversions all start from
 * PixelRect, and those to and from world space also use the shaken view pose, so they match what
 * is drawn.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {
std::vector<Handle<Camera>>& Registry() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}
// Drops handles that no longer lead to a camera, so the loop in AllCameras can dereference each
// one left.
void Prune() {
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [](const Handle<Camera>& h) { return !h; }), r.end());
}
}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : AllCameras())
    if (camera->CompareTag("MainCamera")) return camera;
  return nullptr;
}

Camera* Camera::ForLayer(int layer) {
  for (Camera* camera : AllCameras())
    if (camera->SeesLayer(layer)) return camera;
  return nullptr;
}

// The result is a separate list, so enabling or disabling cameras while walking it leaves the walk
// intact.
std::vector<Camera*> Camera::AllCameras() {
  Prune();
  std::vector<Camera*> out;
  for (auto& h : Registry())
    if (h->IsActiveAndEnabled()) out.push_back(h.Get());
  return out;
}

void Camera::OnEnable() {
  Prune();
  Registry().push_back(this);
}

void Camera::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [this](const Handle<Camera>& h) { return !h || h.Get() == this; }),
          r.end());
}

Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

// Rounded and at least 1, which keeps the divisions in Aspect, UnitsPerPixel and
// ScreenToViewportPoint away from zero on an empty viewport.
int Camera::PixelWidth() const { return std::max(1, static_cast<int>(std::lround(PixelRect().width))); }
int Camera::PixelHeight() const { return std::max(1, static_cast<int>(std::lround(PixelRect().height))); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize_ / static_cast<float>(PixelHeight()); }

Vector3 Camera::ViewPosition() const { return GetTransform()->Position() + shakeOffset_; }
float Camera::ViewEulerZ() const { return GetTransform()->EulerZ() + shakeRotation_; }

// Measures from the viewport's centre, scales to world units, then turns by the view's angle. With
// size 5 and 1080 pixels of height, the middle of the top edge is 540 * 10 / 1080 = 5 units up; a
// view turned 90 degrees puts it 5 units towards -x.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float u = UnitsPerPixel();
  const Rect pixels = PixelRect();
  const float lx = (screen.x - pixels.x - PixelWidth() * 0.5f) * u;
  const float ly = (screen.y - pixels.y - PixelHeight() * 0.5f) * u;
  const float angle = ViewEulerZ() * Mathf::Deg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  const Vector3 p = ViewPosition();
  return {p.x + c * lx - s * ly, p.y + s * lx + c * ly, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float u = UnitsPerPixel();
  const Vector3 p = ViewPosition();
  const float angle = ViewEulerZ() * Mathf::Deg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  const float dx = world.x - p.x, dy = world.y - p.y;
  // The opposite turn to ScreenToWorldPoint, taken before scaling, so the two undo each other.
  const float lx = c * dx + s * dy;
  const float ly = -s * dx + c * dy;
  const Rect pixels = PixelRect();
  const float cx = pixels.x + PixelWidth() * 0.5f, cy = pixels.y + PixelHeight() * 0.5f;
  // An orthographic size of 0 gives no scale to divide by; every point then lands on the
  // viewport's centre.
  if (u == 0.0f) return {cx, cy, world.z - p.z};
  return {lx / u + cx, ly / u + cy, world.z - p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  return {(screen.x - pixels.x) / static_cast<float>(PixelWidth()), (screen.y - pixels.y) / static_cast<float>(PixelHeight()),
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * static_cast<float>(PixelWidth()), pixels.y + viewport.y * static_cast<float>(PixelHeight()),
          viewport.z};
}

}  // namespace Engine
