#pragma once
// The framework's type registration: the module core's types and the data
// layer's, rolled up here so that core/ never knows the data layer's
// internals. Call once at start-up, before anything logs (the logger finds
// its configuration loader among these types).

#include <initializer_list>

namespace Orvandel {

// Registers every framework type in the order the core starts plain
// services from, which is the list in the source, top to bottom. The plain
// services of the modules above the framework (the native store and purchase
// reporting, the cloud modules) start right after the game-host client: pass
// their registrations here. The first call decides; later calls do nothing
// until RunWideState::Reset takes every registration back (the next test
// then registers afresh, as a new program would).
void RegisterFrameworkTypes(std::initializer_list<void (*)()> modulesAfterGameHost = {});

}  // namespace Orvandel
