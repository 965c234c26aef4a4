#pragma once

#include <initializer_list>

namespace Orvandel {

// Registers the module core's types in the type registry, in the order the
// core starts services from: the service contract, the keyed service
// interfaces (data service first), the framework's own service classes, and
// the configuration sections. Call once at start-up, before anything logs
// (the logger finds its configuration loader among these types).
void RegisterCoreTypes();

// The plain services of the modules above the framework (the native store
// and purchase reporting, the cloud modules) start among the framework's own,
// and the core starts plain services in registration order: theirs belong
// right after the game-host client. Registers the core's types when that has
// not happened yet, runs each registration in order, then moves the
// framework's plain services that were registered after the game-host client
// behind them.
void RegisterServiceModules(std::initializer_list<void (*)()> registrations);

}  // namespace Orvandel
