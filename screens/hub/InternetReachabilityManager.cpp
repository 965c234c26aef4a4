/*
 * Watches the device's network reachability and turns the results into a state, an animated
 * indicator and an event for subscribers. A polling routine and one-off checks both run
 * CheckConnection, which hands its result to connectedToInternet, where the state is set and
 * announced. Two flags steer the routines: one asks the poll to end, the other lets a new request
 * skip a check already under way. In offline mode starting, stopping and checking on request do
 * nothing.
 */
#include "screens/hub/InternetReachabilityManager.h"

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/FreePacksManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Handle;
using ::Engine::Sprite;
using ::Engine::Tweens;

constexpr const char* InId = "internetIndicatorIn";
constexpr const char* OutId = "internetIndicatorOut";
constexpr const char* LoopId = "internetIndicatorLoop";

void SetIndicatorActive(const Handle<Sprite>& indicator, bool active) {
  if (auto* sprite = indicator.Get()) sprite->GetGameObject()->SetActive(active);
}

// Alpha and scale together, each over its own time; the sequence dies with
// the sprite.
::Engine::Sequence AlphaAndScale(Sprite* sprite, float alpha, float alphaSeconds, Ease alphaEase, float scale,
                                 float scaleSeconds) {
  ::Engine::Sequence sequence = Tweens::NewSequence();
  sequence.Append(SpriteAlphaTween(sprite, alpha, alphaSeconds).SetEase(alphaEase))
      .Join(Tweens::Scale(sprite->GetTransform(), scale, scaleSeconds))
      .SetTarget(sprite);
  return sequence;
}

void BlinkLoop(const Handle<Sprite>& indicator) {
  Sprite* sprite = indicator.Get();
  if (!sprite) return;
  ::Engine::Sequence sequence = Tweens::NewSequence();
  // Two seconds down to alpha 0.6 and scale 0.8, then two seconds back to 1 and 1. It ends where
  // it began, so restarting after each 4 s round shows no jump.
  sequence.Append(SpriteAlphaTween(sprite, 0.6f, 2).SetEase(Ease::Linear))
      .Join(Tweens::Scale(sprite->GetTransform(), 0.8f, 2).SetEase(Ease::Linear))
      .Append(SpriteAlphaTween(sprite, 1, 2).SetEase(Ease::Linear))
      .Join(Tweens::Scale(sprite->GetTransform(), 1, 2).SetEase(Ease::Linear))
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetId(LoopId)
      .SetTarget(sprite);
}

void ShowIndicator(const Handle<Sprite>& indicator) {
  Sprite* sprite = indicator.Get();
  if (!sprite) return;
  if (!SharedManager::IsOfflineGameMode) sprite->GetGameObject()->SetActive(true);
  // The blink starts only when the fade-in is done, as both drive the same alpha and scale.
  AlphaAndScale(sprite, 1, 0.2f, Ease::InOutSine, 1, 0.3f).SetId(InId).OnComplete([indicator] {
    BlinkLoop(indicator);
  });
}

void HideIndicator(const Handle<Sprite>& indicator) {
  Sprite* sprite = indicator.Get();
  if (!sprite) return;
  AlphaAndScale(sprite, 0, 0.3f, Ease::InOutSine, 0, 0.3f).SetId(OutId).OnComplete([indicator] {
    SetIndicatorActive(indicator, false);
  });
}

// The no-internet popup has nothing to say once the network is back.
void HideNoInternetPopupOnTop() {
  auto* popups = VARNPopupManager::Instance();
  if (!popups || popups->NumberOfVisiblePopups() <= 0) return;
  PopupController* top = popups->GetCurrentPopup();
  // Only the topmost popup is looked at: a no-internet popup under another one stays.
  if (top && top->Type == EnumPopup::NoInternet) top->Hide({}, true, Ease::InBack, 0.35f, false);
}

}  // namespace

