// The chest widget away from the hub: the stand-alone layout it takes at
// every scene change and on the fight result screen, the move under the
// result screen's holder, the entrance that assembles it piece by piece and
// the exit that takes it apart. Both run under the widget's tween id, so a
// new layout stops them.

#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestProgressMiniParts.h"
#include "screens/fight_entry/GameResultPopupTweens.h"

namespace Quenthal {
namespace {

using namespace ChestWidgetParts;
using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;
using Label = UIChestProgressMini::Label;

// Builds the stand-alone look from one start pose and two timelines laid over it.
// PrepareMainModeIndependent writes the hidden pose, and TweenInModeIndependent animates from
// those values, so the numbers in the two must be changed together. The exit first lets the refill
// panel finish and close, then TweenOutModeIndependentMain folds the parts away. isTweeningMain
// keeps entrance and exit from overlapping; here it is cleared by the two Finished methods, which
// the last callback of each sequence calls. Steps sit at absolute times, so an absent part leaves
// the timing of the others unchanged.
constexpr Vector3 kPunch{0.05f, 0.05f, 0};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 3;
constexpr Vector3 kChestTokenAt{-124, 7, -0.5f};
constexpr float kChestHiddenX = -112;
constexpr float kBoostsBarHiddenY = -3, kBoostsBarShownY = -26;

template <class T>
void PunchAt(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part) {
  if (T* p = part.Get())
    s.Insert(at, Tweens::PunchScale(p->GetTransform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity)
                     .SetEase(Ease::OutSine));
}

// Writes one axis only, so the chest can rise on Y at 0 and slide on X at 0.7 without either step
// needing to know the other coordinate.
template <class T>
void MoveXAt(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, float x, float seconds, Ease ease) {
  if (T* p = part.Get()) s.Insert(at, Tweens::LocalMoveX(p->GetTransform(), x, seconds).SetEase(ease));
}

template <class T>
void MoveYAt(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, float y, float seconds, Ease ease) {
  if (T* p = part.Get()) s.Insert(at, Tweens::LocalMoveY(p->GetTransform(), y, seconds).SetEase(ease));
}

// The chest sprite's own scale, which the hub layout also sets.
void SpriteScaleAt(::Engine::Sequence& s, float at, const ::Engine::Handle<::Engine::Sprite>& sprite, float scale,
                   float seconds) {
  // The sprite's Scale is a separate value from its transform's scale, which PunchAt animates on
  // the same chest at 1.0.
  if (!sprite) return;
  ::Engine::Handle<::Engine::Sprite> held(sprite);
  // The handle is checked again on each read and write, so a sprite destroyed during the tween
  // reads as scale 1 and is not written.
  s.Insert(at, Tweens::To([held] { return held ? held->Scale() : Vector3{1, 1, 1}; },
                          [held](Vector3 v) {
                            if (auto* p = held.Get()) p->SetScale(v);
                          },
                          Vector3{scale, scale, 1}, seconds)
                   .SetEase(Ease::OutBack));
}

}  // namespace

// ---- the stand-alone layout -------------------------------------------------------------------

void UIChestProgressMini::PrepareMainModeIndependent() {
  // Nothing of the widget plays on while the scene changes.
  Tweens::Kill(TweensId());
  ::Engine::SetActive(containerChestTokensAdRefill, false);
  ::Engine::SetActive(containerChestProgress, false);
  ::Engine::SetActive(containerRefillInfo, false);
  // PrepareChestTokensAdRefillState reads this to choose how far the panel slides for the video
  // button, so it must be set before that runs.
  currentPosition = CurrentPosition::Independent;
  Show(labelBoostsMultiplier, isEnabledTokensBonus);

  // Takes the widget's own transform as the parent, which brings back a panel that
  // ReparentForGameResult had put under the result screen's holder.
  MovePanelUnder(GetTransform());
  ResetForLayout();
  // Its sequence was stopped above.
  actionOnTweenDisruptionFallback = {};

  // Start pose of the hint: the entrance raises it from -50 to -30, grows it from 0.6 to 1 and
  // fades it in, all at 2.0. The z scale is carried over unchanged.
  if (Label* hint = labelTextTapToRefill.Get()) {
    ::Engine::SetLocalY(hint->GetTransform(), -50);
    const Vector3 scale = hint->GetTransform()->LocalScale();
    hint->GetTransform()->SetLocalScale({0.6f, 0.6f, scale.z});
    hint->SetAlpha(0);
  }
  // The entrance has no step for this hint. It stays hidden at 0.6 until ShowRefillInfo grows and
  // fades it in.
  if (Label* hint = labelTextTapToClose.Get()) {
    const Vector3 scale = hint->GetTransform()->LocalScale();
    hint->GetTransform()->SetLocalScale({0.6f, 0.6f, scale.z});
    hint->SetAlpha(0);
  }
  for (const H<Label>* label : {&labelBoostsMultiplier, &labelTokensCurrent, &labelBoostsCurrent, &labelBoostsTimer})
    SetAlpha(*label, 0);
  // Starts at its parent's origin with no size. The entrance pops it up at 0.35 and carries it to
  // kChestTokenAt at 0.7.
  if (::Engine::Sprite* token = spriteChestToken.Get()) {
    token->GetTransform()->SetLocalPosition({0, 0, -0.5f});
    token->GetTransform()->SetLocalScale({0, 0, 0});
    token->SetAlpha(0);
  }
  // Off on both axes: the entrance first lifts y from -35 to 0, then at 0.7 slides x from -112 to
  // 0.
  if (::Engine::Transform* chest = containerChest.Get()) chest->SetLocalPosition({kChestHiddenX, -35, -0.3f});
  if (::Engine::Sprite* chest = spriteChest.Get()) {
    chest->SetScale({0.7f, 0.7f, 1});
    chest->SetAlpha(0);
  }
  SetBar(progressBarTokens, 0);
  // Only the width is zero. SizeAt later opens it to 344 by 62, so the background grows sideways
  // at constant height.
  if (::Engine::SlicedSprite* bg = spriteProgressTokensBg.Get()) {
    bg->SetDimensions({0, 62});
    bg->SetAlpha(0);
  }
  SetAlpha(spriteProgressTokensThumb, 0);
  ::Engine::SetActive(spriteProgressTokensFull, false);
  SetAlpha(spriteProgressTokensFull, 0);
  SetBar(progressBarBoosts, 0);
  if (::Engine::Transform* boosts = containerProgressBarBoosts.Get())
    boosts->SetLocalPosition({-102.1f, kBoostsBarHiddenY, 0.05f});
  SetAlpha(spriteProgressBoostsBg, 0);
  // The colour brings its own alpha, so SetAlpha(0) has to follow SetColor for the thumb to stay
  // hidden.
  if (::Engine::Sprite* thumb = spriteProgressBoostsThumb.Get()) {
    thumb->SetColor(colorProgressBoostDepleted);
    thumb->SetAlpha(0);
  }
  StopParticleWithQuickFade(psChestTokenSideSparks.Get(), 12);
  StopParticleWithQuickFade(psChestTokenPointSparks.Get(), 9);
  StopParticleWithQuickFade(psProgresTokensWanderingSparks.Get(), kQuickFadeSpeed);
  StopParticleWithQuickFade(psProgresBoostsWanderingSparks.Get(), kQuickFadeSpeed);
  StopFade(fadeTransitionProgressTokens);
  StopFade(fadeTransitionProgressBoosts);

  SetData(false);
}

// With no result screen alive the panel stays under its current parent.
void UIChestProgressMini::ReparentForGameResult() {
  if (GameResultPopupTweens* result = GameResultPopupTweens::instance())
    MovePanelUnder(result->containerChestsProgressParent.Get());
}

// ---- the entrance -----------------------------------------------------------------------------

void UIChestProgressMini::TweenInModeIndependent(bool prepareComponent) {
  // Checked before the layout, so a repeated call leaves a running entrance or exit alone even
  // when prepareComponent is true.
  if (isTweeningMain) return;
  // The layout first: it stops every sequence of the widget, this one included.
  if (prepareComponent) PrepareMainModeIndependent();
  isTweeningMain = true;
  ::Engine::SetActive(containerChestProgress, true);

  ::Engine::Sequence s = Tweens::NewSequence();
  // First beat, 0 to 0.3: the chest rises, grows from 0.7 to 1 and fades in together.
  MoveYAt(s, 0, containerChest, 0, 0.3f, Ease::OutBack);
  SpriteScaleAt(s, 0, spriteChest, 1, 0.3f);
  FadeAt(s, 0, spriteChest, 1, 0.3f);
  ::Engine::Handle<::Engine::ParticleSystem> glow(psChestExplodeTokenGlow);
  s.InsertCallback(0.25f, [glow] {
    if (auto* ps = glow.Get()) ps->Play();
  });
  ScaleAt(s, 0.35f, spriteChestToken, 1, 0.2f, Ease::OutBack);
  FadeAt(s, 0.35f, spriteChestToken, 1, 0.2f);
  // Second beat, 0.7 to 1.0: chest and token slide apart. The token's punch at 0.85 overlaps its
  // slide because one changes scale and the other position; its growth had ended at 0.55, so no
  // two steps share the scale.
  MoveXAt(s, 0.7f, containerChest, 0, 0.3f, Ease::OutBack);
  if (::Engine::Sprite* token = spriteChestToken.Get())
    s.Insert(0.7f, Tweens::LocalMove(token->GetTransform(), kChestTokenAt, 0.3f).SetEase(Ease::OutBack));
  PunchAt(s, 0.85f, spriteChestToken);
  FadeAt(s, 0.85f, spriteProgressTokensBg, 1, 0.3f);
  SizeAt(s, 0.85f, spriteProgressTokensBg, {344, 62}, 0.3f, Ease::OutQuart);
  PunchAt(s, 1.0f, spriteChest);
  FadeAt(s, 1.05f, spriteProgressTokensThumb, 1, 0.1f);
  FadeAt(s, 1.05f, spriteProgressBoostsBg, 1, 0.05f);
  FadeAt(s, 1.05f, spriteProgressBoostsThumb, 1, 0.05f);
  MoveYAt(s, 1.15f, containerProgressBarBoosts, kBoostsBarShownY, 0.3f, Ease::OutQuart);

  ::Engine::Handle<UIChestProgressMini> self(this);
  // The token bar stops short of the fight's gain, which the token reward then adds visibly.
  s.InsertCallback(1.3f, [self] {
    UIChestProgressMini* w = self.Get();
    const ChestManager* model = ChestManager::Instance();
    if (!w || !model) return;
    // With 80 tokens now, of which 10 base and 5 boost were just added, this gives 65; if the
    // chest needs 100, the bar fills to 0.65. Fill clamps a negative result to an empty bar.
    const int32_t before = model->currentChestTokens() - model->justAddedTokensBase - model->justAddedTokensBoost;
    w->TweenProgressBarTokens(Fill(before, model->GetNeededTokensForCurrentChest()), BarTweenSeconds, false);
  });
  s.InsertCallback(1.4f, [self] {
    UIChestProgressMini* w = self.Get();
    const ChestManager* model = ChestManager::Instance();
    if (!w || !model) return;
    // The boost pool is the reverse case: the spent part is added back. A pool of 30 after
    // spending 20 is drawn as 50, its level before the fight.
    w->TweenProgressBarBoosts(
        Fill(model->currentChestTokensBoost() + model->justReducedBoostBy, model->chestTokensData.refillBaseLimit),
        BarTweenSeconds, false);
  });
  // Passing false makes the button prepare its look first. When the model reports the Disabled
  // state, nothing appears.
  s.InsertCallback(1.5f, [self] {
    if (UIChestProgressMini* w = self.Get()) w->ShowChestTokensAdRefill(false);
  });
  FadeAt(s, 1.7f, labelTokensCurrent, 1, 0.2f);
  FadeAt(s, 1.8f, labelBoostsMultiplier, 1, 0.2f);
  FadeAt(s, 1.85f, labelBoostsCurrent, 1, 0.2f);
  FadeAt(s, 1.85f, labelBoostsTimer, 1, 0.2f);
  MoveYAt(s, 2.0f, labelTextTapToRefill, -30, 0.3f, Ease::OutBack);
  ScaleAt(s, 2.0f, labelTextTapToRefill, 1, 0.3f, Ease::OutBack);
  FadeAt(s, 2.0f, labelTextTapToRefill, 1, 0.3f);
  // A fixed time instead of a completion hook: a step above stretched past IndependentInSeconds
  // would still be running when the flag is cleared.
  s.InsertCallback(IndependentInSeconds, [self] {
    if (UIChestProgressMini* w = self.Get()) w->TweenInModeIndependentFinished();
  });
  // The refill panel's sequences carry the same id, so one Kill in the layout stops whichever of
  // them is running.
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

void UIChestProgressMini::TweenInModeIndependentFinished() {
  // Outside the result screen the buttons keep whatever input state they had.
  if (GameResultPopupTweens::instance()) SetButtonsEnabled(true);
  isTweeningMain = false;
}

// ---- the exit ---------------------------------------------------------------------------------

void UIChestProgressMini::TweenOutModeIndependent() {
  // Tested before isTweeningMain because the exit cannot start over a moving refill panel. It is
  // stored instead, and RunPostponedExit calls this method again once isTweeningRefillInfo is
  // false; a panel that has just opened is then closed first.
  if (isTweeningRefillInfo) {
    // The refill panel runs the exit once its own animation has ended.
    if (actionOnTweenDisruptionFallback) return;
    SetButtonsEnabled(false);
    actionOnTweenDisruptionFallback = Action::Bind(this, &UIChestProgressMini::TweenOutModeIndependent);
    return;
  }
  if (isTweeningMain) return;
  // Raised before the panel closes. An exit requested during that closing is stored, run after the
  // main exit has begun, and ends at the check above.
  isTweeningMain = true;
  SetButtonsEnabled(false);
  if (isRefillInfoActive) {
    // Binds the second half, not this method, which would return at once on the flag just set.
    HideRefillInfo(Action::Bind(this, &UIChestProgressMini::TweenOutModeIndependentMain));
    return;
  }
  TweenOutModeIndependentMain();
}

void UIChestProgressMini::TweenOutModeIndependentMain() {
  Tweens::Kill(std::string(TapToOpenTweenId));
  StopFade(fadeTransitionProgressTokens);
  StopFade(fadeTransitionProgressBoosts);
  StopParticleWithQuickFade(psProgresTokensWanderingSparks.Get(), kQuickFadeSpeed);
  StopParticleWithQuickFade(psProgresBoostsWanderingSparks.Get(), kQuickFadeSpeed);
  StopParticleWithQuickFade(psChestTokenSideSparks.Get(), 12);
  StopParticleWithQuickFade(psChestTokenPointSparks.Get(), 9);
  HideChestTokensAdRefill();

  ::Engine::Sequence s = Tweens::NewSequence();
  for (const H<Label>* label : {&labelTextTapToRefill, &labelBoostsMultiplier, &labelBoostsCurrent, &labelBoostsTimer})
    FadeAt(s, 0, *label, 0, 0.2f);
  FadeAt(s, 0.05f, labelTokensCurrent, 0, 0.2f);
  // The bar is back at -3 by 0.3, exactly when the callback below blanks its background and thumb
  // in one step.
  MoveYAt(s, 0.15f, containerProgressBarBoosts, kBoostsBarHiddenY, 0.15f, Ease::InQuart);
  ::Engine::Handle<UIChestProgressMini> self(this);
  s.InsertCallback(0.3f, [self] {
    if (UIChestProgressMini* w = self.Get()) {
      SetAlpha(w->spriteProgressBoostsBg, 0);
      SetAlpha(w->spriteProgressBoostsThumb, 0);
    }
  });
  FadeAt(s, 0.3f, spriteProgressTokensFull, 0, 0.2f);
  FadeAt(s, 0.3f, spriteProgressTokensThumb, 0, 0.2f);
  FadeAt(s, 0.3f, spriteProgressTokensBg, 0, 0.2f);
  MoveXAt(s, 0.5f, spriteChestToken, 0, 0.4f, Ease::OutQuint);
  // Slides for 0.4 but fades in 0.2, so the chest is gone halfway. Its y and sprite scale stay at
  // their shown values, so the next entrance needs the layout to restore the start pose.
  MoveXAt(s, 0.5f, containerChest, kChestHiddenX, 0.4f, Ease::OutQuint);
  FadeAt(s, 0.5f, spriteChestToken, 0, 0.2f);
  FadeAt(s, 0.5f, spriteChest, 0, 0.2f);
  s.InsertCallback(IndependentOutSeconds, [self] {
    if (UIChestProgressMini* w = self.Get()) w->TweenOutModeIndependentFinished();
  });
  s.SetId(TweensId()).SetTarget(GetGameObject());
}

// The buttons stay disabled after the exit; on the result screen the end of the next entrance
// enables them.
void UIChestProgressMini::TweenOutModeIndependentFinished() {
  ::Engine::SetActive(containerChestProgress, false);
  isTweeningMain = false;
}

}  // namespace Quenthal
