/*
 * Moves the top bar in and out and keeps the state that says what of it is visible. TweenHUD picks
 * building blocks from the wanted mode and the current state; StartSequence then marks the bar as
 * Tweening, kills the running sequences and plays the new one. The Begin steps put parts at their
 * hidden places, the In and Out blocks add the movements, and the finish step sets the resting
 * state and, on a way out, switches off what has left before the caller's callback runs. The
 * rubies and shared-currency counters fade on sequences of their own, outside that state.
 */
#include "screens/hub/TopHUDTweens.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/logging/Log.h"
#include "engine/core/TransformAxes.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/MenuManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Sequence;
using ::Engine::Transform;
using ::Engine::Tween;
using ::Engine::Tweens;

// Hidden parts are shrunk to 0.7 and not to 0, so they grow a little while sliding in; the hiding
// itself comes from the position and from switching the object off.
constexpr float kScaleHidden = 0.7f;
constexpr float kScaleShown = 1.0f;
// Offsets of each social button from the base x.
constexpr float kChatShownOffset = 47;
// Chat and friends stand 47 to either side of the shown base, 94 apart, while mailbox and clan
// rest on the base itself.
constexpr float kFriendsShownOffset = -47;
// The hidden places are spread out from the hidden base: chat at 0, mailbox at -100, friends at
// -200 and clan at -300.
constexpr float kFriendsHiddenOffset = -200;
constexpr float kMailboxHiddenOffset = -100;
constexpr float kClanHiddenOffset = -300;
// The rubies and shared-currency fades.
constexpr float kFadeTime = 0.25f;
// The icon starts 0.1 s into the fade and grows for 0.25 s, so showing a counter takes 0.35 s.
// Hiding takes 0.25 s, as the icon is done after 0.2 s.
constexpr float kIconInAt = 0.1f;
constexpr float kIconOutTime = 0.2f;

using ::Engine::SetLocalX;
using ::Engine::SetLocalY;
using ::Engine::SetLocalZ;

