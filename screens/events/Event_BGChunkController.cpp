/*
 * Lays out one background strip in a single pass: it advances the strip's place, seeds the
 * generator from it, moves the strip, then pairs each decoration with a random free anchor and a
 * random scale.
 */
#include "screens/events/Event_BGChunkController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void Event_BGChunkController::DrawItems(float xPosition, int32_t positionStep, int32_t week) {
  positionID += positionStep;
  ::Engine::Random::InitState(positionID + week);
  ::Engine::Transform* self = GetTransform();
  ::Engine::Vector3 at = self->LocalPosition();
  at.x = xPosition;
  self->SetLocalPosition(at);
  // Each decoration uses up one anchor; with four decorations and three anchors the last draw
  // would index an empty list.
  if (sprites.empty() || positions.size() < sprites.size()) return;
  availablePositions = positions;
  for (const auto& decoration : sprites) {
    const int32_t index = ::Engine::Random::Range(0, static_cast<int32_t>(availablePositions.size()));
    ::Engine::Transform* anchor = availablePositions[static_cast<size_t>(index)].Get();
    ::Engine::Sprite* sprite = decoration.Get();
    if (anchor && sprite) {
      ::Engine::Transform* t = sprite->GetTransform();
      ::Engine::Vector3 place = anchor->Position();
      // Lower decorations draw in front: depth follows the anchor's height.
      place.z = t->Position().z + place.y / 1000000.0f;
      t->SetPosition(place);
      const float s = ::Engine::Random::Range(scale.x, scale.y);
      t->SetLocalScale({s, s, 1});
    } else {
      // The draw is still made, so a missing piece never shifts the others' layout.
      ::Engine::Random::Range(scale.x, scale.y);
    }
    // Erased even when a piece was missing, so later draws keep choosing from the same list.
    availablePositions.erase(availablePositions.begin() + index);
  }
}

}  // namespace Quenthal
