// Messages and overlays: the toast, the clan waiting overlay, the loading
// indicator, the no-internet question, the UI input lock and another
// player's profile card.
#include <algorithm>
#include <string>
#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

using ::Orvandel::Localization::TextMeshOutline;

namespace {

constexpr float kMessagePopInSeconds = 0.5f;
// The label climbs this far while it pops in and then kMessageFadeRise further while it fades, so
// it ends at 60 above its start.
constexpr float kMessageRise = 20;
constexpr float kMessageFadeRise = 40;
constexpr float kMessageBackgroundAlpha = 0.5f;
constexpr float kDimmerAlpha = 0.9f;
constexpr float kOverlaySeconds = 0.2f;
constexpr float kButtonSeconds = 0.1f;

// Without a running engine there is no input to switch, and the call does nothing.
void SetUiInput(bool enabled) {
  if (auto* runtime = ::Engine::Runtime::Current()) ::Engine::UIManager::Install(*runtime).SetInputEnabled(enabled);
}

void SetObjectActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// A value from 0 to 1 over the duration, handed to `apply` at each step.
::Engine::Tween Progress(std::function<void(float)> apply, float duration) {
  // The getter always answers 0, so every run starts at the beginning; the value lives in the
  // tween and reaches the outside only through `apply`.
  return ::Engine::Tweens::To(std::function<float()>([] { return 0.0f; }), std::move(apply), 1.0f, duration);
}

void SetLocalY(::Engine::Transform& t, float y) {
  ::Engine::Vector3 p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

void SetScaleXY(::Engine::Transform& t, float scale) {
  // The z scale is kept as it is, since only the flat size is animated.
  t.SetLocalScale({scale, scale, t.LocalScale().z});
}

// The sprite's alpha to `alpha`, replacing a fade still running on it.
::Engine::Tween FadeSprite(::Engine::Sprite& sprite, float alpha, float duration) {
  ::Engine::Tweens::Kill(&sprite);
  ::Engine::Handle<::Engine::Sprite> handle(&sprite);
  // Both steps go through a handle, because the sprite can be destroyed while the fade runs; the
  // getter then answers a clear color and the setter does nothing. Setting the sprite as target
  // lets the next call find this fade and kill it.
  return ::Engine::Tweens::ToAlpha([handle] { return handle ? handle->GetColor() : ::Engine::Color::clear(); },
                                   [handle](::Engine::Color c) {
                                     if (handle) handle->SetColor(c);
                                   },
                                   alpha, duration)
      .SetTarget(&sprite);
}

// x and y from `from` to `to`, replacing a scaling still running on it.
::Engine::Tween ScaleXY(::Engine::Transform& t, float from, float to, float duration) {
  ::Engine::Tweens::Kill(&t);
  // Applied at once, so the object does not show its old size before the first step of the tween.
  SetScaleXY(t, from);
  return ::Engine::Tweens::Scale(&t, {to, to, t.LocalScale().z}, duration);
}

}  // namespace

// ---------------------------------------------------------------- popups and input

void SharedManager::ShowNoInternetPopup() {
  SharedManagerNeighbours::ShowNoInternetPopup.IfPresent();
}

void SharedManager::DisableUiInput() { SetUiInput(false); }
void SharedManager::EnableUiInput() { SetUiInput(true); }

::Engine::LockToken SharedManager::HoldUiInputOff(std::string holder) {
  // The caller receives the token for its hold. Without a running engine it gets an empty one.
  auto* runtime = ::Engine::Runtime::Current();
  if (!runtime) return {};
  return ::Engine::UIManager::Install(*runtime).DisableInput(std::move(holder));
}

// ---------------------------------------------------------------- toast

void SharedManager::ShowMessage(const std::string& message, float time) {
  // Remembered even when there is no instance to show the message.
  lastMessage = message;
  lastMessageTime = time;
  if (SharedManager* shared = Instance()) shared->ShowMessageOnLabel(message, time);
}

void SharedManager::ShowMessageOnLabel(const std::string& message, float time) {
  TextMeshOutline* label = MessageLabel.Get();
  ::Engine::Sprite* background = MessageBackground.Get();
  // Both objects are needed. If one is missing the call ends before the running toast is killed.
  if (!label || !background) return;
  // Killed rather than left paused: the new toast owns the label now, and a
  // paused one would only wait to be woken over it.
  showMessageTweener.Kill();

  label->GetGameObject()->SetActive(true);
  background->GetGameObject()->SetActive(true);
  ::Engine::Transform* labelTransform = label->GetTransform();
  // An earlier toast may have left the label raised, faded or half grown, so size, position and
  // alpha all go back to their starting values.
  labelTransform->SetLocalScale({0, 0, 1});
  labelTransform->SetLocalPosition({0, 0, 0});
  label->SetAlpha(1);
  background->SetAlpha(0);
  label->SetTextDirectly(message);

  // The steps hold handles, as the label or its background can disappear while the toast is still
  // moving.
  const ::Engine::Handle<TextMeshOutline> l(label);
  const ::Engine::Handle<::Engine::Sprite> b(background);
  auto popIn = [l, b](float v) {
    // The background is at its full 0.5 alpha after a quarter of the progress and the label at
    // full size after a third; the climb to 20 takes all of it.
    if (b) b->SetAlpha(std::min(2 * v, kMessageBackgroundAlpha));
    if (!l) return;
    SetScaleXY(*l->GetTransform(), std::min(3 * v, 1.0f));
    SetLocalY(*l->GetTransform(), kMessageRise * v);
  };
  auto fade = [l, b](float v) {
    // Starts with the alpha and height at which the pop-in ended, so there is no jump between the
    // two. At 1 both are invisible and the label stands at 60.
    if (b) b->SetAlpha(kMessageBackgroundAlpha - kMessageBackgroundAlpha * v);
    if (!l) return;
    l->SetAlpha(1 - v);
    SetLocalY(*l->GetTransform(), kMessageRise + kMessageFadeRise * v);
  };
  // `time` is the length of the fade alone: a message shown with 2 is visible for about 2.5
  // seconds in all.
  showMessageTweener = ::Engine::Tweens::NewSequence();
  showMessageTweener.Append(Progress(popIn, kMessagePopInSeconds).SetEase(::Engine::Ease::InQuad))
      .Append(Progress(fade, time).SetEase(::Engine::Ease::OutQuad));
  showMessageTweener.SetTarget(this).OnComplete([l, b] {
    if (l) l->GetGameObject()->SetActive(false);
    if (b) b->GetGameObject()->SetActive(false);
  });
}

// ---------------------------------------------------------------- clan waiting overlay

void SharedManager::ShowClanLoading(float timeToNotify, ::Engine::Delegate<void()> loadingNotify) {
  // While the overlay is up a further call is ignored, along with its time and its callback; the
  // first caller's stay in force.
  if (_isLoadingActive) return;
  _loadingNotify = std::move(loadingNotify);
  _timeToNotifyLoading = timeToNotify;
  _loadingActiveTime = 0;
  _loadingActiveTimeToNotify = 0;
  _isLoadingActive = true;
  _isRefreshButtonActive = false;
  SetObjectActive(LoadingContainer, true);
  if (::Engine::Sprite* dimmer = LoadingDimmer.Get()) {
    dimmer->GetGameObject()->SetActive(true);
    FadeSprite(*dimmer, kDimmerAlpha, kOverlaySeconds);
  }
  for (const auto& object : LoadingObjects)
    if (auto* o = object.Get()) ScaleXY(*o->GetTransform(), 0, 1, kOverlaySeconds);
}

// Adds the frame time to its counters, so it has to run once per frame for the waits to be right.
void SharedManager::UpdateClanLoading() {
  if (!_isLoadingActive) return;
  const float frame = ::Engine::Time::DeltaTime();
  if (!_isRefreshButtonActive) {
    _loadingActiveTime += frame;
    if (_loadingActiveTime >= _timeToShowRefreshButton) ShowRefreshButton();
  }
  // A notify time of zero or less means no notification is wanted.
  if (_timeToNotifyLoading > 0) {
    _loadingActiveTimeToNotify += frame;
    if (_loadingActiveTimeToNotify >= _timeToNotifyLoading && _loadingNotify) {
      // Cleared before the call, which makes the notification happen once per showing.
      _timeToNotifyLoading = 0;
      // Called through a copy, because the callback may hide the overlay and HideClanLoading
      // empties the member while it would still be running.
      const ::Engine::Delegate<void()> notify = _loadingNotify;
      notify();
    }
  }
}

void SharedManager::ShowRefreshButton() {
  // Set even if the button is missing, or UpdateClanLoading would come back here every frame.
  _isRefreshButtonActive = true;
  ::Engine::GameObject* button = LoadingCloseButton.Get();
  if (!button) return;
  button->SetActive(true);
  ScaleXY(*button->GetTransform(), 0, 1, kButtonSeconds);
}

void SharedManager::HideClanLoading() {
  if (_isLoadingActive) {
    _loadingNotify = {};
    if (::Engine::GameObject* button = LoadingCloseButton.Get()) {
      const ::Engine::Handle<::Engine::GameObject> b(button);
      ScaleXY(*button->GetTransform(), 1, 0, kButtonSeconds).OnComplete([b] { SetObjectActive(b, false); });
    }
  }
  // Cleared right away rather than at the end of the fade, so the overlay can be shown again while
  // it is still disappearing.
  _isLoadingActive = false;
  if (::Engine::Sprite* dimmer = LoadingDimmer.Get()) {
    const ::Engine::Handle<::Engine::GameObject> container = LoadingContainer;
    const ::Engine::Handle<::Engine::GameObject> dimmerObject(dimmer->GetGameObject());
    // The container is switched off only once the dimmer has faded; doing it earlier would cut the
    // fade short.
    FadeSprite(*dimmer, 0, kOverlaySeconds).OnComplete([container, dimmerObject] {
      SetObjectActive(container, false);
      SetObjectActive(dimmerObject, false);
    });
  } else {
    // With no dimmer there is no fade to wait for, so the container goes at once.
    SetObjectActive(LoadingContainer, false);
  }
  for (const auto& object : LoadingObjects)
    if (auto* o = object.Get()) ScaleXY(*o->GetTransform(), 1, 0, kOverlaySeconds);
}

void SharedManager::Click_Cancel() {
  // Hiding first also drops the notify callback, so cancelling the requests can no longer lead to
  // it.
  HideClanLoading();
  SharedManagerNeighbours::CancelAllServerRequests.IfPresent();
}

void SharedManager::ListenToClanLoadingCancel(bool listen) {
  ::Engine::UIItem* button = buttonClanLoadingCancel.Get();
  if (!button) return;
  const auto click = ::Engine::Delegate<void()>::Bind(this, &SharedManager::Click_Cancel);
  // Removed before it is added, so listening twice still leaves one registration and one click
  // cancels once.
  button->OnClick -= click;
  if (listen) button->OnClick += click;
}

// ---------------------------------------------------------------- loading indicator

void SharedManager::ToggleLoadingIndicator(bool value, bool cancelButton) {
  // The back key hook is told only about real changes: two shows followed by one hide give one
  // lock and one unlock.
  if (value != loadingIndicatorShown_) {
    loadingIndicatorShown_ = value;
    SharedManagerNeighbours::LockBackKey.IfPresent(value);
  }
  SetObjectActive(LoadingIndicator, value);
  // The cancel button is left as it was on hiding and set anew with the next show.
  if (value) SetObjectActive(LoadingIndicator_CancelButton, cancelButton);
}

// ---------------------------------------------------------------- profile card

void SharedManager::ShowProfileDetails(const OPLUX::ClanMember& member, const OPLUX::Clan* memberClan, bool membersView,
                                       int32_t nickColorId) {
  ProfileDetailsController* card = ProfileDetails.Get();
  if (!card) return;
  StateProfileCardRequest request;
  // The request only points at the member and the clan, so both must outlive the hook's use of
  // them.
  request.clanMember = &member;
  request.clan = memberClan;
  request.membersView = membersView;
  request.nickColorId = nickColorId;
  SharedManagerNeighbours::ShowProfileCard.IfPresent(*card, request);
}

// The variant for a player known only by id and name: clanMember is not set here, and the caller
// can pass callbacks for the end of loading and for hiding.
void SharedManager::ShowProfileDetails(const std::string& playerId, const std::string& name, int32_t nickColorId,
                                       ::Engine::Delegate<void()> loadingFinished, ::Engine::Delegate<void()> onHide,
                                       const OPLUX::Clan* memberClan, bool membersView) {
  ProfileDetailsController* card = ProfileDetails.Get();
  // Without a card neither callback is called, so a caller must not rely on loadingFinished to end
  // its own waiting state.
  if (!card) return;
  StateProfileCardRequest request;
  request.playerId = playerId;
  request.nickname = name;
  request.nickColorId = nickColorId;
  request.loadingFinished = std::move(loadingFinished);
  request.onHide = std::move(onHide);
  request.clan = memberClan;
  request.membersView = membersView;
  SharedManagerNeighbours::ShowProfileCard.IfPresent(*card, request);
}

}  // namespace Quenthal
