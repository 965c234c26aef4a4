#pragma once

namespace PM::CoreModule {

// Registers the plug-ins bridge, the implementation the configuration names
// for the plug-ins service key.
void RegisterPluginsTypes();

}  // namespace PM::CoreModule
