// The chest widget's two bars in motion (a counting label, the boost
// colours, the burst of a full bar) and the tap-to-open call-out over a full
// chest: its entrance, its loop and its exit, all under their ids so that a
// layout or an emptied chest can take it down.

#include <memory>
#include <string>

#include "app/widgets/ParticleStartStop.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestProgressMiniParts.h"

namespace Quenthal {
namespace {

using namespace ChestWidgetParts;
using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

// Added to the scale at the punch's strongest point: a part at scale 1 swells to about 1.1 in x
// and y, while z stays as it is.
constexpr Vector3 kPunch{0.1f, 0.1f, 0};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 3;
constexpr float kOverlayFadeSeconds = 0.2f;
// The call-out's two heights under its parent: the loop dips 15 units, from -30 to -45, and comes
// back. The entrance starts at the rest height and the exit returns to it.
constexpr float kCalloutRestY = -30;
constexpr float kCalloutLowY = -45;
// The starting scale of the call-out and the glow, the call-out's scale at the bottom of each dip,
// and the glow's scale at the end of the exit.
constexpr float kCalloutSmall = 0.7f;

::Engine::Tween Punch(::Engine::Transform* t) {
  return Tweens::PunchScale(t, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity).SetEase(Ease::OutSine);
}

// A part that is unset or already destroyed is skipped, so callers need no check of their own.
template <class T>
void PunchOf(const ::Engine::Handle<T>& part) {
  if (T* p = part.Get()) Punch(p->GetTransform());
}

// An alpha tween of anything with Alpha and SetAlpha, that stops once it is gone.
template <class T>
::Engine::Tween FadeTo(T* part, float alpha, float seconds) {
  ::Engine::Handle<T> held(part);
  // The lambdas hold a handle instead of the raw pointer because the part may be destroyed before
  // the tween ends; the getter then answers 0 and the setter does nothing.
  return Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
                    [held](float a) {
                      if (T* p = held.Get()) p->SetAlpha(a);
                    },
                    alpha, seconds)
      .SetTarget(part->GetGameObject());
}

// For parts whose colour getter is Color(); sprites answer to GetColor() and go through
// SpriteColourTo. The target colour includes alpha, so callers that want to leave a fade alone
// pass the part's present alpha along.
template <class T>
::Engine::Tween ColourTo(T* part, Color colour, float seconds) {
  ::Engine::Handle<T> held(part);
  return Tweens::To([held] { return held ? held->Color() : Color(); },
                    [held](Color c) {
                      if (T* p = held.Get()) p->SetColor(c);
                    },
                    colour, seconds)
      .SetTarget(part->GetGameObject());
}

::Engine::Tween SpriteColourTo(::Engine::Sprite* sprite, Color colour, float seconds) {
  ::Engine::Handle<::Engine::Sprite> held(sprite);
  return Tweens::To([held] { return held ? held->GetColor() : Color(); },
                    [held](Color c) {
                      if (auto* p = held.Get()) p->SetColor(c);
                    },
                    colour, seconds)
      .SetTarget(sprite->GetGameObject());
}

::Engine::Tween BarTo(const ::Engine::Handle<::Engine::UIProgressBar>& target, float endValue, float duration) {
  return Tweens::To([target] { return target ? target->Value() : 0.0f; },
                    [target](float v) {
                      if (auto* b = target.Get()) b->SetValue(v);
                    },
                    endValue, duration)
      .SetEase(Ease::InOutSine)
      .SetTarget(target.Get());
}

// Counts an integer from `from` to `to`, calling `write` only when the shown value changes.
template <class Write>
::Engine::Tween Count(int32_t from, int32_t to, float duration, Write write) {
  // The getter and the setter outlive this call and must see the same number, so it lives in
  // shared storage owned by the lambdas.
  auto shown = std::make_shared<int32_t>(from);
  // The start value is written at once, so the label doesn't keep its old figure until the tween's
  // first step.
  write(from);
  return Tweens::To([shown] { return *shown; },
                    [shown, write](int v) {
                      // Several frames can land on the same integer. A count from 90 to 120 writes
                      // 90 here and then at most 30 more values, however many frames it runs,
                      // which spares the label needless text updates.
                      if (v == *shown) return;
                      *shown = v;
                      write(v);
                    },
                    to, duration)
      .SetEase(Ease::InOutSine);
}

::Engine::Sprite* SpriteOf(const ::Engine::Handle<::Engine::GameObject>& object) {
  // Null both for a missing object and for one without a Sprite; callers then leave that part out
  // of their sequence.
  return object ? object->GetComponent<::Engine::Sprite>() : nullptr;
}

}  // namespace

