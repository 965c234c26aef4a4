/*
 * Animates the potion cauldron screen in and out. PrepareScreen puts the parts in their hidden
 * pose, then TweenScreen runs InPopup or OutPopup. The mask, close button and recipes share the
 * sequence main_, whose end decides when the screen counts as open or closed. The resources button
 * runs beside it on toggle_, so its timing never delays that end. After the entrance the opener's
 * locks go back; after the exit the controller's HidePopup runs.
 */
#include "screens/crafting/potions/PotionsCreationPopupTweens.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/potions/PotionsCreationPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// Used both for the hidden pose and as the exit's end scale, so an exit leaves these two parts at
// the scale where the next entrance begins.
constexpr float kCloseHiddenScale = 0.7f, kRecipesHiddenScale = 0.9f;

// Accepts null, so the Seq steps below can pass an unset handle's Get() straight in.
void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

void SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, 1});
}

}  // namespace

void PotionsCreationPopupTweens::Awake() { PrepareScreen(); }

void PotionsCreationPopupTweens::Update() {
  // The exchange clears the flag as it reads it, so one entrance opens the panel at most once, on
  // the first update after the entrance ends.
  if (!std::exchange(showResourcesPending_, false)) return;
  if (auto* panel = collectedResources.Get()) panel->ShowResources();
}

// Sets the pose that the entrance tweens start from. The close button and the recipes are switched
// off as well, while the resources button's parts stay active and are hidden by alpha alone.
void PotionsCreationPopupTweens::PrepareScreen() {
  Sweep().Hide(MaskHiddenX);
  if (auto* close = buttonClose.Get()) {
    SetActive(close, false);
    ::Engine::SetLocalY(close, sPosButtonClose);
    SetScale(close, kCloseHiddenScale);
  }
  if (auto* recipes = containerPotionsRecipes.Get()) {
    SetActive(recipes, false);
    ::Engine::SetLocalX(recipes, sPosPotionsRecipes);
    SetScale(recipes, kRecipesHiddenScale);
  }
  if (auto* background = spriteButtonCollectedResourcesBg.Get()) {
    SetScale(background->GetTransform(), 0.7f);
    background->SetAlpha(0);
  }
  if (auto* icon = spriteButtonCollectedResourcesIcon.Get()) {
    SetScale(icon->GetTransform(), 1.5f);
    icon->SetAlpha(0);
  }
  if (auto* label = labelButtonCollectedResources.Get()) label->SetAlpha(0);
}

void PotionsCreationPopupTweens::TweenScreen(EnumTweenDirection direction) {
  ::Engine::Handle<PotionsCreationPopupTweens> self(this);
  if (direction == EnumTweenDirection::In) {
    InPopup([self] {
      if (!self) return;
      // Opened from the frame's update, outside the tween pass that ends here.
      if (UICollectedResources::RememberedOpen()) self->showResourcesPending_ = true;
      // The levels its request held (the opener's): exactly those go back.
      self->ReleaseEntranceLocks();
    });
    return;
  }
  // The resources panel is told to close before the exit starts, so both go out together.
  if (auto* panel = collectedResources.Get()) panel->CloseWithScreen();
  OutPopup([self] {
    if (!self) return;
    if (auto* screen = self->potionsCreationPopupController.Get()) screen->HidePopup();
  });
}

void PotionsCreationPopupTweens::InPopup(Action onComplete) {
  // The running sequence is killed first, because an entrance and an exit move the same transforms
  // and would pull them in opposite directions.
  main_.Kill();
  isTweening = true;
  // The objects are switched on before the sequence is built, still in their hidden pose; their
  // own tweens begin only at MaskSeconds.
  SeqInButtonCloseStarted();
  SeqInContainerPotionsRecipesStarted();
  main_ = Tweens::NewSequence();
  InContainerScreenMask();
  InButtonClose();
  InContainerPotionsRecipes();
  ::Engine::Handle<PotionsCreationPopupTweens> self(this);
  main_.SetUpdate(true).SetTarget(this).OnComplete([self, onComplete = std::move(onComplete)] {
    if (self) {
      // Cleared before onComplete runs, so the callback already sees a screen at rest. The
      // callback runs even when this object is gone, which is why the ones passed by TweenScreen
      // test their own handle.
      self->isTweening = false;
      self->Sweep().SwitchOff();
    }
    if (onComplete) onComplete();
  });
  InButtonCollectedResources();
}

void PotionsCreationPopupTweens::OutPopup(Action onComplete) {
  main_.Kill();
  isTweening = true;
  main_ = Tweens::NewSequence();
  // The recipes and the close button leave from time 0, with no wait for the mask as in the
  // entrance.
  OutContainerPotionsRecipes();
  OutButtonClose();
  OutContainerScreenMask();
  ::Engine::Handle<PotionsCreationPopupTweens> self(this);
  main_.SetUpdate(true).SetTarget(this).OnComplete([self, onComplete = std::move(onComplete)] {
    if (self) {
      self->isTweening = false;
      self->Sweep().SwitchOff();
      // The parts are switched off before onComplete, so they are already inactive when HidePopup
      // runs.
      self->SeqOutContainerPotionsRecipesFinished();
      self->SeqOutButtonCloseFinished();
    }
    if (onComplete) onComplete();
  });
  OutButtonCollectedResources();
}

