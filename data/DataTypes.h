#pragma once
// Registers the data layer's types: the data service, its configuration
// section and records, formatters, providers and the stored record types.

namespace Orvandel::Data {

void RegisterDataTypes();

}  // namespace Orvandel::Data
