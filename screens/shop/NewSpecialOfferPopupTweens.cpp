/*
 * Animates the popup's entrance and its two exits: a plain slide, and a burst that sends an icon
 * flying to the hub's special-offer button. Awake puts the parts in their starting pose, then
 * TweenScreen stops the current run and builds a new sequence, kept in running. The entrance ends
 * by giving back its locks, while both exits end in EndRun, which hands control to the
 * controller's HidePopup. The camera shake runs outside that sequence, so it is stopped and undone
 * separately. Callbacks hold handles and look the parts up again, because the popup can go in
 * mid-run.
 */
#include "screens/shop/NewSpecialOfferPopupTweens.h"

#include <algorithm>

#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/hub/MainMenuController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// Works on any type with GetColor and SetColor, here both plain and sliced sprites. The handle
// lets the tween outlive its sprite: reads then give 0 and writes do nothing.
template <class SpriteT>
::Engine::Tween Alpha(SpriteT* sprite, float end, float seconds) {
  ::Engine::Handle<SpriteT> h(sprite);
  return Tweens::To([h] { return h ? h->GetColor().a : 0.f; },
                    [h](float a) {
                      // Takes the sprite's present colour each step and replaces only its alpha,
                      // so a tint set meanwhile survives.
                      if (h) h->SetColor(h->GetColor().WithAlpha(a));
                    },
                    end, seconds)
      .SetEase(Ease::InOutSine);
}

::Engine::Tween Size(::Engine::SlicedSprite* sprite, ::Engine::Vector2 end, float seconds) {
  ::Engine::Handle<::Engine::SlicedSprite> h(sprite);
  return Tweens::To([h] { return h ? h->Dimensions() : ::Engine::Vector2{}; },
                    [h](::Engine::Vector2 size) {
                      if (h) h->SetDimensions(size);
                    },
                    end, seconds)
      .SetEase(Ease::InOutSine);
}

// Switches the whole game object, not just the component. Null is accepted, so callers can pass a
// handle's Get() directly.
void Show(::Engine::Component* part, bool shown) {
  if (part) part->GetGameObject()->SetActive(shown);
}

void Burst(::Engine::ParticleSystem* ps) {
  if (ps) ps->Play();
}

}  // namespace

void NewSpecialOfferPopupTweens::Awake() {
  FindCamera();
  PrepareScreen();
}

void NewSpecialOfferPopupTweens::FindCamera() {
  // The main camera comes first; a camera among the parents is the fallback. Both can be missing,
  // in which case ShakeCamera searches again.
  if (::Engine::Camera* main = ::Engine::Camera::Main()) camera = main;
  else camera = GetComponentInParent<::Engine::Camera>();
}

void NewSpecialOfferPopupTweens::OnDestroy() {
  running.Kill();
  // Both shakes stop before the camera is put back, or a later step could move it off its rest
  // pose again.
  shakeRotation_.Kill();
  shakePosition_.Kill();
  // A popup gone mid-shake leaves the camera where it stood.
  if (shaking_)
    if (::Engine::Camera* cam = camera.Get()) {
      cam->GetTransform()->SetLocalPosition(cameraRestPosition_);
      cam->GetTransform()->SetLocalEulerZ(cameraRestRotation_);
    }
}

