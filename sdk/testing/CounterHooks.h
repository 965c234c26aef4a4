#pragma once
// Fills the provider registry's counter hook: at its set-up the registry
// makes "FPSCounter" (set up under the registry) and, unless the local
// parameter "MEM_COUNTER_OFF" is "TRUE", "MemCounter" under it. Called once
// at boot, before the plug-in manager starts.

namespace PM {

void InstallCounterHooks();

}  // namespace PM
