/*
 * Moves the blink glow to the other side of the body's depth when the facing flips.
 */
#include "combat/skills/MageAdditionalEffects.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

void MageAdditionalEffects::NotifyFlipChanged(bool newFlip) {
  Engine::ParticleSystem* glow = BlinkGlowParticle.Get();
  if (!glow) return;
  Engine::Transform* t = glow->GetTransform();
  Engine::Vector3 local = t->LocalPosition();
  // Taking the magnitude first makes repeated calls give the same result: with newFlip true, -2
  // becomes 2 and then stays 2.
  local.z = newFlip ? std::fabs(local.z) : -std::fabs(local.z);
  t->SetLocalPosition(local);
}

}  // namespace Quenthal
