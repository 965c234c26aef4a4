// The save's data-point alias and the answers to data conflicts.
#include "state/SharedManager.h"

namespace Quenthal {

void SharedManager::SetupAliasesEvents() {
  if (aliasesEventsSetUp_ || IsOfflineGameMode) return;
  aliasesEventsSetUp_ = true;
}

// Debt: the game-host connection events come with the cloud save aliases.
void SharedManager::SetupSessionEvents() {}

}  // namespace Quenthal
