/*
 * Animates the event bonuses shop in and out, counts its shared-currency label to new values, and
 * saves changed characters when the player closes it. The tweens class keeps one sequence, run_,
 * for both directions, so starting either stops the other. A close by the player saves, takes
 * holds on the back key and input, and plays the exit, whose end calls HidePopup to hide the popup
 * and give the holds back. The end of the event day takes a shorter way and hides the popup
 * directly.
 */
#include "screens/events/EventBonusesShopPopupController.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/SoundEffects.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/Event_BonusesManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

using ::Engine::Tweens;
using ::OPLUX::MultiplayerState;
constexpr float kFadeSeconds = 0.4f;
// Used by PrepareScreen and as end values in OutPopup, so the exit returns to the pose the
// entrance starts from.
constexpr float kHiddenScale = 0.9f;
constexpr float kHiddenButtonScale = 0.8f;

void SetShown(const ::Engine::Handle<::Engine::Transform>& part, bool shown) {
  if (::Engine::Transform* t = part.Get()) t->GetGameObject()->SetActive(shown);
}

// Changes the height only; x and z stay as the template placed them.
void Place(::Engine::Transform* t, float y, ::Engine::Vector3 scale) {
  if (!t) return;
  const ::Engine::Vector3 at = t->LocalPosition();
  t->SetLocalPosition({at.x, y, at.z});
  t->SetLocalScale(scale);
}

::Engine::Tween FadeTo(::Engine::Sprite* sprite, float alpha) {
  // The sprite may be destroyed during the fade: the getter then returns a default colour and the
  // setter does nothing.
  const ::Engine::Handle<::Engine::Sprite> target(sprite);
  return Tweens::ToAlpha([target] { return target ? target->GetColor() : ::Engine::Color{}; },
                         [target](::Engine::Color c) {
                           if (::Engine::Sprite* s = target.Get()) s->SetColor(c);
                         },
                         alpha, kFadeSeconds)
      .SetEase(::Engine::Ease::InOutSine);
}

}  // namespace

// ---- animation ---------------------------------------------------------------------------------

void EventBonusesShopPopupTweens::Awake() { PrepareScreen(); }

void EventBonusesShopPopupTweens::PrepareScreen() {
  Place(container.Get(), sPosContainer, {kHiddenScale, kHiddenScale, kHiddenScale});
  // The close and currency buttons share one pair of heights, here and in both animations.
  Place(buttonClose.Get(), sPosButtonClose, {kHiddenButtonScale, kHiddenButtonScale, 1});
  Place(buttonCurrency.Get(), sPosButtonClose, {kHiddenButtonScale, kHiddenButtonScale, 1});
  SetShown(container, false);
  SetShown(buttonClose, false);
  SetShown(buttonCurrency, false);
  // Only alpha is cleared, so the backdrop keeps the tint set in the template.
  if (::Engine::Sprite* background = spriteBackground.Get()) background->SetColor(background->GetColor().WithAlpha(0));
}

void EventBonusesShopPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    InPopup();
    return;
  }
  const ::Engine::Handle<EventBonusesShopPopupController> controller = popupController;
  OutPopup(Callback([controller] {
    if (EventBonusesShopPopupController* shop = controller.Get()) shop->HidePopup();
  }));
}