// ---- particles --------------------------------------------------------------------------------

void UIChestProgressMini::PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* ps, float simulationSpeed) {
  StartParticle(ps, simulationSpeed);
}

// The qualified name in the body is needed: unqualified, it would find this member first and call
// itself without end.
void UIChestProgressMini::StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd) {
  ::Quenthal::StopParticleWithQuickFade(ps, simulationSpeedEnd);
}

// ---- the counting labels ----------------------------------------------------------------------

void UIChestProgressMini::WriteTokensCount(int32_t value, int32_t needed, int32_t cap) {
  // The boost count writes into the same buffer, so its text stands only until the next write of
  // either count; each hands it to its own label straight away.
  countText_.clear();
  // Only the held count is wrapped in the MAX form. With 500 held at a cap of 500 and 400 needed,
  // the text is "<color=#EE0054FF>MAX 500</color>/400"; with 300 held it is "300/400".
  if (value == cap) {
    countText_ += MaxPrefix;
    countText_ += ::Engine::FormatInt32(value, "N0");
    countText_ += MaxSuffix;
  } else {
    countText_ += ::Engine::FormatInt32(value, "N0");
  }
  countText_ += '/';
  countText_ += ::Engine::FormatInt32(needed, "N0");
  SetText(labelTokensCurrent, countText_);
}

// ---- the bars ---------------------------------------------------------------------------------

void UIChestProgressMini::TweenProgressBarTokens(float endValue, float duration, bool setText) {
  ::Engine::ParticleSystem* sparks = psProgresTokensWanderingSparks.Get();
  // Playing sparks mean the bar was full. A target below 1 ends that state, so sparks and glow
  // fade out before the bar moves.
  if (sparks && sparks->IsPlaying() && endValue < 1) {
    StopParticleWithQuickFade(sparks, kQuickFadeSpeed);
    StopFade(fadeTransitionProgressTokens);
  }

  float delay = 0;
  ::Engine::Sprite* overlay = spriteProgressTokensFull.Get();
  if (overlay && overlay->GetGameObject()->ActiveInHierarchy() && endValue < 1) {
    // Killing the call-out's id is also what closes it: the OnKill of its sequences calls
    // HideTapToOpen.
    Tweens::Kill(std::string(TapToOpenTweenId));
    ::Engine::Handle<::Engine::GameObject> object(overlay->GetGameObject());
    FadeTo(overlay, 0, kOverlayFadeSeconds).SetEase(Ease::InOutSine).OnComplete([object] {
      if (object) object->SetActive(false);
    });
    // The full overlay covers the bar, so the bar waits out the overlay's 0.2 s fade before it
    // starts to fall.
    delay = kOverlayFadeSeconds;
  }

  const std::string id = BarTweenId("Tokens");
  // The fill and the count share this id, so a new call takes down both halves of an earlier one
  // before starting its own; otherwise two tweens would write to the same bar and label.
  Tweens::Kill(id);
  if (progressBarTokens) {
    ::Engine::Handle<UIChestProgressMini> self(this);
    BarTo(progressBarTokens, endValue, duration).SetDelay(delay).SetId(id).OnComplete([self, endValue] {
      UIChestProgressMini* w = self.Get();
      // The celebration depends on the target, not on the bar's reading. Targets above 1 count as
      // full too, since a chest can hold more tokens than it needs.
      if (!w || endValue < 1) return;
      PunchOf(w->spriteChestToken);
      ::Engine::Sprite* full = w->spriteProgressTokensFull.Get();
      // Without an overlay there is no fade to wait for, so the call-out comes at once, without
      // the chest's punch and the glow.
      if (!full) {
        w->ShowTapToOpen();
        return;
      }
      full->GetGameObject()->SetActive(true);
      // The chest's punch, sparks, glow and call-out wait for the overlay to be fully visible, so
      // the token icon reacts first and the chest 0.2 s later.
      FadeTo(full, 1, kOverlayFadeSeconds).SetEase(Ease::InOutSine).OnComplete([self] {
        UIChestProgressMini* w = self.Get();
        if (!w) return;
        PunchOf(w->spriteChest);
        PlayParticleWithSetSimulationSpeed(w->psProgresTokensWanderingSparks.Get(), 3);
        StartFade(w->fadeTransitionProgressTokens, kTokensGlowAlpha);
        w->ShowTapToOpen();
      });
    });
  }

  if (!setText) return;
  ChestManager* model = ChestManager::Instance();
  if (!model) return;
  const int32_t to = model->currentChestTokens();
  // The model already includes the gain, so the start is worked out backwards: 120 tokens now,
  // with 15 base and 15 boost just added, count from 90 to 120.
  const int32_t from = to - model->justAddedTokensBase - model->justAddedTokensBoost;
  const int32_t needed = model->GetNeededTokensForCurrentChest();
  const int32_t cap = model->maxCapChestTokens();
  ::Engine::Handle<UIChestProgressMini> self(this);
  // Needed and cap are read once, before the count, so the part after the slash stays steady even
  // if the model changes meanwhile.
  Count(from, to, duration, [self, needed, cap](int32_t v) {
    if (UIChestProgressMini* w = self.Get()) w->WriteTokensCount(v, needed, cap);
  })
      .SetId(id)
      .SetTarget(GetGameObject());
}

