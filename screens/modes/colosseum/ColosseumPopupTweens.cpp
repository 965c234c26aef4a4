/*
 * Drives the colosseum screen's entrance and exit, each as one timeline held in run_.
 * PrepareScreen puts the parts in the hidden pose the entrance starts from, so it has to run
 * first. TweenPopup raises isTweening and builds the in or out timeline, which clears the flag
 * when it completes. The screen controller is called at two points: FinishSetup at 0.9 s into the
 * entrance and HidePopup at the end of the exit. Timeline callbacks reach this object through a
 * handle and leave it alone once it is gone.
 */
#include "screens/modes/colosseum/ColosseumPopupTweens.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/ParticleStartStop.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/hub/MenuManager.h"
#include "screens/modes/colosseum/ColosseumPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using SpriteRef = ::Engine::Handle<::Engine::Sprite>;

// The helpers here skip a null part, so callers can loop over whatever the template set without
// checking each one.
void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}
template <class C>
void SetActive(const ::Engine::Handle<C>& c, bool active) {
  if (c) c->GetGameObject()->SetActive(active);
}
void SetAlpha(::Engine::Sprite* sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}
// The alpha tween is given a plain sprite handle, so a sliced sprite is passed through its Sprite
// base.
SpriteRef Ref(const ::Engine::Handle<::Engine::SlicedSprite>& sliced) { return SpriteRef(sliced.Get()); }

::Engine::Tween Lasting(float seconds) { return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, seconds); }

}  // namespace

// A timeline left running would keep moving the parts; killing it also means its completion
// callback is not run.
void ColosseumPopupTweens::OnDestroy() { run_.Kill(); }

void ColosseumPopupTweens::PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* particles, float speed) {
  StartParticle(particles, speed);
}

void ColosseumPopupTweens::StopParticleWithQuickFade(::Engine::ParticleSystem* particles, float endSpeed) {
  ::Quenthal::StopParticleWithQuickFade(particles, endSpeed);
}

void ColosseumPopupTweens::PrepareScreen() {
  for (auto* part : {buttonClose.Get(), container.Get(), buttonFight.Get(), containerScreenMask.Get()})
    SetActive(part, false);
  if (auto* mask = containerScreenMask.Get()) ::Engine::SetLocalX(mask, MaskOffX);
  if (auto* main = container.Get()) {
    ::Engine::SetLocalY(main, sPosContainer);
    main->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  }
  for (auto* sprite : {spriteButtonFightBackground.Get(), spriteButtonFightOutline.Get(), spriteButtonFightMask.Get(),
                       spriteButtonFightMaskOutline.Get()}) {
    // Both alpha 0 and inactive: when FinishSetupAt switches the layer on, it is still invisible
    // and can fade up without a flash.
    SetAlpha(sprite, 0);
    if (sprite) sprite->GetGameObject()->SetActive(false);
  }
  // The three captions share the first one's colour, or white when it is missing, and differ from
  // it only by the zero alpha set below.
  const ::Engine::Color captionColour = labelFight ? labelFight->Color() : ::Engine::Color::white();
  for (auto* label : {labelFight.Get(), labelFight2.Get(), labelFight3.Get()})
    if (label) {
      ::Engine::Color c = captionColour;
      c.a = 0;
      label->SetColor(c);
      label->GetGameObject()->SetActive(false);
    }
  if (auto* diamond = spriteButtonFightDiamond.Get()) {
    diamond->SetColor({1, 1, 1, 0});
    diamond->GetGameObject()->SetActive(false);
  }
  if (auto* outline = spriteButtonFightOutline.Get()) outline->SetDimensions({586, 172});
  // The button starts larger than its final size, so the reveal shrinks it from 1.3 to 1 as if it
  // lands.
  if (auto* fight = buttonFight.Get()) fight->SetLocalScale({ButtonRevealScale, ButtonRevealScale, ButtonRevealScale});
  if (auto* remaining = labelRemainingFights.Get()) {
    remaining->SetAlpha(0);
    remaining->GetGameObject()->SetActive(false);
  }
  // A camera the template set is kept; otherwise the main camera is tried, then the one that draws
  // this object's layer.
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
}

void ColosseumPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // Cleared only when a timeline completes. A close during the entrance kills that timeline before
  // it can clear the flag, so the exit's own completion does it.
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::Hidden);
    InSequence(std::move(callback));
    return;
  }
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
  OutSequence(std::move(callback));
}