void InternetReachabilityManager::Awake() {
  // Outside offline mode this switches the indicator's object on as it begins the fade-in, so the
  // next line must switch it off again; the other order would leave it visible at the start.
  connectedToInternet(false);
  SetIndicatorActive(noInternetIndicator, false);
}

void InternetReachabilityManager::connectedToInternet(bool value) {
  connected_ = value;
  if (noInternetIndicator) TweenIndicator(!value);
  OnConnectionStatusChange.Raise(value);
}

void InternetReachabilityManager::StartCheck(StatusCallback callback) {
  if (SharedManager::IsOfflineGameMode) return;
  if (callback) OnConnectionStatusChange.Add(std::move(callback));
  // A stop still waiting for the routine's next pass is not undone here.
  if (monitorIsActivated) return;
  breakMonitorSystem = false;
  poolingFailsCounter = 0;
  StartRoutine(Poll());
}

void InternetReachabilityManager::StopCheck(StatusCallback callback) {
  if (SharedManager::IsOfflineGameMode) return;
  DisableIndicator();
  // Removed before the answer of true goes out, so this subscriber is not told of the stop while
  // the remaining ones are.
  if (callback) OnConnectionStatusChange.Remove(callback);
  breakMonitorSystem = true;
  connectedToInternet(true);
}

void InternetReachabilityManager::CheckNow(StatusCallback callback) {
  if (SharedManager::IsOfflineGameMode) return;
  if (callback) OnConnectionStatusChange.Add(std::move(callback));
  if (!checkConnectionInProgress) StartRoutine(CheckConnection(true));
}

bool InternetReachabilityManager::GetNetworkReachability() {
  return ::Engine::Device::InternetReachability() != ::Engine::NetworkReachability::NotReachable;
}

void InternetReachabilityManager::OnInternetFail() { connectedToInternet(false); }

void InternetReachabilityManager::EnableIndicator() {
  if (!SharedManager::IsOfflineGameMode) SetIndicatorActive(noInternetIndicator, true);
}

void InternetReachabilityManager::DisableIndicator() { SetIndicatorActive(noInternetIndicator, false); }

void InternetReachabilityManager::TweenIndicator(bool on) {
  if (on) {
    // The opposite fade goes first: left alive, a fade-out would switch off the indicator just
    // shown, and a fade-in would start the blink on one being hidden.
    Tweens::Kill(OutId);
    Tweens::Kill(LoopId);
    ShowIndicator(noInternetIndicator);
  } else {
    Tweens::Kill(InId);
    Tweens::Kill(LoopId);
    HideIndicator(noInternetIndicator);
  }
}

::Engine::Routine InternetReachabilityManager::CheckConnection(bool forced) {
  // Set before the wait, so a request made in the same frame sees a check already under way.
  checkConnectionInProgress = true;
  co_await ::Engine::WaitForEndOfFrame{};
  if (GetNetworkReachability()) {
    // Unforced checks report only a change: with connected_ already true, a reachable network
    // raises nothing and leaves the packs and the popup alone.
    if (forced || !connected_) {
      connectedToInternet(true);
      if (auto* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(false);
      HideNoInternetPopupOnTop();
    }
  } else if (forced || connected_) {
    connectedToInternet(false);
  }
  checkConnectionInProgress = false;
}

::Engine::Routine InternetReachabilityManager::Poll() {
  monitorIsActivated = true;
  // The first check is forced, to give subscribers a starting state even if it equals the stored
  // one.
  co_await CheckConnection(true);
  for (;;) {
    if (breakMonitorSystem) break;
    co_await ::Engine::WaitForSecondsRealtime{poolingRate};
    // A stop made during the wait ends the routine before it checks again,
    // or a last check could take back the stop's answer of true.
    if (breakMonitorSystem) break;
    // A check from CheckNow may still be running; this round is then skipped and the full wait
    // begins again.
    if (checkConnectionInProgress) continue;
    co_await CheckConnection(false);
  }
  // Cleared last: until then StartCheck does not start a second poll.
  monitorIsActivated = false;
}

}  // namespace Quenthal
