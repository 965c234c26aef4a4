/*
 * Scrolls a fixed set of background strips endlessly. Setup spreads them over three columns; after
 * that each _Update first moves strips that are too far from the centre to its other side, then
 * shifts the far layers for depth. Both steps need the manager and its transforms and are skipped
 * without them.
 */
#include "screens/events/Event_BGLayersController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "screens/events/Event_BGChunkController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {
constexpr int32_t kChunksPerLayer = 3;
// Container moves up to this size are rounding noise, not scrolling.
constexpr float kParallaxDeadZone = 0.0001f;
constexpr float kParallaxDivisor = 15;
}  // namespace

void Event_BGLayersController::Start() { barrier = offset + 500; }

void Event_BGLayersController::Setup(Event_BackgroundManager* manager, int32_t /*week*/) {
  eventBgBackgroundManager = manager;
  for (size_t i = 0; i < chunkControllers.size(); ++i) {
    Event_BGChunkController* chunk = chunkControllers[i].Get();
    if (!chunk) continue;
    const int32_t column = static_cast<int32_t>(i % kChunksPerLayer) - 1;
    // Strips 0, 1 and 2 stand at columns -1, 0 and 1, and strip 3 starts the next layer at -1. The
    // place is added to positionID, so a second call on the same strips would shift their layouts.
    chunk->DrawItems(offset * static_cast<float>(column), static_cast<int32_t>(i) - 1, weekID);
  }
}

void Event_BGLayersController::_Update() {
  if (!Event_Manager::ready || chunkControllers.empty()) return;
  Event_BackgroundManager* manager = eventBgBackgroundManager.Get();
  ::Engine::Transform* pivot = manager ? manager->pivotCenter.Get() : nullptr;
  if (pivot) {
    const ::Engine::Vector3 centre = pivot->Position();
    for (const auto& handle : chunkControllers) {
      Event_BGChunkController* chunk = handle.Get();
      if (!chunk) continue;
      ::Engine::Transform* t = chunk->GetTransform();
      const ::Engine::Vector3 at = t->Position();
      if ((at - centre).magnitude() <= barrier) continue;
      const float x = t->LocalPosition().x;
      // Moving by 3 in both x and place keeps the two in step: a strip at -1684.9 goes to 3369.8
      // and its place -1 becomes 2.
      if (at.x < centre.x) chunk->DrawItems(x + 3 * offset, 3, weekID);
      else chunk->DrawItems(x - 3 * offset, -3, weekID);
    }
  }
  UpdateParallax();
}

void Event_BGLayersController::UpdateParallax() {
  Event_BackgroundManager* manager = eventBgBackgroundManager.Get();
  ::Engine::Transform* container = manager ? manager->container.Get() : nullptr;
  if (!container) return;
  newPosition = container->Position().x;
  tmpDistancePosition = lastPosition - newPosition;
  // lastPosition is left alone here, so slow drifts add up until they pass the threshold.
  if (std::fabs(tmpDistancePosition) <= kParallaxDeadZone) return;
  const size_t moved = chunkControllers.size() >= kChunksPerLayer ? chunkControllers.size() - kChunksPerLayer : 0;
  for (size_t i = 0; i < moved; ++i) {
    Event_BGChunkController* chunk = chunkControllers[i].Get();
    if (!chunk) continue;
    // Strips 0 to 2 get 3, strips 3 to 5 get 2 and strips 6 to 8 get 1. A container move of 150 to
    // the left shifts them right by 30, 20 and 10.
    multiplier = kChunksPerLayer - static_cast<int32_t>(i / kChunksPerLayer);
    ::Engine::Transform* t = chunk->GetTransform();
    ::Engine::Vector3 p = t->LocalPosition();
    p.x += tmpDistancePosition / kParallaxDivisor * static_cast<float>(multiplier);
    t->SetLocalPosition(p);
  }
  lastPosition = newPosition;
}

}  // namespace Quenthal
