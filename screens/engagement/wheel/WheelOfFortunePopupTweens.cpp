/*
 * Builds the tween sequences for the wheel screen's entrance, exit, token counters and offers
 * panel. PrepareScreen sets the values that InPopup animates away from and OutPopup returns to,
 * while TweenScreen adds the isTweening flag and the step that follows each direction. Panel moves
 * take panelLock_ and panelInput_ at the start and release them in the closing callback, and
 * PanelMayMove refuses another move in between. Callbacks that need this component reach it
 * through a handle, because it can be gone by the time they fire.
 */
#include "screens/engagement/wheel/WheelOfFortunePopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;

constexpr float kIn = UIConstants::tweenTimeIn, kOut = UIConstants::tweenTimeOut;
constexpr Ease kEaseIn = UIConstants::tweenEaseIn, kEaseOut = UIConstants::tweenEaseOut;

void SetY(::Engine::Transform* t, float y) {
  if (!t) return;
  Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

void SetAlpha(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha) {
  if (auto* s = sprite.Get()) s->SetAlpha(alpha);
}

// Moves to y and scales to `scale` on x and y together, in one slot of a sequence.
void Spring(::Engine::Sequence& s, float at, ::Engine::Transform* t, float y, float scale, float time, Ease ease) {
  // A part the template left unset adds nothing, and the rest of the sequence still plays.
  if (!t) return;
  s.Insert(at, Tweens::LocalMoveY(t, y, time).SetEase(ease));
  s.Insert(at, Tweens::Scale(t, Vector3{scale, scale, 1}, time).SetEase(ease));
}

}  // namespace

// A missing manager counts as free, so with neither present the answer is true. A held back key
// gives false whatever the input state, and so does input switched off.
bool WheelOfFortunePopupTweens::PanelMayMove() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  const ::Engine::UIManager* ui = ::Engine::UIManager::Instance();
  return !(back && back->isLocked()) && !(ui && !ui->InputEnabled());
}

WheelOfFortunePopupTweens::Counter WheelOfFortunePopupTweens::Green() const {
  return {spriteBackgroundCurrencyTokensGreen, spriteIconCurrencyTokensGreen, spriteIconCurrencyPlusSignTokensGreen,
          labelCurrencyTokensGreen};
}

WheelOfFortunePopupTweens::Counter WheelOfFortunePopupTweens::Red() const {
  return {spriteBackgroundCurrencyTokensRed, spriteIconCurrencyTokensRed, spriteIconCurrencyPlusSignTokensRed,
          labelCurrencyTokensRed};
}

// The 0.7 scales and the sPos heights are also the end values of OutPopup; change the two
// together, or the screen will leave in a different pose from the one it entered with.
void WheelOfFortunePopupTweens::PrepareScreen() {
  if (auto* t = containerWheelOfFortune.Get()) {
    t->SetLocalPosition({0, sPosContainerWheelOfFortune, 0});
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
  if (auto* t = buttonClose.Get()) {
    t->GetGameObject()->SetActive(false);
    SetY(t, sPosButtonClose);
    t->SetLocalScale({0.7f, 0.7f, 1});
  }
  // Both wheel-type buttons share one height; SetY leaves each its own x.
  for (auto* t : {buttonWheelStandard.Get(), buttonWheelPremium.Get()})
    if (t) {
      SetY(t, sPosButtonWheelType);
      t->SetLocalScale({0.7f, 0.7f, 1});
    }
  for (const Counter& c : {Green(), Red()}) {
    SetAlpha(c.background, 0);
    SetAlpha(c.plus, 0);
    if (auto* l = c.amount.Get()) l->SetAlpha(0);
    // The icon hides by scale, not by alpha: ShowCounter grows it from 0 to 1, and its alpha is
    // not touched here.
    if (auto* icon = c.icon.Get()) icon->GetTransform()->SetLocalScale({0, 0, 0});
  }
  if (auto* t = containerTokenOffers.Get()) {
    t->SetLocalPosition({0, OffersHiddenY, OffersZ});
    t->GetGameObject()->SetActive(false);
  }
  if (auto* dimmer = spriteTokenOffersDimmer.Get()) {
    dimmer->SetAlpha(0);
    dimmer->GetGameObject()->SetActive(false);
  }
}

// ---- Entrance and exit -----------------------------------------------------------------------

void WheelOfFortunePopupTweens::TweenScreen(EnumTweenDirection direction) {
  const ::Engine::Handle<WheelOfFortunePopupTweens> self(this);
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    // The entrance locks go back before the counters start, so the counters fade in while the
    // screen can already be used.
    InPopup([self] {
      auto* tweens = self.Get();
      if (!tweens) return;
      tweens->isTweening = false;
      // The levels the opening request held (the hub's among them) go back once.
      tweens->ReleaseEntranceLocks();
      tweens->ShowCurrencyTokensGreen();
      tweens->ShowCurrencyTokensRed();
    });
    return;
  }
  // The counters fade in sequences of their own beside the exit, whose end does not wait for them.
  HideCurrencyTokensGreen();
  HideCurrencyTokensRed();
  OutPopup([self] {
    auto* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (auto* t = tweens->containerWheelOfFortune.Get()) t->GetGameObject()->SetActive(false);
    if (auto* t = tweens->buttonClose.Get()) t->GetGameObject()->SetActive(false);
    // Comes last because it starts the popup's own hide; the wheel and close button are already
    // off by then.
    if (auto* screen = tweens->wheelOfFortunePopupController.Get()) screen->HidePopup();
  });
}

