#pragma once
// The root of an event's background: its strips in layers of three, from
// the farthest layer to the front one, with the event's name and tint.
//
// Rules it keeps:
//   - a strip farther than `barrier` from the view's centre jumps three strip
//     widths towards it and lays itself out for its new place; nothing is
//     created while the map scrolls;
//   - the far layers follow the map's moves against it by 3, 2 and 1
//     fifteenths, the front layer not at all; a move of at most 0.0001 is
//     ignored;
//   - the layouts use the template's own weekID, so an event's background
//     looks the same every week.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class Event_BGChunkController;
class Event_BackgroundManager;

class Event_BGLayersController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* DefaultEventName = "Heroic Challenge";
  static constexpr ::Engine::Color DefaultEventColor{1, 1, 1, 0.3f};

  std::vector<::Engine::Handle<Event_BGChunkController>> chunkControllers;
  // A sprite of the event's own collection (its "icon-currency" is the node
  // and summary screens' event currency picture).
  ::Engine::Handle<::Engine::Sprite> sprite;
  ::Engine::Handle<Event_BackgroundManager> eventBgBackgroundManager;
  // The width of one strip, in local units.
  float offset = 1684.9f;
  float barrier = 2696;
  int32_t weekID = 0;
  std::string eventName = DefaultEventName;
  ::Engine::Color eventColor = DefaultEventColor;
  float lastPosition = 0;
  float newPosition = 0;
  float tmpDistancePosition = 0;
  int32_t multiplier = 0;

  // Lays every strip out at its first place; `week` plays no part (see above).
  void Setup(Event_BackgroundManager* manager, int32_t week);
  // The jumps, then the parallax; driven by the background manager.
  void _Update();
  void UpdateParallax();

 protected:
  void Start() override;
};

}  // namespace Quenthal
