#pragma once
// The mage's fireball launcher on a staff: a pool of fireballs copied from
// the built-in "Prefabs/Skills/Fireball" (five on a mage's staff, one more
// whenever every fireball is busy, never fewer). PrepareFireball readies one
// at the staff while the attack winds up (aimed down at the opponent when
// the mage jumps) and rolls its damage; ShotFireball sends it off, with the
// extra fireballs of the multishot bonus 0.05 s apart; every frame the
// launcher moves its flying fireballs, which grow with the distance flown.
// A fireball hits through its own weapon (marked as a fireball, so the
// staff's damage rule applies with DamagePercent) and explodes on its hit or
// at the maximum distance; the explosion clip's frame events end its damage
// and then the fireball. Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class BoxCollider;
class GameObject;
class SpriteAnimator;
struct SpriteAnimationClip;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;
class SkeletonController;
class WeaponController;

// One fireball: idle (hidden), preparing (at the staff), flying, exploding.
class FireballProjectileController : public Engine::Behaviour {
 public:
  // The explosion clip's events up to this frame end the damage, later ones
  // the fireball.
  static constexpr int LastDamageEndingFrame = 3;
  static constexpr float ExplosionBoxFactor = 1.35f;

  Engine::Handle<WeaponController> WeaponComponent;
  Engine::Handle<Engine::BoxCollider> FireballCollider;
  Engine::Handle<Engine::GameObject> FireballsParticles;
  Engine::Handle<Engine::SpriteAnimator> FireballFly;
  Engine::Handle<Engine::SpriteAnimator> FireballExplosion;
  Engine::Handle<SkeletonController> owner;
  // Distance flown, in the speed's units.
  float FireballDistancePassed = 0;
  // -1 facing left, +1 facing right.
  float FireballDirection = 1;
  // The flight direction, not normalised: an aimed shot goes faster.
  float fireballDirectionX = 1;
  float fireballDirectionY = 0;
  bool IsFireballInUse = false;
  bool IsFireballWhilePrepare = false;
  bool IsDirected = false;
  bool whileExplosion = false;
  float maxDistance = 0;
  bool isFireballColliderSizeSet = false;
  Engine::Vector2 initialColliderSize;

  // The share of the rolled damage the fireball carries, read by the
  // staff's damage rule: 1.25 at the staff up to 1.5 at the maximum
  // distance, 1 in a big event.
  float DamagePercent() const;

  void Explosion();
  void TurnOffFireballDamage();
  void TurnOffFireball();
  // The explosion clip's frame event.
  void OnExplosionEvent(int frame);
};

class FireballsController : public Engine::Behaviour {
 public:
  static constexpr const char* FireballTemplatePath = "Prefabs/Skills/Fireball";
  // Speed in world units per 1/60 s.
  static constexpr float FireballSpeed = 30;
  static constexpr float FireballMinSize = 1;
  static constexpr float FireballMaxSize = 1.5f;
  static constexpr int PoolSize = 5;
  // Depth offset of a prepared fireball at the staff, facing right / left.
  static constexpr float fireballZOrder = -8;
  static constexpr float fireballZOrderFlipped = 10;
  // The template's tilt in the staff.
  static constexpr float TemplateTilt = 5;
  // Seconds between the fireballs of one multishot.
  static constexpr float MultishotInterval = 0.05f;

  // How far the fireballs fly (remote, the fighters' AI reads it too).
  static float FireballMaxDistance();

  // Copies the template under the staff and, for a mage's staff, makes the
  // pool; a second call keeps the pool.
  void Init(SkeletonController* rig, WeaponController* weapon);
  // Readies the first free fireball (or a new one) at the staff.
  void PrepareFireball(bool directed);
  // Sends the readied fireball off, with the multishot's extra ones later;
  // nothing when none is readied.
  void ShotFireball();
  void StopCurrentFireball();
  void StopAllFireballs();

  // How many fireballs one shot of the staff's fighter throws.
  int ShotCount() const;

  const std::vector<Engine::Handle<FireballProjectileController>>& Fireballs() const { return fireballs; }
  FireballProjectileController* CurrentFireball() const { return _currentFireball.Get(); }
  float MaxDistance() const { return fireballMaxDistance; }
  // One frame's flight of every flying fireball (the launcher's Update).
  void updateFireballs();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  FireballProjectileController* initFireball();
  void prepare(FireballProjectileController& fireball);
  void aim(FireballProjectileController& fireball) const;
  void ShotFireballHelper();
  CharacterBase* fighter() const;

  std::vector<Engine::Handle<FireballProjectileController>> fireballs;
  Engine::Handle<Engine::GameObject> fireballPrefab;
  Engine::Handle<WeaponController> weaponComponent;
  Engine::Handle<SkeletonController> owner;
  Engine::Handle<FireballProjectileController> _currentFireball;
  bool isLastDirected = false;
  float fireballMaxDistance = 400;
};

}  // namespace Quenthal
