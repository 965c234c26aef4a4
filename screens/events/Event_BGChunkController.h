#pragma once
// One strip of the event map's background: its decorations and the anchor
// points they may take. A strip lives at a logical place along the endless
// map (positionID); its layout is drawn from the shared random generator
// seeded with that place plus a week value, so a place that scrolls back into
// view looks as it did. A strip with fewer anchors than decorations keeps its
// old layout and only moves. Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class Event_BGChunkController final : public ::Engine::Behaviour {
 public:
  std::vector<::Engine::Handle<::Engine::Sprite>> sprites;
  std::vector<::Engine::Handle<::Engine::Transform>> positions;
  // Lower and upper bound of a decoration's random scale.
  ::Engine::Vector2 scale{1, 1};
  // The anchors still free during a layout.
  std::vector<::Engine::Handle<::Engine::Transform>> availablePositions;
  int32_t positionID = 0;

  // Moves the strip to the local x given, positionStep places along, and
  // lays its decorations out for its new place and the week.
  void DrawItems(float xPosition, int32_t positionStep, int32_t week);
};

}  // namespace Quenthal
