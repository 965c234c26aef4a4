#pragma once
// Plays a small particle effect where the player taps the hub's screen. A
// tap is a press and release less than 20 pixels apart; the effect plays
// where a ray from the camera through the release point hits a collider,
// and nowhere when it hits none. A pool of effects is used in turn, oldest
// first.
//
// Inert outside "Main_Scene" and while the remote switch
// "_GAME_TOUCH_EFFECT_IN_MAIN_MENU" is off. The Christmas theme swaps in
// its own effect. The pool is made once, at the first frame.

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Camera.h"

namespace Quenthal {

class UITouchFeedback final : public Engine::Behaviour {
 public:
  static constexpr float TapDistance = 20;

  Engine::Handle<Engine::Camera> camera;
  // Template paths.
  std::string templateTouchEffectDefault;
  std::string templateTouchEffectEventChristmas;
  std::string templateTouchEffect;
  std::deque<Engine::Handle<Engine::ParticleSystem>> touchEffects;
  Engine::Vector3 positionDown;
  Engine::Vector3 positionUp;
  Engine::Vector3 positionForSpown;
  int32_t poolSize = 5;
  bool isMainMenu = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayAt(Engine::Vector3 screenPosition);
};

}  // namespace Quenthal
