#pragma once

namespace Orvandel {

// Registers the module core's types in the type registry, in the order the
// core starts services from: the service contract, the keyed service
// interfaces (data service first), the framework's own service classes, and
// the configuration sections. Call once at start-up, before anything logs
// (the logger finds its configuration loader among these types).
void RegisterCoreTypes();

}  // namespace Orvandel