void EventBonusesShopPopupTweens::InPopup(Callback callback) {
  // Stops a run still in progress, so two sequences do not pull the same parts in different
  // directions.
  run_.Kill();
  // Kept in members because they must last until the sequence ends. While this one is held,
  // InitiateHidePopup returns early, so a close cannot cut into the entrance.
  entryLock_ = VARNBackButtonManager::Hold("event bonuses shop: entrance");
  entryInputOff_ = SharedManager::HoldUiInputOff("event bonuses shop: entrance");
  tweening_ = true;
  SetShown(container, true);
  SetShown(buttonClose, true);
  SetShown(buttonCurrency, true);
  const float in = UIConstants::tweenTimeIn;
  run_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  if (::Engine::Sprite* background = spriteBackground.Get()) run_.Join(FadeTo(background, BackgroundAlpha));
  if (::Engine::Transform* t = container.Get()) {
    run_.Join(Tweens::LocalMoveY(t, ePosContainer, in).SetEase(UIConstants::tweenEaseIn));
    run_.Join(Tweens::Scale(t, 1.0f, in).SetEase(UIConstants::tweenEaseIn));
  }
  // Append opens a new slot and Join fills it, so the buttons come in one after the other. The
  // first waits for the longer of the 0.4 s backdrop fade and the container's move, and the second
  // starts one tweenTimeIn later. A missing button leaves no gap.
  for (::Engine::Transform* t : {buttonClose.Get(), buttonCurrency.Get()}) {
    if (!t) continue;
    run_.Append(Tweens::LocalMoveY(t, ePosButtonClose, in).SetEase(UIConstants::tweenEaseIn));
    run_.Join(Tweens::Scale(t, 1.0f, in).SetEase(UIConstants::tweenEaseIn));
  }
  run_.OnComplete([this, callback] {
    tweening_ = false;
    SharedManager::EnableUiInput();
    entryInputOff_.Release();
    entryLock_.Release();
    // Called last, with input back on and both holds released.
    callback.InvokeIfSet();
  });
}

// Everything is joined, so unlike the entrance all parts leave at once and the exit lasts as long
// as the longer of tweenTimeOut and the 0.4 s fade. It takes no holds itself; InitiateHidePopup
// has them already.
void EventBonusesShopPopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  tweening_ = true;
  const float out = UIConstants::tweenTimeOut;
  run_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  if (::Engine::Transform* t = container.Get()) {
    run_.Join(Tweens::LocalMoveY(t, sPosContainer, out).SetEase(UIConstants::tweenEaseOut));
    run_.Join(Tweens::Scale(t, kHiddenScale, out).SetEase(UIConstants::tweenEaseOut));
  }
  for (::Engine::Transform* t : {buttonClose.Get(), buttonCurrency.Get()}) {
    if (!t) continue;
    run_.Join(Tweens::LocalMoveY(t, sPosButtonClose, out).SetEase(UIConstants::tweenEaseOut));
    run_.Join(Tweens::Scale(t, ::Engine::Vector3{kHiddenButtonScale, kHiddenButtonScale, 1}, out)
                  .SetEase(UIConstants::tweenEaseOut));
  }
  if (::Engine::Sprite* background = spriteBackground.Get()) run_.Join(FadeTo(background, 0));
  run_.OnComplete([this, callback] {
    tweening_ = false;
    // The parts are switched off before the callback, because that leads to HidePopup and the end
    // of the screen.
    SetShown(container, false);
    SetShown(buttonClose, false);
    SetShown(buttonCurrency, false);
    callback.InvokeIfSet();
  });
}

// ---- the screen --------------------------------------------------------------------------------

void EventBonusesShopPopupController::OnEnable() { Bind(true); }
void EventBonusesShopPopupController::OnDisable() { Bind(false); }
void EventBonusesShopPopupController::OnDestroy() { ReleaseInstance(); }

void EventBonusesShopPopupController::Bind(bool bind) {
  const auto close = ::Engine::Delegate<void()>::Bind(this, &EventBonusesShopPopupController::InitiateHidePopup);
  const auto dayEnded = ::Engine::Delegate<void()>::Bind(this, &EventBonusesShopPopupController::DayEnded);
  if (::Engine::UIItem* button = buttonClose.Get()) {
    // Removing before adding keeps a single subscription even if enable runs twice. It relies on
    // two delegates made from the same object and method comparing equal.
    button->OnClick.Remove(close);
    if (bind) button->OnClick.Add(close);
  }
  // This event belongs to the class, not to the screen, so it has to be dropped on disable or it
  // would still call a closed shop.
  MultiplayerState::EventLeagueDayEnded.Remove(dayEnded);
  if (bind) MultiplayerState::EventLeagueDayEnded.Add(dayEnded);
}

