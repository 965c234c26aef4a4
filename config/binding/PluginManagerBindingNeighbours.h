#pragma once
// What the plug-in manager binding asks of the screens above it: the
// purchase manager's store set-up, the special events' ticket mark, the
// tutorial's quick-fight track and the hub's top bar. Each manager
// fills its own entry while it lives (config/NeighbourSlot.h gives the
// rules); an empty slot is a manager that is not there, and the binding
// skips that step, as it did when it looked the manager up itself. Main
// thread.

#include <string>

#include "config/NeighbourSlot.h"

namespace Quenthal {

struct PluginManagerBindingNeighbours {
  // The purchase manager: subscribes to the store's events.
  static inline NeighbourSlot<void()> InitInApps;
  // The purchase manager: marks the product list as handed to the store,
  // answering whether it already was.
  static inline NeighbourSlot<bool()> MarkIapReady;
  // The special-events screen: whether the week's new tickets wait to be
  // collected.
  static inline NeighbourSlot<void(bool ready)> MarkTicketsReadyForCollect;
  // The tutorial: its quick-fight track is still running.
  static inline NeighbourSlot<bool()> QuickFightTutorialRunning;
  // The hub: shows the wallet counters again in the top bar.
  static inline NeighbourSlot<void()> RefreshTopHud;
};

}  // namespace Quenthal
