/*
 * Plays the forge's show as one sequence of timed callbacks, each of which starts its own tween or
 * effect and leaves it to run on. PlayForgeAnimation lays out the timeline, and the caller's
 * completion runs as its last callback. The strike objects are made once and handed out through a
 * queue that is refilled when it runs dry. The strikes share one saved camera pose, so every shake
 * returns to the same place. Callbacks reach the component through a handle and do nothing once it
 * is gone.
 */
#include "screens/crafting/UIMythicItemForgeTweens.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/MythicForgePopupTweens.h"
#include "screens/crafting/UIMythicForgeItemRequirement.h"
#include "screens/crafting/UIMythicForgePriceController.h"
#include "screens/crafting/UIMythicItemsController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

constexpr float kCaptionInTime = 0.3f;

}  // namespace

CameraShakeSpec UIMythicItemForgeTweens::ShakeFor(int shakeLevel) {
  switch (shakeLevel) {
    case 2: return {0.2f, 4, 15, 40, 0.3f, 15, 20, 35, true};
    case 3: return {0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true};
    case 4: return {0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true};
    // Levels outside 2 to 4 get this lightest shake rather than none; the last flag is false here
    // alone.
    default: return {0.4f, 3, 10, 30, 0.5f, 10, 10, 25, false};
  }
}

void UIMythicItemForgeTweens::Start() {
  // Made ahead so that the first strike finds them ready; PlayHammerStrike calls MakeStrikes again
  // in case Start has not run yet.
  MakeStrikes();
  // A camera set by the template wins, then the main camera, then the one for this object's layer.
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
}

void UIMythicItemForgeTweens::MakeStrikes() {
  // A filled list makes repeated calls harmless. Without a template name no strikes exist, and
  // PlayHammerStrike then returns before it shakes the camera.
  if (!listHammerStrikes.empty() || containerParticlesHammerStrikeTemplate.empty()) return;
  ::Engine::Transform* parent = parentHammerStrikes ? parentHammerStrikes.Get() : GetTransform();
  for (int i = 0; i < StrikeCount; ++i) {
    ::Engine::GameObject* strike = ::Engine::Templates::Instantiate(containerParticlesHammerStrikeTemplate, parent);
    // Strikes made before a failed copy stay in use. If the very first copy fails, the list is
    // still empty and the next call tries again.
    if (!strike) return;
    strike->SetActive(false);
    listHammerStrikes.emplace_back(strike);
  }
}

void UIMythicItemForgeTweens::TweenDimmerAlpha(float alpha, float delay) {
  ::Engine::SlicedSprite* dimmer = spriteDimmer.Get();
  if (!dimmer) return;
  dimmer->GetGameObject()->SetActive(true);
  const ::Engine::Handle<::Engine::Sprite> handle(dimmer);
  SpriteAlphaTween(handle, alpha, DimmerSeconds)
      .SetEase(Ease::InOutSine)
      .SetDelay(delay)
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([handle] {
        // The same method darkens and lifts: at 0.85 the dimmer stays active, at 0 it is switched
        // off. The handle covers a dimmer destroyed during the fade.
        if (handle && handle->Alpha() <= 0) handle->GetGameObject()->SetActive(false);
      });
}

void UIMythicItemForgeTweens::PlayHammerStrike() {
  MakeStrikes();
  // New places are drawn for all five at each refill. With three strikes to a forge, the first run
  // uses strikes 1 to 3, the second takes 4 and 5, refills, and takes 1.
  if (queueHammerStrikes.empty())
    for (const auto& strike : listHammerStrikes) {
      if (!strike) continue;
      const ::Engine::Vector2 at = ::Engine::PresentationRandom::Source().InsideUnitCircle();
      const float z = strike->GetTransform()->LocalPosition().z;
      // Scales a point of the unit disc to the radius: (0.5, -0.25) becomes (40, -20). The depth
      // stays as the template set it.
      strike->GetTransform()->SetLocalPosition({at.x * StrikeRadius, at.y * StrikeRadius, z});
      queueHammerStrikes.push_back(strike);
    }
  if (queueHammerStrikes.empty()) return;
  const ::Engine::Handle<::Engine::GameObject> strike = queueHammerStrikes.front();
  queueHammerStrikes.pop_front();
  ShakeCamera(3);
  // The camera has shaken by now, so a strike whose object was destroyed is still felt.
  if (!strike) return;
  strike->SetActive(true);
  if (auto* particles = strike->GetComponent<::Engine::ParticleSystem>()) particles->Play();
  // Strikes start 0.3 s apart but stay on for 0.8 s, so they overlap; that is why each needs an
  // object of its own.
  Tweens::DelayedCall(StrikeSeconds, [strike] {
    if (strike) strike->SetActive(false);
  }, true).SetTarget(this);
}

