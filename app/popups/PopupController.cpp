/*
 * Takes a popup through its entrance, its time on screen and its exit. Show and Hide start the
 * moves and an overlay fade, and the end of the fade, not of the moves, leads to CompleteEntrance
 * or CompleteExit, which settle the state and run the callers' callbacks. The flags for entering,
 * animating, visible and hiding decide which calls are accepted, and the hiding flag is mirrored
 * on the popup manager, whose queue waits for it. Locks and back actions still held are given back
 * by CompleteExit or OnDestroy, whichever comes first.
 */
#include "app/popups/PopupController.h"

#include <charconv>
#include <string_view>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

constexpr float kEntranceShare = 0.25f;  // each cascade element arrives this share of t later
constexpr float kExitShare = 0.15f;
// Also the scale a single content shrinks to on its way out.
constexpr float kEntranceScale = 0.7f;
constexpr const char* kShowPopupSound = "ShowPopup";
constexpr const char* kSpecialOfferSound = "SpecialOffer";

// Cascade kinds move the entries of CascadeElements separately; the other kinds move Content as a
// whole.
bool IsCascade(EnumEnterAnimation a) {
  return a == EnumEnterAnimation::CascadeSlideFromDown || a == EnumEnterAnimation::CascadeSlideFromLeft ||
         a == EnumEnterAnimation::CascadeSlideFromUp;
}
bool IsCascade(EnumExitAnimation a) {
  return a == EnumExitAnimation::CascadeSlideDown || a == EnumExitAnimation::CascadeSlideRight ||
         a == EnumExitAnimation::CascadeSlideUp;
}

}  // namespace

// ---- Life cycle -----------------------------------------------------------------------

void PopupController::Start() { EnsureStarted(); }

void PopupController::EnsureStarted() {
  // Called from Start and from Show, whichever comes first, so a popup shown before its first
  // frame is set up too.
  if (started_) return;
  started_ = true;
  isWhileAnimation_ = false;
  if (AddDefaultOverlayClick) CreateOverlayClick({});
  // Rest positions are read before an entrance shifts the elements, and later moves rely on them.
  // A null element still takes a slot, so both lists keep the same indexes.
  CascadeElements_DestinationPositions.clear();
  for (const auto& element : CascadeElements)
    CascadeElements_DestinationPositions.push_back(element ? element->GetTransform()->LocalPosition()
                                                           : Engine::Vector3{});
  AttachCloseHandlers();
}

void PopupController::OnDestroy() {
  KillTweens();
  // Whenever it goes (entering, shown or in its exit), it gives back what it
  // holds and takes its back actions along.
  entranceLocks_.clear();
  untilHiddenLocks_.clear();
  RemoveBackActions();
  Action answer = std::move(hiddenAnswer_);
  hiddenAnswer_ = {};
  if (auto* manager = VARNPopupManager::Instance()) {
    if (entering_) manager->presentationAborted(this);
    // A popup that dies in its exit would otherwise hold the queue for good.
    if (IsWhileHiding) manager->IsWhileHiding = false;
  }
  // Gone with its parent, the whole popup layer is being torn down: no caller
  // is told. Gone on its own, its caller (one waiting for the hide) is.
  const Engine::Transform* parent = GetTransform()->Parent();
  if (parent && parent->GetGameObject()->IsBeingDestroyed()) return;
  answer.InvokeIfSet();
}

// ---- Locks and back actions -----------------------------------------------------------------

void PopupController::HoldEntranceLocks(std::vector<Engine::LockToken> locks) {
  // On a long frame the feature's entry animation can end before the fade
  // hands these over: nothing would give them back then, so they go at once.
  if (entranceLocksReleased_) return;
  for (auto& lock : locks)
    if (lock.IsHeld()) entranceLocks_.push_back(std::move(lock));
}

void PopupController::ReleaseEntranceLocks() {
  // Set first, so locks handed over from now on are dropped at once, until the next Show lowers
  // the flag.
  entranceLocksReleased_ = true;
  auto locks = std::move(entranceLocks_);
  entranceLocks_.clear();
}

void PopupController::HoldUntilHidden(Engine::LockToken lock) {
  if (lock.IsHeld()) untilHiddenLocks_.push_back(std::move(lock));
}

