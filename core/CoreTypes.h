#pragma once
// The module core's own types, in groups the framework's registration file
// (framework/FrameworkTypes.h) calls in start order: the core starts plain
// services in registration order, so where a group stands in that list is
// where its services start. The services and the assets types are
// registered in CoreTypes.cpp, the configuration sections in
// CoreConfigTypes.cpp and the logger configurator's in CoreLogConfigTypes.cpp:
// their field mappings instantiate too many templates for one unit.

namespace Orvandel::CoreTypes {

// The service contract: the core service interfaces and their bases.
void RegisterServiceContract();
// The keyed service interfaces, with their configuration keys and defaults
// (data service first).
void RegisterServiceInterfaces();
// The framework's own plain services: engine host, logger configurator,
// activity, input.
void RegisterFrameworkServices();
// The configuration sections of the core: the tree, the services facade,
// diagnostics, remote configuration handlers.
void RegisterConfigurationTypes();
// The logger configurator's sections.
void RegisterLogConfiguration();
// The assets service and its configuration.
void RegisterAssetsTypes();

}  // namespace Orvandel::CoreTypes