// Built anew from the handles on each call and keeps no state here, so hiding, entrance, exit and
// switching off all work on the same mask and particles.
ScreenMaskSweep PotionsCreationPopupTweens::Sweep() const {
  return {containerScreenMask, psMaskParticles1, psMaskParticles2, ScreenMaskSweep::RunOut::StopEmitting};
}

void PotionsCreationPopupTweens::InContainerScreenMask() { Sweep().AddEntrance(main_); }

void PotionsCreationPopupTweens::OutContainerScreenMask() { Sweep().AddExit(main_, MaskHiddenX); }

void PotionsCreationPopupTweens::InButtonClose() {
  ::Engine::Transform* close = buttonClose.Get();
  if (!close) return;
  main_.Insert(MaskSeconds, Tweens::LocalMoveY(close, ePosButtonClose, UIConstants::tweenTimeIn)
                                .SetEase(UIConstants::tweenEaseIn));
  main_.Insert(MaskSeconds, Tweens::Scale(close, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
}

void PotionsCreationPopupTweens::OutButtonClose() {
  ::Engine::Transform* close = buttonClose.Get();
  if (!close) return;
  main_.Insert(0, Tweens::LocalMoveY(close, sPosButtonClose, UIConstants::tweenTimeOut)
                      .SetEase(UIConstants::tweenEaseOut));
  main_.Insert(0, Tweens::Scale(close, kCloseHiddenScale, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
}

void PotionsCreationPopupTweens::InContainerPotionsRecipes() {
  ::Engine::Transform* recipes = containerPotionsRecipes.Get();
  if (!recipes) return;
  main_.Insert(MaskSeconds, Tweens::LocalMoveX(recipes, ePosPotionsRecipes, UIConstants::tweenTimeIn)
                                .SetEase(UIConstants::tweenEaseIn));
  main_.Insert(MaskSeconds, Tweens::Scale(recipes, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
}

void PotionsCreationPopupTweens::OutContainerPotionsRecipes() {
  ::Engine::Transform* recipes = containerPotionsRecipes.Get();
  if (!recipes) return;
  main_.Insert(0, Tweens::LocalMoveX(recipes, sPosPotionsRecipes, UIConstants::tweenTimeOut)
                      .SetEase(UIConstants::tweenEaseOut));
  main_.Insert(0, Tweens::Scale(recipes, kRecipesHiddenScale, UIConstants::tweenTimeOut)
                      .SetEase(UIConstants::tweenEaseOut));
}

// The parts overlap in a cascade: the background runs from 0 to 0.4 s, the icon from 0.2 to 0.5 s
// and the label from 0.35 to 0.6 s. Killing toggle_ first stops an exit that is still fading the
// same parts.
void PotionsCreationPopupTweens::InButtonCollectedResources() {
  toggle_.Kill();
  toggle_ = Tweens::NewSequence();
  if (auto* background = spriteButtonCollectedResourcesBg.Get()) {
    toggle_.Insert(0, SpriteAlphaTween(background, 1, 0.4f).SetEase(Ease::InOutSine));
    toggle_.Insert(0, Tweens::Scale(background->GetTransform(), 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  if (auto* icon = spriteButtonCollectedResourcesIcon.Get()) {
    toggle_.Insert(0.2f, SpriteAlphaTween(icon, 1, 0.3f).SetEase(Ease::InOutSine));
    toggle_.Insert(0.2f, Tweens::Scale(icon->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
  }
  if (labelButtonCollectedResources)
    toggle_.Insert(0.35f, LabelAlphaTween(labelButtonCollectedResources, 1, 0.25f).SetEase(Ease::InOutSine));
  toggle_.SetUpdate(true).SetTarget(this);
}

// Everything starts at once. Alpha reaches 0 after 0.2 s while the scale runs on to 0.3 s, so the
// last third of the shrink is not seen. Background and icon both end at 0.8, not at the 0.7 and
// 1.5 set by PrepareScreen.
void PotionsCreationPopupTweens::OutButtonCollectedResources() {
  toggle_.Kill();
  toggle_ = Tweens::NewSequence();
  if (labelButtonCollectedResources)
    toggle_.Insert(0, LabelAlphaTween(labelButtonCollectedResources, 0, 0.2f).SetEase(Ease::InOutSine));
  for (const auto* part : {&spriteButtonCollectedResourcesBg, &spriteButtonCollectedResourcesIcon})
    if (auto* sprite = part->Get()) {
      toggle_.Insert(0, SpriteAlphaTween(sprite, 0, 0.2f).SetEase(Ease::InOutSine));
      toggle_.Insert(0, Tweens::Scale(sprite->GetTransform(), 0.8f, 0.3f).SetEase(Ease::OutQuart));
    }
  toggle_.SetUpdate(true).SetTarget(this);
}

void PotionsCreationPopupTweens::SeqInButtonCloseStarted() { SetActive(buttonClose.Get(), true); }

void PotionsCreationPopupTweens::SeqInContainerPotionsRecipesStarted() {
  SetActive(containerPotionsRecipes.Get(), true);
}

void PotionsCreationPopupTweens::SeqOutButtonCloseFinished() { SetActive(buttonClose.Get(), false); }

// Called from the end of OutPopup, since switching the container off any earlier would cut its
// slide and shrink short on screen.
void PotionsCreationPopupTweens::SeqOutContainerPotionsRecipesFinished() {
  SetActive(containerPotionsRecipes.Get(), false);
}

}  // namespace Quenthal
