/*
 * Runs the shake on a helper child of the camera and copies that child's pose into the camera's
 * view shake on each update. Completion puts the camera itself at the rest pose; the kill callback
 * clears the helper's pose and the view shake. The callbacks hold handles and check them, since
 * the sequence can outlive the camera or the helper.
 */
#include "app/widgets/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"

namespace Quenthal {
namespace {

// An empty child of the camera that the shake's tweens move; its local pose
// is the view's shake. Nothing hangs under it.
constexpr const char* kViewShake = "ViewShake";

// Found by name under the camera, so repeated shakes reuse one child instead of adding more.
Engine::Transform* ViewShakeOf(Engine::Camera& camera) {
  Engine::Transform* t = camera.GetTransform();
  if (Engine::Transform* found = t->Find(kViewShake)) return found;
  return Engine::GameObject::Create(kViewShake, t)->GetTransform();
}

}  // namespace

Engine::Sequence ShakeCameraThenRest(Engine::Camera& camera, const CameraShakeSpec& spec, CameraRestPose rest) {
  using Engine::Tweens;
  Engine::Transform* view = ViewShakeOf(camera);
  Engine::Sequence shake = Tweens::NewSequence();
  // Both tweens are inserted at 0 and so run together, each for its own time. Rotation is about z
  // only and movement is in x and y only, which keeps the shake in the picture's plane.
  shake.Insert(0, Tweens::ShakeRotation(view, spec.rotationTime, Engine::Vector3{0, 0, spec.rotationStrength},
                                        spec.rotationVibrato, spec.rotationRandomness, spec.fadeOut));
  shake.Insert(0, Tweens::ShakePosition(view, spec.positionTime,
                                        Engine::Vector3{spec.positionStrength, spec.positionStrength, 0},
                                        spec.positionVibrato, spec.positionRandomness, false, spec.fadeOut));
  Engine::Handle<Engine::Camera> shaken(&camera);
  Engine::Handle<Engine::Transform> moved(view);
  shake.SetTarget(&camera)
      .OnUpdate([shaken, moved] {
        Engine::Camera* cam = shaken.Get();
        const Engine::Transform* by = moved.Get();
        if (cam && by) cam->SetViewShake(by->LocalPosition(), by->LocalEulerZ());
      })
      .OnComplete([shaken, rest] {
        if (Engine::Camera* cam = shaken.Get()) {
          cam->GetTransform()->SetLocalEulerZ(rest.rotation);
          cam->GetTransform()->SetLocalPosition(rest.position);
        }
      })
      // Also when killed early: a popup gone mid-shake leaves no view askew.
      .OnKill([shaken, moved] {
        if (Engine::Transform* by = moved.Get()) {
          by->SetLocalEulerZ(0);
          by->SetLocalPosition({});
        }
        if (Engine::Camera* cam = shaken.Get()) cam->SetViewShake({}, 0);
      });
  return shake;
}

CameraShakeSpec CameraShakeOfLevel(int level) {
  switch (level) {
    // Values follow the field order of CameraShakeSpec: level 2 rotates for 0.2 at strength 4,
    // vibrato 15 and randomness 40, moves for 0.3 at 15, 20 and 35, and fades out.
    case 2: return {0.2f, 4, 15, 40, 0.3f, 15, 20, 35, true};
    case 3: return {0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true};
    case 4: return {0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true};
    default: return {0.4f, 3, 10, 30, 0.5f, 10, 10, 25, false};
  }
}

}  // namespace Quenthal
