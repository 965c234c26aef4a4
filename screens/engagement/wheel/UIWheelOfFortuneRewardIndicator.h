#pragma once
// The pointer at the top of the wheel. Its trigger area meets the small
// colliders the ring carries at the slot borders: while the ring slows down
// (the Finish phase) each one that enters twitches the pointer, every twitch
// weaker than the one before; it dips towards the ring as the ring slows and
// rises again once the ring stops.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/IPhysicsListener.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIWheelOfFortuneRewardsController;

class UIWheelOfFortuneRewardIndicator final : public ::Engine::Behaviour, public ::Engine::IPhysicsListener {
 public:
  static constexpr const char* SnapTweenId = "SnapRewardIndicator";
  static constexpr float RestY = 260;
  static constexpr float LoweredY = 235;

  float snapZValue = 30;
  float snapDuration = 0.3f;
  int32_t snapVibrato = 8;
  float snapElasticity = 4;

  // ---- Set by the template ----
  ::Engine::Handle<UIWheelOfFortuneRewardsController> rewardsController;
  ::Engine::Handle<::Engine::Transform> tRewardIndicator;
  ::Engine::Handle<::Engine::ParticleSystem> psRewardIndicatorSnap, psRewardIndicatorSparks, psRewardIndicatorExplode;

  void PrepareRewardIndicator();
  void SnapRewardIndicator();
  void LowerRewardIndicator();
  void LiftRewardIndicator();
  void ResetRewardSnapValues();

  void OnTriggerEnter(::Engine::Collider* other) override;
};

}  // namespace Quenthal