void UIChestProgressMini::TweenProgressBarBoosts(float endValue, float duration, bool setText) {
  ::Engine::ParticleSystem* sparks = psProgresBoostsWanderingSparks.Get();
  if (sparks && sparks->IsPlaying() && endValue < 1) {
    StopParticleWithQuickFade(sparks, kQuickFadeSpeed);
    // These two systems sit on the token icon but belong to the full pool: the completion below
    // starts them together with the bar's sparks, so they must stop together as well.
    StopParticleWithQuickFade(psChestTokenSideSparks.Get(), 12);
    StopParticleWithQuickFade(psChestTokenPointSparks.Get(), 9);
    StopFade(fadeTransitionProgressBoosts);
  }

  // Both limits belong to the lower band: a fill exactly at kBoostDepletedUpTo still shows the
  // depleted colour.
  const Color colour = endValue <= kBoostDepletedUpTo ? colorProgressBoostDepleted
                       : endValue <= kBoostNormalUpTo ? colorProgressBoostNormal
                                                      : colorProgressBoostFull;
  // The figures turn to the depleted colour only for an empty pool, while the thumb does so
  // earlier, from a low fill on.
  const Color numbers = endValue <= 0 ? colorProgressBoostDepleted : Color::white();

  const std::string id = BarTweenId("Boosts");
  Tweens::Kill(id);
  ::Engine::Handle<UIChestProgressMini> self(this);
  if (progressBarBoosts) {
    BarTo(progressBarBoosts, endValue, duration).SetId(id).OnComplete([self, endValue, numbers] {
      UIChestProgressMini* w = self.Get();
      if (!w) return;
      const float p = w->progressBarBoosts ? w->progressBarBoosts->Value() : endValue;
      // The hint is decided when the bar arrives, with the refill panel's state at that moment, as
      // the panel may have opened or closed during the move.
      Show(w->labelTextTapToRefill, !w->isRefillInfoActive && p <= kRefillHintUpTo);
      if (endValue >= 1) {
        PunchOf(w->spriteChest);
        PlayParticleWithSetSimulationSpeed(w->psProgresBoostsExplodeGlow.Get(), 1);
        PlayParticleWithSetSimulationSpeed(w->psChestTokenSideSparks.Get(), 3);
        PlayParticleWithSetSimulationSpeed(w->psChestTokenPointSparks.Get(), 2);
        PlayParticleWithSetSimulationSpeed(w->psProgresBoostsWanderingSparks.Get(), 3);
        StartFade(w->fadeTransitionProgressBoosts, kBoostsGlowAlpha);
      }
      // Each label keeps its own alpha, so a fade in progress on one of them isn't undone by the
      // new colour.
      for (const H<Label>* label : {&w->labelBoostsCurrent, &w->labelBoostsTimer})
        if (Label* l = label->Get()) l->SetColor(numbers.WithAlpha(l->Alpha()));
    });
  }
  if (::Engine::Sprite* thumb = spriteProgressBoostsThumb.Get())
    SpriteColourTo(thumb, colour.WithAlpha(thumb->Alpha()), duration).SetEase(Ease::InOutSine).SetId(id);

  if (!setText) return;
  Label* label = labelBoostsCurrent.Get();
  ChestManager* model = ChestManager::Instance();
  if (!label || !model) return;
  // The figure takes the full-pool colour while it counts; the count's completion brings it back
  // to its resting colour.
  ColourTo(label, colorProgressBoostFull.WithAlpha(label->Alpha()), 0.2f).SetEase(Ease::InOutSine).SetId(id);
  const int32_t to = model->currentChestTokensBoost();
  // Here the tokens were spent, so the start lies above the end: 40 left after a use of 15 counts
  // down from 55 to 40.
  const int32_t from = to + model->justReducedBoostBy;
  const int32_t limit = model->chestTokensData.refillBaseLimit;
  Count(from, to, duration,
        [self, limit](int32_t v) {
          UIChestProgressMini* w = self.Get();
          if (!w) return;
          w->countText_ = BoostPoolText(v, limit);
          SetText(w->labelBoostsCurrent, w->countText_);
        })
      .SetId(id)
      .SetTarget(GetGameObject())
      .OnComplete([self, numbers] {
        UIChestProgressMini* w = self.Get();
        if (!w) return;
        if (Label* l = w->labelBoostsCurrent.Get())
          ColourTo(l, numbers.WithAlpha(l->Alpha()), 0.2f).SetEase(Ease::InOutSine).SetId(w->BarTweenId("Boosts"));
      });
}

