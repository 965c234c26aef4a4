/*
 * Shifts the camera and its UI anchors by the same distance in opposite directions, then shifts
 * them back. The static calls only check and set the shared flags and raise an event; the
 * controller that subscribed in Awake does the moving. MoveDown reverses the distance that the
 * last MoveUp stored in offset. Each move first kills the tweens under the shared id, so it starts
 * from wherever the previous one stood.
 */
#include "combat/presentation/CameraPositionController.h"

#include <functional>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void CameraPositionController::Awake() {
  showKeyboard += ::Engine::Delegate<void(float)>::Bind(this, &CameraPositionController::MoveUp);
  hideKeyboard += ::Engine::Delegate<void()>::Bind(this, &CameraPositionController::MoveDown);
  // Replaces the field's initial 1, so a shift takes 0.3 seconds.
  time = AwakeTime;
}

void CameraPositionController::OnDestroy() {
  showKeyboard -= ::Engine::Delegate<void(float)>::Bind(this, &CameraPositionController::MoveUp);
  hideKeyboard -= ::Engine::Delegate<void()>::Bind(this, &CameraPositionController::MoveDown);
  ReleaseInstance();
}

void CameraPositionController::ShowKeyboard(float by) {
  // Without a listener the flags stay untouched, because nothing would run to clear them again.
  if (IsShown || showKeyboard.Empty()) return;
  IsShown = true;
  IsWhileAnimation = true;
  showKeyboard.Raise(by);
}

void CameraPositionController::HideKeyboard() {
  if (hideKeyboard.Empty() || isWhileHiding) return;
  isWhileHiding = true;
  IsShown = false;
  IsWhileAnimation = true;
  hideKeyboard.Raise();
}

void CameraPositionController::MoveUp(float by) {
  // Kept for MoveDown, which has no argument of its own.
  offset = by;
  ::Engine::Tweens::Kill(AnimationsId);
  ::Engine::Transform* at = GetTransform();
  ::Engine::Tweens::MoveY(at, at->Position().y - offset, time).SetEase(::Engine::Ease::Linear).SetId(AnimationsId);
  for (const auto& anchor : cameraAnchors)
    if (::Engine::Transform* t = anchor.Get())
      ::Engine::Tweens::MoveY(t, t->Position().y + offset, time).SetEase(::Engine::Ease::Linear).SetId(AnimationsId);
}

void CameraPositionController::MoveDown() {
  ::Engine::Tweens::Kill(AnimationsId);
  ::Engine::Transform* at = GetTransform();
  for (const auto& anchor : cameraAnchors)
    if (::Engine::Transform* t = anchor.Get())
      ::Engine::Tweens::MoveY(t, t->Position().y - offset, time).SetEase(::Engine::Ease::Linear).SetId(AnimationsId);
  ::Engine::Handle<CameraPositionController> self(this);
  ::Engine::Tweens::MoveY(at, at->Position().y + offset, time)
      .SetEase(::Engine::Ease::Linear)
      .SetId(AnimationsId)
      .OnComplete([self] {
        if (self) {
          for (const auto& anchor : self->cameraAnchors)
            if (::Engine::Transform* t = anchor.Get()) t->GetGameObject()->SetActive(true);
        }
        // These flags are static, so they are cleared even when the controller is gone. Until then
        // HideKeyboard returns early.
        isWhileHiding = false;
        IsWhileAnimation = false;
      });
}

}  // namespace Quenthal
