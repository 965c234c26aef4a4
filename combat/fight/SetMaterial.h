#pragma once
// References the scene's builder sets for the effects that recolour a
// weapon's or a skill's look: a sprite's renderer, a particle system and a
// text's renderer. It has no behaviour of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Quenthal {

class SetMaterial : public Engine::Behaviour {
 public:
  Engine::Handle<Engine::MeshRenderer> meshRenderer;
  Engine::Handle<Engine::ParticleSystem> particleSystem;
  Engine::Handle<Engine::MeshRenderer> textMaterial;
};

}  // namespace Quenthal