// ---- the call-out -----------------------------------------------------------------------------

void UIChestProgressMini::ShowTapToOpen() {
  // A refill tick away from the hub (a fight, a scene change) has no chest in sight to point at, and
  // the tutorial would give the key back on the loading's behalf.
  const ::Engine::GameObject* panel = containerChestProgress.Get();
  if (ChestOpened() == 0 && panel && panel->ActiveInHierarchy()) ShowTutorialFirstChest();
  const std::string id(TapToOpenTweenId);
  // The call-out gives way while the refill tutorial runs, and one already showing is taken down
  // through its OnKill.
  if (TutorialRefill() == kTutorialRefillRunning) {
    Tweens::Kill(id);
    return;
  }
  ::Engine::GameObject* callout = containerTapToOpen.Get();
  const bool running = Tweens::IsTweening(id);
  // A call-out already on screen goes on undisturbed, so repeated calls with a full bar don't
  // restart it.
  if (running && callout && callout->ActiveSelf()) return;
  if (running) Tweens::Kill(id);
  // An exit still running would switch the call-out off at its end, in the middle of the new
  // entrance.
  Tweens::Kill(std::string(TapToOpenHideTweenId));

  ::Engine::Handle<UIChestProgressMini> self(this);
  ::Engine::Sequence in = Tweens::NewSequence();
  // An automatic kill at the end would run the OnKill below and hide the call-out just as the loop
  // begins.
  in.SetId(id).SetAutoKill(false);
  // Must come before the tweens are built, which lead from these small, transparent starting
  // values to full size and alpha.
  PrepareTapToOpen();
  if (callout)
    in.Insert(0, Tweens::Scale(callout->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack));
  if (::Engine::Sprite* bg = spriteTapToOpenBg.Get()) in.Insert(0, FadeTo(bg, 1, 0.2f));
  if (Label* label = labelTextTapToOpen.Get()) in.Insert(0, FadeTo(label, 1, 0.2f));
  if (::Engine::Sprite* glow = SpriteOf(spriteChestBackgroundReadyToOpen)) {
    in.Insert(0, Tweens::Scale(glow->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack));
    in.Insert(0, FadeTo(glow, 1, 0.2f));
  }
  // Gives the sequence some length when there is no call-out to scale, so that its completion
  // still leads on to the loop.
  if (!callout) in.AppendInterval(0.2f);
  in.OnComplete([self] {
      if (UIChestProgressMini* w = self.Get()) w->LoopTapToOpen();
    })
    .OnKill([self] {
      if (UIChestProgressMini* w = self.Get()) w->HideTapToOpen();
    });
}

// Objects are switched on here but stay invisible at alpha 0 until the entrance fades them in. The
// position is reset too, because an exit cut short can leave the call-out below its rest height.
void UIChestProgressMini::PrepareTapToOpen() {
  if (::Engine::GameObject* callout = containerTapToOpen.Get()) {
    callout->SetActive(true);
    callout->GetTransform()->SetLocalScale({kCalloutSmall, kCalloutSmall, 1});
    callout->GetTransform()->SetLocalPosition({0, kCalloutRestY, 0});
  }
  SetAlpha(spriteTapToOpenBg, 0);
  SetAlpha(labelTextTapToOpen, 0);
  if (::Engine::GameObject* glow = spriteChestBackgroundReadyToOpen.Get()) {
    glow->SetActive(true);
    glow->GetTransform()->SetLocalScale({kCalloutSmall, kCalloutSmall, 1});
    if (auto* sprite = glow->GetComponent<::Engine::Sprite>()) sprite->SetAlpha(0);
  }
}

