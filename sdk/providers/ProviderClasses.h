#pragma once
// The registry's class table: the plug-in manager's own providers that a
// provider record may name by class ("VMMoreGamesProvider",
// "VPlayerProvider", "PMCrossPromoIVProvider"). Called once at boot, before
// the registry starts its records.

namespace PM {

void RegisterProviderClasses();

}  // namespace PM
