/*
 * Copies the position, the x or the z angle of a followed transform onto this object in each
 * Update.
 */
#include "app/widgets/behaviours/OperationFollow.h"

namespace Quenthal {

void Operation_Follow::Update() {
  if (::Engine::Transform* followed = ObjectToFollow.Get()) GetTransform()->SetPosition(followed->Position() + Offset);
}

void Operation_FollowX::Update() {
  ::Engine::Transform* followed = ObjectToFollow.Get();
  if (!followed) return;
  ::Engine::Vector3 position = GetTransform()->Position();
  // Only x is replaced, so other code can still move this object in y and z.
  position.x = followed->Position().x;
  GetTransform()->SetPosition(position);
}

void Operation_Follow_Rotation::Update() {
  if (::Engine::Transform* followed = ObjectToFollow.Get()) GetTransform()->SetEulerZ(followed->EulerZ());
}

}  // namespace Quenthal