// Plays in two steps: the backdrop darkens from 0 to kIn, then the close button, wheel and type
// buttons spring from kIn to twice kIn. The callback follows the second step.
void WheelOfFortunePopupTweens::InPopup(Action callback) {
  ::Engine::Sequence s = Tweens::NewSequence().SetId("InPopup").SetUpdate(true);
  if (auto* t = buttonClose.Get()) t->GetGameObject()->SetActive(true);
  s.Insert(0, SpriteAlphaTween(spriteBackground, 0.45f, kIn).SetEase(Ease::InOutSine));
  Spring(s, kIn, buttonClose.Get(), ePosButtonClose, 1, kIn, kEaseIn);
  if (auto* t = containerWheelOfFortune.Get()) {
    t->GetGameObject()->SetActive(true);
    s.Insert(kIn, Tweens::LocalMoveY(t, ePosContainerWheelOfFortune, kIn).SetEase(kEaseIn));
    s.Insert(kIn, Tweens::Scale(t, 1.0f, kIn).SetEase(kEaseIn));
  }
  Spring(s, kIn, buttonWheelStandard.Get(), ePosButtonWheelType, 1, kIn, kEaseIn);
  Spring(s, kIn, buttonWheelPremium.Get(), ePosButtonWheelType, 1, kIn, kEaseIn);
  s.OnComplete(std::move(callback));
}

// Runs the entrance backwards: the parts leave together from 0 to kOut, then the backdrop clears
// over 0.4 s. The callback therefore comes at kOut + 0.4 s, not when the parts have left.
void WheelOfFortunePopupTweens::OutPopup(Action callback) {
  ::Engine::Sequence s = Tweens::NewSequence().SetId("OutPopup").SetUpdate(true);
  Spring(s, 0, buttonClose.Get(), sPosButtonClose, 0.7f, kOut, kEaseOut);
  // Spring is not used here because it ends z at 1, while the wheel's hidden pose is 0.7 on all
  // three axes.
  if (auto* t = containerWheelOfFortune.Get()) {
    s.Insert(0, Tweens::LocalMoveY(t, sPosContainerWheelOfFortune, kOut).SetEase(kEaseOut));
    s.Insert(0, Tweens::Scale(t, 0.7f, kOut).SetEase(kEaseOut));
  }
  Spring(s, 0, buttonWheelStandard.Get(), sPosButtonWheelType, 0.7f, kOut, kEaseOut);
  Spring(s, 0, buttonWheelPremium.Get(), sPosButtonWheelType, 0.7f, kOut, kEaseOut);
  s.Insert(kOut, SpriteAlphaTween(spriteBackground, 0, 0.4f).SetEase(Ease::InOutSine));
  s.OnComplete(std::move(callback));
}

// ---- Token counters --------------------------------------------------------------------------

void WheelOfFortunePopupTweens::ShowCounter(const Counter& c, const char* id) {
  ::Engine::Sequence s = Tweens::NewSequence().SetId(id).SetUpdate(true);
  s.Insert(0, SpriteAlphaTween(c.background, 1, 0.25f).SetEase(Ease::InOutSine));
  s.Insert(0, LabelAlphaTween(c.amount, 1, 0.25f).SetEase(Ease::InOutSine));
  s.Insert(0, SpriteAlphaTween(c.plus, 1, 0.25f).SetEase(Ease::InOutSine));
  // Starts 0.1 s late and ends at 0.35 s, so the icon settles just after the 0.25 s fades.
  if (auto* icon = c.icon.Get()) s.Insert(0.1f, Tweens::Scale(icon->GetTransform(), 1.0f, 0.25f).SetEase(Ease::OutBack));
}

void WheelOfFortunePopupTweens::HideCounter(const Counter& c, const char* id) {
  // The counters appear after the locks are released, so a quick close can catch them half shown.
  // Without the kill, the show would go on raising the alphas that this sequence lowers.
  Tweens::Kill(id);
  ::Engine::Sequence s = Tweens::NewSequence().SetUpdate(true);
  s.Insert(0, SpriteAlphaTween(c.background, 0, 0.25f).SetEase(Ease::InOutSine));
  s.Insert(0, LabelAlphaTween(c.amount, 0, 0.25f).SetEase(Ease::InOutSine));
  s.Insert(0, SpriteAlphaTween(c.plus, 0, 0.25f).SetEase(Ease::InOutSine));
  if (auto* icon = c.icon.Get()) s.Insert(0, Tweens::Scale(icon->GetTransform(), 0.0f, 0.2f).SetEase(Ease::OutQuad));
}

