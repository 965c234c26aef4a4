/*
 * Finds the point on the screen rectangle and the matching point on a reference-aspect area, takes
 * both to world space and places the object on the line between them. SetPosition does it all, at
 * Awake and on later calls, reading screen size and aspect afresh each time; only the camera is
 * kept between calls.
 */
#include "app/widgets/AnchorLerped.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Side 0 means the middle, so a value outside the enumeration also lands on the rectangle's
// centre.
Engine::Vector3 AnchorOf(const Engine::Rect& r, EnumAnchor anchor, float z) {
  const AnchorSides sides = SidesOf(anchor);
  const float x = sides.column < 0 ? r.xMin() : sides.column > 0 ? r.xMax() : r.x + r.width * 0.5f;
  const float y = sides.row < 0 ? r.yMin() : sides.row > 0 ? r.yMax() : r.y + r.height * 0.5f;
  return {x, y, z};
}

}  // namespace

Engine::Camera* AnchorLerped::FindCamera() {
  if (Engine::Camera* camera = anchorCamera.Get()) return camera;
  Engine::Camera* found = Engine::Camera::Main();
  // Else the UI camera: the one that draws this object.
  if (!found) found = Engine::Camera::ForLayer(GetGameObject()->Layer());
  // A failed search stores null, so the next SetPosition searches again.
  anchorCamera = found;
  return found;
}

void AnchorLerped::SetPosition() {
  Engine::Camera* camera = FindCamera();
  if (!camera) {
    Orvandel::Log::Warning("AnchorLerped on " + GetGameObject()->Name() +
                           ": no camera to pin to; the object stays where it is");
    return;
  }
  Engine::Transform* transform = GetTransform();
  const Engine::Vector3 current = transform->Position();
  const float pw = static_cast<float>(camera->PixelWidth());
  const float ph = static_cast<float>(camera->PixelHeight());
  const Engine::Rect screen(0, 0, pw, ph);
  // On a 1920x1080 screen this is 1.3333 / 1.7778 = 0.75, so the reference area is 1440 wide and
  // runs from x 240 to 1680. On a screen narrower than the reference, scalar exceeds 1 and the
  // area overhangs both sides.
  scalar = defaultScreenResolution.x / defaultScreenResolution.y / camera->Aspect();
  const Engine::Rect reference((pw - scalar * pw) * 0.5f, 0, scalar * pw, ph);

  const Engine::Vector3 a = camera->ScreenToWorldPoint(AnchorOf(screen, anchorPoint, current.z));
  Engine::Vector3 b = camera->ScreenToWorldPoint(AnchorOf(reference, anchorPoint, current.z));
  b.z = 0;
  const Engine::Vector3 p = Engine::Vector3::Lerp(a, b, Engine::Mathf::Clamp01(lerpValue));
  // The blended z is dropped, so neither conversion can change the object's depth.
  Engine::Vector3 position{p.x, p.y, current.z};
  if (const SharedManager* shared = SharedManager::Instance(); shared && shared->isIphoneX)
    position += Engine::Vector3{anchorTranzitionForIphoneX.x, anchorTranzitionForIphoneX.y, 0};
  transform->SetPosition(position);
}

}  // namespace Quenthal
