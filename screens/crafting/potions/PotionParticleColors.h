#pragma once
// The start colours of a brewed potion's three particle systems (two
// sparks and the half-transparent explosion), each drawn between two
// colours, by potion type; HPBoost's for any type outside DmgBoost to
// DmgReduction. The cauldron and the recipe views colour their own
// systems from the same table.

#include "engine/particles/MinMaxGradient.h"
#include "state/ConsumableItemType.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

struct PotionParticleColors {
  ::Engine::MinMaxGradient sparks1, sparks2, explosion;

  static PotionParticleColors For(ConsumableItemType type);
  // Sets the three systems' start colours (a missing one is passed over).
  void ApplyTo(::Engine::ParticleSystem* sparks1System, ::Engine::ParticleSystem* sparks2System,
               ::Engine::ParticleSystem* explosionSystem) const;
};

}  // namespace Quenthal