void ColosseumPopupTweens::InSequence(Callback callback) {
  // Ends a timeline still running, so that two never drive the same parts.
  run_.Kill();
  SetActive(containerScreenMask.Get(), true);
  for (auto* part : {buttonClose.Get(), container.Get(), buttonFight.Get()}) SetActive(part, true);
  const float in = UIConstants::tweenTimeIn;
  const Ease ease = UIConstants::tweenEaseIn;
  const ::Engine::Handle<ColosseumPopupTweens> self(this);
  run_ = Tweens::NewSequence();
  run_.InsertCallback(0, [self] {
    if (auto* t = self.Get()) {
      PlayParticleWithSetSimulationSpeed(t->psMaskParticles1.Get(), 8);
      PlayParticleWithSetSimulationSpeed(t->psMaskParticles2.Get(), 6);
    }
  });
  // The mask takes 0.5 s to reach its place, and the close button and container start moving only
  // then.
  if (auto* mask = containerScreenMask.Get()) run_.Insert(0, Tweens::LocalMoveX(mask, MaskInX, 0.5f).SetEase(Ease::OutQuart));
  run_.InsertCallback(0.5f, [self] {
    if (auto* t = self.Get()) {
      StopParticleWithQuickFade(t->psMaskParticles1.Get(), 8);
      StopParticleWithQuickFade(t->psMaskParticles2.Get(), 8);
    }
  });
  // Position and scale run together from 0.5 s; with the default values the container goes from y
  // 600 to 69 while it grows from 0.7 to 1.
  const std::pair<::Engine::Transform*, float> arrivals[] = {{buttonClose.Get(), ePosButtonClose},
                                                             {container.Get(), ePosContainer}};
  for (const auto& [part, y] : arrivals)
    if (part)
      run_.Insert(0.5f, Tweens::LocalMoveY(part, y, in).SetEase(ease)).Insert(0.5f, Tweens::Scale(part, 1.0f, in).SetEase(ease));
  run_.InsertCallback(FinishSetupAt, [self] {
    auto* t = self.Get();
    if (!t) return;
    // The content is filled before the button's layers are switched on, in the same callback and
    // at the moment their fades begin.
    if (auto* screen = t->popupController.Get()) screen->FinishSetup();
    if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::SpecialOffer);
    for (auto* sprite : {t->spriteButtonFightBackground.Get(), t->spriteButtonFightOutline.Get(),
                         t->spriteButtonFightMask.Get(), t->spriteButtonFightMaskOutline.Get()})
      if (sprite) sprite->GetGameObject()->SetActive(true);
    for (auto* label : {t->labelFight.Get(), t->labelFight2.Get(), t->labelFight3.Get()})
      if (label) label->GetGameObject()->SetActive(true);
    SetActive(t->spriteButtonFightDiamond, true);
  });
  if (auto* fight = buttonFight.Get()) run_.Insert(FinishSetupAt, Tweens::Scale(fight, 1.0f, 0.3f).SetEase(ease));
  // Peak alphas of the reveal. The outline, mask and mask outline stop short of 1 because they are
  // passing effects that fade back to 0 further down; the background and the diamond stay.
  const std::pair<SpriteRef, float> fades[] = {{Ref(spriteButtonFightBackground), 1.0f},
                                               {Ref(spriteButtonFightOutline), 0.5f},
                                               {Ref(spriteButtonFightMask), 0.9f},
                                               {Ref(spriteButtonFightMaskOutline), 0.1f},
                                               {spriteButtonFightDiamond, 1.0f}};
  for (const auto& [sprite, alpha] : fades)
    if (sprite) run_.Insert(FinishSetupAt, SpriteAlphaTween(sprite, alpha, 0.25f).SetEase(Ease::InOutSine));
  for (const auto& label : {labelFight, labelFight2, labelFight3})
    if (label) run_.Insert(FinishSetupAt, LabelAlphaTween(label, 1, 0.25f).SetEase(Ease::InOutSine));
  // 0.9 + 0.3 = 1.2 s, the moment the button's scale reaches 1, so the shake and sparks fall on
  // its landing.
  constexpr float shake = 1.2f;
  run_.InsertCallback(shake, [self] {
    auto* t = self.Get();
    if (!t) return;
    t->ShakeCamera(4);
    if (auto* ps = t->psExplodeSparksAbove.Get()) ps->Play();
    if (auto* ps = t->psWanderingSparksOutsideAbove.Get()) ps->Play();
  });
  if (spriteButtonFightMask)
    run_.Insert(shake, SpriteAlphaTween(Ref(spriteButtonFightMask), 0, 0.2f).SetEase(Ease::InOutSine));
  // The outline grows for 0.35 s but is transparent after 0.3 s, so the end of its growth is never
  // seen.
  if (spriteButtonFightMaskOutline)
    run_.Insert(shake, SlicedSpriteSizeTween(spriteButtonFightMaskOutline, {734, 322}, 0.35f).SetEase(Ease::OutQuart))
        .Insert(shake, SpriteAlphaTween(Ref(spriteButtonFightMaskOutline), 0, 0.3f).SetEase(Ease::InOutSine));
  constexpr float ring = 1.55f;
  // From the 586 by 172 set in PrepareScreen to 634 by 222, spreading about 25 outwards on each
  // side.
  if (spriteButtonFightOutline)
    run_.Insert(ring, SlicedSpriteSizeTween(spriteButtonFightOutline, {634, 222}, 0.35f).SetEase(Ease::OutQuart))
        .Insert(ring, SpriteAlphaTween(Ref(spriteButtonFightOutline), 0, 0.3f).SetEase(Ease::InOutSine));
  // The ring ends at 1.55 + 0.35 = 1.9 s, so the reveal layers are switched off here without
  // cutting a tween short. The remaining-fights caption then fades in until 2.15 s, which is
  // InEnd.
  constexpr float caption = 1.9f;
  run_.InsertCallback(caption, [self] {
    auto* t = self.Get();
    if (!t) return;
    for (auto* sprite :
         {t->spriteButtonFightOutline.Get(), t->spriteButtonFightMask.Get(), t->spriteButtonFightMaskOutline.Get()})
      if (sprite) sprite->GetGameObject()->SetActive(false);
    SetActive(t->labelRemainingFights, true);
  });
  if (labelRemainingFights)
    run_.Insert(caption, LabelAlphaTween(labelRemainingFights, 1, 0.25f).SetEase(Ease::InOutSine));
  // An empty tween that holds the timeline open for 2.15 s, so the end does not come early when
  // the template lacks the caption or other late parts.
  run_.Insert(0, Lasting(InEnd));
  // The id is what OutSequence kills by. On completion the flag, mask, locks and input are settled
  // before the callback, so the callback finds the screen ready for use.
  run_.SetId(InButtonFightId).SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    auto* t = self.Get();
    if (!t) return;
    t->isTweening = false;
    SetActive(t->containerScreenMask.Get(), false);
    t->ReleaseEntranceLocksAndInput();
    callback.InvokeIfSet();
  });
}