void SetScale(Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

void SetActive(Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

// Reads the object's own switch; a parent that is off does not change the answer. A null transform
// counts as inactive.
bool IsActive(Transform* t) { return t && t->GetGameObject()->ActiveSelf(); }

// The in pair and the out pair of the shared UI timings.
Tween In(Tween tween) { return tween.SetEase(UIConstants::tweenEaseIn); }
// Adds only the ease. The matching time has to be passed when the tween is made, so a change of
// pair means changing both.
Tween Out(Tween tween) { return tween.SetEase(UIConstants::tweenEaseOut); }

// Everything goes in at time 0, so the parts move together and the longest tween sets the length.
// `make` runs before this returns, which is why callers may capture their locals by reference.
void JoinAtStart(Sequence& sequence, Transform* t, const std::function<Tween(Transform*)>& make) {
  if (t) sequence.Insert(0, make(t));
}

}  // namespace

TopHUDTweens::TopHUDTweens() = default;

// Every sequence targets the bar, so none outlives it.
TopHUDTweens::~TopHUDTweens() = default;

// The bar starts hidden, with the social buttons waiting at their hidden places.
void TopHUDTweens::Awake() { PrepareHUD(false); }

// ---- The state machine ------------------------------------------------------------------

void TopHUDTweens::TweenHUD(EnumTopHudTweenMode visibilityState, Callback callback, bool forceSocials) {
  if (auto* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  // Copied because StartSequence changes the field. A mode the bar already rests in starts no
  // sequence, and its callback is then not run: Hide while Hidden, ShowFull while VisibleFull,
  // ShowCurrenciesOnly while VisibleCurrenciesOnly.
  const EnumTopHudState state = currentTopHudState;
  switch (visibilityState) {
    case EnumTopHudTweenMode::Hide:
      // A bar caught in the middle of a movement may show any of its parts, so it is hidden as if
      // it were full.
      if (state == EnumTopHudState::VisibleFull || state == EnumTopHudState::Tweening) {
        StartSequence(
            OutHudFull,
            [&](Sequence& s) {
              AdditionalButtonsOut(s, forceSocials);
              CurrenciesOut(s, forceSocials);
            },
            [this, forceSocials] {
              // The depth goes back only once the strip has left, so a raised bar does not drop
              // behind other things while it is still in view.
              if (auto* menu = MenuManager::Instance()) menu->ResetHUDPosZ();
              SetState(EnumTopHudState::Hidden);
              // Objects are switched off at the end and not at the start, or the slide out would
              // not be seen. With forceSocials the social group stays on.
              AdditionalButtonsEnd(forceSocials);
              CurrenciesEnd();
            },
            std::move(callback));
      } else if (state == EnumTopHudState::VisibleCurrenciesOnly) {
        // The additional buttons are already off in this state, so only the currencies have to
        // leave and be switched off.
        StartSequence(
            OutHudCurrenciesOnly, [&](Sequence& s) { CurrenciesOut(s, forceSocials); },
            [this] {
              if (auto* menu = MenuManager::Instance()) menu->ResetHUDPosZ();
              SetState(EnumTopHudState::Hidden);
              CurrenciesEnd();
            },
            std::move(callback));
      }
      return;
    case EnumTopHudTweenMode::ShowFull:
      // From Tweening the way in starts over: the Begin steps first put the strips back at their
      // hidden height.
      if (state == EnumTopHudState::Hidden || state == EnumTopHudState::Tweening) {
        StartSequence(
            InHudFull,
            [&](Sequence& s) {
              AdditionalButtonsIn(s);
              // Passes false because AdditionalButtonsIn has just added the social buttons to the
              // same sequence.
              CurrenciesIn(s, false);
            },
            [this] { SetState(EnumTopHudState::VisibleFull); }, std::move(callback));
      } else if (state == EnumTopHudState::VisibleCurrenciesOnly) {
        // The currencies already stand in place and get no tween, so they do not jump back up and
        // slide in again.
        StartSequence(
            InHudAllWithoutCurrencies, [&](Sequence& s) { AdditionalButtonsIn(s); },
            [this] { SetState(EnumTopHudState::VisibleFull); }, std::move(callback));
      }
      return;
    case EnumTopHudTweenMode::ShowCurrenciesOnly:
      // Coming from Hidden, forceSocials brings the social buttons in together with the
      // currencies; without it they stay away.
      if (state == EnumTopHudState::Hidden) {
        StartSequence(
            InHudCurrenciesOnly, [&](Sequence& s) { CurrenciesIn(s, forceSocials); },
            [this] { SetState(EnumTopHudState::VisibleCurrenciesOnly); }, std::move(callback));
      } else if (state == EnumTopHudState::VisibleFull || state == EnumTopHudState::Tweening) {
        StartSequence(
            OutHudAllWithoutCurrencies, [&](Sequence& s) { AdditionalButtonsOut(s, forceSocials); },
            [this, forceSocials] {
              // The state is set first, then the additional buttons are switched off; the
              // currencies strip is left on.
              SetState(EnumTopHudState::VisibleCurrenciesOnly);
              AdditionalButtonsEnd(forceSocials);
            },
            std::move(callback));
      }
      return;
  }
  ::Orvandel::Log::Warning([&] {
    // Reached only by a value outside the three modes, since each case above returns.
    return "TopHUDTweens: tween mode " + std::to_string(static_cast<int32_t>(visibilityState)) +
           " is not known; nothing moves";
  });
}

void TopHUDTweens::StartSequence(std::string_view id, const std::function<void(Sequence&)>& fill,
                                 std::function<void()> finish, Callback callback) {
  SetState(EnumTopHudState::Tweening);
  // The old sequences must go before `fill` runs: it moves parts to their start places, and a
  // tween still running would pull them away again.
  KillTweens();
  Sequence sequence = Tweens::NewSequence();
  // The id has to be one of SequenceIds, as KillTweens finds sequences by that list and would miss
  // another.
  sequence.SetId(id).SetTarget(this);
  fill(sequence);
  // At most once, and dropped with the sequence once it ran.
  sequence.OnComplete([finish = std::move(finish), callback = callback.Once()] {
    // The finish step comes before the callback, so the caller finds the resting state and may
    // start the next movement from it. In the other order the finish would overwrite the state
    // that new movement had set.
    finish();
    callback.InvokeIfSet();
  });
}

void TopHUDTweens::SetState(EnumTopHudState state) {
  // Setting the same state again does nothing, so the log shows real changes only.
  if (state == currentTopHudState) return;
  currentTopHudState = state;
  // Indexed by the enum's value, so the order must follow the enum. The assert below checks only
  // the number of names, not their order.
  static constexpr std::array<const char*, 4> names{"Hidden", "VisibleFull", "VisibleCurrenciesOnly", "Tweening"};
  static_assert(names.size() == static_cast<size_t>(EnumTopHudState::Tweening) + 1);
  ::Orvandel::Log::Info([state] { return std::string("Top HUD: ") + names[static_cast<size_t>(state)]; });
}

// Covers the state machine's sequences; the rubies and shared-currency fades and the currency
// slide are kept in fields of their own and go on.
void TopHUDTweens::KillTweens() {
  for (std::string_view id : SequenceIds) Tweens::Kill(id, false);
}

void TopHUDTweens::PrepareHUD(bool ignoreSocials) {
  SetState(EnumTopHudState::Hidden);
  // With ignoreSocials the additional strip and the social containers are switched off. Otherwise
  // they stay on but are placed at their hidden positions, ready for the first way in.
  if (ignoreSocials) AdditionalButtonsEnd(false);
  else AdditionalButtonsBegin();
  CurrenciesBegin(false);
  DisableCurrencyRubies();
  DisableCurrencySharedCurrency();
  if (auto* plus = spritePlusSignRubies.Get())
    plus->GetGameObject()->SetActive(!SharedManager::IsChineseDeviceRegionForPurchases());
  // Remembers the strip's own depth for the two z-order methods. It must be read while the strip
  // is not raised, or the raised depth would become the new resting one.
  if (auto* strip = containerCurrencies.Get()) currenciesPositionZ = strip->LocalPosition().z;
}

// Writes in one go the end values that AdditionalButtonsIn, CurrenciesIn and SocialIn would reach.
// A changed target there must be changed here too, or the bar would rest in two different places.
void TopHUDTweens::InHudFullInstantly() {
  // Comes first, as a sequence still running would overwrite the positions set below.
  KillTweens();
  SetLocalY(containerAdditionalButtons.Get(), ePosContainerAdditionalButtons);
  SetLocalY(containerCurrencies.Get(), ePosContainerCurrencies);
  SetLocalX(containerChatButton.Get(), ePosContainerSocialButtons + kChatShownOffset);
  SetLocalX(containerFriendsButton.Get(), ePosContainerSocialButtons + kFriendsShownOffset);
  SetLocalX(containerMailboxButton.Get(), ePosContainerSocialButtons);
  SetLocalX(containerClanButton.Get(), ePosContainerSocialButtons);
  for (Transform* t : {containerCurrencyGold.Get(), containerCurrencyDiamonds.Get(), containerAdditionalButtons.Get(),
                       containerChatButton.Get(), containerFriendsButton.Get(), containerMailboxButton.Get(),
                       containerClanButton.Get()})
    SetScale(t, kScaleShown);
  // The objects may have been switched off by an earlier hide, so positions and scales alone would
  // show nothing.
  for (Transform* t : {containerCurrencies.Get(), containerAdditionalButtons.Get(), containerSocialButtons.Get(),
                       containerClanButton.Get()})
    SetActive(t, true);
  SetState(EnumTopHudState::VisibleFull);
}

bool TopHUDTweens::SocialButtonsInPlace() const {
  // The clan button stands for all four, as they are moved together. Without it the answer is
  // false, and the social buttons are placed and moved each time.
  const Transform* clan = containerClanButton.Get();
  return clan && std::abs(clan->LocalPosition().x - ePosContainerSocialButtons) < 0.0001f;
}

// ---- Building blocks ----------------------------------------------------------------------

void TopHUDTweens::AdditionalButtonsIn(Sequence& sequence) {
  // Places the parts now, while the sequence is being filled, so the movement starts from the
  // hidden place whatever was left there before.
  AdditionalButtonsBegin();
  const float shownY = ePosContainerAdditionalButtons;
  JoinAtStart(sequence, containerAdditionalButtons.Get(),
              [&](Transform* t) { return In(Tweens::LocalMoveY(t, shownY, UIConstants::tweenTimeIn)); });
  JoinAtStart(sequence, containerAdditionalButtons.Get(),
              [](Transform* t) { return In(Tweens::Scale(t, kScaleShown, UIConstants::tweenTimeIn)); });
  SocialIn(sequence);
}

void TopHUDTweens::CurrenciesIn(Sequence& sequence, bool forceSocials) {
  CurrenciesBegin(forceSocials);
  const float shownY = ePosContainerCurrencies;
  JoinAtStart(sequence, containerCurrencies.Get(),
              [&](Transform* t) { return In(Tweens::LocalMoveY(t, shownY, UIConstants::tweenTimeIn)); });
  // Only gold and diamonds are scaled; the other counters just travel with the strip.
  for (Transform* counter : {containerCurrencyGold.Get(), containerCurrencyDiamonds.Get()})
    JoinAtStart(sequence, counter,
                [](Transform* t) { return In(Tweens::Scale(t, kScaleShown, UIConstants::tweenTimeIn)); });
  if (forceSocials) SocialIn(sequence);
}

void TopHUDTweens::SocialIn(Sequence& sequence) {
  // Social buttons kept in place by forceSocials during a hide are not moved again when the bar
  // returns. AdditionalButtonsBegin makes the same test, so they are not sent to the hidden place
  // either.
  if (SocialButtonsInPlace()) return;
  const float base = ePosContainerSocialButtons;
  const std::array<std::pair<Transform*, float>, 4> buttons{{{containerChatButton.Get(), base + kChatShownOffset},
                                                             {containerFriendsButton.Get(), base + kFriendsShownOffset},
                                                             {containerMailboxButton.Get(), base},
                                                             {containerClanButton.Get(), base}}};
  for (const auto& [button, x] : buttons) {
    // A plain copy for the lambda below, because C++17 does not let a lambda capture a structured
    // binding.
    const float shownX = x;
    JoinAtStart(sequence, button,
                [&](Transform* t) { return In(Tweens::LocalMoveX(t, shownX, UIConstants::tweenTimeIn)); });
    JoinAtStart(sequence, button,
                [](Transform* t) { return In(Tweens::Scale(t, kScaleShown, UIConstants::tweenTimeIn)); });
  }
}

void TopHUDTweens::AdditionalButtonsOut(Sequence& sequence, bool forceSocials) {
  const float hiddenY = sPosContainerAdditionalButtons;
  JoinAtStart(sequence, containerAdditionalButtons.Get(),
              [&](Transform* t) { return Out(Tweens::LocalMoveY(t, hiddenY, UIConstants::tweenTimeOut)); });
  JoinAtStart(sequence, containerAdditionalButtons.Get(),
              [](Transform* t) { return Out(Tweens::Scale(t, kScaleHidden, UIConstants::tweenTimeOut)); });
  // Here forceSocials means that the social buttons stay: they get no tween and keep their shown
  // place, which SocialButtonsInPlace later recognises.
  if (!forceSocials) SocialOut(sequence);
}

void TopHUDTweens::CurrenciesOut(Sequence& sequence, bool forceSocials) {
  const float hiddenY = sPosContainerCurrencies;
  JoinAtStart(sequence, containerCurrencies.Get(),
              [&](Transform* t) { return Out(Tweens::LocalMoveY(t, hiddenY, UIConstants::tweenTimeOut)); });
  for (Transform* counter : {containerCurrencyGold.Get(), containerCurrencyDiamonds.Get()})
    JoinAtStart(sequence, counter,
                [](Transform* t) { return Out(Tweens::Scale(t, kScaleHidden, UIConstants::tweenTimeOut)); });
  // Also true when only the currencies were visible: unless told to keep them, the social buttons
  // are sent to their hidden places.
  if (!forceSocials) SocialOut(sequence);
}

// The targets equal those of PlaceSocialsHidden, so a way in that follows starts where this one
// ended. With a base of 500, for example, friends would end at 300 and clan at 200.
void TopHUDTweens::SocialOut(Sequence& sequence) {
  const float base = sPosContainerSocialButtons;
  const std::array<std::pair<Transform*, float>, 4> buttons{{{containerChatButton.Get(), base},
                                                             {containerFriendsButton.Get(), base + kFriendsHiddenOffset},
                                                             {containerMailboxButton.Get(), base + kMailboxHiddenOffset},
                                                             {containerClanButton.Get(), base + kClanHiddenOffset}}};
  for (const auto& [button, x] : buttons) {
    const float hiddenX = x;
    JoinAtStart(sequence, button,
                [&](Transform* t) { return Out(Tweens::LocalMoveX(t, hiddenX, UIConstants::tweenTimeOut)); });
    // The shrink uses the in pair, so the whole sequence lasts 0.4 s.
    JoinAtStart(sequence, button,
                [](Transform* t) { return In(Tweens::Scale(t, kScaleHidden, UIConstants::tweenTimeIn)); });
  }
}

// ---- Begin and end steps ----------------------------------------------------------------------

void TopHUDTweens::PlaceSocialsHidden() {
  const float base = sPosContainerSocialButtons;
  SetLocalX(containerChatButton.Get(), base);
  SetLocalX(containerFriendsButton.Get(), base + kFriendsHiddenOffset);
  SetLocalX(containerMailboxButton.Get(), base + kMailboxHiddenOffset);
  SetLocalX(containerClanButton.Get(), base + kClanHiddenOffset);
  // The scale has to be reset with the position, as the way in grows the buttons from 0.7 to 1.
  for (Transform* t : {containerChatButton.Get(), containerFriendsButton.Get(), containerMailboxButton.Get(),
                       containerClanButton.Get()})
    SetScale(t, kScaleHidden);
}

void TopHUDTweens::AdditionalButtonsBegin() {
  Transform* strip = containerAdditionalButtons.Get();
  SetActive(strip, true);
  SetLocalY(strip, sPosContainerAdditionalButtons);
  SetScale(strip, kScaleHidden);
  // Buttons already standing at their shown place are left alone; moving them would make them jump
  // away and slide back in.
  if (SocialButtonsInPlace()) return;
  SetActive(containerSocialButtons.Get(), true);
  SetActive(containerClanButton.Get(), true);
  PlaceSocialsHidden();
}

void TopHUDTweens::CurrenciesBegin(bool forceSocials) {
  Transform* strip = containerCurrencies.Get();
  SetActive(strip, true);
  SetLocalY(strip, sPosContainerCurrencies);
  SetScale(containerCurrencyGold.Get(), kScaleHidden);
  SetScale(containerCurrencyDiamonds.Get(), kScaleHidden);
  // Acts only when the social group is switched off. One that is already on keeps its position and
  // is not thrown back to the hidden place.
  if (forceSocials && containerSocialButtons && !IsActive(containerSocialButtons.Get())) {
    SetActive(containerSocialButtons.Get(), true);
    SetActive(containerClanButton.Get(), true);
    PlaceSocialsHidden();
  }
}

void TopHUDTweens::AdditionalButtonsEnd(bool forceSocials) {
  SetActive(containerAdditionalButtons.Get(), false);
  // The social containers stay on when they were kept in place, although the additional strip is
  // gone.
  if (forceSocials) return;
  SetActive(containerSocialButtons.Get(), false);
  SetActive(containerClanButton.Get(), false);
}

void TopHUDTweens::CurrenciesEnd() { SetActive(containerCurrencies.Get(), false); }

// ---- Placements and depth ---------------------------------------------------------------------

void TopHUDTweens::DisableTopHudElements() { SetActive(containerTopHudElements.Get(), false); }

void TopHUDTweens::EnableTopHudElements() { SetActive(containerTopHudElements.Get(), true); }

// Counted from the remembered depth and not from the present one, so calling it twice does not
// raise the strip twice: a resting z of 0 gives -140 each time.
void TopHUDTweens::SetCurreciesZOrderOnTop() { SetLocalZ(containerCurrencies.Get(), currenciesPositionZ - 140); }

void TopHUDTweens::SetDefaultZOrder() { SetLocalZ(containerCurrencies.Get(), currenciesPositionZ); }

void TopHUDTweens::CurrenciesPosChangeInstant(bool toRight) {
  // These are fixed local places, written at once and without a tween.
  SetLocalX(containerCurrencies.Get(), toRight ? -30.0f : -80.0f);
}

void TopHUDTweens::SkipTokensPosChangeInstant(bool toRight) {
  SetLocalX(containerCurrencySkipTokens.Get(), toRight ? -20.0f : -215.0f);
}

void TopHUDTweens::TweenCurrencies(bool tweenToRight) {
  Transform* strip = containerCurrencies.Get();
  if (!strip) return;
  // Ends a slide still running on the strip, so that two do not pull its x in different
  // directions.
  Tweens::Kill(strip);
  if (tweenToRight) {
    // To the right the goal is the marker's world x; the way back goes to local x 0, so it does
    // not depend on where the strip started. Without a marker the strip stays where the stopped
    // slide left it.
    const Transform* target = tCurrencyTweenPos.Get();
    if (!target) return;
    currenciesSlide_ = Tweens::MoveX(strip, target->Position().x, 0.7f);
  } else {
    currenciesSlide_ = Tweens::LocalMoveX(strip, 0, 0.6f);
  }
  // Applies to both directions. With the delay the move to the right ends after 0.8 s and the way
  // back after 0.7 s.
  currenciesSlide_.SetEase(UIConstants::tweenEaseIn).SetDelay(0.1f);
}

// ---- Rubies and shared-currency counters ------------------------------------------------------

void TopHUDTweens::FadeCounter(bool show, Transform* counter, ::Engine::Sprite* background, ::Engine::Sprite* plusSign,
                               ::Engine::Sprite* icon, ::Orvandel::Localization::TextMeshOutline* label,
                               Sequence& fade) {
  // Hiding a counter that is already off does nothing, so no fade runs on an object nobody sees.
  // Showing is not filtered: a visible counter starts again from transparent.
  if (!counter || (!show && !IsActive(counter))) return;
  // `fade` is the counter's own field, so this stops its previous fade. A hide left running would
  // switch the counter off at its end, even after a new show had begun.
  fade.Kill();
  const ::Engine::Handle<::Engine::Sprite> backgroundHandle(background), plusHandle(plusSign);
  const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelHandle(label);
  if (show) {
    // Everything is made invisible before the object is switched on, otherwise the counter would
    // flash at full strength before the fade.
    if (background) background->SetAlpha(0);
    if (plusSign) plusSign->SetAlpha(0);
    if (label) label->SetAlpha(0);
    if (icon) SetScale(icon->GetTransform(), 0);
    counter->GetGameObject()->SetActive(true);
  }
  const float alpha = show ? 1.0f : 0.0f;
  fade = Tweens::NewSequence();
  fade.SetTarget(this);
  if (background) fade.Insert(0, SpriteAlphaTween(backgroundHandle, alpha, kFadeTime).SetEase(Ease::InOutSine));
  if (plusSign) fade.Insert(0, SpriteAlphaTween(plusHandle, alpha, kFadeTime).SetEase(Ease::InOutSine));
  if (label) fade.Insert(0, LabelAlphaTween(labelHandle, alpha, kFadeTime).SetEase(Ease::InOutSine));
  if (icon) {
    if (show) fade.Insert(kIconInAt, Tweens::Scale(icon->GetTransform(), 1, kFadeTime).SetEase(Ease::OutBack));
    else fade.Insert(0, Tweens::Scale(icon->GetTransform(), 0, kIconOutTime).SetEase(Ease::OutQuad));
  }
  if (!show) {
    const ::Engine::Handle<::Engine::Transform> counterHandle(counter);
    // The object goes off only when the fade has ended. The handle is resolved at that moment, so
    // a counter destroyed meanwhile is skipped.
    fade.OnComplete([counterHandle] { SetActive(counterHandle.Get(), false); });
  }
}

void TopHUDTweens::ShowCurrencyRubies() {
  FadeCounter(true, containerCurrencyRubies.Get(), spriteBackgroundCurrencyRubies.Get(), spritePlusSignRubies.Get(),
              spriteCurrencyIconRubies.Get(), labelCurrencyRubies.Get(), rubiesFade_);
}

void TopHUDTweens::HideCurrencyRubies() {
  FadeCounter(false, containerCurrencyRubies.Get(), spriteBackgroundCurrencyRubies.Get(), spritePlusSignRubies.Get(),
              spriteCurrencyIconRubies.Get(), labelCurrencyRubies.Get(), rubiesFade_);
}

void TopHUDTweens::ShowCurrencySharedCurrency() {
  // This counter has no plus sign; the null makes FadeCounter leave that part out.
  FadeCounter(true, containerCurrencySharedCurrency.Get(), spriteBackgroundCurrencySharedCurrency.Get(), nullptr,
              spriteCurrencyIconSharedCurrency.Get(), labelCurrencySharedCurrency.Get(), sharedCurrencyFade_);
}

void TopHUDTweens::HideCurrencySharedCurrency() {
  FadeCounter(false, containerCurrencySharedCurrency.Get(), spriteBackgroundCurrencySharedCurrency.Get(), nullptr,
              spriteCurrencyIconSharedCurrency.Get(), labelCurrencySharedCurrency.Get(), sharedCurrencyFade_);
}

// Takes the counter away without a fade, for the bar's preparation and for a reload.
// ShowCurrencyRubies brings it back from any alpha, as it resets the parts first.
void TopHUDTweens::DisableCurrencyRubies() { SetActive(containerCurrencyRubies.Get(), false); }

void TopHUDTweens::DisableCurrencySharedCurrency() { SetActive(containerCurrencySharedCurrency.Get(), false); }

void TopHUDTweens::ToggleSocialsButtons(bool show) {
  // Switches the single buttons and leaves their container, positions and the bar's state alone.
  // For the clan it uses the main button's container, not the one that SocialIn and SocialOut
  // move, so SocialButtonsInPlace is not affected.
  for (Transform* t : {containerChatButton.Get(), containerFriendsButton.Get(), containerMailboxButton.Get(),
                       containerClanMainButton.Get()})
    SetActive(t, show);
}

}  // namespace Quenthal
