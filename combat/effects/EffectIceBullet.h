#pragma once
// The ice enchantment's bullets, thrown by the attacker on its attacks: at
// most one shot in each least interval, fired a moment after the attack
// from a pool that grows when every bullet is in flight. A bullet flies
// straight in the thrower's facing direction and breaks on the first
// opponent it reaches, or silently past the arena's edge. The rig keeps the
// effect and shoots through it again; its removal keeps the pool.

#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class EffectIceBullet;

// One pooled bullet: the thrown item with its picture, the particles of its
// flight and its break, and its box.
class IceBulletReferences : public ::Engine::Behaviour {
 public:
  bool isBusy = false;
  ::Engine::Handle<::Engine::GameObject> itemToThrow;
  ::Engine::Handle<::Engine::Sprite> baseSprite;
  ::Engine::Handle<::Engine::ParticleSystem> collisionParticle;
  ::Engine::Handle<::Engine::ParticleSystem> throwParticle;
  ::Engine::Handle<::Engine::BoxCollider> collider;

  // The flight, while isBusy and not exploded.
  bool IsExploded = true;
  float Direction = 1;
  float Speed = 0;
  // The blow the bullet deals, fixed when it is fired.
  float forcedDamage = 0;
  ::Engine::Handle<EffectIceBullet> owner;

  bool IsInFlight() const { return isBusy && !IsExploded; }
  // The bullet's object and its parts, under parent, hidden.
  static IceBulletReferences* Create(::Engine::Transform* parent, const std::string& spriteName);

 protected:
  void Update() override;
};

class EffectIceBullet : public EffectBase {
 public:
  // How far past the arena's edge a bullet breaks silently.
  float distanceAfterBoundaryToRemove = 300;
  float speed = 2000;
  float damageModifier = 1;
  // The template's time, which every shot restarts from.
  float effectTime = 0;
  std::string skillAudioClip;
  std::string additional_skillAudioClip;
  std::string bulletSprite;
  float additionalIntervalTime = 0.2f;
  float additionalIntervalTimer = 0;
  std::vector<::Engine::Handle<IceBulletReferences>> bullets;
  size_t index = 0;

  // Creation arguments: [damage modifier].
  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectRemove() override {}

  // A bullet breaks on a fighter (with its sound and particles) or silently.
  void Explode(IceBulletReferences& bullet, bool onFighter);
  // The bullet reached an opponent.
  void BulletHit(IceBulletReferences& bullet, CharacterBase* opponent);
  // The opponents of the thrower, for the bullets to meet.
  std::vector<CharacterBase*> Opponents() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Fire();
  void FireBullet(IceBulletReferences& bullet);
  IceBulletReferences* AddBullet();
};

}  // namespace Quenthal