// Show and hide of a colour share one id, so hiding green stops the green show and leaves the red
// one alone.
void WheelOfFortunePopupTweens::ShowCurrencyTokensGreen() { ShowCounter(Green(), ShowGreenId); }
void WheelOfFortunePopupTweens::HideCurrencyTokensGreen() { HideCounter(Green(), ShowGreenId); }
void WheelOfFortunePopupTweens::ShowCurrencyTokensRed() { ShowCounter(Red(), ShowRedId); }
void WheelOfFortunePopupTweens::HideCurrencyTokensRed() { HideCounter(Red(), ShowRedId); }

// ---- The offers panel ------------------------------------------------------------------------

::Engine::Tween WheelOfFortunePopupTweens::TweenDimmerAlpha(float alpha, Action onComplete) {
  const ::Engine::Handle<::Engine::Sprite> dimmer = spriteTokenOffersDimmer;
  // One threshold serves both directions. Going in, the alpha starts at 0, so the dimmer is
  // switched on, and at 0.9 the end check leaves it on. Going out, it starts at 0.9 and is already
  // on, and at 0 the end check switches it off.
  if (auto* d = dimmer.Get(); d && d->Alpha() <= 0.1f) d->GetGameObject()->SetActive(true);
  return SpriteAlphaTween(dimmer, alpha, 0.4f)
      .SetEase(Ease::InOutSine)
      .OnComplete([dimmer, onComplete = std::move(onComplete)] {
        if (auto* d = dimmer.Get(); d && d->Alpha() <= 0.1f) d->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
      });
}

::Engine::Tween WheelOfFortunePopupTweens::InContainerOfferVipPoints(Action onComplete) {
  ::Engine::Transform* panel = containerTokenOffers.Get();
  // With no panel the caller still gets a tween to append, and the callback still runs;
  // ShowVipOffers releases its locks in it.
  if (!panel) return Tweens::DelayedCall(0, std::move(onComplete), true);
  // Moved before it is switched on, so it is not seen at an old position.
  panel->SetLocalPosition({0, OffersHiddenY, OffersZ});
  panel->GetGameObject()->SetActive(true);
  return Tweens::LocalMoveY(panel, 0, kIn).SetEase(kEaseIn).OnComplete(std::move(onComplete));
}

::Engine::Tween WheelOfFortunePopupTweens::OutContainerOfferVipPoints(Action onComplete) {
  ::Engine::Transform* panel = containerTokenOffers.Get();
  if (!panel) return Tweens::DelayedCall(0, std::move(onComplete), true);
  const ::Engine::Handle<::Engine::Transform> held(panel);
  return Tweens::LocalMoveY(panel, OffersHiddenY, kOut)
      .SetEase(kEaseOut)
      .OnComplete([held, onComplete = std::move(onComplete)] {
        // The handle is needed because the panel can be destroyed during the slide.
        if (auto* p = held.Get()) p->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
      });
}

void WheelOfFortunePopupTweens::ShowVipOffers() {
  // Has to come before the holds below, which would make the gate refuse this very move.
  if (!PanelMayMove()) return;
  panelLock_ = VARNBackButtonManager::Hold("WheelOfFortunePopupTweens: offers in");
  panelInput_ = SharedManager::HoldUiInputOff("WheelOfFortunePopupTweens: offers in");
  const ::Engine::Handle<WheelOfFortunePopupTweens> self(this);
  // The panel is placed when its slide starts, after the dimmer.
  Tweens::NewSequence()
      .SetUpdate(true)
      .Append(TweenDimmerAlpha(0.9f, {}))
      .AppendCallback([self] {
        auto* tweens = self.Get();
        if (!tweens) return;
        // The locks are released at the end of this slide, so back key and touch stay held for the
        // dimmer's 0.4 s plus kIn.
        Tweens::NewSequence().SetUpdate(true).Append(tweens->InContainerOfferVipPoints([self] {
          if (auto* t = self.Get()) {
            t->panelLock_.Release();
            t->panelInput_.Release();
          }
        }));
      });
}

void WheelOfFortunePopupTweens::HideVipOffers(Action onComplete) {
  // A refused call drops onComplete without running it, so a caller that depends on it must check
  // the gate first, as HideTokensOffers does.
  if (!PanelMayMove()) return;
  panelLock_ = VARNBackButtonManager::Hold("WheelOfFortunePopupTweens: offers out");
  panelInput_ = SharedManager::HoldUiInputOff("WheelOfFortunePopupTweens: offers out");
  const ::Engine::Handle<WheelOfFortunePopupTweens> self(this);
  Tweens::NewSequence()
      .SetUpdate(true)
      .Join(OutContainerOfferVipPoints({}))
      .Join(TweenDimmerAlpha(0, [self, onComplete = std::move(onComplete)] {
        // Both locks go back before onComplete, so the callback may start another panel move.
        // onComplete runs even if this component is gone, and must guard what it touches itself.
        if (auto* t = self.Get()) {
          t->panelLock_.Release();
          t->panelInput_.Release();
        }
        if (onComplete) onComplete();
      }));
}

}  // namespace Quenthal