void UIChestProgressMini::LoopTapToOpen() {
  // The entrance stays findable after its end: it goes now, quietly, so the id names the loop alone.
  ::Engine::Handle<UIChestProgressMini> self(this);
  ::Engine::Sequence loop = Tweens::NewSequence();
  // Restart shows no jump because each round ends where it began, at the rest height and scale 1:
  // 0.6 s down and shrinking, 0.5 s back, 1.1 s in all.
  loop.SetId(std::string(TapToOpenTweenId)).SetLoops(-1, ::Engine::LoopType::Restart);
  PlayParticleWithSetSimulationSpeed(psChestFloatingSparks.Get(), 2);
  PlayParticleWithSetSimulationSpeed(psChestPointSparks.Get(), 1.2f);
  if (::Engine::GameObject* callout = containerTapToOpen.Get()) {
    ::Engine::Transform* t = callout->GetTransform();
    loop.Insert(0, Tweens::LocalMoveY(t, kCalloutLowY, 0.6f).SetEase(Ease::InCubic));
    loop.Insert(0, Tweens::Scale(t, kCalloutSmall, 0.6f).SetEase(Ease::InSine));
    loop.Insert(0.6f, Tweens::LocalMoveY(t, kCalloutRestY, 0.5f).SetEase(Ease::OutCubic));
    loop.Insert(0.6f, Tweens::Scale(t, 1.0f, 0.5f).SetEase(Ease::OutSine));
  } else {
    // Keeps the round at the same 1.1 s when there is no call-out to move; an endless loop needs
    // some length.
    loop.AppendInterval(1.1f);
  }
  // The loop has no end of its own, so being killed is its only way out, and the exit hangs on
  // that.
  loop.OnKill([self] {
    if (UIChestProgressMini* w = self.Get()) w->HideTapToOpen();
  });
}

void UIChestProgressMini::HideTapToOpen() {
  const std::string hideId(TapToOpenHideTweenId);
  // The entrance and the loop both ask for the exit when one kill takes them together.
  if (Tweens::IsTweening(hideId)) return;
  ::Engine::GameObject* callout = containerTapToOpen.Get();
  // With no call-out showing there is no exit to play, so the chest's glow is switched off at
  // once.
  if (!callout || !callout->ActiveSelf()) {
    ::Engine::SetActive(spriteChestBackgroundReadyToOpen, false);
    return;
  }
  StopParticleWithQuickFade(psChestFloatingSparks.Get(), 9);
  StopParticleWithQuickFade(psChestPointSparks.Get(), 5);
  ::Engine::Handle<UIChestProgressMini> self(this);
  ::Engine::Sequence hide = Tweens::NewSequence();
  hide.SetId(hideId);
  ::Engine::Transform* t = callout->GetTransform();
  // A kill can catch the loop anywhere in its dip, so the exit first brings the call-out back to
  // rest height and full scale while it fades.
  hide.Insert(0, Tweens::LocalMoveY(t, kCalloutRestY, 0.15f).SetEase(Ease::OutCubic));
  hide.Insert(0, Tweens::Scale(t, 1.0f, 0.15f).SetEase(Ease::OutCubic));
  if (::Engine::Sprite* glow = SpriteOf(spriteChestBackgroundReadyToOpen)) {
    hide.Insert(0, Tweens::Scale(glow->GetTransform(), kCalloutSmall, 0.15f).SetEase(Ease::OutCubic));
    hide.Insert(0, FadeTo(glow, 0, 0.15f));
  }
  if (::Engine::Sprite* bg = spriteTapToOpenBg.Get()) hide.Insert(0, FadeTo(bg, 0, 0.15f));
  if (Label* label = labelTextTapToOpen.Get()) hide.Insert(0, FadeTo(label, 0, 0.15f));
  // The objects go inactive only after the 0.15 s fade. Until then ShowTapToOpen can still step in
  // by killing the exit's id.
  hide.OnComplete([self] {
    UIChestProgressMini* w = self.Get();
    if (!w) return;
    ::Engine::SetActive(w->containerTapToOpen, false);
    ::Engine::SetActive(w->spriteChestBackgroundReadyToOpen, false);
  });
}

}  // namespace Quenthal
