#pragma once
// The training dummy: a body with a head and body collider that takes hits
// and plays its two clips ("Idle" and "Hit") on its own animation player.
// It is not a fighter. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class DamageDisplayController;

enum class EnumDummyAnimation : int32_t { Idle = 0, Hit = 1, Count = 2 };

class DummyController : public ::Engine::Behaviour {
 public:
  EnumDummyAnimation CurrentAnimation = EnumDummyAnimation::Idle;
  EnumDummyAnimation DefaultSkeletonAnimation = EnumDummyAnimation::Idle;
  Engine::Handle<Engine::GameObject> Container;
  bool IsWhileCharge = false;
  bool IsWhileHit = false;
  bool isVulnerable = true;
  std::vector<Engine::Handle<Engine::GameObject>> HeadCollider;
  std::vector<Engine::Handle<Engine::GameObject>> BodyCollider;
  Engine::Handle<Engine::GameObject> EffectsContainer;
  Engine::Handle<DamageDisplayController> DamagesIndicatorController;
  Engine::Handle<Engine::GameObject> HeadContainer;
  Engine::Handle<Engine::GameObject> BodyContainer;
  Engine::Handle<Engine::GameObject> LeftArmContainer;
  Engine::Handle<Engine::GameObject> RightArmContainer;
  float CharacterBaseYPosition = 0;
  float ReceivedDamageFactor = 1;

  // The clip names, by value.
  static std::string AnimationName(EnumDummyAnimation animation);

  bool IsVulnerable() const { return isVulnerable && !IsWhileCharge; }
  void SetIsVulnerable(bool value) { isVulnerable = value; }
  void Idle(bool stopAll);
  void SetAnimation(EnumDummyAnimation newAnimation, bool stopAnimations, bool blend, int32_t layer, float weight,
                    bool setMode, Engine::PlayMode mode, bool setAnimationSpeed, float animationSpeed,
                    float crossFadeSpeed);

 private:
  // The animation player on the dummy's object or below it, found on first
  // use.
  Engine::Animation* animationPlayer();
  Engine::Handle<Engine::Animation> animation_;
};

}  // namespace Quenthal
