/*
 * Two fade-outs built on alpha tweens. The first component chains scaling, fading and finishing
 * through completion callbacks, all under the component itself as id, so one kill stops whichever
 * step is running. The second runs a single fade with its transform as id.
 */
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/behaviours/OperationFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

::Engine::Tween FadeOut(::Engine::Sprite* sprite, float time) {
  return SpriteAlphaTween(sprite, 0, time)
      .SetTarget(sprite)
      .SetEase(::Engine::Ease::InOutSine);
}

}  // namespace

// --- pop and fade -------------------------------------------------------------

void Operation_Object_ScaleUpAndRemoveWithAlpha::Awake() { StartScale = GetTransform()->LocalScale(); }

void Operation_Object_ScaleUpAndRemoveWithAlpha::StopTweens() { ::Engine::Tweens::Kill(this); }

void Operation_Object_ScaleUpAndRemoveWithAlpha::OnEnable() {
  // Disabling does not stop a run, so one may still be active here; it would overwrite the alpha
  // and scale reset below.
  StopTweens();
  if (::Engine::Sprite* sprite = TargetSprite.Get()) sprite->SetAlpha(1);
  GetTransform()->SetLocalScale(StartScale);
  if (PlayAutomatically) ScaleUp();
}

void Operation_Object_ScaleUpAndRemoveWithAlpha::ScaleUp() {
  // The transform is the target, so the step ends silently with its object.
  ::Engine::Tweens::Scale(GetTransform(), UpScale, TimeScale)
      .SetEase(::Engine::Ease::Linear)
      .SetId(this)
      .OnComplete([this] { PlayAlpha(); });
}

void Operation_Object_ScaleUpAndRemoveWithAlpha::PlayAlpha() {
  ::Engine::Sprite* sprite = TargetSprite.Get();
  // With no sprite the fade is skipped but the end still runs, so removeOnFinished keeps its
  // effect.
  if (!sprite) {
    Finish();
    return;
  }
  FadeOut(sprite, TimeAlpha).SetId(this).OnComplete([this] { Finish(); });
}

void Operation_Object_ScaleUpAndRemoveWithAlpha::Finish() {
  StopTweens();
  if (removeOnFinished) ::Engine::Object::Destroy(GetGameObject());
}

// The completion callbacks capture this, so no step may outlive the component.
void Operation_Object_ScaleUpAndRemoveWithAlpha::OnDestroy() { StopTweens(); }

// --- fade on demand -------------------------------------------------------------

void Operation_Sprite_RemoveWithAlpha::Play(float time, std::function<void()> onFinished, bool remove) {
  callback = std::move(onFinished);
  removeOnFinished = remove;
  ::Engine::Sprite* sprite = TargetSprite.Get();
  if (!sprite) return;
  FadeOut(sprite, time).SetId(GetTransform()).OnComplete([this] { Finished(); });
}

void Operation_Sprite_RemoveWithAlpha::Finished() {
  if (callback) {
    // Cleared before it runs: it may start another fade.
    auto once = std::move(callback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // otherwise the test above could pass again later.
    callback = nullptr;
    once();
  }
  if (removeOnFinished) ::Engine::Object::Destroy(GetGameObject());
}

void Operation_Sprite_RemoveWithAlpha::OnDestroy() { ::Engine::Tweens::Kill(GetTransform()); }

}  // namespace Quenthal
