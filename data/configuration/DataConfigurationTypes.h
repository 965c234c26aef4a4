#pragma once
// Registers the data configuration section's types: saving modes and
// formats, container, property and profile definitions, the section itself.
// Part of RegisterDataTypes, in a unit of its own: their field mappings
// instantiate too many templates to share one.

namespace Orvandel::Data {

// The module every data type is registered under.
inline constexpr const char* kDataTypesModule = "Orvandel.Data";

void RegisterDataConfigurationTypes();

}  // namespace Orvandel::Data
