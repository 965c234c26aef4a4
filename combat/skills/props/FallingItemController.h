#pragma once
// An item that falls from above (ItemFall and its talisman variant): each
// physics step it moves along Direction at Speed units per second (mirrored
// when flipped), its sprite spinning by RotationZ degrees when it spins;
// from groundPosition down it reports OnDistancePassed(ParameterToPass)
// every step, and it stops once exploded. Each showing draws a new spin
// from RotationZClamp (a look only: the presentation stream). Main thread.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Animation;
class BoxCollider;
class ParticleSystem;
class Sprite;
class SpriteAnimator;
class Transform;
}  // namespace Engine

namespace Quenthal {

class WeaponController;

class FallingItemController : public Engine::Behaviour {
 public:
  // The arena's ground line, the height the skills' templates give
  // groundPosition.
  static constexpr float ArenaGroundLine = -105;

  Engine::Handle<Engine::SpriteAnimator> SpriteAniamtor;
  Engine::Handle<Engine::Animation> SkillAnimator;
  Engine::Handle<Engine::ParticleSystem> ParticleSystem;
  Engine::Handle<Engine::ParticleSystem> ParticleSystem2;
  Engine::Handle<Engine::Transform> spriteObject;
  Engine::Handle<Engine::Sprite> spriteRenderer;
  Engine::Handle<WeaponController> Weapon;
  bool IsExploded = false;
  int ParameterToPass = 0;
  std::function<void(int)> OnDistancePassed;
  Engine::Vector2 Direction{0, -1};
  // Tilt in degrees, mirrored when flipped.
  float Rotation = 0;
  // Units per second.
  float Speed = 10;
  bool isFlipped = false;
  Engine::Handle<Engine::BoxCollider> collider;
  bool enableRotation = false;
  // Degrees per physics step.
  float RotationZ = 0;
  Engine::Vector2 RotationZClamp{-300, 300};
  // World height of the ground.
  float groundPosition = 105;

  void SetFlipX(bool flipped);

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace Quenthal