void ColosseumPopupTweens::OutSequence(Callback callback) {
  SetActive(containerScreenMask.Get(), true);
  // A close during the entrance: its end (the back key, the input) never runs.
  Tweens::Kill(InButtonFightId);
  run_.Kill();
  const float out = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  run_ = Tweens::NewSequence();
  // The three parts leave together from wherever they are, which lets the exit begin halfway
  // through an entrance.
  const std::pair<::Engine::Transform*, float> parts[] = {
      {buttonClose.Get(), sPosButtonClose}, {container.Get(), sPosContainer}, {buttonFight.Get(), sPosButtonFight}};
  for (const auto& [part, y] : parts)
    if (part)
      run_.Insert(0, Tweens::LocalMoveY(part, y, out).SetEase(ease))
          .Insert(0, Tweens::Scale(part, HiddenScale, out).SetEase(ease));
  if (labelRemainingFights) run_.Insert(0, LabelAlphaTween(labelRemainingFights, 0, 0.1f).SetEase(Ease::InOutSine));
  const ::Engine::Handle<ColosseumPopupTweens> self(this);
  run_.InsertCallback(0.1f, [self] {
    if (auto* t = self.Get()) {
      PlayParticleWithSetSimulationSpeed(t->psMaskParticles1.Get(), 8);
      PlayParticleWithSetSimulationSpeed(t->psMaskParticles2.Get(), 6);
    }
  });
  // The mask stays until the parts have finished leaving, then sweeps off to the x that
  // PrepareScreen gave it.
  if (auto* mask = containerScreenMask.Get())
    run_.Insert(out, Tweens::LocalMoveX(mask, MaskOffX, 0.5f).SetEase(Ease::OutQuart));
  run_.InsertCallback(0.5f, [self] {
    if (auto* t = self.Get()) {
      StopParticleWithQuickFade(t->psMaskParticles1.Get(), 12);
      StopParticleWithQuickFade(t->psMaskParticles2.Get(), 12);
    }
  });
  // Keeps the exit at least 0.8 s long even when parts are missing, so HidePopup is not reached at
  // once.
  run_.Insert(0, Lasting(OutEnd));
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    if (auto* t = self.Get()) {
      t->isTweening = false;
      SetActive(t->buttonFight.Get(), false);
      SetActive(t->containerScreenMask.Get(), false);
      if (auto* screen = t->popupController.Get()) screen->HidePopup();
    }
    // Outside the check on purpose of order: the screen is hidden first, and a completed exit
    // calls back even if this object is gone.
    callback.InvokeIfSet();
  });
}

void ColosseumPopupTweens::ShakeCamera(int level) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // The reveal's one shake: a turn of 4 for 0.2 s with a push of 15 for 0.3 s, both fading.
  const CameraShakeSpec spec{0.2f, 4, 15, 40, 0.3f, 15, 20, 35, true};
  (void)level;
  // The camera's position and z turn are read before the shake starts and handed over as the pose
  // to rest in.
  ShakeCameraThenRest(*cam, spec, {cam->GetTransform()->LocalPosition(), cam->GetTransform()->LocalEulerZ()})
      .SetUpdate(true);
}

}  // namespace Quenthal
