#pragma once
// The analytics provider on the desktop: there is no analytics service, so
// each event is merged with the player's customer parameters and handed to
// an output, by default the plug-ins bridge's tracking, which logs its name
// and properties as compact JSON.
//
// Sending an event: the session parameters ("session_duration" and
// "time_in_game", whole seconds of real and of game time since this provider
// started, and "session_number", always 1: each run is one session) are
// refreshed among the customer parameters, UpdateExponeaParametersEvent is
// raised (its handlers may push parameters), then the event's own properties
// go first, followed by every customer parameter the event does not hold.
// The desktop can always send, so nothing is ever queued.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"
#include "sdk/providers/IExponeaBackend.h"
#include "sdk/providers/PropertyMap.h"

namespace PM {

class DesktopExponeaBackend : public IExponeaBackend {
 public:
  using Output = std::function<void(const std::string& eventName, const PropertyMap& merged)>;

  // An empty output logs through the plug-ins bridge (nothing without one).
  explicit DesktopExponeaBackend(Output output = {});

  void Identify(const std::string& playerId) override;
  void TrackEvent(const std::string& eventName, const PropertyMap& properties) override;
  void UpdateParameters(const PropertyMap& parameters) override;

  const PropertyMap& CustomerParameters() const { return customer_; }
  const std::string& PlayerId() const { return playerId_; }

 private:
  void RefreshSessionParameters();

  Output output_;
  PropertyMap customer_;
  // Scratch of TrackEvent, kept for its storage; `sending_` while in use.
  PropertyMap merged_;
  std::vector<std::string_view> ownKeys_;
  bool sending_ = false;
  std::string playerId_;
  float startRealtime_;
  float startGameTime_;
};

}  // namespace PM
