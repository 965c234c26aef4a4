#pragma once
// The cloud client's connection, as the game reads it. Static state only;
// main thread.

#include "engine/core/RunWide.h"

namespace TarvoskCloud {

// The cloud client's connection, as the game reads it. Debt: set by the
// cloud client once it connects; until then never connected.
class Client {
 public:
  static inline bool connectedToServer = false;
  static inline ::Engine::RunWide runWide_{connectedToServer};
};

}  // namespace TarvoskCloud
