#pragma once
// The analytics facade: the game's events and the player's customer
// parameters go through it to the provider that is installed (the desktop
// one until another is set). Class-level, main thread. Nothing is returned
// and nothing fails towards the caller.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/providers/IExponeaBackend.h"
#include "sdk/providers/PropertyMap.h"

namespace PM {

class Exponea {
 public:
  static void Identify(const std::string& playerId);
  // One event; the provider adds the customer parameters, the event's own
  // value winning where both hold a name.
  static void TrackEvent(const std::string& eventName, const PropertyMap& properties);
  // Stores each entry as a customer parameter; an absent map is ignored.
  // (The name's spelling is the one every caller already uses.)
  static void UpdateExponeaParemeters(const PropertyMap* parameters);
  // Raised by the provider before every tracked event and when the player
  // is identified, so that callers refresh what they push.
  static ::Engine::Event<>& UpdateExponeaParametersEvent();

  // Null restores the desktop provider.
  static void SetBackend(std::shared_ptr<IExponeaBackend> backend);
  static IExponeaBackend& Backend();
};

}  // namespace PM
