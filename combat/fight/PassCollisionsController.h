#pragma once
// An extra collider of a weapon: what enters it hits as if it had entered
// the weapon's own, through the weapon's contact handler. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/IPhysicsListener.h"

namespace Quenthal {

class WeaponController;

class PassCollisionsController : public Engine::Behaviour, public Engine::IPhysicsListener {
 public:
  Engine::Handle<WeaponController> WeaponToPassColliders;

 protected:
  void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Quenthal
