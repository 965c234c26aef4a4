#include "screens/hub/LoadingIndicatorController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {

LoadingIndicatorController::LoadingIndicatorController() = default;

// A fade still running holds only handles: it ends quietly after its owner.
LoadingIndicatorController::~LoadingIndicatorController() = default;

void LoadingIndicatorController::EnableLoading() {
  if (SharedManager::IsOfflineGameMode) return;
  ++useCount_;
  if (isShown_) return;
  isShown_ = true;
  if (auto* sprite = indicator.Get()) {
    // A fade out still running is taken over from where it stands.
    if (!fade_.IsActive()) sprite->SetAlpha(0);
    sprite->GetGameObject()->SetActive(true);
  }
  Fade(1, false);
}

void LoadingIndicatorController::DisableLoading() {
  // A disable without its enable (offline mode skipped the enable) must not
  // leave the counter below zero, or the next enable would not count.
  if (useCount_ > 0) --useCount_;
  if (useCount_ > 0 || !isShown_) return;
  isShown_ = false;
  Fade(0, true);
}

void LoadingIndicatorController::Fade(float alpha, bool hideAtEnd) {
  fade_.Kill();
  auto* sprite = indicator.Get();
  if (!sprite) return;
  ::Engine::Handle<::Engine::Sprite> target(sprite);
  fade_ = ::Engine::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                               [target](float a) {
                                 if (target) target->SetAlpha(a);
                               },
                               alpha, FadeSeconds)
              .SetTarget(sprite)
              .SetUpdate(true);
  if (hideAtEnd)
    fade_.OnComplete([target] {
      if (target) target->GetGameObject()->SetActive(false);
    });
}

}  // namespace Quenthal