void UIMythicItemForgeTweens::ShakeCamera(int shakeLevel) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // The pose it rests at, taken before the first shake: the UI camera stands
  // back from the popups it draws, so zero would move it.
  if (!std::exchange(restTaken_, true)) {
    restPosition_ = cam->GetTransform()->LocalPosition();
    restRotation_ = cam->GetTransform()->LocalEulerZ();
  }
  // Strikes follow each other quickly, so a pose read now could be one that an earlier shake has
  // displaced; the saved one is used instead.
  ShakeCameraThenRest(*cam, ShakeFor(shakeLevel), {restPosition_, restRotation_}).SetUpdate(true);
}

void UIMythicItemForgeTweens::CaptionIn() {
  Label* caption = labelTextItemForged.Get();
  if (!caption) return;
  ::Engine::Transform* t = caption->GetTransform();
  // Alpha, place and scale are reset before the object is activated, so nothing of the previous
  // run's end pose shows.
  caption->SetAlpha(0);
  t->SetLocalPosition({0, -82, -5});
  t->SetLocalScale({0.8f, 0.8f, 1});
  caption->GetGameObject()->SetActive(true);
  // The caption's own 0.3 s, not the screens' shared 0.4 s, with their in-ease.
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(t, -42, kCaptionInTime).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(t, 1.0f, kCaptionInTime).SetEase(UIConstants::tweenEaseIn))
      .Join(LabelAlphaTween(caption, 1, 0.3f).SetEase(Ease::InOutSine))
      .SetUpdate(true)
      .SetTarget(this);
}

void UIMythicItemForgeTweens::CaptionOut() {
  Label* caption = labelTextItemForged.Get();
  if (!caption) return;
  ::Engine::Transform* t = caption->GetTransform();
  const ::Engine::Handle<Label> handle(caption);
  // The caption goes on upward from -42 to 0 while it shrinks and fades. Its pose is left there,
  // since CaptionIn sets it afresh.
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(t, 0, 0.2f).SetEase(UIConstants::tweenEaseOut))
      .Join(Tweens::Scale(t, 0.8f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut))
      .Join(LabelAlphaTween(caption, 0, 0.2f))
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([handle] {
        if (handle) handle->GetGameObject()->SetActive(false);
      });
}

void UIMythicItemForgeTweens::PlayForgeAnimation(std::function<void()> onComplete) {
  // A run still under way is stopped first, so that its remaining callbacks do not mix with the
  // new ones.
  run_.Kill();
  const ::Engine::Handle<UIMythicItemForgeTweens> self(this);
  // Wraps a captureless lambda with the handle, so each callback looks the component up again when
  // its moment comes.
  const auto step = [self](void (*f)(UIMythicItemForgeTweens&)) {
    return [self, f] {
      if (auto* tweens = self.Get()) f(*tweens);
    };
  };
  run_ = Tweens::NewSequence();
  run_.InsertCallback(0, step([](UIMythicItemForgeTweens& t) { t.TweenDimmerAlpha(DimmerAlpha, 0); }))
      .InsertCallback(ViewsHideAt, step([](UIMythicItemForgeTweens& t) {
                        if (auto* price = t.mythicForgePriceController.Get()) price->Hide();
                        if (auto* requirement = t.mythicForgeItemRequirement.Get()) requirement->Hide();
                      }));
  for (float at : StrikesAt)
    run_.InsertCallback(at, step([](UIMythicItemForgeTweens& t) { t.PlayHammerStrike(); }));
  // Comes 0.3 s after the last strike. The state already holds the forged item by then, so the
  // rebuilt list no longer offers it.
  run_.InsertCallback(AnvilEmptyAt, step([](UIMythicItemForgeTweens& t) {
        UIMythicItemsController* list = t.mythicItemsController.Get();
        if (!list) return;
        if (ItemIcon* anvil = list->itemAnvil.Get()) anvil->TweenHide();
        if (MythicForgePopupController* screen = list->mythicForgePopupController.Get())
          if (MythicForgePopupTweens* tweens = screen->tweensController.Get()) tweens->ToggleAnvilItemShadow(false);
        list->RefreshItems();
      }))
      .InsertCallback(CaptionInAt, step([](UIMythicItemForgeTweens& t) { t.CaptionIn(); }))
      .InsertCallback(CaptionOutAt, step([](UIMythicItemForgeTweens& t) { t.CaptionOut(); }))
      .InsertCallback(DimmerUpAt, step([](UIMythicItemForgeTweens& t) { t.TweenDimmerAlpha(0, 0); }))
      .InsertCallback(EndAt, [onComplete = std::move(onComplete)] {
        // An empty function is allowed. The dimmer's lift starts at 2.7 s and takes 0.4 s, so it
        // is still fading when this runs at 2.9 s.
        if (onComplete) onComplete();
      })
      .SetUpdate(true)
      .SetTarget(this);
}

}  // namespace Quenthal