void EventBonusesShopPopupController::Setup() {
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &EventBonusesShopPopupController::SetupBack);
  // Written without a count, and kept as the value from which RefreshCurrency later counts.
  lastSharedCurrency = Event_Manager::sharedCurrency();
  if (Label* label = sharedCurrency.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(lastSharedCurrency));
  ::Orvandel::Log::Info(fmt::format("Event bonuses shop: shared currency {}", lastSharedCurrency));
}

void EventBonusesShopPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   ::Engine::Delegate<void()>::Bind(this, &EventBonusesShopPopupController::InitiateHidePopup));
}

void EventBonusesShopPopupController::RefreshCurrency() {
  const int64_t now = Event_Manager::sharedCurrency();
  if (lastSharedCurrency == now) return;
  const int64_t from = lastSharedCurrency;
  const ::Engine::Handle<Label> target = sharedCurrency;
  // Shared by the getter and setter, which are stored in the tween and run after this method has
  // returned.
  auto progress = std::make_shared<float>(0.0f);
  const std::string id = "EventBonusesShopCurrency";
  // An earlier count still running would write to the same label.
  Tweens::Kill(id);
  Tweens::To([progress] { return *progress; },
             [progress, target, from, now](float p) {
               *progress = p;
               // Works upwards and downwards: from 100 to 250 at p 0.5 adds 75 and shows 175, and
               // from 250 to 100 subtracts 75 and also shows 175. At p 1 the result is the new
               // amount. The difference is multiplied as a double because a float is exact only up
               // to about 16.7 million.
               const auto value = from + static_cast<int64_t>(static_cast<double>(now - from) * p);
               if (Label* label = target.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(value));
             },
             1.0f, CountSeconds)
      .SetId(id)
      .SetTarget(this)
      .SetUpdate(true)
      .OnComplete([this, now] { lastSharedCurrency = now; });
}

void EventBonusesShopPopupController::InitiateHidePopup() {
  // Comes before the save, so a second tap during the exit neither saves nor starts another close.
  if (VARNBackButtonManager::IsLockedNow()) return;
  SaveCharactersIfDirty();
  // Both holds stay in members through the exit; HidePopup moves them out and releases them.
  closeLock_ = VARNBackButtonManager::Hold("event bonuses shop: closing");
  closeInputOff_ = SharedManager::HoldUiInputOff("event bonuses shop: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (EventBonusesShopPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(EventBonusesShopPopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void EventBonusesShopPopupController::HidePopup() {
  // The tokens outlive the screen, which the hide destroys.
  auto lock = std::make_shared<::Engine::LockToken>(std::move(closeLock_));
  auto input = std::make_shared<::Engine::LockToken>(std::move(closeInputOff_));
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  // From the hide onwards only static calls and local tokens are used, so nothing here depends on
  // the screen still being there.
  SharedManager::EnableUiInput();
  input->Release();
  lock->Release();
}

void EventBonusesShopPopupController::DayEnded() {
  // No exit animation and no back-key check: the day can end at any moment, including during the
  // entrance.
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
}

void EventBonusesShopPopupController::SaveCharactersIfDirty() {
  if (!Event_BonusesManager::isDirty) return;
  Event_BonusesManager::isDirty = false;
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  for (size_t slot = 0; slot < shared->PlayerUI.size(); ++slot) {
    IMenuHero* hero = shared->PlayerUI[slot].Get();
    // Empty slots are skipped but still counted. With slot 1 empty, the hero in slot 2 still gets
    // true as the last argument below, because that goes by position and not by the number of
    // heroes found.
    if (!hero) continue;
    // Comes before the save call, so the hero is handed over with its skills already rebuilt.
    hero->RebuildSkills();
    shared->SaveCurrentCharacterUnderSpecifiedID(*hero, SharedManager::PlayerExperienceLevel(), slot == 2);
  }
  // Called once, after every filled slot has been handed over, rather than once per hero.
  shared->TryExecuteCharacterSave();
}

}  // namespace Quenthal
