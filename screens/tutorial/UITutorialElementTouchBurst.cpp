/*
 * Once a frame, reduces the particles' ages to one alpha and one scale for the picture that stands
 * for the burst.
 */
#include "screens/tutorial/UITutorialElementTouchBurst.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void UITutorialElementTouchBurst::LateUpdate() {
  if (!particles || !picture) return;
  float share = 1;
  // With lifetime 2 and age 0.5, share becomes 0.75, giving alpha 0.75 and scale 0.6 + 0.6 * 0.25
  // = 0.75. Zero lifetimes are skipped, as they cannot be divided by.
  for (const auto& particle : particles->Particles())
    if (particle.lifetime > 0) share = std::min(share, std::max(0.0f, 1 - particle.age / particle.lifetime));
  // share is now what is left of the oldest particle's life (1 when none).
  const float grown = particles->ParticleCount() > 0 ? 1 - share : 1;
  const float alpha = particles->ParticleCount() > 0 ? share : 0;
  if (picture->Alpha() != alpha) picture->SetAlpha(alpha);
  const float scale = StartScale + (EndScale - StartScale) * grown;
  picture->GetTransform()->SetLocalScale({scale, scale, 1});
}

}  // namespace Quenthal
