#pragma once
// Registers the data service's configuration section: containers, their
// definitions and property definitions, profiles, and the saving mode and
// format enumerations the section names. A unit of its own, as the data
// layer's registrations in one unit compile slowly.

namespace Orvandel::Data {

void RegisterDataConfigurationTypes();

}  // namespace Orvandel::Data