void PopupController::ReleaseUntilHidden() {
  auto locks = std::move(untilHiddenLocks_);
  untilHiddenLocks_.clear();
}

void PopupController::AddBackAction(Action action) {
  if (!action) return;
  auto* back = VARNBackButtonManager::Instance();
  if (!back) return;
  // The copy kept here is what RemoveBackActions later uses to find the action in the manager;
  // with no manager nothing is recorded.
  ownBackActions_.push_back(action);
  back->AddBackAction(std::move(action));
}

void PopupController::AddBackActionOf(PopupController* popup, Action action) {
  if (popup) {
    popup->AddBackAction(std::move(action));
  } else if (auto* back = VARNBackButtonManager::Instance()) {
    // Without a popup there is no owner to take the action back on hide.
    back->AddBackAction(std::move(action));
  }
}

void PopupController::RemoveBackActions() {
  auto* back = VARNBackButtonManager::Instance();
  std::vector<Action> actions = std::move(ownBackActions_);
  ownBackActions_.clear();
  if (standardBackAction) actions.push_back(standardBackAction);
  if (!back) return;
  for (const auto& action : actions) back->RemoveAction(action);
}

// ---- Show -------------------------------------------------------------------------------

void PopupController::Show(Action callback, Action hideCallback, Action whileHideCallback, Engine::Ease) {
  // A request during an entrance or exit, or while shown, is dropped together with its callbacks.
  if (isWhileAnimation_ || isVisible_) return;
  // Must precede the flags below, because the first run resets isWhileAnimation_.
  EnsureStarted();
  if (auto* manager = VARNPopupManager::Instance()) manager->OnShowNewPopup.Raise();

  isWhileAnimation_ = true;
  entering_ = true;
  entranceLocksReleased_ = false;
  if (auto* overlay = Overlay.Get()) {
    overlay->GetGameObject()->SetActive(true);
    if (auto* collider = overlayBoxCollider()) collider->SetEnabled(true);
  }
  if (auto* content = Content.Get()) content->SetActive(true);
  GetGameObject()->SetActive(true);

  const float t = UIConstants::tweenTimeIn;
  const size_t n = CascadeElements.size();
  // The fade outlasts the slowest element, as its end completes the entrance: with 4 elements it
  // takes 2.25 t, while the last one moves for 1.75 t.
  const float fadeTime = n == 0 ? t : t + t * static_cast<float>(n + 1) * kEntranceShare;

  // Stored before the animation starts, since CompleteEntrance may run inside this very call.
  showCallback_ = std::move(callback);
  hideCallbackFromShow_ = std::move(hideCallback);
  whileHideCallbackFromShow_ = std::move(whileHideCallback);

  if (EnterAnimation == EnumEnterAnimation::None) {
    // Without moves the entrance ends inside this call, unless the overlay fade is forced and
    // there is an overlay to fade.
    if (ForceTweenBackgroundAlpha)
      TweenBackgroundAlpha(OverlayShowAlpha, fadeTime, [this] { CompleteEntrance(); });
    else
      CompleteEntrance();
    if (Type == EnumPopup::NewSpecialOffer) {
      if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(kSpecialOfferSound);
    } else {
      PlayShowSound();
    }
    return;
  }

  // The moves first: without an overlay the fade completes at once, and the
  // entrance end must find them started.
  StartEntranceMoves(t);
  TweenBackgroundAlpha(OverlayShowAlpha, fadeTime, [this] { CompleteEntrance(); });
  PlayShowSound();
}

