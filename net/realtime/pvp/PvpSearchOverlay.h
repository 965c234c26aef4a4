#pragma once
// What the real-time session asks of the full-screen search overlay it owns:
// show it (the title says whether a challenged friend is awaited), hide it
// with an action for its end, and whether it is up. The overlay itself is a
// screen (screens/pvp/UIPvpSearch) a layer above the session, so the session
// holds it by this base. Main thread.

#include <functional>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class PvpSearchOverlay : public ::Engine::Behaviour {
 public:
  // From the start of a show to the end of a hide.
  bool isVisible = false;

  virtual void Show(bool waitForOpponent) = 0;
  // The action runs once the overlay has hidden; a hide that is not taken
  // (already hiding, not shown) drops it.
  virtual void Hide(std::function<void()> onHidden) = 0;
};

}  // namespace Quenthal
