#pragma once
// An item that crosses the arena and explodes on the first opponent it
// touches (ItemBombard and the swarm skills): it moves by Direction per
// second, spins and faces its travel, may weave up and down, explodes
// silently 210 units past the fight's edge it heads for, and on touching an
// opponent's body or head (the tags of the other side) it explodes with its
// skill's sound and deals its damage with the owner's poison and lightning.
// It is destroyed 1 s of game time after its explosion. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IPhysicsListener.h"

namespace Engine {
class GameObject;
class Sprite;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;
class SkillController;

class BombardingItemController : public Engine::Behaviour, public Engine::IPhysicsListener {
 public:
  // How far past the arena's edge an item goes before it bursts.
  static constexpr float OutOfScreenMargin = 210;
  // Degrees per second of the spin.
  static constexpr float SpinSpeed = -350;
  static constexpr float RemoveDelay = 1;

  float Damage = 0;
  float Distance = 0;
  Engine::Handle<CharacterBase> Owner;
  Engine::Handle<CharacterBase> Target;
  // Units per second.
  Engine::Vector3 Direction;
  float Sign = 1;
  Engine::Handle<Engine::Sprite> Sprite;
  Engine::Handle<Engine::GameObject> Shadow;
  Engine::Handle<Engine::SpriteAnimator> Explosion;
  bool DoRotation = true;
  bool GoUpOrDown = false;
  bool RemoveOnOutOfScreenLeft = false;
  bool RemoveOnOutOfScreenRight = false;
  Engine::Vector3 directionUpOrDown;
  float timerToChangeDirectionUpOrDown = 0;
  float upAndDownFactor = 0;
  float XVelocityMultiplier = 1;
  float YVelocityMultiplier = 1;
  bool isExploded = false;
  float height = 100;
  Engine::Handle<SkillController> skillController;

  void Setup(SkillController* skill, float damage, float distance, Engine::Vector3 direction, float sign,
             CharacterBase* owner, CharacterBase* target);
  // With sound, the skill's second extra sound plays while the owner lives.
  void Explode(bool playSFX);

  void OnTriggerEnter(Engine::Collider* other) override;

 protected:
  void Update() override;

 private:
  void hit(CharacterBase& target);
};

}  // namespace Quenthal