void PopupController::StartEntranceMoves(float t) {
  using Engine::Tweens;
  const EnumEnterAnimation a = EnterAnimation;
  if (!IsCascade(a)) {
    Engine::Transform* content = ContentTransform();
    if (!content) return;
    // Content starts small and off to one side, and ends at local position 0 and scale 1, whatever
    // position it had before.
    content->SetLocalScale(Engine::Vector3::one() * kEntranceScale);
    Engine::Vector3 from{0, 0, 0};
    switch (a) {
      case EnumEnterAnimation::SlideFromUp: from.y = SlideUpAndDown_Value; break;
      case EnumEnterAnimation::SlideFromRight: from.x = SlideLeftRight_Value; break;
      case EnumEnterAnimation::SlideFromLeft: from.x = -SlideLeftRight_Value; break;
      default: from.y = -SlideUpAndDown_Value; break;  // ScaleUp and SlideFromDown move alike
    }
    content->SetLocalPosition(from);
    const bool horizontal = from.x != 0;
    (horizontal ? Tweens::LocalMoveX(content, 0, t) : Tweens::LocalMoveY(content, 0, t))
        .SetEase(UIConstants::tweenEaseIn)
        .SetUpdate(true);
    Tweens::Scale(content, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
    return;
  }
  for (size_t j = 0; j < CascadeElements.size(); ++j) {
    Engine::GameObject* element = CascadeElements[j].Get();
    if (!element || j >= CascadeElements_DestinationPositions.size()) continue;
    Engine::Transform* tr = element->GetTransform();
    const Engine::Vector3 rest = CascadeElements_DestinationPositions[j];
    // The elements start together and the stagger comes from longer moves: t, 1.25 t and 1.5 t for
    // the first three.
    const float time = t + t * static_cast<float>(j) * kEntranceShare;
    tr->SetLocalScale(Engine::Vector3::one() * kEntranceScale);
    if (a == EnumEnterAnimation::CascadeSlideFromLeft) {
      tr->SetLocalPosition({-SlideLeftRight_Value, rest.y, rest.z});
      Tweens::LocalMoveX(tr, rest.x, time).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
    } else {
      const Engine::Vector3 now = tr->LocalPosition();
      const float sign = a == EnumEnterAnimation::CascadeSlideFromUp ? 1.0f : -1.0f;
      tr->SetLocalPosition({now.x, sign * SlideUpAndDown_Value, now.z});
      Tweens::LocalMoveY(tr, rest.y, time).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
    }
    Tweens::Scale(tr, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
  }
}

void PopupController::CompleteEntrance() {
  if (!entering_) return;
  // The state is settled before the callback, which may then call Hide; an unforced Hide is
  // refused while animating or not yet visible.
  entering_ = false;
  isWhileAnimation_ = false;
  isVisible_ = true;
  OnShowComplete();
  // The callback may destroy the popup, so the handle is tested before a member is touched again.
  Engine::Handle<PopupController> self(this);
  showCallback_.InvokeIfSet();
  if (self) onShowEvents.Raise();
}

// ---- Hide -------------------------------------------------------------------------------

void PopupController::Hide(Action callback, bool useWhileHide, Engine::Ease, float time, bool isForced) {
  // An unforced call needs a popup at rest on screen; a forced one goes through even in the middle
  // of an entrance or exit.
  if (!isForced && (isWhileAnimation_ || !isVisible_)) return;
  Engine::Handle<PopupController> self(this);
  // A forced hide during the entrance ends that entrance for good.
  const bool wasEntering = entering_;
  entering_ = false;
  // Stops the entrance moves and voids the pending fade completion, so neither works against the
  // exit.
  KillTweens();
  if (wasEntering)
    if (auto* manager = VARNPopupManager::Instance()) manager->presentationAborted(this);

  // A second tap during the exit then runs no wired action. The close handlers stay attached, but
  // HideClick is refused while animating.
  RemoveButtonsactions();
  IsWhileHiding = true;
  if (auto* manager = VARNPopupManager::Instance()) manager->IsWhileHiding = true;
  if (useWhileHide) whileHideCallbackFromShow_.InvokeIfSet();
  if (!self) return;

  isWhileAnimation_ = true;
  hideCallback_ = std::move(callback);
  // Times up to 0.11 stay as given, so the 0.1 of an instant hide is kept, while the 0.35 of
  // HideClick becomes tweenTimeOut.
  if (time > 0.11f) time = UIConstants::tweenTimeOut;
  const size_t n = CascadeElements.size();
  // Again longer than the slowest move: with 4 elements 1.75 times the base time, against 1.6.
  const float fadeTime = n == 0 ? time : time + time * static_cast<float>(n + 1) * kExitShare;

  if (ExitAnimation == EnumExitAnimation::None) {
    if (ForceTweenBackgroundAlpha)
      TweenBackgroundAlpha(0, fadeTime, [this] { CompleteExit(); });
    else
      CompleteExit();
    if (self) onHideEvents.Raise();
    return;
  }
  // Moves come before the fade as in Show: with no overlay the fade completes at once and may
  // destroy the popup.
  StartExitMoves(time);
  TweenBackgroundAlpha(0, fadeTime, [this] { CompleteExit(); });
  if (!self) return;
  PlayShowSound();
  // With an overlay to fade, listeners hear of the hide as the exit starts, not once it is done.
  onHideEvents.Raise();
}

void PopupController::StartExitMoves(float time) {
  using Engine::Tweens;
  const EnumExitAnimation a = ExitAnimation;
  if (!IsCascade(a)) {
    Engine::Transform* content = ContentTransform();
    if (!content) return;
    Engine::Tween move;
    switch (a) {
      case EnumExitAnimation::SlideUp: move = Tweens::LocalMoveY(content, SlideUpAndDown_Value, time); break;
      case EnumExitAnimation::SlideRight: move = Tweens::LocalMoveX(content, SlideLeftRight_Value, time); break;
      case EnumExitAnimation::SlideLeft: move = Tweens::LocalMoveX(content, -SlideLeftRight_Value, time); break;
      default: move = Tweens::LocalMoveY(content, -SlideUpAndDown_Value, time); break;
    }
    move.SetEase(UIConstants::tweenEaseOut).SetUpdate(true);
    Tweens::Scale(content, kEntranceScale, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
    return;
  }
  const size_t n = CascadeElements.size();
  // The test comes before the decrement, so k never wraps inside the loop and an empty list is
  // skipped.
  for (size_t k = n; k-- > 0;) {
    Engine::GameObject* element = CascadeElements[k].Get();
    if (!element || k >= CascadeElements_DestinationPositions.size()) continue;
    Engine::Transform* tr = element->GetTransform();
    const Engine::Vector3 rest = CascadeElements_DestinationPositions[k];
    // The reverse of the entrance: the last element has the shortest move. With 3 elements the
    // durations are 1.15, 1.3 and 1.45 times the base, last to first.
    const float duration = time + time * static_cast<float>(n - k) * kExitShare;
    if (a == EnumExitAnimation::CascadeSlideRight) {
      tr->SetLocalPosition(rest);
      Tweens::LocalMoveX(tr, SlideLeftRight_Value, duration).SetEase(UIConstants::tweenEaseOut).SetUpdate(true);
    } else {
      const Engine::Vector3 now = tr->LocalPosition();
      tr->SetLocalPosition({now.x, rest.y, now.z});
      const float to = a == EnumExitAnimation::CascadeSlideUp ? SlideUpAndDown_Value : -SlideUpAndDown_Value;
      Tweens::LocalMoveY(tr, to, duration).SetEase(UIConstants::tweenEaseOut).SetUpdate(true);
    }
  }
}

void PopupController::CompleteExit() {
  // Passes for an exit in progress alone, so a second completion is ignored.
  if (!isWhileAnimation_ || !IsWhileHiding) return;
  Engine::Handle<PopupController> self(this);
  // Lowered while the manager looks for popups still hiding, so this one is not counted, then
  // raised again until the clean-up below is done.
  IsWhileHiding = false;
  // Another popup may still be in its exit: the queue waits for it too.
  if (auto* manager = VARNPopupManager::Instance()) manager->IsWhileHiding = manager->AnyPopupHiding();
  IsWhileHiding = true;
  isVisible_ = false;
  isWhileAnimation_ = false;
  // A kept popup hidden before its entry animation gave them back must not
  // hold its request's levels until it is shown again.
  ReleaseEntranceLocks();
  if (auto* overlay = Overlay.Get()) {
    if (auto* collider = overlayBoxCollider()) collider->SetEnabled(false);
    overlay->GetGameObject()->SetActive(false);
  }
  if (auto* content = Content.Get()) content->SetActive(false);
  // Taken out before they run: this exit's callbacks, and what they hold,
  // end with it, even in a kept popup that is shown again much later.
  Action hide = std::move(hideCallback_);
  hideCallback_ = {};
  Action hidden = std::move(hideCallbackFromShow_);
  hideCallbackFromShow_ = {};
  const Action owed = hiddenAnswer_;
  // The callback given to Hide runs first, then the one given to Show. Either may destroy the
  // popup, hence the test after each.
  hide.InvokeIfSet();
  if (!self) return;
  hidden.InvokeIfSet();
  if (!self) return;
  // Answered by the on-hidden action; one a new showing owes stays.
  if (hiddenAnswer_ == owed) hiddenAnswer_ = {};
  // A hidden popup keeps no back action and holds nothing (its entrance
  // levels went back before the actions above: any handed over since are a
  // new showing's).
  RemoveBackActions();
  ReleaseUntilHidden();
  if (DestroyOnHide) {
    // Outside a frame the destroy is immediate: nothing of this popup may be touched after it.
    IsWhileHiding = false;
    // IsWhileHiding is already down, so OnDestroy leaves alone the manager's flag, which may be up
    // for another popup.
    Engine::Object::Destroy(GetGameObject());
    return;
  }
  GetGameObject()->SetActive(false);
  IsWhileHiding = false;
}

void PopupController::HideClick() { Hide({}, true, UIConstants::tweenEaseOut, 0.35f, false); }
void PopupController::HideClickInstant() { Hide({}, true, UIConstants::tweenEaseOut, 0.1f, false); }
void PopupController::HideClickInstantForced() { Hide({}, true, UIConstants::tweenEaseOut, 0.1f, true); }

void PopupController::SetIsVisible(bool visible) {
  if (visible != isVisible_) {
    if (visible)
      Show({}, {}, {});
    else
      HideClick();
  }
  // Written after the calls, which test the old value: Hide would refuse a popup already marked
  // hidden. The flag may therefore run ahead of the animation.
  isVisible_ = visible;
}

// ---- Buttons and texts ------------------------------------------------------------------

void PopupController::SetGenericPopup(const std::string& title, const std::string& body,
                                      const std::vector<Action>* actions) {
  if (auto* label = Title.Get()) label->SetTextDirectly(title);
  if (auto* label = Body.Get()) label->SetTextDirectly(body);
  // Null and empty differ: an empty list wires nothing and hides nothing, while null hides the
  // first button found that is not the overlay's.
  if (actions) {
    SetButtonActions(*actions);
    return;
  }
  for (auto* item : GetGameObject()->GetComponentsInChildren<Engine::UIItem>(true)) {
    if (item == overlayButton_.Get()) continue;
    item->GetGameObject()->SetActive(false);
    break;
  }
}

void PopupController::SetButtonActions(const std::vector<Action>& actions) {
  buttonsActions_ = actions;
  // Slots match the actions by index, so unwiring can pair them even where a button was absent.
  wiredButtons_.assign(actions.size(), {});
  // Spare actions get no button: with 3 actions and 2 buttons the third can still be run through
  // GenericButtonClick.
  for (size_t i = 0; i < actions.size() && i < buttons.size(); ++i) {
    Engine::UIItem* button = buttons[i].Get();
    if (!button || !actions[i]) continue;
    button->OnClick.Add(actions[i]);
    wiredButtons_[i] = button;
  }
  AttachCloseHandlers();
}

void PopupController::RemoveButtonsactions() {
  // Works from the buttons recorded at wiring, so a later change to the buttons list does not
  // matter; buttonsActions_ is kept.
  for (size_t i = 0; i < wiredButtons_.size() && i < buttonsActions_.size(); ++i)
    if (auto* button = wiredButtons_[i].Get()) button->OnClick.Remove(buttonsActions_[i]);
  wiredButtons_.clear();
}

void PopupController::AttachCloseHandlers() {
  closeHandlers_.resize(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    Engine::UIItem* button = buttons[i].Get();
    if (!button || i >= closingButtons.size() || !closingButtons[i]) continue;
    if (!closeHandlers_[i]) closeHandlers_[i] = Action([this] { HideClick(); });
    // Removed and added again, so it stays after the action just wired.
    button->OnClick.Remove(closeHandlers_[i]);
    button->OnClick.Add(closeHandlers_[i]);
  }
}

void PopupController::GenericButtonClick(const std::string& number) {
  int index = -1;
  const char* first = number.data();
  const char* last = first + number.size();
  const auto [end, error] = std::from_chars(first, last, index);
  // The whole text must be a number from 0 up: "2" runs the third action, while an empty text,
  // "2a" and "-1" are ignored.
  if (error != std::errc{} || end != last || index < 0) return;
  if (static_cast<size_t>(index) >= buttonsActions_.size()) return;
  buttonsActions_[static_cast<size_t>(index)].InvokeIfSet();
}

// ---- Overlay ----------------------------------------------------------------------------

Engine::UIHitArea* PopupController::overlayBoxCollider() {
  if (!overlayBoxCollider_)
    if (auto* overlay = Overlay.Get()) overlayBoxCollider_ = overlay->GetComponent<Engine::UIHitArea>();
  return overlayBoxCollider_.Get();
}

void PopupController::CreateOverlayClick(Action action) {
  Engine::Sprite* overlay = Overlay.Get();
  if (!overlay) return;
  Engine::GameObject* object = overlay->GetGameObject();
  Engine::UIItem* item = object->GetComponent<Engine::UIItem>();
  if (!item) item = object->AddComponent<Engine::UIItem>();
  // On a repeat call for the same item just the main action is swapped, so the click sound is not
  // added twice.
  if (overlayButton_.Get() == item && overlayAction_) {
    item->OnClick.Remove(overlayAction_);
  } else {
    item->OnClick.Add(Action([] {
      if (auto* audio = VARNAudioManager::Instance()) audio->PlayClickButton();
    }));
  }
  if (!action) {
    action = Action([this] {
      if (isWhileAnimation_) return;
      // Goes through the back-key manager, so a tap beside the popup acts like the back key
      // instead of hiding this popup directly.
      if (auto* back = VARNBackButtonManager::Instance()) back->PerformBack();
    });
  }
  overlayButton_ = item;
  overlayAction_ = action;
  item->OnClick.Add(action);
}

void PopupController::TweenBackgroundAlpha(float alpha, float fullTime, Action onComplete) {
  // Numbers the fades so that a stale completion is ignored: if the entrance has 5, KillTweens
  // makes it 6 and the exit fade 7, and the end of fade 5 no longer matches.
  const uint64_t serial = ++fadeSerial_;
  Engine::Sprite* overlay = Overlay.Get();
  if (!overlay) {
    onComplete.InvokeIfSet();
    return;
  }
  Engine::Handle<PopupController> self(this);
  SpriteAlphaTween(overlay, alpha, fullTime)
      .SetEase(Engine::Ease::InOutSine)
      .SetUpdate(true)
      .SetTarget(overlay)
      .SetId("PopupOverlay" + std::to_string(GetInstanceID()))
      .OnComplete([self, serial, onComplete] {
        if (self && self->fadeSerial_ == serial) onComplete.InvokeIfSet();
      });
}

void PopupController::alphaValueTo(float value) {
  if (auto* overlay = Overlay.Get()) overlay->SetAlpha(value);
}

void PopupController::Destroy() {
  if (GetGameObject() && !GetGameObject()->IsBeingDestroyed()) Engine::Object::Destroy(GetGameObject());
}

// ---- Helpers ----------------------------------------------------------------------------

void PopupController::KillTweens() {
  // Raised before the kill, so a completion it might set off is already void.
  ++fadeSerial_;
  // The id must be built the same way as in TweenBackgroundAlpha, or the fade is not found.
  Engine::Tweens::Kill("PopupOverlay" + std::to_string(GetInstanceID()));
  if (auto* content = ContentTransform()) Engine::Tweens::Kill(content);
  for (const auto& element : CascadeElements)
    if (element) Engine::Tweens::Kill(element->GetTransform());
}

void PopupController::PlayShowSound() {
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(kShowPopupSound);
}

Engine::Transform* PopupController::ContentTransform() const {
  Engine::GameObject* content = Content.Get();
  return content ? content->GetTransform() : nullptr;
}

}  // namespace Quenthal
