/*
 * Counts the time without a press and, past a threshold, fades in a dimmer that also catches
 * touches; the next press fades it out and asks for the session to be checked. Update drives this,
 * and both directions go through ToggleOverlay, which keeps the idle flag and the single fade
 * together. Start reads the switch and the threshold first; with the switch off the later steps do
 * nothing.
 */
#include "screens/hub/IdleOverlayController.h"

#include "app/widgets/SpriteTweens.h"

#include "app/scenes/VARNScenesManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/clans/ClansViewManager.h"

namespace Quenthal {

void IdleOverlayController::Start() {
  isIdleOverlayEnabled = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(EnabledKey, false);
  // The remote number is seconds as it stands.
  _idleTimeToOverlay = static_cast<float>(PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(TimeToIdleKey, DefaultTimeToIdle));
  if (::Engine::Sprite* overlay = Overlay.Get()) _collider = overlay->GetGameObject()->GetComponent<::Engine::UIHitArea>();
}

bool IdleOverlayController::Resting() const {
  const VARNScenesManager* scenes = VARNScenesManager::Instance();
  const bool inHub = scenes && scenes->currentSceneName == "Main_Scene";
  // Away from the hub, a time scale of 0 does not by itself rest the watch: a press still resets
  // it, while the count gains nothing.
  if (!inHub && ::Engine::Time::TimeScale() != 0) return true;
  if (const ClansViewManager* clans = ClansViewManager::Instance(); clans && clans->IsActive()) return true;
  if (const RealTimePvPManager* pvp = RealTimePvPManager::Instance(); pvp && pvp->IsSearching()) return true;
  return false;
}

void IdleOverlayController::Update() {
  if (!isIdleOverlayEnabled || Resting()) return;
  if (::Engine::Input::GetMouseButtonDown(0)) {
    _idleTime = 0;
    if (_isWhileIdle) Hide();
  }
  _idleTime += ::Engine::Time::DeltaTime();
  // The flag keeps the fade from being started anew each frame once the threshold is passed.
  if (_idleTime > _idleTimeToOverlay && !_isWhileIdle) ToggleOverlay(true);
}

void IdleOverlayController::ToggleOverlay(bool value) {
  if (!isIdleOverlayEnabled) return;
  ::Engine::Sprite* overlay = Overlay.Get();
  _isWhileIdle = value;
  // A fade still running would fight the new one, and a late end of the
  // hiding fade would switch a shown overlay off.
  fade_.Kill();
  if (!overlay) return;
  if (value) {
    overlay->GetGameObject()->SetActive(true);
    overlay->SetAlpha(0);
    fade_ = SpriteAlphaTween(overlay, ShownAlpha, ShowSeconds).SetTarget(overlay).SetUpdate(true);
    // Sized as the fade begins, so touches are caught during the whole 2 s; on hiding it shrinks
    // only when the 0.1 s fade is over.
    if (::Engine::UIHitArea* area = _collider.Get()) area->SetSize({5000, 5000, 1});
    return;
  }
  fade_ = SpriteAlphaTween(overlay, 0, HideSeconds)
              .SetTarget(overlay)
              .SetUpdate(true)
              .OnComplete([overlay, collider = _collider] {
                overlay->GetGameObject()->SetActive(false);
                if (::Engine::UIHitArea* area = collider.Get()) area->SetSize({0, 0, 1});
              });
}

void IdleOverlayController::Hide() {
  if (!isIdleOverlayEnabled) return;
  ToggleOverlay(false);
  // The overlay lifts either way; only the session check needs the core to be up.
  if (!Orvandel::Core::IsInitialized()) return;
  if (auto* client = Orvandel::Core::GetService<Orvandel::GameHost::GameHostClient>()) client->ValidateSession();
}

void IdleOverlayController::OnApplicationPause(bool /*paused*/) {
  // Both leaving and coming back start the count again.
  if (isIdleOverlayEnabled) _idleTime = 0;
}

}  // namespace Quenthal
