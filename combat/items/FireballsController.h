#pragma once
// The mage's fireball launcher on a staff, least: it makes the staff's one
// fireball projectile under the weapon, a weapon of its own marked as a
// fireball, whose damage factor its projectile carries. Launching and flight
// come with the mage's attack. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class SkeletonController;
class WeaponController;

// A fireball in flight: the share of a blow's damage it still carries.
class FireballProjectileController : public Engine::Behaviour {
 public:
  float DamagePercent = 1;
  Engine::Handle<WeaponController> Weapon;
};

class FireballsController : public Engine::Behaviour {
 public:
  // How far the fireballs fly (remote, 900 by default).
  static float FireballMaxDistance();

  // Makes the projectile under the weapon once; a second call keeps it.
  void Init(SkeletonController* rig, WeaponController* weapon);
  FireballProjectileController* Projectile() const { return projectile_.Get(); }

 private:
  Engine::Handle<FireballProjectileController> projectile_;
};

}  // namespace Quenthal
