#pragma once
// Dims the hub with a touch-blocking overlay after the player has left the
// screen untouched for a remotely set time, and lifts it at the next touch,
// then asks the game-host server whether the session is still valid (the
// answer is not awaited).
//
// Idle time grows with game time, so it stands still while the game is
// paused; a touch still counts then. Outside the hub, while the game runs,
// and while the clan panel or the real-time opponent search is open, the
// watch rests (neither grows nor resets). The threshold comes in seconds.
// With the remote switch off (the default) nothing ever shows. The fades run
// on unscaled time. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
class UIHitArea;
}  // namespace Engine

namespace Quenthal {

class IdleOverlayController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* EnabledKey = "_GAME_IDLE_TIMER_OVERLAY_ENABLED";
  static constexpr const char* TimeToIdleKey = "_GAME_TIME_TO_SET_IDLE";
  static constexpr int32_t DefaultTimeToIdle = 120000;
  static constexpr float ShownAlpha = 0.8f;
  static constexpr float ShowSeconds = 2;
  static constexpr float HideSeconds = 0.1f;

  // The full-screen dimmer; its object carries the touch area.
  ::Engine::Handle<::Engine::Sprite> Overlay;

  float _idleTime = 0;
  float _idleTimeToOverlay = 120;
  bool _isWhileIdle = false;
  ::Engine::Handle<::Engine::UIHitArea> _collider;
  bool isIdleOverlayEnabled = false;

  void ToggleOverlay(bool value);
  // Hides the overlay and revalidates the session.
  void Hide();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool Resting() const;
  ::Engine::Tween fade_;
};

}  // namespace Quenthal
