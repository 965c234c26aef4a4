#pragma once
// What the survival tower's manager reaches above its layer: the wallet, the
// pending survival chest and the chest-opening popup for its rewards, and
// the fight's result, which reads and moves the tower's floor through it.
// Registered once at start-up for the rest of the run; each call finds the
// manager and the wallet at that moment. Main thread.

namespace Quenthal {

void RegisterSurvivalTowerGrants();

}  // namespace Quenthal
