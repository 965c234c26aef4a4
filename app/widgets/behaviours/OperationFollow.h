#pragma once
// Designer behaviours that keep an object on another one, every frame:
// the whole world position plus an offset, only the world x, or only the
// world rotation. Without an object to follow they do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class Operation_Follow final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Transform> ObjectToFollow;
  ::Engine::Vector3 Offset;

 protected:
  void Update() override;
};

class Operation_FollowX final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Transform> ObjectToFollow;

 protected:
  void Update() override;
};

class Operation_Follow_Rotation final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Transform> ObjectToFollow;

 protected:
  void Update() override;
};

}  // namespace Quenthal
