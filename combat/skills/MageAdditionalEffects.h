#pragma once
// The mage's blink effects, on the root of
// "Prefabs/Players/MageAdditionalEffects/MageEffects", which the rig places
// at set-up and plays when the mage blinks: two blink flashes, the trail
// left behind and the blink's sparks and glow. The glow sits in front of the
// body whichever way the mage faces. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class MageAdditionalEffects : public Engine::Behaviour {
 public:
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Blink1;
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Blink2;
  Engine::Handle<Engine::ParticleSystem> TileParticle;
  Engine::Handle<Engine::ParticleSystem> BlinkParticle;
  Engine::Handle<Engine::ParticleSystem> BlinkGlowParticle;

  // The glow keeps its depth's magnitude: in front (+) facing left, (-)
  // facing right.
  void NotifyFlipChanged(bool newFlip);
};

}  // namespace Quenthal
