/*
 * Moves objects from Update: a drift in local space, a spin about z, and a countdown that starts
 * shake tweens.
 */
#include "app/widgets/behaviours/OperationMotion.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void Operation_Object_MoveContinously::Update() {
  const float dt = ::Engine::Time::DeltaTime();
  ::Engine::Transform* t = GetTransform();
  // The length of Direction multiplies Speed: (0, -2) at speed 5 drifts 10 units per second.
  t->SetLocalPosition(t->LocalPosition() + ::Engine::Vector3(Direction.x * Speed * dt, Direction.y * Speed * dt, 0));
}

void Operation_Object_Rotate::Update() {
  // The factor 60 turns degrees per frame into degrees per second: -0.01 becomes -0.6.
  if (Play) GetTransform()->Rotate(Rotation.z * ::Engine::Time::DeltaTime() * 60);
}

void Operation_Object_ShakeRandomly::DrawInterval() {
  timer = ::Engine::PresentationRandom::Range(MinTimeIntervals, MaxTimeIntervals);
}

// Without this first draw the timer would start at 0 and shake in the first Update.
void Operation_Object_ShakeRandomly::Start() { DrawInterval(); }

void Operation_Object_ShakeRandomly::Update() {
  if (IsStopped) return;
  timer -= ::Engine::Time::DeltaTime();
  if (timer > 0) return;
  DrawInterval();
  Shake();
}

void Operation_Object_ShakeRandomly::Shake() { ::Engine::Tweens::ShakeRotation(GetTransform(), TimeData, Strength); }

}  // namespace Quenthal
