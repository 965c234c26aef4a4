/*
 * Computes a thrown item's path frame by frame, as an arc up to the destination and a sinking
 * glide beyond it.
 */
#include "combat/skills/props/ThrowingItemController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenthal {

float ThrowingItemController::ArcHeightAt(float x) const {
  const float span = std::fabs(DestinationPositionX - InitialPositionX);
  // Thrown at its own feet: there is no arc to ride.
  if (span <= 0) return 0;
  // From 0 to 500 the peak is max(100, 150) = 150, reached at x = 250; at either end the sine
  // brings it back to about 0.
  return std::sin(std::numbers::pi_v<float> * std::fabs(DestinationPositionX - x) / span) *
         std::max(MinArcHeight, ArcShare * span);
}

void ThrowingItemController::Update() {
  Engine::Transform* t = GetTransform();
  if (t->Position().y <= LandedHeight && OnDistancePassed) OnDistancePassed(ParameterToPass);
  const float dt = Engine::Time::DeltaTime();
  const Engine::Vector3 local = t->LocalPosition();
  const float x = local.x + Speed * dt * Direction;
  const bool passed = Direction >= 0 ? x > DestinationPositionX : x < DestinationPositionX;
  float height = local.y;
  if (passed && !HorizontalOnly) {
    // The arc ends at the start height, so sinking from there joins on without a jump. This uses
    // up InitialPositionY and Speed, which therefore need setting again before another throw.
    InitialPositionY -= SinkSpeed * dt;
    Speed *= 1 - dt;
    height = InitialPositionY;
  } else if (!HorizontalOnly && DestinationPositionX != InitialPositionX) {
    height = InitialPositionY + ArcHeightAt(x);
  }
  t->SetLocalPosition({x, height, local.z});
}

}  // namespace Quenthal
