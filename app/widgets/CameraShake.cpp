#include "app/widgets/CameraShake.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"

namespace Quenthal {

Engine::Sequence ShakeCameraThenRest(Engine::Camera& camera, const CameraShakeSpec& spec, CameraRestPose rest) {
  using Engine::Tweens;
  Engine::Transform* t = camera.GetTransform();
  Engine::Sequence shake = Tweens::NewSequence();
  shake.Insert(0, Tweens::ShakeRotation(t, spec.rotationTime, Engine::Vector3{0, 0, spec.rotationStrength},
                                        spec.rotationVibrato, spec.rotationRandomness, spec.fadeOut));
  shake.Insert(0, Tweens::ShakePosition(t, spec.positionTime,
                                        Engine::Vector3{spec.positionStrength, spec.positionStrength, 0},
                                        spec.positionVibrato, spec.positionRandomness, false, spec.fadeOut));
  Engine::Handle<Engine::Transform> shaken(t);
  shake.SetTarget(&camera).OnComplete([shaken, rest] {
    if (Engine::Transform* back = shaken.Get()) {
      back->SetLocalEulerZ(rest.rotation);
      back->SetLocalPosition(rest.position);
    }
  });
  return shake;
}

}  // namespace Quenthal