void NewSpecialOfferPopupTweens::PrepareScreen() {
  if (::Engine::Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(false);
    close->SetLocalPosition({43, sPosButtonClose, -3.5f});
    close->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
  if (::Engine::Transform* container = containerSpecialOffer.Get()) {
    container->SetLocalPosition({0, sPosContainerSpecialOffer, 0});
    container->SetLocalScale({0.9f, 0.9f, 0.9f});
  }
  if (::Engine::SlicedSprite* outline = spriteSpecialOfferOutline.Get()) {
    // The outline belongs to the particle exit alone. It starts transparent so that it can be
    // switched on there without a flash.
    outline->SetAlpha(0);
    Show(outline, false);
  }
  if (::Engine::Sprite* icon = spriteSpecialOfferIcon.Get()) {
    // Scale zero lets the particle exit switch the icon on at its start, though it only grows into
    // view at 0.4 seconds.
    icon->GetTransform()->SetLocalScale({0, 0, 0});
    Show(icon, false);
  }
}

void NewSpecialOfferPopupTweens::TweenScreen(EnumTweenDirection direction) {
  // One run at a time, since an entrance and an exit would otherwise pull the same parts both
  // ways.
  running.Kill();
  NewSpecialOfferPopupController* controller = popupController.Get();
  if (direction == EnumTweenDirection::In) {
    // Nothing to show: the entrance's locks go back and the popup closes.
    if (controller && !controller->HasCard()) {
      // The locks normally go back when the entrance sequence completes. No sequence is built
      // here, so they are released by hand.
      ReleaseEntranceLocks();
      controller->HidePopup();
      return;
    }
    TweenIn();
  } else {
    // The flag is read only now, at the start of the exit. Without a controller the plain exit
    // runs.
    TweenOut(controller && controller->hideWithParticles);
  }
}

void NewSpecialOfferPopupTweens::TweenIn() {
  ::Engine::Transform* container = containerSpecialOffer.Get();
  ::Engine::Transform* close = buttonClose.Get();
  ::Engine::Sequence seq = Tweens::NewSequence();
  // Everything in the entrance is inserted at time 0, so card, background and button move together
  // for tweenTimeIn.
  if (container) {
    container->GetGameObject()->SetActive(true);
    seq.Insert(0, Tweens::LocalMoveY(container, ePosContainerSpecialOffer, UIConstants::tweenTimeIn)
                      .SetEase(UIConstants::tweenEaseIn));
    seq.Insert(0, Tweens::Scale(container, 1.2f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  }
  if (::Engine::Sprite* background = spriteBackground.Get())
    seq.Insert(0, Alpha(background, 0.85f, UIConstants::tweenTimeIn));
  // The close button rides down onto the card's corner, so a pointer can close the popup too.
  if (close) {
    // PrepareScreen switched the button off; it has to be active again before it can be seen
    // moving.
    close->GetGameObject()->SetActive(true);
    seq.Insert(0, Tweens::LocalMoveY(close, ePosButtonClose, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    seq.Insert(0, Tweens::Scale(close, 1.f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  }
  ::Engine::Handle<NewSpecialOfferPopupTweens> self(this);
  seq.OnComplete([self] {
    NewSpecialOfferPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    // The levels the request handed over go back; no one else's.
    tweens->ReleaseEntranceLocks();
  });
  isTweening = true;
  seq.SetUpdate(true).SetTarget(GetGameObject());
  running = seq;
}

// Does what both exits share, then picks the sequence.
void NewSpecialOfferPopupTweens::TweenOut(bool withParticles) {
  if (::Engine::SlicedSprite* outline = spriteSpecialOfferOutline.Get()) {
    // Saved before the shrink below, because OutWithParticles grows the outline from this size.
    // The narrow 1238 by 329 outline drops to 738 by 0 and later swells to 2238 by 1329.
    outlineInitialSize = outline->Dimensions();
    // The flat outline of a narrow card would go below nothing.
    outline->SetDimensions({std::max(0.f, outlineInitialSize.x - 500), std::max(0.f, outlineInitialSize.y - 500)});
  }
  if (::Engine::Transform* end = containerParticlesEnd.Get())
    if (const MainMenuController* hub = MainMenuController::Instance()) {
      const ::Engine::Vector3 at = end->Position();
      // Only x and y are taken from the hub's button; the depth stays as placed. Without a hub the
      // container stays where it is.
      end->SetPosition({hub->posButtonSpecialOffer.x, hub->posButtonSpecialOffer.y, at.z});
    }
  // Stopped before the exit sequence starts, so the frame's particles run out while the card
  // leaves.
  if (NewSpecialOfferPopupController* controller = popupController.Get()) controller->StopOfferParticles();
  ::Engine::Sequence seq = withParticles ? OutWithParticles() : OutPlain();
  isTweening = true;
  seq.SetUpdate(true).SetTarget(GetGameObject());
  running = seq;
}

::Engine::Sequence NewSpecialOfferPopupTweens::OutPlain() {
  ::Engine::Sequence seq = Tweens::NewSequence();
  if (::Engine::Transform* container = containerSpecialOffer.Get()) {
    seq.Insert(0, Tweens::LocalMoveY(container, sPosContainerSpecialOffer, UIConstants::tweenTimeOut)
                      .SetEase(UIConstants::tweenEaseOut));
    seq.Insert(0, Tweens::Scale(container, 0.7f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
  }
  if (::Engine::Transform* close = buttonClose.Get()) {
    seq.Insert(0, Tweens::LocalMoveY(close, sPosButtonClose, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
    seq.Insert(0, Tweens::Scale(close, 0.7f, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
  }
  // The fade takes tweenTimeIn while the moves take tweenTimeOut. The sequence completes with the
  // longer of the two, so EndRun waits for both.
  if (::Engine::Sprite* background = spriteBackground.Get())
    seq.Insert(0, Alpha(background, 0, UIConstants::tweenTimeIn));
  ::Engine::Handle<NewSpecialOfferPopupTweens> self(this);
  seq.OnComplete([self] {
    if (NewSpecialOfferPopupTweens* tweens = self.Get()) tweens->EndRun();
  });
  return seq;
}

::Engine::Sequence NewSpecialOfferPopupTweens::OutWithParticles() {
  ::Engine::Transform* container = containerSpecialOffer.Get();
  ::Engine::Transform* close = buttonClose.Get();
  ::Engine::SlicedSprite* outline = spriteSpecialOfferOutline.Get();
  ::Engine::Sprite* background = spriteBackground.Get();
  ::Engine::Sprite* iconSprite = spriteSpecialOfferIcon.Get();
  ::Engine::Transform* icon = iconSprite ? iconSprite->GetTransform() : nullptr;
  // Outline and icon can be switched on at once, as the first is still transparent and the second
  // has scale zero.
  Show(outline, true);
  Show(iconSprite, true);

  ::Engine::Handle<NewSpecialOfferPopupTweens> self(this);
  ::Engine::Sequence seq = Tweens::NewSequence();
  if (container) seq.Insert(0, Tweens::Scale(container, 0.2f, 0.4f).SetEase(Ease::OutExpo));
  if (close) seq.Insert(0, Tweens::Scale(close, 0.2f, 0.4f).SetEase(Ease::OutExpo));
  if (outline) {
    // The outline flashes up to 0.7 by 0.15 seconds and is gone by 0.45, while its growth takes
    // 0.4.
    seq.Insert(0, Alpha(outline, 0.7f, 0.15f));
    seq.Insert(0, Size(outline, {outlineInitialSize.x + 1000, outlineInitialSize.y + 1000}, 0.4f));
    seq.Insert(0.15f, Alpha(outline, 0, 0.3f));
  }
  if (background) seq.Insert(0, Alpha(background, 0.9f, 0.34f));
  // The card vanishes halfway through its 0.4 second shrink, at the moment of the explosion and
  // the camera shake, so the burst covers the cut.
  seq.InsertCallback(0.2f, [self] {
    NewSpecialOfferPopupTweens* tweens = self.Get();
    if (!tweens) return;
    Burst(tweens->psExplodeLight.Get());
    Burst(tweens->psExplodeSparks.Get());
    tweens->ShakeCamera();
    Show(tweens->containerSpecialOffer.Get(), false);
    Show(tweens->buttonClose.Get(), false);
  });
  if (background) seq.Insert(0.2f, Alpha(background, 0.5f, 0.2f));
  // The icon pops out from 0.4 to 0.6 seconds and is at full size just as the flight begins.
  if (icon) seq.Insert(0.4f, Tweens::Scale(icon, 1.f, 0.2f).SetEase(Ease::OutBack));

  // The flight: to the hub's special-offer button, where the end bursts wait.
  const float flightAt = 0.6f;
  seq.InsertCallback(flightAt, [self] {
    if (NewSpecialOfferPopupTweens* tweens = self.Get()) Burst(tweens->psTrailingSparks.Get());
  });
  if (icon) {
    ::Engine::Vector3 target = icon->Position();
    // Without a hub the target stays the icon's own position: the icon flies nowhere, but the
    // later steps keep their times.
    if (const MainMenuController* hub = MainMenuController::Instance())
      target = {hub->posButtonSpecialOffer.x, hub->posButtonSpecialOffer.y, target.z};
    seq.Insert(flightAt, Tweens::Move(icon, target, 0.45f).SetEase(Ease::InOutSine));
    // Ends 0.05 seconds before the icon lands, so it arrives at half size.
    seq.Insert(flightAt, Tweens::Scale(icon, 0.5f, 0.4f).SetEase(Ease::InOutSine));
  }
  if (background) seq.Insert(flightAt, Alpha(background, 0, 0.2f));
  // The flight lands at 0.6 + 0.45 = 1.05 seconds. This must match the length of the move above,
  // or the end bursts would fire away from the icon's arrival.
  const float landedAt = flightAt + 0.45f;
  seq.InsertCallback(landedAt, [self] {
    NewSpecialOfferPopupTweens* tweens = self.Get();
    if (!tweens) return;
    if (::Engine::ParticleSystem* trail = tweens->psTrailingSparks.Get()) trail->Stop();
    Burst(tweens->psExplodeLightEnd.Get());
    Burst(tweens->psExplodeSparksEnd.Get());
  });
  if (icon) seq.Insert(landedAt, Tweens::Scale(icon, 0.f, 0.25f).SetEase(Ease::InOutSine));
  // The icon takes 0.25 seconds to shrink away and the end bursts get 0.3 more, so this runs at
  // about 1.6 seconds. Outline and icon are hidden here because EndRun leaves them alone.
  seq.InsertCallback(landedAt + 0.25f + 0.3f, [self] {
    NewSpecialOfferPopupTweens* tweens = self.Get();
    if (!tweens) return;
    Show(tweens->spriteSpecialOfferOutline.Get(), false);
    Show(tweens->spriteSpecialOfferIcon.Get(), false);
    tweens->EndRun();
  });
  return seq;
}

// The common end of both exits. The particle exit has already hidden the card and the button; the
// plain one relies on this to do it.
void NewSpecialOfferPopupTweens::EndRun() {
  isTweening = false;
  Show(containerSpecialOffer.Get(), false);
  Show(buttonClose.Get(), false);
  if (NewSpecialOfferPopupController* controller = popupController.Get()) controller->HidePopup();
}

void NewSpecialOfferPopupTweens::ShakeCamera() {
  // A screen made before it was placed under the UI camera looks again.
  if (!camera) FindCamera();
  ::Engine::Camera* cam = camera.Get();
  // The shake is decoration: with no camera the exit simply goes on without it.
  if (!cam) return;
  ::Engine::Transform* t = cam->GetTransform();
  // The rest pose is recorded only when no shake is running. Measured in mid-shake, it would be a
  // displaced pose, and the camera would settle there for good.
  if (!shaking_) {
    cameraRestPosition_ = t->LocalPosition();
    cameraRestRotation_ = t->LocalEulerZ();
  }
  shaking_ = true;
  shakeRotation_.Kill();
  shakePosition_.Kill();
  ::Engine::Handle<NewSpecialOfferPopupTweens> self(this);
  // Both shakes start together; the longer one's end puts the camera back at rest.
  shakeRotation_ = Tweens::ShakeRotation(t, 0.4f, ::Engine::Vector3{0, 0, 6}, 20, 45, true).SetUpdate(true);
  // At 0.5 seconds it outlasts the 0.4 second rotation, so its completion can restore both
  // position and angle.
  shakePosition_ = Tweens::ShakePosition(t, 0.5f, ::Engine::Vector3{20, 20, 0}, 25, 40, false, true)
                       .SetUpdate(true)
                       .OnComplete([self] {
                         NewSpecialOfferPopupTweens* tweens = self.Get();
                         if (!tweens) return;
                         // Cleared so that the next shake measures a fresh rest pose and OnDestroy
                         // no longer moves the camera.
                         tweens->shaking_ = false;
                         if (::Engine::Camera* c = tweens->camera.Get()) {
                           c->GetTransform()->SetLocalPosition(tweens->cameraRestPosition_);
                           c->GetTransform()->SetLocalEulerZ(tweens->cameraRestRotation_);
                         }
                       });
}

}  // namespace Quenthal
