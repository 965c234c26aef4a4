#pragma once
// The special-events screen's manager as the hub reads it: whether the
// week's new tickets wait to be collected and whether the last special-event
// fight was a training one. Granting them comes with the
// special-events screen. Instance is set when created and cleared when
// destroyed; readers test it before use. Main thread.

#include <cstdint>

#include "config/binding/PluginManagerBindingNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class SpecialEventsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<SpecialEventsManager> {
 public:
  SpecialEventsManager() = default;

  static SpecialEventsManager* instance() { return Instance(); }

  // The last special-event fight was a training fight.
  bool trainingFight = false;
  // While true the hub marks the special-event tickets.
  bool ticketsReadyForCollect = false;
  // The player's special-event tickets. Debt: stored with the events'
  // screen; a fight that cannot be set up gives its ticket back here.
  int32_t ticketsAmount = 0;

 private:
  NeighbourEntry<void(bool)> ticketsEntry_{PluginManagerBindingNeighbours::MarkTicketsReadyForCollect,
                                          [this](bool ready) { ticketsReadyForCollect = ready; }};
};

}  // namespace Quenthal
