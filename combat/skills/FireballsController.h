#pragma once
// The mage's fireball launcher on a staff, least form: a pool of fireballs
// made at Init (five on a mage's staff, one more whenever every fireball is
// busy, never fewer). PrepareFireball readies one at the staff while the
// attack winds up, ShotFireball sends it straight ahead in the mage's
// facing, and every frame the launcher moves its flying fireballs. A
// fireball hits through its own weapon (marked as a fireball, so the staff's
// damage rule applies) and bursts on its hit or at the maximum distance,
// then goes back to the pool. Aiming, extra fireballs and the growing
// damage come with the full launcher. Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class BoxCollider;
}

namespace Quenthal {

class SkeletonController;
class WeaponController;

// One fireball: idle (hidden), preparing (at the staff), flying, bursting.
class FireballProjectileController : public Engine::Behaviour {
 public:
  // The share of a blow's damage the fireball carries; the staff's damage
  // rule reads it.
  float DamagePercent = 1;
  Engine::Handle<WeaponController> WeaponComponent;
  Engine::Handle<Engine::BoxCollider> FireballCollider;
  Engine::Handle<SkeletonController> owner;
  // Distance flown, in the speed's units.
  float FireballDistancePassed = 0;
  // -1 facing left, +1 facing right.
  float FireballDirection = 1;
  float fireballDirectionX = 1;
  float fireballDirectionY = 0;
  bool IsFireballInUse = false;
  bool IsFireballWhilePrepare = false;
  bool IsDirected = false;
  bool whileExplosion = false;
  float maxDistance = 0;
  bool isFireballColliderSizeSet = false;
  Engine::Vector2 initialColliderSize;

  // The burst: no more flight, a wider hit box; its damage ends at once and
  // the fireball goes out a moment later.
  void Explosion();
  void TurnOffFireballDamage();
  void TurnOffFireball();

  // How long the burst shows, and how much it widens the hit box.
  static constexpr float BurstTime = 0.25f;
  static constexpr float BurstBoxFactor = 1.35f;
};

class FireballsController : public Engine::Behaviour {
 public:
  // Speed in world units per 1/60 s.
  static constexpr float FireballSpeed = 30;
  static constexpr int PoolSize = 5;
  // Depth offset of a prepared fireball at the staff, facing right / left.
  static constexpr float fireballZOrder = -8;
  static constexpr float fireballZOrderFlipped = 10;
  // The fireball's hit box, in world units: wide enough that one frame's
  // flight never steps over a body box.
  static constexpr Engine::Vector2 FireballBoxSize{50, 50};

  // How far the fireballs fly (remote, 900 by default).
  static float FireballMaxDistance();

  // Makes the pool under the staff for a mage's staff (nothing for another
  // class); a second call keeps the pool.
  void Init(SkeletonController* rig, WeaponController* weapon);
  // Readies the first free fireball (or a new one) at the staff.
  void PrepareFireball(bool directed);
  // Sends the readied fireball off; nothing when none is readied.
  void ShotFireball();
  void StopCurrentFireball();
  void StopAllFireballs();

  const std::vector<Engine::Handle<FireballProjectileController>>& Fireballs() const { return fireballs; }
  FireballProjectileController* CurrentFireball() const { return _currentFireball.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  FireballProjectileController* initFireball();
  void updateFireball(FireballProjectileController& fireball, float steps);

  std::vector<Engine::Handle<FireballProjectileController>> fireballs;
  Engine::Handle<WeaponController> weaponComponent;
  Engine::Handle<SkeletonController> owner;
  Engine::Handle<FireballProjectileController> _currentFireball;
  bool isLastDirected = false;
  float maxDistance_ = 0;
};

}  // namespace Quenthal
